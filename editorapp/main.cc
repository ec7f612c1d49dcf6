// lexedit: the dictionary editor.

#include <cstdio>
#include <memory>
#include <string>

#include "editorapp/editor_application.h"
#include "platform/file_system.h"
#include "platform/ui/toolkit_start.h"
#include "workbench/shell/translation_session.h"

int main(int argc, char** argv) {
    // Without a display the toolkit would abort with a text about
    // reinstalling: the program says what is missing instead.
    if (!svl::HasDisplay()) {
        std::fprintf(stderr, "lexedit: %s\n", svl::kNoDisplayText);
        return svl::kNoDisplayStatus;
    }
    const std::string program = platform::ModuleFileName();
    EditorApplication application(program.substr(0, program.find_last_of('/')),
                                  [] { return std::make_unique<TranslationSession>(); });
    return application.Main(argc, argv);
}
