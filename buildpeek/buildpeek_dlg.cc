/*
 * Shows the files of a directory with their versions in a two-column list, and an about box
 * reached from the window's menu. The constructor builds the controls from a fixed template and
 * adds a menu button; the texts are replaced by those of the user's language, and the rows filled
 * in, when the dialog is initialised. The language base found then is handed on to the about box.
 * An attached automation proxy changes what closing does: the window is hidden and the dialog runs
 * on.
 */
#include "buildpeek/buildpeek_dlg.h"

#include "buildpeek/buildpeek_automation.h"
#include "buildpeek/buildpeek_strings.h"
#include "buildpeek/version_listing.h"
#include "platform/ui/mfc/move_window.h"

namespace {

using mfc::ControlKind;

constexpr int kNameWidth = 200;
constexpr int kVersionWidth = 103;

// Built on the first call and kept for the whole run, so the reference handed to CDialog stays
// valid.
const mfc::DialogTemplate& BuildpeekTemplate() {
    static const mfc::DialogTemplate dialog{
        kBuildpeekDialog,
        "Buildpeek",
        210,
        180,
        {
            {ControlKind::kListCtrl, kVersionList, "List1", 7, 7, 196, 145},
            {ControlKind::kDefaultButton, mfc::IDOK, "&Exit", 7, 159, 50, 14},
            {ControlKind::kButton, mfc::IDCANCEL, "Cancel", 153, 159, 50, 14},
        }};
    return dialog;
}

const mfc::DialogTemplate& AboutTemplate() {
    static const mfc::DialogTemplate dialog{
        kAboutDialog,
        "About Buildpeek",
        217,
        55,
        {
            {ControlKind::kStatic, kAboutVersionLabel, "Buildpeek Version 1.0", 40, 10, 119, 8},
            {ControlKind::kStatic, kAboutCopyrightLabel, "Copyright (C) Varnemont", 40, 25, 119, 8},
            {ControlKind::kDefaultButton, mfc::IDOK, "OK", 166, 7, 44, 14},
        }};
    return dialog;
}

} // namespace

CBuildpeekDlg::CBuildpeekDlg(std::string directory, std::int32_t language)
    : CDialog(BuildpeekTemplate(), nullptr), directory_(std::move(directory)), language_(language) {
    system_menu_.SetCommandWindow(this);
    menu_button_ = std::make_unique<mfc::CMenuButton>(*this, kMenuButton, "\xBB", system_menu_);
    // In dialog units, on the row of the two template buttons: it spans 100 to 134, between Exit,
    // which ends at 57, and Cancel, which begins at 153. MapDialogRect changes the four values in
    // place to the units MoveWindow takes.
    int x = 100, y = 159, width = 34, height = 14;
    MapDialogRect(x, y, width, height);
    mfc::MoveWindow(*menu_button_, x, y, width, height);
}

// The proxy may outlive the dialog; without this its destructor would call into a destroyed one.
CBuildpeekDlg::~CBuildpeekDlg() {
    if (proxy_ != nullptr)
        proxy_->DetachDialog();
}

bool CBuildpeekDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Must be set before the LoadString calls below, which add their text's offset to it.
    base_ = buildpeek::LanguageBase(language_);
    const std::string about = buildpeek::LoadString(base_ + buildpeek::kAboutItemText);
    // With no text for the item the separator is left out too, so the menu does not end in a bare
    // line.
    if (!about.empty()) {
        system_menu_.AppendMenu(mfc::MF_SEPARATOR);
        system_menu_.AppendMenu(mfc::MF_STRING, kAboutCommand, about);
    }
    mfc::CListCtrl& list = *GetListCtrl(kVersionList);
    list.InsertColumn(0, buildpeek::LoadString(base_ + buildpeek::kFirstColumnTitle), kNameWidth);
    list.InsertColumn(1, buildpeek::LoadString(base_ + buildpeek::kSecondColumnTitle),
                      kVersionWidth);
    rows_ = 0;
    SetDlgItemText(mfc::IDOK, buildpeek::LoadString(base_ + buildpeek::kCloseButtonText));
    for (const buildpeek::VersionRow& row : buildpeek::ListVersions(directory_))
        AddVersionRow(row.name, row.version);
    return true;
}

// `rows_` is both the index of the new row and the count so far, so rows keep the order of
// ListVersions; the columns must exist before the first call.
void CBuildpeekDlg::AddVersionRow(const std::string& file_name, const std::string& version) {
    mfc::CListCtrl& list = *GetListCtrl(kVersionList);
    list.InsertItem(rows_, file_name);
    list.SetItemText(rows_, 1, version);
    ++rows_;
}

// The mask clears the low four bits, so kAboutCommand + 3 opens the box as well; this needs a
// kAboutCommand whose own low four bits are zero. Other commands go to the base class.
bool CBuildpeekDlg::OnCommand(int id, int code) {
    // The low four bits of a system command carry no meaning of its own.
    if ((id & ~0xF) == kAboutCommand && code == 0) {
        CAboutDlg about(this, base_);
        about.DoModal();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// Asked by both OnOK and OnCancel. With a proxy attached it hides the window and answers false, so
// the base handler that would end the modal loop is not reached.
bool CBuildpeekDlg::CanExit() {
    if (proxy_ == nullptr)
        return true;
    ShowWindow(mfc::SW_HIDE);
    return false;
}

void CBuildpeekDlg::OnOK() {
    if (CanExit())
        CDialog::OnOK();
}

void CBuildpeekDlg::OnCancel() {
    if (CanExit())
        CDialog::OnCancel();
}

CAboutDlg::CAboutDlg(mfc::CWnd* parent, int base) : CDialog(AboutTemplate(), parent), base_(base) {}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(buildpeek::LoadString(base_ + buildpeek::kAboutTitleText));
    SetDlgItemText(kAboutVersionLabel, buildpeek::LoadString(base_ + buildpeek::kAboutVersionText));
    SetDlgItemText(kAboutCopyrightLabel,
                   buildpeek::LoadString(base_ + buildpeek::kAboutCopyrightText));
    SetDlgItemText(mfc::IDOK, buildpeek::LoadString(base_ + buildpeek::kAboutOkButtonText));
    // OK has the keys from the start: Return and Escape close the box.
    GetDlgItem(mfc::IDOK)->SetFocus();
    // False tells the dialog code that the focus is already set; true would let it put the focus
    // on its own choice of control.
    return false;
}
