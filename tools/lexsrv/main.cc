// lexsrv: the translation server on the session bus.
//
//   lexsrv               serve until SIGTERM or SIGINT
//   lexsrv /Automation   started by the bus for a client; ends with its last client
//   lexsrv /install      register this program and end
//   lexsrv /uninstall    remove the translators' entries and end (exit code 1)

#include <cstdio>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "core/message_hook.h"
#include "engine/server_description.h"
#include "engine/startup_sources.h"
#include "engine/translation_engine.h"
#include "platform/file_system.h"
#include "platform/system_name.h"
#include "server/server_main.h"

namespace {

// The server has no window: its reports go to standard error in UTF-8.
void WriteReport(const char* text) {
    std::fprintf(stderr, "%s\n", platform::SystemText(text).c_str());
}

} // namespace

int main(int argc, char** argv) {
    MessageHook = WriteReport;
    ServerStart start;
    start.programName = platform::ModuleFileName();
    start.settingsName =
        CWideString(EngineServerName(CDynString(start.programName.c_str())).GetStr());
    start.engine = []() -> MTDocApi* { return GetTranslationEngine(CWideString()); };
    start.description = []() -> CServerDescription* { return &GetServerDescription(); };
    return ServerMain(std::vector<std::string>(argv + 1, argv + argc), start);
}
