/*
 * Registers the help file and its two pages in the constructor, then InitInstance runs the main
 * window as a modal dialog and turns the outcome into an exit status: 1 when no bridge library
 * exists, 0 once the window has closed.
 */
#include "web/program/translator_app.h"

#include "platform/ui/mfc/help_table.h"
#include "platform/ui/mfc/message_box.h"
#include "platform/ui/toolkit_language.h"
#include "web/program/program_strings.h"
#include "web/program/translator_window.h"

CTranslatorApp::CTranslatorApp(ProgramPaths paths)
    : CWinApp(kProgramName), paths_(std::move(paths)) {
    // File names are joined on directly, so program_directory has to end with a slash.
    const std::string help_file = paths_.program_directory + ProgramString(kHelpFileString);
    SetHelpFilePath(help_file);
    // The documentation is installed beside the program's directory, in
    // share/doc/pagevox.
    const std::string documentation = paths_.program_directory + "../share/doc/pagevox/";
    mfc::SetHelpPage(help_file, kProgramHelp, documentation + "pagevox.html");
    mfc::SetHelpPage(help_file, kOptionsHelp, documentation + "options.html");
}

int CTranslatorApp::InitInstance() {
    EnsureToolkit();
    // The program speaks Spanish, and so do the toolkit's boxes.
    svl::SetToolkitLanguage("es");
    if (!AnyBridgeLibraryExists(paths_)) {
        mfc::MessageBox(nullptr, ProgramString(kNoBridgeLibraryString), kProgramName, mfc::MB_OK);
        return 1;
    }
    CTranslatorWindow window(paths_);
    window.DoModal();
    return 0;
}
