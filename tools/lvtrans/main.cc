// lvtrans: translates text line by line through the engine's interface.
//
//   lvtrans --list | --help | -h | --version
//   lvtrans --options --from en --to es
//   lvtrans --from en --to es [--option "NAME=VALUE"]... [FILE | -]
//   lvtrans --from en --to es [--option "NAME=VALUE"]... --document SOURCE TARGET

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/heap_seam.h"
#include "platform/terminal.h"
#include "tools/lvtrans/command_line.h"
#include "tools/lvtrans/document_files.h"
#include "tools/lvtrans/document_run_directory.h"
#include "tools/lvtrans/engine_start.h"
#include "tools/lvtrans/input_source.h"
#include "tools/lvtrans/standard_descriptors.h"
#include "tools/lvtrans/stream_failure.h"
#include "tools/lvtrans/translation_driver.h"

int main(int argc, char** argv) {
    // Standard input gets a buffer of its own, which tells the driver when
    // lines are waiting; reports still reach standard error in order, as
    // both error streams write at once.
    std::ios::sync_with_stdio(false);
    // The engine's caches fill as the text goes: the heap grows a megabyte
    // at a time.
    SetHeapGrowthStep(std::size_t{1} << 20);
    const ClosedStandardDescriptors closed;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandLine command;
    std::string error;
    if (!ParseCommandLine(arguments, command, error)) {
        std::cerr << "lvtrans: " << error << "; try \"lvtrans --help\"\n";
        return kExitUsage;
    }
    command.progressOnTerminal = platform::IsTerminal(2);
    if (command.WritesStandardOutput() && closed.OutputClosed()) {
        ReportClosedOutput(std::cerr);
        return kExitFailure;
    }
    if (command.help) {
        std::cout << UsageText();
        return OutputFlushed(std::cout, std::cerr) ? kExitSuccess : kExitFailure;
    }
    InputSource input;
    if (command.TranslatesText() && !input.Open(command, closed.InputClosed(), std::cerr)) {
        return kExitUsage;
    }
    // A document's files are checked and held before any work, and the
    // run works in a directory of its own, which a later run removes should
    // this one be killed.
    DocumentFiles documentFiles;
    std::optional<DocumentRunDirectory> runDirectory;
    std::optional<DocumentNames> opened;
    if (!command.documentSource.empty()) {
        if (!CheckDocumentFiles(command, documentFiles, std::cerr)) {
            return kExitUsage;
        }
        runDirectory.emplace(documentFiles.TargetPath());
        opened = documentFiles.EngineNames();
    }
    // Without its data the engine still knows its name and version.
    bool dataFound = false;
    CEngineInterface* engine = StartEngine(dataFound);
    if (engine == nullptr || (!dataFound && !command.version)) {
        return kExitFailure;
    }
    return RunTranslationDriver(*engine, command, input.Stream(), std::cout, std::cerr,
                                static_cast<CTranslationEngine*>(engine),
                                opened ? &*opened : nullptr);
}
