#include <cstdio>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_catalog_writer.h"
#include "tools/datatool/commands.h"

int RunCatalogueCommand(int argc, const char* const* argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lvdata catalogue <source.txt> <LVWIN.MNU>\n");
        return kExitUsage;
    }
    CMessageCatalogWriter writer;
    CatalogWriteStatus status = writer.ReadSource(AREA_AS_GIVEN, EngineText(argv[0]));
    if (status != CATALOG_WRITE_OK) {
        if (writer.GetProblemLine() > 0) {
            std::fprintf(stderr, "lvdata: %s:%d: %s\n", argv[0], writer.GetProblemLine(),
                         CatalogWriteStatusText(status));
        } else {
            std::fprintf(stderr, "lvdata: %s: %s\n", argv[0], CatalogWriteStatusText(status));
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
