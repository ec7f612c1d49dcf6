/*
 * Reads the UI resource sources named by the first argument into a bundle, encodes it and writes
 * the bytes to the file named by the second.
 */
#include <cstdio>
#include <string>

#include "core/file_area.h"
#include "core/whole_file.h"
#include "platform/resource_file/resource_file.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"
#include "tools/datatool/ui_resource_sources.h"

int RunResourcesCommand(int argc, const char* const* argv) {
    if (argc != 2) {
        return UsageError("resources");
    }
    svl::ResourceBundle bundle;
    if (!ReadUiResourceSources(argv[0], bundle))
        return kExitFailure;
    std::string bytes;
    std::string error;
    if (!svl::EncodeResourceFile(bundle, bytes, error)) {
        std::fprintf(stderr, "lvdata: %s: %s\n", argv[0], error.c_str());
        return kExitFailure;
    }
    // Encoding is complete in memory before this call, so sources that fail to read or encode
    // leave the output file as it was.
    if (!ReplaceWholeFile(AREA_AS_GIVEN, EngineText(argv[1]), bytes)) {
        std::fprintf(stderr, "lvdata: %s: cannot be written\n", argv[1]);
        return kExitFailure;
    }
    return kExitSuccess;
}
