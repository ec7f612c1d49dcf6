#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "model/attr_values.h"
#include "model/dict_entry_ref.h"
#include "model/feature_bits.h"
#include "model/word_analyzer.h"
#include "model/word_ref.h"

// A word analyzer for tests: it knows the words it is told, each with its
// readings (root and part of speech), and answers one spelling-rule code
// for every word. It records the arguments of its last calls.
class FakeWordAnalyzerBody : public CWordAnalyzerBody {
public:
    struct Reading {
        std::string root;
        std::uint8_t partOfSpeech = 0;
    };

    FakeWordAnalyzerBody(std::int32_t language, std::int32_t otherLanguage)
        : CWordAnalyzerBody(language, otherLanguage) {}

    // Makes the word known with these readings.
    void AddWord(const std::string& word, std::vector<Reading> readings) {
        words_[word] = std::move(readings);
    }
    // The code ApplySpellingRule answers.
    void SetSpellingCode(std::uint8_t code) { spelling_code_ = code; }
    // The status that every operation leaves behind.
    void SetFailure(std::int32_t status) { failure_ = status; }

    bool IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                     std::uint8_t filter) override {
        last_initial = initialPosition;
        last_filter = filter;
        Finish();
        return words_.count(Text(word)) != 0;
    }

    bool AnalyzeIntoWord(const CDynString& text, CWordRef& word, bool secondStrategy) override {
        last_second_strategy = secondStrategy;
        Finish();
        const auto found = words_.find(Text(text));
        if (found == words_.end()) {
            return false;
        }
        for (const Reading& reading : found->second) {
            word.AddEntry(CDictEntryRef(CDynString(reading.root.c_str()), reading.partOfSpeech, 0,
                                        CAttrValues(), CFeatureBits(), CDynString(), CDynString(),
                                        CDynString()));
        }
        return true;
    }

    std::uint8_t ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                   std::uint8_t kind) override {
        last_word = Text(word);
        last_part_of_speech = partOfSpeech;
        last_kind = kind;
        Finish();
        return spelling_code_;
    }

    std::uint8_t last_initial = 0;
    std::uint8_t last_filter = 0;
    bool last_second_strategy = false;
    std::string last_word;
    std::uint8_t last_part_of_speech = 0;
    std::uint8_t last_kind = 0;
    // The status each operation found when it started.
    std::int32_t status_on_entry = -1;

private:
    static std::string Text(const CDynString& s) { return std::string(s.GetStr(), s.GetLength()); }

    void Finish() {
        status_on_entry = GetStatus();
        if (failure_ != 0) {
            SetStatus(failure_);
        }
    }

    std::map<std::string, std::vector<Reading>> words_;
    std::uint8_t spelling_code_ = 0xFF;
    std::int32_t failure_ = 0;
};
