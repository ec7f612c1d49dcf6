#pragma once

#include <vector>

#include "platform/ui/mfc/dialog.h"

// The numbers of the web core's dialogs and their controls.
enum WebCoreDialogId : int {
    kAboutDialog = 129,
    kTranslatePageDialog = 130,
    kTranslateProgressDialog = 131,
    kWaitDialog = 132,
};

enum WebCoreControlId : int {
    kTranslateButton = 1000,
    kRetranslateButton = 1001,
    kCancelButton = 1002,
    kHelpButton = 1003,
    kSourceList = 1004,
    kTargetList = 1005,
    kPageTitleText = 1006,
    kPageAddressText = 1007,
    kProgressTitleText = 1010,
    kProgressAddressText = 1011,
    kProgressText = 1012,
};

// The templates of the dialogs, as the library's resources describe them.
const mfc::DialogTemplate& AboutDialogTemplate();
const mfc::DialogTemplate& TranslatePageDialogTemplate();
const mfc::DialogTemplate& TranslateProgressDialogTemplate();
const mfc::DialogTemplate& WaitDialogTemplate();
// Every one of them, the library's table of dialogs.
std::vector<const mfc::DialogTemplate*> WebCoreDialogTemplates();

// The about box: the product's version and "Aceptar".
class CWebCoreAboutDlg : public mfc::CDialog {
public:
    CWebCoreAboutDlg() : CDialog(AboutDialogTemplate(), nullptr) {}
};
