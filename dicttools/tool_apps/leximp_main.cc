// leximp: imports a LIF file into a new dictionary.

#include <string>

#include "dicttools/tool_apps/import_application.h"
#include "platform/file_system.h"

int main() {
    const std::string program = platform::ModuleFileName();
    ImportApplication application(program.substr(0, program.find_last_of('/')));
    return application.Main();
}
