// leximp: imports a LIF file into a new dictionary.

#include <cstdio>
#include <string>

#include "dicttools/tool_apps/import_application.h"
#include "platform/file_system.h"
#include "platform/ui/toolkit_start.h"

int main() {
    // Without a display the toolkit would abort with a text about
    // reinstalling: the program says what is missing instead.
    if (!svl::HasDisplay()) {
        std::fprintf(stderr, "leximp: %s\n", svl::kNoDisplayText);
        return svl::kNoDisplayStatus;
    }
    const std::string program = platform::ModuleFileName();
    ImportApplication application(program.substr(0, program.find_last_of('/')));
    return application.Main();
}
