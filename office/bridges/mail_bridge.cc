/*
 * Tests, reads and replaces the body of the mail program's current item. Each operation on the
 * item walks anew from the application to its item window and on to the current item, and any
 * missing step ends it with 1. Nothing is kept between calls, so a successful MailItemReady does
 * not fix which item a later copy or paste works on.
 */
#include "office/bridges/mail_bridge.h"

#include "platform/ui/clipboard.h"
#include "platform/x11/x11_connection.h"

namespace office {
namespace {

// The mail program's members: the application's item window, that window's
// current item, and the item's body.
constexpr std::int32_t kItemWindow = 274;
constexpr std::int32_t kCurrentItem = 8450;
constexpr std::int32_t kBody = 37120;

constexpr std::int32_t kDone = 0;
constexpr std::int32_t kNotDone = 1;

// The object a call answered; nothing when it failed or answered no object.
std::optional<OfficeObject> ObjectOf(const std::optional<MemberResult>& result) {
    if (!result.has_value())
        return std::nullopt;
    const auto* object = std::get_if<OfficeObject>(&*result);
    if (object == nullptr)
        return std::nullopt;
    return *object;
}

// An empty string is still a value here; only a failed call or an answer of another type gives
// nothing.
std::optional<std::string> TextOf(const std::optional<MemberResult>& result) {
    if (!result.has_value())
        return std::nullopt;
    const auto* text = std::get_if<std::string>(&*result);
    if (text == nullptr)
        return std::nullopt;
    return *text;
}

// The application and its current item, found afresh for each call.
struct CurrentItem {
    // Kept beside the item because the item's number is only used through this application.
    std::unique_ptr<OfficeApplication> application;
    OfficeObject item = 0;
};

std::optional<OfficeObject> FindItemWindow(OfficeApplication& application) {
    return ObjectOf(application.Invoke(application.Root(), kItemWindow, MemberCall::kMethod, {}));
}

std::optional<CurrentItem> FindCurrentItem(OfficeHostAdapter& adapter) {
    CurrentItem found{adapter.FindApplication(kMailProgId)};
    if (found.application == nullptr)
        return std::nullopt;
    const std::optional<OfficeObject> window = FindItemWindow(*found.application);
    // An answer of zero means no object, so it must not be passed on as the target of the next
    // call.
    if (!window.has_value() || *window == 0)
        return std::nullopt;
    const std::optional<OfficeObject> item =
        ObjectOf(found.application->Invoke(*window, kCurrentItem, MemberCall::kPropertyGet, {}));
    if (!item.has_value() || *item == 0)
        return std::nullopt;
    found.item = *item;
    return found;
}

std::optional<std::string> ReadBody(CurrentItem& current) {
    return TextOf(current.application->Invoke(current.item, kBody, MemberCall::kPropertyGet, {}));
}

} // namespace

std::int32_t MailWindowTest(std::uint32_t window) {
    return platform::x11::WindowClassIs(window, kMailWindowClass) ? kDone : kNotDone;
}

std::int32_t MailItemReady(OfficeHostAdapter& adapter) {
    std::optional<CurrentItem> current = FindCurrentItem(adapter);
    if (!current.has_value())
        return kNotDone;
    const std::optional<std::string> body = ReadBody(*current);
    // An empty body counts as not ready, whereas MailCopyBody accepts one and copies the empty
    // text.
    return body.has_value() && !body->empty() ? kDone : kNotDone;
}

std::int32_t MailCopyBody(OfficeHostAdapter& adapter) {
    std::optional<CurrentItem> current = FindCurrentItem(adapter);
    if (!current.has_value())
        return kNotDone;
    const std::optional<std::string> body = ReadBody(*current);
    if (!body.has_value())
        return kNotDone;
    // Reached only after the body was read, so a failed read leaves the clipboard as it was.
    svl::Clipboard::CopyString(svl::String(*body));
    return kDone;
}

std::int32_t MailPasteBody(OfficeHostAdapter& adapter) {
    std::optional<CurrentItem> current = FindCurrentItem(adapter);
    if (!current.has_value())
        return kNotDone;
    // An empty clipboard text stops here; otherwise the put below would blank the body.
    const svl::String text = svl::Clipboard::PasteString();
    if (text.IsEmpty())
        return kNotDone;
    // Sets the body as a whole, so the pasted text replaces the old one rather than being
    // inserted. An answer without a value still counts as done.
    const std::optional<MemberResult> set = current->application->Invoke(
        current->item, kBody, MemberCall::kPropertyPut, {MemberArgument(text.Bytes())});
    return set.has_value() ? kDone : kNotDone;
}

} // namespace office
