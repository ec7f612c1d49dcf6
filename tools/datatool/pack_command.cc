/*
 * Collects the files named after the first argument in a pack writer, then writes them as one
 * package under the first argument's name. Adding stops at the first failure, before Write is
 * called.
 */
#include <cstdio>
#include <string>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/pack_writer.h"
#include "platform/system_name.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

namespace {

std::string SystemText(const CDynString& text) {
    return platform::SystemName(text.GetStr());
}

} // namespace

int RunPackCommand(int argc, const char* const* argv) {
    if (argc < 2) {
        return UsageError("pack");
    }
    CPackWriter writer;
    for (int i = 1; i < argc; ++i) {
        const CDynString source = EngineText(argv[i]);
        if (!writer.AddFile(AREA_AS_GIVEN, source)) {
            std::fprintf(stderr, "lvdata: %s\n", PackWriteStatusText(PACK_WRITE_NO_MEMORY));
            return kExitFailure;
        }
        // The reader finds a member only under its listed name.
        const CDynString listed = PackMemberName(source);
        // A file whose listed name differs from its own upper-cased name is still packed; the line
        // printed tells the user the name it is listed by.
        if (!(listed == source.GetFileName().Upper())) {
            std::fprintf(stderr, "lvdata: %s: listed as %s\n", argv[i], SystemText(listed).c_str());
        }
    }
    const PackWriteStatus status = writer.Write(AREA_AS_GIVEN, EngineText(argv[0]));
    if (status != PACK_WRITE_OK) {
        // The message names the file the writer gives as the problem, or the output path when it
        // gives none.
        const CDynString& problem = writer.GetProblemName();
        const std::string where =
            problem.GetLength() != 0 ? SystemText(problem) : std::string(argv[0]);
        std::fprintf(stderr, "lvdata: %s: %s\n", where.c_str(), PackWriteStatusText(status));
        return kExitFailure;
    }
    return kExitSuccess;
}
