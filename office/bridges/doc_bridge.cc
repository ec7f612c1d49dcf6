#include "office/bridges/doc_bridge.h"

#include <initializer_list>

#include "platform/x11/x11_connection.h"

namespace office {
namespace {

constexpr std::int32_t kDone = 0;
constexpr std::int32_t kNotDone = 1;

struct MethodCall {
    std::int32_t member;
    std::vector<MemberArgument> arguments;
};

// Finds the running word processor and its selection, then calls the
// methods on the selection in order; 1 as soon as one fails, so that no
// later call works on a selection left half-made.
std::int32_t CallOnSelection(OfficeHostAdapter& adapter, std::initializer_list<MethodCall> calls) {
    const std::unique_ptr<OfficeApplication> application = adapter.FindApplication(kWordProgId);
    if (application == nullptr)
        return kNotDone;
    const std::optional<MemberResult> selection =
        application->Invoke(application->Root(), kWordSelection, MemberCall::kPropertyGet, {});
    const auto* object = selection.has_value() ? std::get_if<OfficeObject>(&*selection) : nullptr;
    if (object == nullptr || *object == 0)
        return kNotDone;
    for (const MethodCall& call : calls) {
        if (!application->Invoke(*object, call.member, MemberCall::kMethod, call.arguments))
            return kNotDone;
    }
    return kDone;
}

} // namespace

std::int32_t WordWindowTest(std::uint32_t window) {
    return platform::x11::WindowClassIs(window, kWordWindowClass) ? kDone : kNotDone;
}

std::int32_t WordCopySelection(OfficeHostAdapter& adapter) {
    return CallOnSelection(adapter, {{kWordCopy, {}}});
}

std::int32_t WordCopyAll(OfficeHostAdapter& adapter) {
    return CallOnSelection(adapter, {{kWordSetRange, {std::int32_t{0}, std::int32_t{0x7FFFFFFF}}},
                                     {kWordWholeStory, {}},
                                     {kWordCopy, {}}});
}

std::int32_t WordPaste(OfficeHostAdapter& adapter) {
    return CallOnSelection(adapter, {{kWordPaste, {}}});
}

} // namespace office
