#pragma once

#include <memory>
#include <vector>

#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/edit.h"
#include "web/program/core_library.h"

// Dialog and control numbers of the program's dialogs.
enum ProgramDialogId : int {
    kProgramAboutDialog = 100,
    kCacheOptionsDialog = 134,
    kBrowserOptionsDialog = 135,
    kSaveProgressDialog = 136,
    kSelectWindowDialog = 1018,
    kTranslatorDialog = 1019,
    kCacheCountEdit = 1015,
    kBrowserList = 1026,
    kWindowList = 1028,
    kSaveAddressText = 1030,
    kSaveProgressText = 1031,
    kOptionsHelpButton = 9,
};

// Dialog 134: how many translations the core keeps. "&Aceptar" hands the
// typed count to the core when it is above 2 and at most 1000.
class CCacheOptionsDlg : public mfc::CDialog {
public:
    CCacheOptionsDlg(CWnd* parent, const CCoreLibrary& core);
    bool OnCommand(int id, int code) override;

protected:
    CCacheOptionsDlg(const mfc::DialogTemplate& dialog, CWnd* parent, const CCoreLibrary& core);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    const CCoreLibrary& core_;
    std::unique_ptr<mfc::CEdit> count_;
};

// Dialog 135: the cache count and the default browser, a list of the
// available kinds; "&Aceptar" writes the chosen kind's registry text as
// "WebBrowser".
class CBrowserOptionsDlg : public CCacheOptionsDlg {
public:
    // `kinds`: the available kinds in the order of the list; `selected` the
    // one selected at the start.
    CBrowserOptionsDlg(CWnd* parent, const CCoreLibrary& core, std::vector<int> kinds,
                       int selected);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<int> kinds_;
    int selected_;
};

// Dialog 100, "Acerca de Pagevox".
class CProgramAboutDlg : public mfc::CDialog {
public:
    explicit CProgramAboutDlg(CWnd* parent);
};
