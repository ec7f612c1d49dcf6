#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "model/analyzed_word_ref.h"
#include "model/attr_values.h"
#include "model/dict_entry_ref.h"
#include "model/feature_bits.h"
#include "model/node_ref.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "model/trans_proxy.h"
#include "model/word_analyzer.h"
#include "model/word_ref.h"
#include "rulelang/vocabulary/attr_spec.h"

// A word analyzer for tests: it knows the words it is told, each with its
// readings (root, part of speech, and optionally detail text, features and
// forms), answers one spelling-rule code for every word and the
// abbreviations it is given. Its
// AnalyzeWord makes one candidate per reading, the word's literal in the
// analyzer's language paired with the reading's root in the other
// language; a reading with forms gives its literal that form vector in
// place of the literal's defaults. An unknown word gets a literal noun
// candidate. It records the arguments of its last calls.
class FakeWordAnalyzer : public CWordAnalyzerBase {
public:
    struct Reading {
        Reading(std::string rootText, std::uint8_t code, std::string detailText = "",
                std::uint32_t featureMask = 0, std::vector<std::uint8_t> formCells = {},
                std::vector<std::string> targetSpecNames = {})
            : root(std::move(rootText)), partOfSpeech(code), detail(std::move(detailText)),
              features(featureMask), forms(std::move(formCells)),
              targetSpecs(std::move(targetSpecNames)) {}

        std::string root;
        std::uint8_t partOfSpeech;
        std::string detail;
        std::uint32_t features;
        // The cells of the literal's form vector from cell 0 (for an English
        // noun, cell 1 holds 1 for the singular and 2 for the plural); none
        // keeps the literal's defaults.
        std::vector<std::uint8_t> forms;
        // Names of attribute specifications that the target candidate
        // carries besides "Literal" (as "Separable").
        std::vector<std::string> targetSpecs;
    };

    FakeWordAnalyzer(std::int32_t language, std::int32_t otherLanguage)
        : CWordAnalyzerBase(language, otherLanguage) {}

    // Makes the word known with these readings.
    void AddWord(const std::string& word, std::vector<Reading> readings) {
        words_[word] = std::move(readings);
    }
    // The code ApplySpellingRule answers.
    void SetSpellingCode(std::uint8_t code) { spelling_code_ = code; }
    // The list AbbreviationList answers.
    void SetAbbreviations(std::vector<std::string> abbreviations) {
        abbreviations_ = std::move(abbreviations);
    }
    // The status that every operation leaves behind.
    void SetFailure(std::int32_t status) { failure_ = status; }

    bool IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                     std::uint8_t filter) override {
        last_initial = initialPosition;
        last_filter = filter;
        Finish();
        return words_.count(Text(word)) != 0;
    }

    bool LookUpExact(const CDynString& text, CAnalyzedWordRef& word, bool formMode) override {
        last_form_mode = formMode;
        Finish();
        const auto found = words_.find(Text(text));
        if (found == words_.end()) {
            return false;
        }
        for (const Reading& reading : found->second) {
            word.AddEntry(
                CDictEntryRef(CDynString(reading.root.c_str()), reading.partOfSpeech, 0,
                              CAttrValues(), CFeatureBits::CFeatureBitsOf(reading.features),
                              CDynString(reading.detail.c_str()), CDynString(), CDynString()));
        }
        return true;
    }

    CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t initialPosition,
                                CScanTokenListRef* context) override {
        last_initial = initialPosition;
        last_context = context;
        Finish();
        CTransChoiceRef choice;
        const auto found = words_.find(Text(word));
        if (found == words_.end()) {
            choice.Reset({word, 1, 0, word, GetLanguage(), GetOtherLanguage()});
            return choice;
        }
        for (const Reading& reading : found->second) {
            CTransEntryRef source;
            source.MakeLiteral(word, reading.partOfSpeech, false, GetLanguage());
            if (!reading.forms.empty()) {
                CAttrValues& cells = source.AttributesRef();
                for (std::uint32_t i = 0; i < CAttrValues::kCellCount; ++i) {
                    cells.SetAt(i, i < reading.forms.size() ? reading.forms[i] : 0);
                }
            }
            if (reading.features != 0) {
                source.FeaturesRef() = CFeatureBits::CFeatureBitsOf(reading.features);
            }
            CTransEntryRef target;
            target.MakeLiteral(CDynString(reading.root.c_str()), reading.partOfSpeech, false,
                               GetOtherLanguage());
            for (const std::string& name : reading.targetSpecs) {
                target.AttrSpecsRef().Append(CAttrSpec(CDynString(name.c_str()), CAttrValueList()));
            }
            choice.AddCandidate(CTransProxy(source, target));
        }
        return choice;
    }

    std::uint8_t ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                   std::uint8_t kind) override {
        last_word = Text(word);
        last_part_of_speech = partOfSpeech;
        last_kind = kind;
        Finish();
        return spelling_code_;
    }

    CDynStringArray AbbreviationList() override {
        CDynStringArray list;
        for (const std::string& abbreviation : abbreviations_) {
            list.Add(CDynString(abbreviation.c_str()));
        }
        return list;
    }

    void GenerateNominal(const CNodeRef&, const CNodeRef&, const CWordAnalyzer& analyzer,
                         const CWordAnalyzer* context) override {
        Generated("nominal", analyzer, context);
    }
    void GenerateVerbal(const CNodeRef&, const CNodeRef&, const CWordAnalyzer& analyzer,
                        const CWordAnalyzer* context) override {
        Generated("verbal", analyzer, context);
    }

    // Drops a trailing " oneself", the reflexive marker of the fake's
    // generator.
    bool StripReflexive(CDynString& text) override {
        const std::string marker = " oneself";
        const std::string own = Text(text);
        if (own.size() <= marker.size() ||
            own.compare(own.size() - marker.size(), marker.size(), marker) != 0) {
            return false;
        }
        text = own.substr(0, own.size() - marker.size()).c_str();
        return true;
    }

    std::uint8_t last_initial = 0;
    CScanTokenListRef* last_context = nullptr;
    std::uint8_t last_filter = 0;
    bool last_form_mode = false;
    std::string last_word;
    std::uint8_t last_part_of_speech = 0;
    std::uint8_t last_kind = 0;
    // "nominal" or "verbal" after a generation, with the analyzer and the
    // context it was given.
    std::string last_generation;
    const CWordAnalyzer* last_analyzer = nullptr;
    const CWordAnalyzer* last_generation_context = nullptr;
    // The status each operation found when it started.
    std::int32_t status_on_entry = -1;

private:
    static std::string Text(const CDynString& s) { return std::string(s.GetStr(), s.GetLength()); }

    void Generated(const char* kind, const CWordAnalyzer& analyzer, const CWordAnalyzer* context) {
        last_generation = kind;
        last_analyzer = &analyzer;
        last_generation_context = context;
        Finish();
    }

    void Finish() {
        status_on_entry = GetStatus();
        if (failure_ != 0) {
            SetStatus(failure_);
        }
    }

    std::map<std::string, std::vector<Reading>> words_;
    std::vector<std::string> abbreviations_;
    std::uint8_t spelling_code_ = 0xFF;
    std::int32_t failure_ = 0;
};
