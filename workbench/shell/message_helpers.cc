/*
 * Turns program texts and string resources into modal boxes. The functions without a parent pass
 * null where the others pass their window, and both forms meet in the private helpers. Show runs
 * the box and the hook for errors and questions, while the information box does both itself.
 */
#include "workbench/shell/message_helpers.h"

#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/sv_strings.h"

namespace {

// Passing the length copies exactly GetLength bytes instead of stopping at the first zero byte.
svl::String Text(const CDynString& text) {
    return svl::String(std::string(text.GetStr(), text.GetLength()));
}

svl::String Resource(std::uint16_t id) {
    return svl::GetResMgr().GetString(id);
}

// Execute returns once the box is closed, so the hook runs after the user's answer and before the
// caller acts on it.
std::int32_t Show(svl::Window* parent, std::int32_t bits, const svl::String& text,
                  svl::BoxKind kind) {
    const std::int32_t answer = svl::MessBox(parent, bits, text, kind).Execute();
    MessageHookNoop();
    return answer;
}

void Error(svl::Window* parent, const svl::String& text) {
    Show(parent, kErrorBox, text, svl::BoxKind::kError);
}

// Every answer other than Yes comes back as false. `yes_default` only selects which button is
// preselected, not what is returned.
bool YesNo(svl::Window* parent, const svl::String& text, bool yes_default) {
    return Show(parent, yes_default ? kYesNoBox : kNoYesBox, text, svl::BoxKind::kQuery) ==
           svl::kRetYes;
}

} // namespace

void MessageHookNoop() {}

void ShowErrorText(const CDynString& text) {
    Error(nullptr, Text(text));
}

void ErrorBoxText(svl::Window* parent, const CDynString& text) {
    Error(parent, Text(text));
}

void ShowErrorId(std::uint16_t id) {
    Error(nullptr, Resource(id));
}

void ErrorBoxId(svl::Window* parent, std::uint16_t id) {
    Error(parent, Resource(id));
}

void ShowErrorIdArg(std::uint16_t id, const CDynString& argument) {
    ErrorBoxIdArg(nullptr, id, argument);
}

void ErrorBoxIdArg(svl::Window* parent, std::uint16_t id, const CDynString& argument) {
    // The resource is loaded first and the argument put in afterwards: the text "Cannot open %"
    // with the argument "a.dic" is shown as "Cannot open a.dic".
    Error(parent, ReplaceMarkerInSvString(Resource(id), '%', Text(argument)));
}

bool AskId(std::uint16_t id, bool yes_default) {
    return YesNo(nullptr, Resource(id), yes_default);
}

bool QueryBoxId(svl::Window* parent, std::uint16_t id, bool yes_default) {
    return YesNo(parent, Resource(id), yes_default);
}

bool AskText(const svl::String& text, bool yes_default) {
    return YesNo(nullptr, text, yes_default);
}

bool QueryBoxText(svl::Window* parent, const svl::String& text, bool yes_default) {
    return YesNo(parent, text, yes_default);
}

std::int32_t AskIdYesNoCancel(std::uint16_t id) {
    return QueryBoxIdYesNoCancel(nullptr, id);
}

std::int32_t QueryBoxIdYesNoCancel(svl::Window* parent, std::uint16_t id) {
    // The raw answer is handed back because the caller has to tell No from Cancel, which a bool
    // could not do.
    return Show(parent, kYesNoCancelBox, Resource(id), svl::BoxKind::kQuery);
}

std::int32_t QueryBoxIdStyle(svl::Window* parent, std::uint16_t id) {
    // The box is of the query kind but has the OK bits, so it asks for an acknowledgement rather
    // than a choice.
    return Show(parent, svl::kWbOk, Resource(id), svl::BoxKind::kQuery);
}

std::int32_t AskTextOk(const svl::String& text) {
    return QueryBoxTextOk(nullptr, text);
}

std::int32_t QueryBoxTextOk(svl::Window* parent, const svl::String& text) {
    return Show(parent, svl::kWbOk, text, svl::BoxKind::kQuery);
}

void ShowInfoText(const svl::String& text) {
    InfoBoxText(nullptr, text);
}

void InfoBoxText(svl::Window* parent, const svl::String& text) {
    // InfoBox takes no bits or kind and its answer is dropped, so Show does not fit; the hook is
    // called here to keep the rule that it follows every box.
    svl::InfoBox(parent, text).Execute();
    MessageHookNoop();
}
