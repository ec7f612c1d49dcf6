/*
 * Compiles an inflection table source into two images, the inflection tables and the coded
 * strings, and writes each to its own file. Diagnostics are printed whether or not compilation
 * succeeds, and no output is touched unless it did.
 */
#include <cstdio>
#include <string>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/whole_file.h"
#include "morphology/inflection/table_compiler.h"
#include "platform/system_name.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

int RunTablesCommand(int argc, const char* const* argv) {
    if (argc != 3) {
        return UsageError("tables");
    }
    // Must live until the compiler has read the file, since it owns the work directory that holds
    // a copy of standard input. `source` below also refers into it.
    const SourceArgument sourceFile(argv[0]);
    if (!sourceFile.IsReady()) {
        return kExitFailure;
    }
    CTableCompiler compiler;
    const bool compiled =
        compiler.CompileFile(AREA_AS_GIVEN, EngineText(sourceFile.File().c_str()));
    const std::string& source = sourceFile.Name();
    for (const CTableDiagnostic& diagnostic : compiler.GetDiagnostics()) {
        const std::string message =
            (diagnostic.warning ? "warning: " : "") + platform::SystemText(diagnostic.message);
        // Lines count from 1; a diagnostic without a positive line concerns the source as a whole
        // and is printed without a number.
        if (diagnostic.line > 0) {
            std::fprintf(stderr, "lvdata: %s:%d: %s\n", source.c_str(), diagnostic.line,
                         message.c_str());
        } else {
            std::fprintf(stderr, "lvdata: %s: %s\n", source.c_str(), message.c_str());
        }
    }
    if (!compiled) {
        return kExitFailure;
    }
    // The order matches the arguments: images[0] goes to argv[1] and images[1] to argv[2].
    const std::string* images[] = {&compiler.GetInflectionTables(), &compiler.GetCodedStrings()};
    for (int i = 0; i < 2; ++i) {
        if (!ReplaceWholeFile(AREA_AS_GIVEN, EngineText(argv[1 + i]), *images[i])) {
            std::fprintf(stderr, "lvdata: %s: cannot write the file\n", argv[1 + i]);
            return kExitFailure;
        }
    }
    std::printf("%s: text pool %u of 4096 bytes, %u of 255 stem rules\n", argv[1],
                compiler.GetPoolBytes(), compiler.GetStemRuleCount());
    return kExitSuccess;
}
