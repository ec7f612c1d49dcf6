#pragma once

#include <functional>

#include "platform/ui/controls.h"

// The rule editor's source field. It takes no key until it is made
// editable; before each key it calls its key notification. Tab inserts
// blanks up to the next tab stop (every 4 columns), Enter starts a new
// line indented as the text above it (rule_text_lines.h).
class RuleTextEdit : public svl::MultiLineEdit {
public:
    RuleTextEdit(svl::Window* parent, svl::ResId id);

    void SetEditable(bool editable) { editable_ = editable; }
    bool IsEditable() const { return editable_; }
    void SetKeyNotification(std::function<void()> notification) {
        notification_ = std::move(notification);
    }

    void KeyInput(const svl::KeyEvent& event) override;

private:
    bool editable_ = false;
    std::function<void()> notification_;
};
