#pragma once

namespace svl {
class Window;
}

// The tools' message hook (core/message_hook.h): the engine's text in an
// information box over the tool's main dialog, or over no window before
// the dialog exists and after it is gone. The program stores it in
// MessageHook at start-up.
void ShowEngineMessage(const char* text);

// The window the boxes are shown over; null for none. The main dialog sets
// itself when made and clears it when it goes.
void SetEngineMessageParent(svl::Window* parent);
