#pragma once

#include "platform/ui/key_event.h"

// The workbench's dialogs and filtered fields drop keys pressed with Ctrl,
// except the standard editing keys Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z and
// Ctrl+A, which reach the field (copy, cut, paste, undo, select all).
bool IsDroppedCtrlKey(const svl::KeyEvent& event);
