// lvtrans: translates text line by line through the engine's interface.
//
//   lvtrans --list | --help | --version
//   lvtrans --from en --to es [--option "NAME=VALUE"]... [FILE]
//   lvtrans --from en --to es [--option "NAME=VALUE"]... --document SOURCE TARGET

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/heap_seam.h"
#include "core/message_hook.h"
#include "engine/translation_engine.h"
#include "platform/system_name.h"
#include "tools/lvtrans/command_line.h"
#include "tools/lvtrans/document_files.h"
#include "tools/lvtrans/document_run_directory.h"
#include "tools/lvtrans/translation_driver.h"

namespace {

// The engine's reports, on standard error in UTF-8.
void WriteReport(const char* text) {
    std::fprintf(stderr, "%s\n", platform::SystemText(text).c_str());
}

} // namespace

int main(int argc, char** argv) {
    // Standard input gets a buffer of its own, which tells the driver when
    // lines are waiting; reports still reach standard error in order, as
    // both error streams write at once.
    std::ios::sync_with_stdio(false);
    // The engine's caches fill as the text goes: the heap grows a megabyte
    // at a time.
    SetHeapGrowthStep(std::size_t{1} << 20);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandLine command;
    std::string error;
    if (!ParseCommandLine(arguments, command, error)) {
        std::cerr << "lvtrans: " << error << '\n' << UsageText();
        return kExitUsage;
    }
    if (command.help) {
        std::cout << UsageText();
        return kExitSuccess;
    }
    std::ifstream file;
    if (!command.file.empty()) {
        file.open(command.file, std::ios::binary);
        if (!file) {
            std::cerr << "lvtrans: cannot open \"" << command.file << "\"\n";
            return kExitUsage;
        }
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
    MessageHook = WriteReport;
    CEngineInterface* engine = GetTranslationEngine(CWideString());
    if (engine == nullptr) {
        std::cerr << "lvtrans: the engine could not be started\n";
        return kExitFailure;
    }
    std::istream& input = command.file.empty() ? std::cin : file;
    return RunTranslationDriver(*engine, command, input, std::cout, std::cerr,
                                static_cast<CTranslationEngine*>(engine),
                                opened ? &*opened : nullptr);
}
