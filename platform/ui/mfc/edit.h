#pragma once

#include <cstdint>

#include "platform/ui/key_event.h"
#include "platform/ui/mfc/wnd.h"

namespace mfc {

// Edit styles, as Win32 numbers them.
constexpr std::uint32_t ES_MULTILINE = 0x4;
constexpr std::uint32_t ES_READONLY = 0x800;

// An edit field: one line that the user types into, or with ES_MULTILINE
// a box of lines (the test driver's MultiLineEdit; its text breaks lines at
// a carriage return and line feed) that scrolls, which ES_READONLY keeps
// from the user's typing. A key typed in a one-line field reaches OnChar
// first; a key OnChar answers true for goes no further. The field's getting
// and losing the focus reach its window's OnCommand(id, EN_SETFOCUS) and
// OnCommand(id, EN_KILLFOCUS).
class CEdit : public CWnd {
public:
    CEdit(CWnd& parent, int id, std::uint32_t style = 0);

    // Of a box of lines: scrolls so that its last line shows.
    void ScrollToEnd();

    // Of a one-line field (the rest do nothing or answer 0 and -1 for a
    // box of lines): the selection as character positions: the caret is at `end`; both
    // are the caret's when nothing is selected.
    void GetSel(int& start, int& end) const;
    void SetSel(int start, int end);
    // The character directly before the caret (Windows-1252, 0 to 255);
    // -1 at the start of the field and for a character Windows-1252 lacks.
    int CharBeforeCaret() const;
    // Puts `character` in place of the character before the caret; the
    // selection and the caret stay where they are.
    void ReplaceCharBeforeCaret(char character);

protected:
    // A key typed in the field (Ctrl with a letter carries its letter);
    // true consumes it.
    virtual bool OnChar(const svl::KeyEvent& key);

private:
    class Field;
};

} // namespace mfc
