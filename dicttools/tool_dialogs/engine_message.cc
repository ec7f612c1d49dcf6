/*
 * Keeps one parent window for the whole process and shows each engine text in a modal box over it.
 */
#include "dicttools/tool_dialogs/engine_message.h"

#include "platform/ui/message_box.h"

namespace {

svl::Window*& MessageParent() {
    static svl::Window* parent = nullptr;
    return parent;
}

} // namespace

void ShowEngineMessage(const char* text) {
    svl::InfoBox(MessageParent(), svl::String(text)).Execute();
}

void SetEngineMessageParent(svl::Window* parent) {
    MessageParent() = parent;
}
