#include "platform/ui/toolkit_start.h"

#include <QApplication>
#include <string>

#include "platform/file_system.h"
#include "platform/ui/toolkit_language.h"
#include "platform/user_language.h"

namespace svl {
namespace {

// The toolkit keeps the argument vector for its life; its one argument, the
// program's file name, names the program's windows to the desktop.
int toolkit_argc = 1;
char* toolkit_argv[] = {nullptr, nullptr};

char* ProgramName() {
    static std::string name = [] {
        const std::string program = platform::ModuleFileName();
        const std::string base = program.substr(program.find_last_of('/') + 1);
        return base.empty() ? std::string("varnemont") : base;
    }();
    return name.data();
}

} // namespace

bool HasDisplay() {
    return !platform::EnvironmentValue("QT_QPA_PLATFORM").empty() ||
           !platform::EnvironmentValue("DISPLAY").empty() ||
           !platform::EnvironmentValue("WAYLAND_DISPLAY").empty();
}

std::unique_ptr<QApplication> StartToolkit() {
    toolkit_argv[0] = ProgramName();
    auto application = std::make_unique<QApplication>(toolkit_argc, toolkit_argv);
    SetToolkitLanguage(platform::UserLanguageCode());
    return application;
}

} // namespace svl
