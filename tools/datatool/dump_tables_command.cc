#include <cstdio>
#include <string>

#include "core/dyn_string.h"
#include "core/message_hook.h"
#include "morphology/inflection/table_dumper.h"
#include "platform/system_name.h"
#include "tools/datatool/commands.h"

namespace {

// The readers report what they refuse through the message hook.
void PrintReport(const char* text) {
    std::fprintf(stderr, "lvdata: %s\n", platform::SystemText(text).c_str());
}

} // namespace

int RunDumpTablesCommand(int argc, const char* const* argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lvdata dump-tables <X.VER> <X.MOD>\n");
        return kExitUsage;
    }
    const CDynString tables = EngineText(argv[0]);
    const std::int32_t language = LanguageOfTableFile(tables);
    if (language == 0) {
        std::fprintf(stderr,
                     "lvdata: %s: the file name names no language (English, Spanish, French, "
                     "German, Italian, Portug)\n",
                     argv[0]);
        return kExitFailure;
    }
    MessageHook = PrintReport;
    CTableDumper dumper;
    const bool dumped = dumper.Dump(tables, EngineText(argv[1]), language);
    MessageHook = nullptr;
    if (!dumped) {
        std::fprintf(stderr, "lvdata: %s: %s\n", argv[dumper.IsCodedStringProblem() ? 1 : 0],
                     dumper.GetError().c_str());
        return kExitFailure;
    }
    std::fwrite(dumper.GetSource().data(), 1, dumper.GetSource().size(), stdout);
    return std::fflush(stdout) == 0 ? kExitSuccess : kExitFailure;
}
