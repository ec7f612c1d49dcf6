/*
 * Shows message boxes through one replaceable function pointer.
 */
#include "workbench/shell/message_box.h"

#include "core/message_hook.h"

namespace {

// Being a static inside a function, the pointer is null, not undefined, even if asked for during
// another file's static initialisation.
MessageBoxFn& Handler() {
    static MessageBoxFn handler = nullptr;
    return handler;
}

} // namespace

MessageBoxFn SetMessageBoxHandler(MessageBoxFn handler) {
    const MessageBoxFn previous = Handler();
    Handler() = handler;
    return previous;
}

std::int32_t ShowMessageBox(std::int32_t style, const CDynString& text) {
    if (Handler() != nullptr) {
        return Handler()(style, text);
    }
    ReportMessage(text.GetStr());
    return kAnswerCancel;
}
