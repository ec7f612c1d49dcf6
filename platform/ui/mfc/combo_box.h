#pragma once

#include "platform/ui/mfc/wnd.h"

namespace mfc {

// A drop-down list of texts of which one is chosen; the user's choice
// reaches the window's OnCommand(id, CBN_SELCHANGE). The program's own
// SetCurSel notifies no one.
class CComboBox : public CWnd {
public:
    CComboBox(CWnd& parent, int id);

    // Answers the new entry's position.
    int AddString(const String& text);
    void ResetContent();
    int GetCount() const;
    // Selects the entry (-1: none); CB_ERR when the position holds none.
    int SetCurSel(int index);
    // The chosen position, or CB_ERR.
    int GetCurSel() const;
    // Empty for a position that holds no entry.
    String GetLBText(int index) const;
};

} // namespace mfc
