#pragma once

#include "platform/ui/window.h"

namespace svl {

// A button; its click handler runs when the user presses it.
class PushButton : public Window {
public:
    PushButton(Window* parent, ResId id);
    void SetClickHdl(const Link& handler);

private:
    Link click_;
};

// A one-line text field.
class Edit : public Window {
public:
    Edit(Window* parent, ResId id);
    // The field's text (not a title, which a control has none of).
    void SetEditText(const String& text);
    String GetEditText() const;
};

} // namespace svl
