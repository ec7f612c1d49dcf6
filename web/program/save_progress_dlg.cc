#include "web/program/save_progress_dlg.h"

#include "web/program/options_dialogs.h"

namespace {

using mfc::ControlKind;

const mfc::DialogTemplate& SaveProgressTemplate() {
    static const mfc::DialogTemplate dialog{
        kSaveProgressDialog,
        "Descarga en curso de la p\xE1gina Web",
        420,
        110,
        {
            {ControlKind::kStatic, -1, "URL:", 10, 10, 70, 20},
            {ControlKind::kStatic, kSaveAddressText, "", 80, 10, 330, 20},
            {ControlKind::kStatic, -1, "Progreso:", 10, 36, 70, 20},
            {ControlKind::kStatic, kSaveProgressText, "", 80, 36, 330, 20},
            {ControlKind::kDefaultButton, mfc::IDCANCEL, "Cancelar", 165, 72, 90, 26},
        }};
    return dialog;
}

constexpr char kWaitingText[] = "Esperando la p\xE1gina...";

} // namespace

CSaveProgressDlg::CSaveProgressDlg(CWnd* parent, std::function<void()> cancel)
    : CDialog(SaveProgressTemplate(), parent), cancel_(std::move(cancel)) {}

void CSaveProgressDlg::Show(const std::string& address) {
    SetDlgItemText(kSaveAddressText, address.c_str());
    SetDlgItemText(kSaveProgressText, kWaitingText);
    shown_ = true;
    Create();
}

void CSaveProgressDlg::Hide() {
    shown_ = false;
    DestroyWindow();
}

void CSaveProgressDlg::SetReceived(std::int64_t bytes) {
    if (!shown_ || bytes <= 0)
        return;
    const std::string amount =
        bytes < 1024 ? std::to_string(bytes) + " bytes" : std::to_string(bytes / 1024) + " KB";
    SetDlgItemText(kSaveProgressText, (amount + " recibidos").c_str());
}

void CSaveProgressDlg::OnCancel() {
    // The window hides the dialog as it gives the save up.
    if (cancel_)
        cancel_();
}
