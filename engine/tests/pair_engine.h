#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "engine/tests/option_file.h"
#include "engine/tests/token_analyzer.h"
#include "engine/tests/wide_text.h"
#include "engine/translation_engine.h"
#include "platform/tests/temp_directory.h"

// The token analyzer of the engine tests, counting the words it is asked
// whether it knows.
class CountingAnalyzer : public FakeTokenAnalyzer {
public:
    CountingAnalyzer(std::int32_t language, std::int32_t otherLanguage)
        : FakeTokenAnalyzer(language, otherLanguage) {}

    bool IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                     std::uint8_t filter) override {
        ++known_word_calls;
        return FakeTokenAnalyzer::IsKnownWord(word, initialPosition, filter);
    }

    std::int32_t known_word_calls = 0;
};

// An engine over a table file of the pairs it is given, each language's
// analyzer knowing the words given for it and every direction offering the
// options given. Forward directions select the dictionaries (0, 1), (1, 0),
// reverse ones (1, 1). The home directory (file area 0) holds the option file.
class PairEngineTest : public ::testing::Test {
protected:
    struct Pair {
        std::int32_t a;
        std::int32_t b;
    };

    void SetUp() override { InitFileAreas((home_.Path() + "/").c_str()); }
    void TearDown() override { InitFileAreas(""); }

    // Makes the engine over `pairs`; `words` lists the words each language
    // knows.
    void MakeEngine(const std::vector<Pair>& pairs,
                    const std::vector<std::pair<std::int32_t, std::vector<std::string>>>& words,
                    const std::vector<OptionDefinition>& options = {}) {
        const COptionSet optionSet = WriteOptionSet(home_, "options.bop", options);
        for (const Pair& pair : pairs) {
            CLanguagePairRecord record(pair.a, pair.b);
            record.analyzer_a = Analyzer(pair.a, pair.b, words);
            record.analyzer_b = Analyzer(pair.b, pair.a, words);
            record.options_ab = optionSet;
            record.options_ba = optionSet;
            record.selection_ab.Add(0, 1);
            record.selection_ab.Add(1, 0);
            record.selection_ba.Add(1, 1);
            ASSERT_TRUE(table_file_.AddPairRecord(record));
        }
        engine_ = std::make_unique<CTranslationEngine>(&table_file_, nullptr);
    }

    // The analyzer body of direction `direction`'s source language, whether
    // or not the engine has used the direction.
    CountingAnalyzer& SourceOf(std::int32_t direction) const {
        const CTranslationDirection made =
            MakeDirection(table_file_, LanguageOfLangId(engine_->SourceLang(direction)),
                          LanguageOfLangId(engine_->TargetLang(direction)));
        return *static_cast<CountingAnalyzer*>(made.source_analyzer->GetBody());
    }

    static CWideString Wide(const std::string& text) { return CWideString(text.c_str()); }

    TempDirectory home_;
    CTableFile table_file_;
    std::unique_ptr<CTranslationEngine> engine_;

private:
    static CWordAnalyzer
    Analyzer(std::int32_t language, std::int32_t other,
             const std::vector<std::pair<std::int32_t, std::vector<std::string>>>& words) {
        auto* body = new (std::nothrow) CountingAnalyzer(language, other);
        for (const auto& [known, list] : words) {
            for (const std::string& word : known == language ? list : std::vector<std::string>()) {
                body->AddWord(word, {{word, 1}});
            }
        }
        return CWordAnalyzer(body);
    }
};
