/*
 * Steps the character before the caret through the table given by SetAccentTable, one form for
 * each Ctrl+A.
 */
#include "converse/edit_accent.h"

#include "converse/accent_table.h"

CEditAccent::CEditAccent(mfc::CWnd& parent, int id) : CEdit(parent, id) {}

bool CEditAccent::OnChar(const svl::KeyEvent& key) {
    const svl::KeyCode& code = key.GetKeyCode();
    if (code.GetCode() != svl::LetterKey('A') || !code.IsMod1() || code.IsMod2())
        return false;
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const int before = CharBeforeCaret();
    // Tested as an int, since a char of 0x80 or more can be negative.
    if (start == end && before >= 0) {
        const char character = static_cast<char>(before);
        const char next = NextAccentForm(table_, character);
        if (next != character)
            ReplaceCharBeforeCaret(next);
    }
    return true;
}
