#include "web/program/translator_app.h"

#include "platform/ui/mfc/message_box.h"
#include "web/program/program_strings.h"
#include "web/program/translator_window.h"

CTranslatorApp::CTranslatorApp(ProgramPaths paths)
    : CWinApp(kProgramName), paths_(std::move(paths)) {
    SetHelpFilePath(paths_.program_directory + ProgramString(kHelpFileString));
}

int CTranslatorApp::InitInstance() {
    EnsureToolkit();
    if (!AnyBridgeLibraryExists(paths_)) {
        mfc::MessageBox(nullptr, ProgramString(kNoBridgeLibraryString), kProgramName, mfc::MB_OK);
        return 1;
    }
    CTranslatorWindow window(paths_);
    window.DoModal();
    return 0;
}
