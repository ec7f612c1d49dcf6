/*
 * Connects the core library's message hook and message boxes to real windows for as long as the
 * application object lives, and keeps state the windows share. Nested counters drive the wait
 * pointer and track open dialogs, and the printer is made on demand. The menu, toolbar and find
 * methods are empty defaults, so callers can use them in a program that overrides none.
 */
#include "workbench/shell/application_base.h"

#include "core/message_hook.h"
#include "platform/ui/message_box.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/workbench_command_line.h"

namespace {

// Any style other than kErrorBox gets the query kind. The box's result goes back to the caller
// unchanged.
std::int32_t ShowBox(std::int32_t style, const CDynString& text) {
    return svl::MessBox(nullptr, style, svl::String(text.GetStr()),
                        style == kErrorBox ? svl::BoxKind::kError : svl::BoxKind::kQuery)
        .Execute();
}

// The hook and box function found when the application object was made.
MessageHookFn previous_hook = nullptr;
MessageBoxFn previous_box = nullptr;

} // namespace

void ShowHookMessage(const char* text) {
    svl::ErrorBox(nullptr, kErrorBox, svl::String(text)).Execute();
}

ApplicationBase::ApplicationBase() {
    previous_hook = MessageHook;
    MessageHook = &ShowHookMessage;
    previous_box = SetMessageBoxHandler(&ShowBox);
}

// Switches the pointer off once, however deep the requests still are, then puts back the earlier
// hook and box function.
ApplicationBase::~ApplicationBase() {
    if (wait_depth_ != 0)
        Wait(false);
    MessageHook = previous_hook;
    SetMessageBoxHandler(previous_box);
}

void ApplicationBase::BeginWait() {
    // Only the outermost pair acts: begin, begin, end, end calls Wait(true) at the first and
    // Wait(false) at the fourth.
    if (wait_depth_++ == 0)
        Wait(true);
}

void ApplicationBase::EndWait() {
    // A surplus end is ignored; without this the unsigned depth would wrap to 65535 and later
    // begins would no longer switch the pointer on.
    if (wait_depth_ == 0)
        return;
    if (--wait_depth_ == 0)
        Wait(false);
}

void ApplicationBase::DecrementDialogCount() {
    if (dialog_count_ != 0)
        --dialog_count_;
}

svl::Printer& ApplicationBase::GetPrinter() {
    // Making it anew destroys the previous object, so callers should ask again and not keep the
    // reference.
    if (printer_ == nullptr || !had_default_printer_) {
        printer_ = std::make_unique<svl::Printer>();
        had_default_printer_ = !printer_->GetName().IsEmpty();
    }
    return *printer_;
}

void ApplicationBase::SetLineHeight(std::int32_t fontHeight) {
    // Integer division rounds up to a multiple of 4: 13 gives 16, and 16 stays 16.
    line_height_ = static_cast<std::uint16_t>((fontHeight + 3) / 4 * 4);
}

MdiChildBase* ApplicationBase::GetActiveDocWindow() const {
    // The stored pointer may outlive its window, so it is checked against the live windows before
    // it is handed out.
    return IsLiveDocWindow(active_doc_window_) ? active_doc_window_ : nullptr;
}

void ApplicationBase::SetMenuBar(int) {}

void ApplicationBase::SetAccelerators(int) {}

void ApplicationBase::AddAccelerators(int) {}

void ApplicationBase::EnableSaveItems(bool) {}

void ApplicationBase::EnablePrint(bool) {}

void ApplicationBase::ShowCaretFont(const CharacterFormat&) {}

void ApplicationBase::SetSentenceItemTexts(bool) {}

void ApplicationBase::EnableCommand(std::uint16_t, bool) {}

void ApplicationBase::EnableMenuItem(std::uint16_t, bool) {}

void ApplicationBase::OpenFindDialog(bool) {}

ApplicationBase* GetApplicationBase() {
    return dynamic_cast<ApplicationBase*>(svl::GetpApp());
}

bool IsDeveloperMode() {
    const ApplicationBase* application = GetApplicationBase();
    const WorkbenchCommandLine* command_line =
        application != nullptr ? application->GetCommandLine() : nullptr;
    return command_line != nullptr && command_line->IsSet(WorkbenchCommandLine::kDevelop);
}
