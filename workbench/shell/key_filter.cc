/*
 * Decides by the modifiers first and then by the key code; a key without Ctrl is never dropped.
 */
#include "workbench/shell/key_filter.h"

bool IsDroppedCtrlKey(const svl::KeyEvent& event) {
    const svl::KeyCode& key = event.GetKeyCode();
    if (!key.IsMod1())
        return false;
    // Ctrl+Shift+C is dropped too.
    if (key.IsMod2() || key.IsShift())
        return true;
    switch (key.GetCode()) {
    case svl::kKeyA + ('C' - 'A'):
    case svl::kKeyA + ('X' - 'A'):
    case svl::kKeyA + ('V' - 'A'):
    case svl::kKeyA + ('Z' - 'A'):
    case svl::kKeyA:
        return false;
    default:
        return true;
    }
}
