#include "web/core/web_core_dialogs.h"

using mfc::ControlKind;

const mfc::DialogTemplate& AboutDialogTemplate() {
    static const mfc::DialogTemplate dialog{
        kAboutDialog,
        "Diálogo",
        260,
        110,
        {
            {ControlKind::kStatic, -1, "Versión 1.11 de Pagevox", 20, 20, 220, 20},
            {ControlKind::kDefaultButton, mfc::IDOK, "Aceptar", 90, 65, 80, 26},
        }};
    return dialog;
}

const mfc::DialogTemplate& TranslatePageDialogTemplate() {
    static const mfc::DialogTemplate dialog{
        kTranslatePageDialog,
        "Traducir página",
        470,
        300,
        {
            {ControlKind::kStatic, -1, "Título de página:", 10, 10, 110, 20},
            {ControlKind::kStatic, kPageTitleText, "", 125, 10, 335, 20},
            {ControlKind::kStatic, -1, "URL:", 10, 35, 110, 20},
            {ControlKind::kStatic, kPageAddressText, "", 125, 35, 335, 20},
            {ControlKind::kStatic, -1, "Idioma origen", 10, 65, 160, 20},
            {ControlKind::kListBox, kSourceList, "", 10, 88, 160, 140, mfc::LBS_STANDARD},
            {ControlKind::kStatic, -1, "Idioma destino", 180, 65, 160, 20},
            {ControlKind::kListBox, kTargetList, "", 180, 88, 160, 140, mfc::LBS_STANDARD},
            {ControlKind::kDefaultButton, kTranslateButton, "&Traducir", 355, 88, 105, 26},
            {ControlKind::kButton, kRetranslateButton, "&Retraducir", 355, 120, 105, 26},
            {ControlKind::kButton, kCancelButton, "&Cancelar", 355, 152, 105, 26},
            {ControlKind::kButton, kHelpButton, "A&yuda", 355, 184, 105, 26},
            {ControlKind::kStatic, -1, "* indica que está página ha sido traducida anteriormente.",
             10, 240, 450, 20},
        }};
    return dialog;
}

const mfc::DialogTemplate& TranslateProgressDialogTemplate() {
    static const mfc::DialogTemplate dialog{
        kTranslateProgressDialog,
        "Traducción en curso de la página Web",
        420,
        150,
        {
            {ControlKind::kStatic, -1, "Título:", 10, 10, 70, 20},
            {ControlKind::kStatic, kProgressTitleText, "", 85, 10, 325, 20},
            {ControlKind::kStatic, -1, "URL:", 10, 35, 70, 20},
            {ControlKind::kStatic, kProgressAddressText, "", 85, 35, 325, 20},
            {ControlKind::kStatic, -1, "Progreso:", 10, 60, 70, 20},
            {ControlKind::kStatic, kProgressText, "", 85, 60, 325, 20},
            {ControlKind::kButton, mfc::IDCANCEL, "Cancelar", 160, 105, 100, 26},
        }};
    return dialog;
}

const mfc::DialogTemplate& WaitDialogTemplate() {
    static const mfc::DialogTemplate dialog{
        kWaitDialog,
        "",
        360,
        60,
        {
            {ControlKind::kStatic, -1, "Por favor, espere durante la carga del traductor...", 15,
             20, 330, 20},
        }};
    return dialog;
}
