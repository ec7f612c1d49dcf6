/*
 * Handles typing in the rule source field. While the field is not editable, keys are dropped;
 * otherwise the notification runs before the text changes, then plain Tab and Enter insert blanks
 * computed from the text, and other keys go to the base class.
 */
#include "workbench/editing/rule_text_edit.h"

#include <string>

#include "platform/ui/key_event.h"
#include "workbench/editing/rule_text_lines.h"

RuleTextEdit::RuleTextEdit(svl::Window* parent, svl::ResId id) : svl::MultiLineEdit(parent, id) {}

void RuleTextEdit::KeyInput(const svl::KeyEvent& event) {
    if (!editable_) {
        return;
    }
    if (notification_) {
        notification_();
    }
    const svl::KeyCode& key = event.GetKeyCode();
    if (key.GetModifier() == 0 && key.GetCode() == svl::kKeyTab) {
        // The selection is removed first, so that the text and caret read next are the ones the
        // blanks go into.
        ReplaceSelection(svl::String());
        const std::string text = GetText().Bytes();
        ReplaceSelection(std::string(TabBlanks(ColumnOf(text, GetSelectionStart())), ' '));
        return;
    }
    if (key.GetModifier() == 0 && key.GetCode() == svl::kKeyReturn) {
        ReplaceSelection(svl::String());
        const std::string text = GetText().Bytes();
        ReplaceSelection("\n" + std::string(IndentationFor(text, GetSelectionStart()), ' '));
        return;
    }
    svl::MultiLineEdit::KeyInput(event);
}
