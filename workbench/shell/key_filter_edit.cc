/*
 * Passes to the base field only keys that IsDroppedCtrlKey lets through.
 */
#include "workbench/shell/key_filter_edit.h"

#include "workbench/shell/key_filter.h"

void KeyFilterEdit::KeyInput(const svl::KeyEvent& event) {
    if (!IsDroppedCtrlKey(event))
        svl::Edit::KeyInput(event);
}
