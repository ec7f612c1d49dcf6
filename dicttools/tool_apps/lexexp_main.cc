// lexexp: exports a dictionary as a LIF file.

#include <cstdio>
#include <string>

#include "dicttools/tool_apps/export_application.h"
#include "platform/file_system.h"
#include "platform/ui/toolkit_start.h"

int main() {
    // Without a display the toolkit would abort with a text about
    // reinstalling: the program says what is missing instead.
    if (!svl::HasDisplay()) {
        std::fprintf(stderr, "lexexp: %s\n", svl::kNoDisplayText);
        return svl::kNoDisplayStatus;
    }
    const std::string program = platform::ModuleFileName();
    ExportApplication application(program.substr(0, program.find_last_of('/')));
    return application.Main();
}
