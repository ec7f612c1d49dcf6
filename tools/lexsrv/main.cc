// lexsrv: the translation server on the session bus.
//
//   lexsrv               serve until SIGTERM or SIGINT
//   lexsrv /Automation   started by the bus for a client; ends with its last client
//   lexsrv /install      register this program and end
//   lexsrv /uninstall    remove the translators' entries and end (exit code 1)
//   lexsrv --help        print the usage

#include <cstdio>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "core/heap_seam.h"
#include "core/message_hook.h"
#include "engine/server_description.h"
#include "engine/startup_sources.h"
#include "engine/translation_engine.h"
#include "platform/file_system.h"
#include "platform/system_name.h"
#include "server/server_main.h"
#include "server/server_switches.h"

namespace {

constexpr int kUsageExitCode = 2;

constexpr char kUsage[] =
    "Usage: lexsrv [/Automation | /install | /uninstall]\n"
    "The translation server: offers the translation engine to clients on the\n"
    "session bus, under the name org.varnemont.Tessaline.\n"
    "\n"
    "  (no switch)   serve until SIGTERM or SIGINT (Ctrl-C)\n"
    "  /Automation   started by the bus for a client: end when the last client\n"
    "                has let go, or when none came within the idle time\n"
    "  /install      register this program with the bus and the registry, and end\n"
    "  /uninstall    remove the translators' registration, and end (status 1)\n"
    "  -h, --help    print this usage\n"
    "\n"
    "The switches are found in any letter case. Exit status: 0; 1 after\n"
    "/uninstall and when there is no session bus to serve on; 2 for an unknown\n"
    "switch. A client for the shell: scripts/lexsrv-client of the source tree.\n";

// The server has no window: its reports go to standard error in UTF-8.
void WriteReport(const char* text) {
    std::fprintf(stderr, "lexsrv: %s\n", platform::SystemText(text).c_str());
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ServerSwitches switches = ReadServerSwitches(arguments);
    if (switches.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (switches.unknown) {
        std::fprintf(stderr, "lexsrv: unknown switch \"%s\"; try \"lexsrv --help\"\n",
                     switches.unknown->c_str());
        return kUsageExitCode;
    }
    MessageHook = WriteReport;
    // The server lives long and translates texts of any length: its heap
    // grows a megabyte at a time and keeps the pages of a long text's
    // copies for the next call.
    SetHeapGrowthStep(std::size_t{1} << 20);
    ServerStart start;
    start.programName = platform::ModuleFileName();
    start.settingsName =
        CWideString(EngineServerName(CDynString(start.programName.c_str())).GetStr());
    start.engine = []() -> MTDocApi* { return GetTranslationEngine(CWideString()); };
    start.description = []() -> CServerDescription* { return &GetServerDescription(); };
    return ServerMain(arguments, start);
}
