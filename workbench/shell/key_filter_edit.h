#pragma once

#include "platform/ui/controls.h"

// A text field that drops keys pressed with Ctrl, except the standard
// editing keys (key_filter.h), which the field handles.
class KeyFilterEdit : public svl::Edit {
public:
    KeyFilterEdit(svl::Window* parent, svl::ResId id) : svl::Edit(parent, id) {}
    void KeyInput(const svl::KeyEvent& event) override;
};
