/*
 * Describes the web core's dialogs as data, each template being a local static built on first call
 * and handed out by reference. The dialog's own numbers are its width and height; a control's are
 * left, top, width and height. Controls numbered -1 are fixed labels, while the empty texts with a
 * number of their own are places for a dialog to fill in.
 */
#include "web/core/web_core_dialogs.h"

using mfc::ControlKind;

// CWebCoreAboutDlg adds no handler, so closing rests on the base dialog's treatment of mfc::IDOK.
// The button, 46 wide at 51, is centred in the width of 149.
const mfc::DialogTemplate& AboutDialogTemplate() {
    static const mfc::DialogTemplate dialog{
        kAboutDialog,
        "Diálogo",
        149,
        63,
        {
            {ControlKind::kStatic, -1, "Versión 1.11 de Pagevox", 11, 11, 126, 11},
            {ControlKind::kDefaultButton, mfc::IDOK, "Aceptar", 51, 37, 46, 15},
        }};
    return dialog;
}

// "&Cancelar" has its own number here, not mfc::IDCANCEL, so its click has to be handled as a
// command of this dialog. The letters after '&' are keyboard shortcuts and must stay distinct: T,
// R, C and y. Both lists end at 130, which leaves room for the note at 137.
const mfc::DialogTemplate& TranslatePageDialogTemplate() {
    static const mfc::DialogTemplate dialog{
        kTranslatePageDialog,
        "Traducir página",
        269,
        171,
        {
            {ControlKind::kStatic, -1, "Título de página:", 6, 6, 74, 11},
            {ControlKind::kStatic, kPageTitleText, "", 82, 6, 180, 11},
            {ControlKind::kStatic, -1, "URL:", 6, 20, 74, 11},
            {ControlKind::kStatic, kPageAddressText, "", 82, 20, 180, 11},
            {ControlKind::kStatic, -1, "Idioma origen", 6, 37, 91, 11},
            {ControlKind::kListBox, kSourceList, "", 6, 50, 91, 80, mfc::LBS_STANDARD},
            {ControlKind::kStatic, -1, "Idioma destino", 103, 37, 91, 11},
            {ControlKind::kListBox, kTargetList, "", 103, 50, 91, 80, mfc::LBS_STANDARD},
            {ControlKind::kDefaultButton, kTranslateButton, "&Traducir", 203, 50, 60, 15},
            {ControlKind::kButton, kRetranslateButton, "&Retraducir", 203, 69, 60, 15},
            {ControlKind::kButton, kCancelButton, "&Cancelar", 203, 87, 60, 15},
            {ControlKind::kButton, kHelpButton, "A&yuda", 203, 105, 60, 15},
            {ControlKind::kStatic, -1, "* indica que está página ha sido traducida anteriormente.",
             6, 137, 257, 11},
        }};
    return dialog;
}

// The button carries mfc::IDCANCEL, so it reaches CTranslateProgressDlg::OnCancel without a
// command handler. Title and address are filled when the dialog opens, the progress text by its
// steps.
const mfc::DialogTemplate& TranslateProgressDialogTemplate() {
    static const mfc::DialogTemplate dialog{
        kTranslateProgressDialog,
        "Traducción en curso de la página Web",
        240,
        86,
        {
            {ControlKind::kStatic, -1, "Título:", 6, 6, 40, 11},
            {ControlKind::kStatic, kProgressTitleText, "", 49, 6, 186, 11},
            {ControlKind::kStatic, -1, "URL:", 6, 20, 40, 11},
            {ControlKind::kStatic, kProgressAddressText, "", 49, 20, 186, 11},
            {ControlKind::kStatic, -1, "Progreso:", 6, 34, 40, 11},
            {ControlKind::kStatic, kProgressText, "", 49, 34, 186, 11},
            {ControlKind::kButton, mfc::IDCANCEL, "Cancelar", 91, 60, 57, 15},
        }};
    return dialog;
}

// There is no button to press, so the code that shows this dialog has to take it down.
const mfc::DialogTemplate& WaitDialogTemplate() {
    static const mfc::DialogTemplate dialog{
        kWaitDialog,
        "",
        230,
        34,
        {
            {ControlKind::kStatic, -1, "Por favor, espere durante la carga del traductor...", 9, 11,
             212, 11},
        }};
    return dialog;
}

// The pointers refer to the statics above and must not be deleted. A new template has to be added
// here as well to appear in the table.
std::vector<const mfc::DialogTemplate*> WebCoreDialogTemplates() {
    return {&AboutDialogTemplate(), &TranslatePageDialogTemplate(),
            &TranslateProgressDialogTemplate(), &WaitDialogTemplate()};
}
