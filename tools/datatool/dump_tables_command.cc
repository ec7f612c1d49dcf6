/*
 * Turns a pair of compiled table files back into source text, which goes to standard output only
 * after the whole dump has succeeded.
 */
#include <cstdio>
#include <string>

#include "core/dyn_string.h"
#include "core/message_hook.h"
#include "morphology/inflection/table_dumper.h"
#include "platform/system_name.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

int RunDumpTablesCommand(int argc, const char* const* argv) {
    if (argc != 2) {
        return UsageError("dump-tables");
    }
    const CDynString tables = EngineText(argv[0]);
    const std::int32_t language = TableFileLanguage(argv[0]);
    if (language == 0) {
        return kExitFailure;
    }
    CTableDumper dumper;
    bool dumped = false;
    {
        const PrintedReports reports;
        dumped = dumper.Dump(tables, EngineText(argv[1]), language);
    }
    if (!dumped) {
        // A coded string problem is blamed on the second argument, any other on the first.
        std::fprintf(stderr, "lvdata: %s: %s\n", argv[dumper.IsCodedStringProblem() ? 1 : 0],
                     dumper.GetError().c_str());
        return kExitFailure;
    }
    std::fwrite(dumper.GetSource().data(), 1, dumper.GetSource().size(), stdout);
    // Buffered output can fail as late as the flush, so its result decides the exit code.
    return std::fflush(stdout) == 0 ? kExitSuccess : kExitFailure;
}
