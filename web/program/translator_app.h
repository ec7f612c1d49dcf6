#pragma once

#include "platform/ui/mfc/win_app.h"
#include "web/program/program_paths.h"

// The web-page translator's application: it checks that a bridge library
// is there, then runs the program's window until the user closes it.
class CTranslatorApp : public mfc::CWinApp {
public:
    explicit CTranslatorApp(ProgramPaths paths);

    // The program's start and run; answers the program's exit status.
    int InitInstance();

private:
    ProgramPaths paths_;
};
