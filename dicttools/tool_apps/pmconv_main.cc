// pmconv: converts a Parlomate dictionary into a LIF file.

#include <string>

#include "dicttools/tool_apps/converter_application.h"
#include "platform/file_system.h"

int main() {
    const std::string program = platform::ModuleFileName();
    ConverterApplication application(program.substr(0, program.find_last_of('/')));
    return application.Main();
}
