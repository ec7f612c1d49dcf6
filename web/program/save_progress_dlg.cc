/*
 * Shows how far the save of a page has come. Show writes the address and a waiting text and
 * creates the window, SetReceived replaces that text with the amount, and Hide destroys the
 * window. The cancel button only calls the owner's call-back, so closing the dialog is left to the
 * owner.
 */
#include "web/program/save_progress_dlg.h"

#include "web/program/options_dialogs.h"
#include "web/program/program_dialogs.h"

namespace {

using mfc::ControlKind;

constexpr char kWaitingText[] = "Esperando la p\xE1gina...";

} // namespace

const mfc::DialogTemplate& SaveProgressTemplate() {
    static const mfc::DialogTemplate dialog{
        kSaveProgressDialog,
        "Descarga en curso de la p\xE1gina Web",
        240,
        63,
        {
            {ControlKind::kStatic, -1, "URL:", 6, 6, 40, 11},
            {ControlKind::kStatic, kSaveAddressText, "", 46, 6, 189, 11},
            {ControlKind::kStatic, -1, "Progreso:", 6, 21, 40, 11},
            {ControlKind::kStatic, kSaveProgressText, "", 46, 21, 189, 11},
            {ControlKind::kDefaultButton, mfc::IDCANCEL, "Cancelar", 94, 41, 51, 15},
        }};
    return dialog;
}

CSaveProgressDlg::CSaveProgressDlg(CWnd* parent, std::function<void()> cancel)
    : CDialog(SaveProgressTemplate(), parent), cancel_(std::move(cancel)) {}

void CSaveProgressDlg::Show(const std::string& address) {
    // Both texts are set anew before Create, as the same object may still hold those of the last
    // save.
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
    // Until a first byte has come the waiting text stays.
    if (!shown_ || bytes <= 0)
        return;
    // Whole kilobytes, rounded down: 1023 shows as "1023 bytes", 1536 as "1 KB".
    const std::string amount =
        bytes < 1024 ? std::to_string(bytes) + " bytes" : std::to_string(bytes / 1024) + " KB";
    SetDlgItemText(kSaveProgressText, (amount + " recibidos").c_str());
}

void CSaveProgressDlg::OnCancel() {
    // The window hides the dialog as it gives the save up.
    if (cancel_)
        cancel_();
}
