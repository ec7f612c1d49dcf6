#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/char_tables.h"
#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/tests/fake_word_analyzer.h"
#include "model/trans_choice_array.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"

// The object model's fake analyzer with token analysis: a token is the
// words it was split into (AddToken), or else one word. Every word is
// analysed by the fake's AnalyzeWord; its readings get "LiteralWord" the
// word, "AllCaps" True for a word of two letters or more written in
// capitals, and "UnknownWord" True for a word the fake does not know. A
// failed token (FailToken) gives no reading, as when a dictionary fails.
// It records each token it was given with its first-word flag.
class FakeTokenAnalyzer : public FakeWordAnalyzer {
public:
    FakeTokenAnalyzer(std::int32_t language, std::int32_t otherLanguage)
        : FakeWordAnalyzer(language, otherLanguage) {}

    void AddToken(const std::string& token, std::vector<std::string> words) {
        splits_.emplace_back(token, std::move(words));
    }
    void FailToken(const std::string& token) { failing_.insert(token); }

    CTransChoiceArray AnalyzeToken(const CDynString& token, std::uint8_t initialPosition,
                                   CScanTokenListRef*) override {
        const std::string text(token.GetStr(), token.GetLength());
        tokens.push_back(text);
        first_word_flags.push_back(initialPosition);
        CTransChoiceArray readings;
        if (failing_.count(text) != 0) {
            return readings;
        }
        std::vector<std::string> words = {text};
        for (const auto& [split, pieces] : splits_) {
            if (split == text) {
                words = pieces;
            }
        }
        for (const std::string& word : words) {
            readings.Add(Reading(word));
        }
        return readings;
    }

    std::vector<std::string> tokens;
    std::vector<std::uint8_t> first_word_flags;

private:
    CTransChoiceRef Reading(const std::string& word) {
        const CDynString text(word.c_str());
        CTransChoiceRef reading = AnalyzeWord(text, 0, nullptr);
        const CAccessPath source;
        reading.SetSynthAttr(source, kAttrLiteralWord, CAttrValue(text));
        if (text.GetLength() >= 2 && text == text.Upper()) {
            reading.SetSynthAttr(source, kAttrAllCaps, CAttrValue(kValueTrue));
        }
        if (!IsKnownWord(text, 0, 0)) {
            reading.SetSynthAttr(source, kAttrUnknownWord, CAttrValue(kValueTrue));
        }
        return reading;
    }

    std::vector<std::pair<std::string, std::vector<std::string>>> splits_;
    std::set<std::string> failing_;
};
