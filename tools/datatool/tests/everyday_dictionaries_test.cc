// The everyday English-Spanish dictionaries as the build made them: the
// Spanish nouns carry their gender, and the English analyzer over ESGEN
// finds the words of the benchmark's everyday text.

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "tools/datatool/tests/english_analyzer.h"
#include "tools/dictsource/dictionary_loader.h"
#include "tools/dictsource/dictionary_source.h"

namespace {

const std::string kRun = LV_RUN_DIR;
constexpr std::uint8_t kNoun = 1;

TEST(EverydayDictionaries, EverySpanishNounHasAGender) {
    DictionarySource source;
    DictionaryLoadError error;
    ASSERT_TRUE(ReadDictionarySource(std::string(LV_SOURCE_DIR) + "/data/dictionaries/es-en",
                                     source, error))
        << error.Text();
    for (const DictionarySource::Headword& headword : source.headwords) {
        for (const DictionarySource::Sense& sense : headword.senses) {
            if (sense.partOfSpeech != kNoun) {
                continue;
            }
            const std::string& specs = sense.specifications;
            EXPECT_TRUE(specs.find("+Masculine") != std::string::npos ||
                        specs.find("+Feminine") != std::string::npos)
                << sense.file << ":" << sense.line << ": " << headword.text << " has no gender";
        }
    }
}

// The words of a line: runs of letters (Windows-1252 letters included),
// with the apostrophes and hyphens inside them.
template <typename Visit> void ForEachWord(const std::string& line, Visit visit) {
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) != 0 || c >= 0xC0; };
    std::size_t i = 0;
    bool first = true;
    while (i < line.size()) {
        if (!isLetter(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() &&
               (isLetter(static_cast<unsigned char>(line[end])) ||
                ((line[end] == '\'' || line[end] == '-') && end + 1 < line.size() &&
                 isLetter(static_cast<unsigned char>(line[end + 1]))))) {
            ++end;
        }
        visit(line.substr(i, end - i), first);
        first = false;
        i = end;
    }
}

TEST(EverydayDictionaries, TheEnglishAnalyzerFindsTheEverydayText) {
    const EnglishAnalyzer english(kRun, kRun + "/ESGEN");
    ASSERT_TRUE(english.IsReady());
    const CWordAnalyzer& analyzer = english.Get();

    std::ifstream text(std::string(LV_SOURCE_DIR) + "/bench/text/everyday.en.txt");
    ASSERT_TRUE(text.good());
    long words = 0;
    long found = 0;
    std::map<std::string, int> missing;
    std::string line;
    while (std::getline(text, line)) {
        ForEachWord(line, [&](const std::string& word, bool first) {
            ++words;
            if (analyzer.IsKnownWord(CDynString(word.c_str()), first ? 1 : 0, 0)) {
                ++found;
            } else {
                ++missing[word];
            }
        });
    }
    ASSERT_GT(words, 19000);
    std::ostringstream list_text;
    for (const auto& [word, count] : missing) {
        list_text << ' ' << word << " (" << count << ')';
    }
    std::printf("%ld of %ld word tokens found (%.1f %%); not found:%s\n", found, words,
                100.0 * static_cast<double>(found) / static_cast<double>(words),
                list_text.str().c_str());
    EXPECT_GE(found * 100, words * 95) << "not found:" << list_text.str();
}

} // namespace
