// Coded string tables ("<Stem>.MOD"): the first byte chooses the language,
// the rest is its table, read and looked up by code and by word.

#include <cstddef>
#include <cstdint>

#include "core/language_table.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/inflection_probe.h"
#include "morphology/inflection/word_analyzer_results.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int32_t language = WriteLanguageFile(data, size, ".MOD");
    if (language == 0) {
        return 0;
    }
    CTableFile tableFile;
    const CCodedStringTable strings(&tableFile, language);
    for (std::uint8_t partOfSpeech = 0; partOfSpeech < 16; ++partOfSpeech) {
        for (std::uint8_t code = 0; code < 8; ++code) {
            strings.Find(partOfSpeech, code);
        }
        for (const char* word : {"house", "casas", "", "amar"}) {
            CWordAnalyzerResults results;
            strings.FindMatches(word, partOfSpeech, CFeatureBits(), results);
        }
    }
    return 0;
}
