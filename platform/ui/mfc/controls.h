#pragma once

#include <cstdint>

#include "platform/ui/mfc/wnd.h"

namespace mfc {

// What a CButton is: a push button, a check box, or a radio button (the
// radio buttons of one dialog exclude one another).
enum class ButtonKind { kPush, kCheckBox, kRadioButton };

// A button: a click reaches its window's OnCommand(id, BN_CLICKED). A check
// box or radio button changes its check state as the user clicks it.
class CButton : public CWnd {
public:
    CButton(CWnd& parent, int id, const String& text, ButtonKind kind = ButtonKind::kPush);

    // BST_CHECKED or BST_UNCHECKED; a push button is never checked.
    int GetCheck() const;
    void SetCheck(int check);
};

// A static text.
class CStatic : public CWnd {
public:
    CStatic(CWnd& parent, int id, const String& text);
};

// A list of texts of which the user selects one, each with a 32-bit value
// of the program's. With LBS_SORT, AddString keeps the list in order of the
// texts compared without regard to case; with LBS_NOTIFY the user's
// selection changes and double clicks reach the window's OnCommand
// (LBN_SELCHANGE, LBN_DBLCLK). The program's own SetCurSel notifies no one.
class CListBox : public CWnd {
public:
    CListBox(CWnd& parent, int id, std::uint32_t style);

    // Answers the new item's position.
    int AddString(const String& text);
    // At `index`, or at the end for -1; LB_ERR beyond the end.
    int InsertString(int index, const String& text);
    // Answers the number left, or LB_ERR.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    // Empty for a position that holds no item.
    String GetText(int index) const;
    // LB_ERR for a position that holds no item.
    int SetItemData(int index, std::intptr_t data);
    // LB_ERR for a position that holds no item.
    std::intptr_t GetItemData(int index) const;
    // Selects the item (-1: none); LB_ERR when the position holds none.
    int SetCurSel(int index);
    // The selected position, or LB_ERR.
    int GetCurSel() const;

private:
    std::uint32_t style_;
};

// A list in report view: titled columns, and one row of cells per item.
// The rows stay in the order the program inserts them; the user selects
// one.
class CListCtrl : public CWnd {
public:
    CListCtrl(CWnd& parent, int id);

    // Inserts a column at `column` (at the end when beyond it) with its
    // title and width in pixels; answers its position.
    int InsertColumn(int column, const String& title, int width = 100);
    void SetColumnWidth(int column, int width);
    int GetColumnCount() const;
    // Empty for a column that does not exist.
    String GetColumnTitle(int column) const;

    // Inserts a row at `item` (at the end when beyond it) with `text` in
    // its first cell; answers its position.
    int InsertItem(int item, const String& text);
    // False when the row or the column does not exist.
    bool SetItemText(int item, int column, const String& text);
    // Empty for a cell that does not exist.
    String GetItemText(int item, int column) const;
    int GetItemCount() const;
    void DeleteAllItems();
};

} // namespace mfc
