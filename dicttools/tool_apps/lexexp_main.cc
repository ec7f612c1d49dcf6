// lexexp: exports a dictionary as a LIF file.

#include <string>

#include "dicttools/tool_apps/export_application.h"
#include "platform/file_system.h"

int main() {
    const std::string program = platform::ModuleFileName();
    ExportApplication application(program.substr(0, program.find_last_of('/')));
    return application.Main();
}
