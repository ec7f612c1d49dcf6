#include <cstdio>
#include <string>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/source_line_reader.h"
#include "core/whole_file.h"
#include "tools/datatool/commands.h"

int RunIdfCommand(int argc, const char* const* argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lvdata idf <source.idf> <Stem.idf>\n");
        return kExitUsage;
    }
    CSourceLineReader source;
    std::string text;
    const CSourceLineReader::Result result = source.Open(AREA_AS_GIVEN, EngineText(argv[0]))
                                                 ? source.ReadAll(text)
                                                 : CSourceLineReader::kReadError;
    if (result == CSourceLineReader::kBadText) {
        std::fprintf(stderr,
                     "lvdata: %s:%d: the line is not UTF-8 of characters that Windows-1252 "
                     "holds\n",
                     argv[0], source.GetLineNumber());
        return kExitFailure;
    }
    if (result != CSourceLineReader::kEnd) {
        std::fprintf(stderr, "lvdata: %s: cannot read the source\n", argv[0]);
        return kExitFailure;
    }
    if (!ReplaceWholeFile(AREA_AS_GIVEN, EngineText(argv[1]), text)) {
        std::fprintf(stderr, "lvdata: %s: cannot write the file\n", argv[1]);
        return kExitFailure;
    }
    return kExitSuccess;
}
