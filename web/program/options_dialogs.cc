/*
 * Runs the program's options dialogs and its about box. Both options dialogs share a count field
 * and a help button; the browser variant adds a list of browsers to them. When one opens, the
 * count comes from the core library. On "&Aceptar" control runs from the derived class to its
 * base: the list's choice goes to the registry, then the count to the core, and CDialog::OnOK
 * comes last. An entry of the core library can be null, so each is tested before it is called.
 */
#include "web/program/options_dialogs.h"

#include <cstdlib>
#include <string>

#include "platform/ui/mfc/move_window.h"
#include "platform/ui/mfc/win_app.h"
#include "web/core/registry_key.h"
#include "web/program/browser_kinds.h"
#include "web/program/program_dialogs.h"
#include "web/program/program_strings.h"

namespace {

using mfc::ControlKind;

// The typed count: blanks at both ends dropped, a decimal number; 0 when
// the text is none.
std::int32_t TypedCount(const std::string& text) {
    // Cuts the text to the part between the outer blanks: "  25 " has its first digit at 2 and its
    // last at 3, so two characters, "25", remain.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return 0;
    const std::string number = text.substr(first, text.find_last_not_of(' ') - first + 1);
    char* end = nullptr;
    const long value = std::strtol(number.c_str(), &end, 10);
    // Text without digits leaves `end` at the start, and "12a" leaves it at the "a"; both count as
    // no number. The upper limit also catches the value strtol gives on overflow and keeps the
    // cast below within 32 bits.
    if (end == number.c_str() || *end != '\0' || value < 0 || value > 1000000)
        return 0;
    return static_cast<std::int32_t>(value);
}

} // namespace

const mfc::DialogTemplate& AboutTemplate() {
    static const mfc::DialogTemplate dialog{
        kProgramAboutDialog,
        "Acerca de Pagevox",
        149,
        63,
        {
            {ControlKind::kStatic, -1, "Pagevox", 11, 11, 126, 11},
            {ControlKind::kDefaultButton, mfc::IDOK, "Aceptar", 51, 37, 46, 15},
        }};
    return dialog;
}

const mfc::DialogTemplate& BrowserOptionsTemplate() {
    // Leaves out the count's edit field, which the base class's constructor adds. That field takes
    // 23 to 37 in height, between the first label, which ends at 20, and the second, which starts
    // at 43; moving these labels means checking that gap.
    static const mfc::DialogTemplate dialog{
        kBrowserOptionsDialog,
        "Pagevox Options",
        195,
        114,
        {
            {ControlKind::kStatic, -1, "Memorizar antiguas traducciones:", 6, 9, 120, 11},
            {ControlKind::kStatic, -1, "Web Browser predefinido:", 6, 43, 120, 11},
            {ControlKind::kListBox, kBrowserList, "", 6, 56, 120, 51, mfc::LBS_NOTIFY},
            {ControlKind::kDefaultButton, mfc::IDOK, "&Aceptar", 140, 6, 49, 15},
            {ControlKind::kButton, mfc::IDCANCEL, "&Cancelar", 140, 24, 49, 15},
            {ControlKind::kButton, kOptionsHelpButton, "A&yuda", 140, 42, 49, 15},
        }};
    return dialog;
}

const mfc::DialogTemplate& CacheOptionsTemplate() {
    static const mfc::DialogTemplate dialog{
        kCacheOptionsDialog,
        "Opciones de Pagevox",
        195,
        63,
        {
            {ControlKind::kStatic, -1, "Memorizar antiguas traducciones:", 6, 9, 120, 11},
            {ControlKind::kDefaultButton, mfc::IDOK, "&Aceptar", 140, 6, 49, 15},
            {ControlKind::kButton, mfc::IDCANCEL, "&Cancelar", 140, 24, 49, 15},
            {ControlKind::kButton, kOptionsHelpButton, "A&yuda", 140, 42, 49, 15},
        }};
    return dialog;
}

CCacheOptionsDlg::CCacheOptionsDlg(CWnd* parent, const CCoreLibrary& core)
    : CCacheOptionsDlg(CacheOptionsTemplate(), parent, core) {}

// Both options dialogs come through here, each with its own template. The edit field is made in
// code, at one place that has to be free in either template.
CCacheOptionsDlg::CCacheOptionsDlg(const mfc::DialogTemplate& dialog, CWnd* parent,
                                   const CCoreLibrary& core)
    : CDialog(dialog, parent), core_(core),
      count_(std::make_unique<mfc::CEdit>(*this, kCacheCountEdit)) {
    // The position is in dialog units like the templates' numbers; MapDialogRect converts the four
    // variables in place before the field is moved.
    int x = 6, y = 23, width = 46, height = 14;
    MapDialogRect(x, y, width, height);
    mfc::MoveWindow(*count_, x, y, width, height);
}

bool CCacheOptionsDlg::OnInitDialog() {
    // Stays 0 when the core has no such entry, so the field then shows "0".
    std::int32_t count = 0;
    if (core_.PVGetCacheCount != nullptr)
        core_.PVGetCacheCount(&count);
    count_->SetWindowText(std::to_string(count));
    return true;
}

bool CCacheOptionsDlg::OnCommand(int id, int code) {
    // Handled here, so the browser dialog gets the help button too; other commands go on to
    // CDialog. The click counts as handled even when there is no application object to open the
    // help.
    if (id == kOptionsHelpButton && code == mfc::BN_CLICKED) {
        if (mfc::AfxGetApp() != nullptr)
            mfc::AfxGetApp()->WinHelp(kOptionsHelp);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CCacheOptionsDlg::OnOK() {
    // A count out of range, or text that TypedCount turns into 0, is dropped without a message:
    // the core is not called and the dialog goes on to CDialog::OnOK all the same.
    const std::int32_t count = TypedCount(count_->GetWindowText().Bytes());
    if (count > 2 && count <= 1000 && core_.PVSetCacheCount != nullptr)
        core_.PVSetCacheCount(count);
    CDialog::OnOK();
}

CBrowserOptionsDlg::CBrowserOptionsDlg(CWnd* parent, const CCoreLibrary& core,
                                       std::vector<int> kinds, int selected)
    : CCacheOptionsDlg(BrowserOptionsTemplate(), parent, core), kinds_(std::move(kinds)),
      selected_(selected) {}

bool CBrowserOptionsDlg::OnInitDialog() {
    CCacheOptionsDlg::OnInitDialog();
    mfc::CListBox& list = *GetListBox(kBrowserList);
    // The first row is selected when `selected_` is not among the kinds.
    int selection = 0;
    for (std::size_t at = 0; at < kinds_.size(); ++at) {
        // Each number in `kinds_` must have a row in the browser table, since the result is used
        // directly.
        const int row = list.AddString(ProgramString(FindBrowserKind(kinds_[at])->menu_text));
        // The row carries its kind because row and kind numbers differ when some kinds are not
        // available: with the kinds 0 and 3, the second row holds 3.
        list.SetItemData(row, kinds_[at]);
        if (kinds_[at] == selected_)
            selection = row;
    }
    list.SetCurSel(selection);
    return true;
}

void CBrowserOptionsDlg::OnOK() {
    const mfc::CListBox& list = *GetListBox(kBrowserList);
    const int row = list.GetCurSel();
    // With no row selected the stored "WebBrowser" setting stays as it was.
    if (row != mfc::LB_ERR) {
        const BrowserKind* kind = FindBrowserKind(static_cast<int>(list.GetItemData(row)));
        if (kind != nullptr)
            WriteProductSetting(platform::RegistryRoot::kCurrentUser, "WebBrowser",
                                kind->registry_text);
    }
    CCacheOptionsDlg::OnOK();
}

CProgramAboutDlg::CProgramAboutDlg(CWnd* parent) : CDialog(AboutTemplate(), parent) {}
