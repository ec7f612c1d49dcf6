#pragma once

#include "platform/ui/mfc/wnd.h"

namespace mfc {

// A multi-line text box (an edit control with ES_MULTILINE and
// ES_WANTRETURN): the user reads, selects and edits its text. The test
// driver finds it as (MultiLineEdit, id) in its dialog.
class CTextBox : public CWnd {
public:
    CTextBox(CWnd& parent, int id);

    // The whole text, as it stands (no mnemonic markers read into it).
    void SetText(const String& text);
    String GetText() const;
    // The selected text; empty when nothing is selected.
    String GetSelectedText() const;
    // Selects the whole text.
    void SelectAll();
    // Selects the characters from `start` up to `end`.
    void SetSel(int start, int end);
};

} // namespace mfc
