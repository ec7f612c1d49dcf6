// lvwin: the translation workbench.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/ui/toolkit_start.h"
#include "workbench/app/project_window_maker.h"
#include "workbench/app/workbench_application.h"
#include "workbench/shell/translation_session.h"

int main(int argc, char** argv) {
    // Without a display the toolkit would abort with a text about
    // reinstalling: the program says what is missing instead.
    if (!svl::HasDisplay()) {
        std::fprintf(stderr, "lvwin: %s\n", svl::kNoDisplayText);
        return svl::kNoDisplayStatus;
    }
    const std::string program = platform::ModuleFileName();
    WorkbenchApplication application(program.substr(0, program.find_last_of('/')),
                                     [] { return std::make_unique<TranslationSession>(); });
    application.SetProjectWindowMaker(MakeProjectWindow);
    return application.Main(argc, argv);
}
