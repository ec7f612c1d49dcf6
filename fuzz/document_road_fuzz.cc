// The whole document road over the shipped data, as lvtrans --document
// takes it: each input is a document file that an engine started once on
// the run directory translates from English into Spanish, through the
// filter selector and the plain-text, RTF and HTML filters of that
// directory (source file, filter, MDF, translation, MDF, filter, target).
// The first byte chooses how the document begins: as it stands (0), as RTF
// (1) or as HTML (2); the rest is the document. Every run ends within a
// step a sentence; a run that answers 100 has written its target and a
// failed one none, and nothing else is left beside them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/wide_string.h"
#include "fuzz/english_spanish_engine.h"
#include "platform/shared_library.h"
#include "platform/tests/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// The answer of TransDocContinue once the target is written.
constexpr std::int32_t kWritten = 100;

// The libraries of the road, held loaded for the life of the process: the
// road loads and releases them for each document, and code that a fuzzer
// watches must not be unloaded while it runs.
const char* const kRoadLibraries[] = {"libfltsel32.so", "libfltasc32.so", "libfltrtf32.so",
                                      "libflthtm32.so"};

struct DocumentTranslator {
    DocumentTranslator() {
        for (const char* name : kRoadLibraries) {
            libraries.push_back(
                std::make_unique<platform::SharedLibrary>(std::string(LV_RUN_DIR "/") + name));
        }
    }

    std::vector<std::unique_ptr<platform::SharedLibrary>> libraries;
    EnglishSpanishEngine english_spanish;
};

// The document the input stands for.
std::string DocumentOf(const std::uint8_t* data, std::size_t size) {
    static const char* const kBeginnings[] = {"", "{\\rtf1 ", "<html><body>"};
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    return kBeginnings[data[0] % 3] + body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: the libraries stay loaded until the process ends, so
    // that what they hold is still theirs when the leak checker looks.
    static DocumentTranslator& translator = *new DocumentTranslator;
    static const TempDirectory directory;
    if (translator.english_spanish.engine == nullptr) {
        __builtin_trap();
    }
    for (const auto& library : translator.libraries) {
        if (!library->IsLoaded()) {
            __builtin_trap();
        }
    }
    if (size == 0) {
        return 0;
    }
    const std::string document = DocumentOf(data, size);
    const std::string source = directory / "source";
    const std::string target = directory / "target";
    std::ofstream(source, std::ios::binary) << document;
    fs::remove(target);

    CEngineInterface& engine = *translator.english_spanish.engine;
    engine.TransDocStart(translator.english_spanish.session, CWideString(source.c_str()),
                         CWideString(target.c_str()));
    std::int32_t answer = 0;
    // A step loads the document, each further one translates a sentence, the
    // last writes the target; a document has no more sentences than bytes.
    const std::size_t steps = document.size() + 4;
    for (std::size_t step = 0; step < steps; ++step) {
        answer = engine.TransDocContinue(translator.english_spanish.session);
        if (answer < 0 || answer >= kWritten) {
            break;
        }
    }
    if (answer >= 0 && answer < kWritten) {
        __builtin_trap();
    }
    if ((answer == kWritten) != fs::exists(target)) {
        __builtin_trap();
    }
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(directory.Path())) {
        static_cast<void>(entry);
        ++files;
    }
    if (files != (answer == kWritten ? 2u : 1u)) {
        __builtin_trap();
    }
    engine.TransDocAbort(translator.english_spanish.session);
    return 0;
}
