#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/mfc/combo_box.h"
#include "platform/ui/mfc/controls.h"
#include "platform/ui/mfc/edit.h"
#include "platform/ui/mfc/wnd.h"

namespace mfc {

// The kinds of control a dialog template holds.
enum class ControlKind {
    kButton,
    kDefaultButton,
    kStatic,
    kListBox,
    kListCtrl,
    kCheckBox,
    kRadioButton,
    kEdit,
    kMultiLineEdit,
    kComboBox
};

// One control of a dialog template: its kind, identifier, caption, place
// in dialog units and, for a list box, its LBS_ style.
struct ControlTemplate {
    ControlKind kind = ControlKind::kStatic;
    int id = 0;
    const char* text = "";
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::uint32_t style = 0;
};

// A dialog as a resource script describes it: its number, caption, size in
// dialog units (a quarter of the dialog font's average character width
// across, an eighth of its height down) and controls. Controls that the program never reaches
// (labels) take the identifier -1.
struct DialogTemplate {
    int id = 0;
    const char* caption = "";
    int width = 0;
    int height = 0;
    std::vector<ControlTemplate> controls;
};

// A dialog made from its template, modal (DoModal) or modeless (Create).
// Its controls exist from construction on; OnInitDialog runs when it is
// about to show. A click on a button reaches OnCommand(id, BN_CLICKED): IDOK
// calls OnOK, IDCANCEL OnCancel. Escape and the close box call OnCancel.
// OnOK and OnCancel end a modal dialog with IDOK and IDCANCEL, and hide a
// modeless one.
class CDialog : public CWnd {
public:
    CDialog(const DialogTemplate& dialog, CWnd* parent);
    ~CDialog() override;

    // Shows the dialog over the other windows, which take no input
    // meanwhile, and runs a nested event loop until EndDialog; answers the
    // value given to it. -1 when the dialog runs already. The application's
    // quit closes the dialog as its close box does; when the loop is ended
    // otherwise (the application's exit), OnQuit decides the answer.
    // The dialog's timers stop when it ends.
    int DoModal();
    // Ends the modal loop with `result`; a modeless dialog is hidden.
    void EndDialog(int result);
    // Shows the dialog modeless, beside the other windows; false when it
    // shows already.
    bool Create();
    // Hides the dialog and stops its timers.
    void DestroyWindow();
    // Whether the close box ends the dialog as Escape does (the default);
    // without it the close box does nothing. Set before the dialog shows.
    void EnableCloseBox(bool enable);
    // Brings the dialog in front of the other windows, active, its focus
    // control taking the keys.
    void BringToFront();

    CWnd* GetDlgItem(int id) const override;
    CButton* GetButton(int id) const;
    CStatic* GetStatic(int id) const;
    CListBox* GetListBox(int id) const;
    CListCtrl* GetListCtrl(int id) const;
    CEdit* GetEdit(int id) const;
    CComboBox* GetComboBox(int id) const;
    void SetDlgItemText(int id, const String& text);
    // A rectangle in the dialog's units in pixels (x, y, width, height).
    void MapDialogRect(int& x, int& y, int& width, int& height) const;
    // Lets the user resize the dialog down to this size in pixels, never
    // below it: the toolkit keeps a smaller size from the window.
    void SetMinimumSize(int width, int height);

    bool OnCommand(int id, int code) override;
    // A letter (lower case) typed with Alt held that no control's mnemonic
    // took; answers whether it was handled.
    virtual bool OnSysChar(char character);

protected:
    // Answers whether the toolkit should give the first control the focus.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // The event loops were told to exit while the dialog ran modally; the
    // loop has ended already. The default ends the dialog with IDCANCEL.
    virtual void OnQuit();
    // The dialog's client area took this size in pixels.
    virtual void OnSize(int width, int height);

private:
    class Widget;
    // Marks the dialog and its controls for the test driver as a dialog of
    // `kind`.
    void MarkAs(svl::ResType kind);

    int id_;
    std::map<int, std::unique_ptr<CWnd>> controls_;
    struct Loop;
    std::unique_ptr<Loop> loop_;
    bool modal_ = false;
    bool ended_ = false;
    bool close_box_ = true;
    int result_ = -1;
};

} // namespace mfc
