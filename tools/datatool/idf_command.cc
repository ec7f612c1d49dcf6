/*
 * Reads and converts the whole source first and replaces the output file only when that succeeded,
 * so a source that is refused leaves the target untouched.
 */
#include <cstdio>
#include <string>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/whole_file.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

int RunIdfCommand(int argc, const char* const* argv) {
    if (argc != 2) {
        return UsageError("idf");
    }
    std::string text;
    if (!ReadSourceText(SourceArgument(argv[0]), text, "cannot read the source")) {
        return kExitFailure;
    }
    if (!ReplaceWholeFile(AREA_AS_GIVEN, EngineText(argv[1]), text)) {
        std::fprintf(stderr, "lvdata: %s: cannot write the file\n", argv[1]);
        return kExitFailure;
    }
    return kExitSuccess;
}
