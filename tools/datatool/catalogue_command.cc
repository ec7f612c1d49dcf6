/*
 * Turns a readable catalogue source into the built message file in two stages, reading and then
 * writing. Nothing is written unless the source was read without a problem, and a failure at
 * either stage gives the failure exit code.
 */
#include <cstdio>
#include <string>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_catalog_writer.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

int RunCatalogueCommand(int argc, const char* const* argv) {
    // The arguments start after the command's name: argv[0] is the source and argv[1] the output.
    if (argc != 2) {
        return UsageError("catalogue");
    }
    const SourceArgument sourceFile(argv[0]);
    if (!sourceFile.IsReady()) {
        return kExitFailure;
    }
    CMessageCatalogWriter writer;
    CatalogWriteStatus status =
        writer.ReadSource(AREA_AS_GIVEN, EngineText(sourceFile.File().c_str()));
    if (status != CATALOG_WRITE_OK) {
        // Reading uses File(), but messages show Name(). The line number is printed only when it
        // is positive.
        const std::string& source = sourceFile.Name();
        if (writer.GetProblemLine() > 0) {
            std::fprintf(stderr, "lvdata: %s:%d: %s\n", source.c_str(), writer.GetProblemLine(),
                         CatalogWriteStatusText(status));
        } else {
            std::fprintf(stderr, "lvdata: %s: %s\n", source.c_str(),
                         CatalogWriteStatusText(status));
        }
        return kExitFailure;
    }
    status = writer.Write(AREA_AS_GIVEN, EngineText(argv[1]));
    if (status != CATALOG_WRITE_OK) {
        std::fprintf(stderr, "lvdata: %s: %s\n", argv[1], CatalogWriteStatusText(status));
        return kExitFailure;
    }
    return kExitSuccess;
}
