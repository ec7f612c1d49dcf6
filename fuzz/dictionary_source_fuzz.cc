// Dictionary sources (tools/dictsource): the input is a source file. Its
// lines are parsed as the loader parses them; a source that parses and is
// small is then loaded into a dictionary with the shipped inflection
// tables, and its headwords are looked up there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/isam_dictionary.h"
#include "fuzz/fuzz_input.h"
#include "model/word_ext_ref.h"
#include "tools/dictsource/dictionary_loader.h"
#include "tools/dictsource/dictionary_source.h"

namespace {

// Loading goes through the analyzer and the dictionary store: only sources
// of a few headwords are loaded, to keep each run short.
constexpr std::size_t kMostHeadwordsLoaded = 8;

std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = Lines(data, size);
    DictionarySource source;
    DictionarySourceError error;
    if (!ParseDictionarySource(lines, source, error)) {
        // A header found incomplete at the end is reported on the line after
        // the last.
        if (error.message.empty() || error.line < 0 ||
            static_cast<std::size_t>(error.line) > lines.size() + 1) {
            __builtin_trap();
        }
        return 0;
    }
    std::size_t senses = 0;
    for (const DictionarySource::Headword& headword : source.headwords) {
        if (headword.text.empty() || headword.text.size() > kMaxHeadwordLength) {
            __builtin_trap();
        }
        senses += headword.senses.size();
    }
    if (senses > lines.size()) {
        __builtin_trap();
    }
    if (source.headwords.size() > kMostHeadwordsLoaded) {
        return 0;
    }
    const std::string file = WriteInputFile(data, size, "source.txt");
    const std::string dictionary = InputDirectory() / "FUZZ";
    DictionaryLoadError loadError;
    if (!LoadDictionarySource(file, dictionary, LV_RUN_DIR, loadError)) {
        return 0;
    }
    CIsamDictionary loaded(source.sourceLanguage, source.targetLanguage, dictionary.c_str(),
                           CIsamDictionary::kOpenExisting, "");
    CWordExtRef word;
    for (const DictionarySource::Headword& headword : source.headwords) {
        loaded.FindEntry(headword.text.c_str(), &word);
    }
    return 0;
}
