#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "core/value_records.h"
#include "core/wide_string.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "model/trans_choice_array.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "model/trans_proxy.h"
#include "rulelang/vocabulary/attr_spec.h"

// One candidate of a reading: the source root, its part of speech, the
// target root and the source entry's attribute names.
struct FakeCandidate {
    std::string source;
    std::uint8_t part_of_speech = 1;
    std::string target;
    std::vector<std::string> attributes;
    // The surface text of the source entry; the root when empty.
    std::string surface;
};

inline CTransEntryRef FakeEntry(const std::string& text, std::uint8_t partOfSpeech,
                                const std::vector<std::string>& attributes,
                                const std::string& surface = "") {
    CTransEntryRef entry;
    entry.MakeLiteral(CDynString(text.c_str()), partOfSpeech, false, kLangEnglish);
    entry.RootRef() = CDynString(text.c_str());
    entry.SurfaceRef() = CDynString((surface.empty() ? text : surface).c_str());
    for (const std::string& name : attributes) {
        entry.AttrSpecsRef().Append(CAttrSpec(CDynString(name.c_str()), CAttrValueList()));
    }
    return entry;
}

inline CTransProxy FakePair(const FakeCandidate& candidate) {
    return CTransProxy(FakeEntry(candidate.source, candidate.part_of_speech, candidate.attributes,
                                 candidate.surface),
                       FakeEntry(candidate.target, candidate.part_of_speech, {}));
}

// A reading (a translation choice) of the candidates.
inline CTransChoiceRef FakeReading(const std::vector<FakeCandidate>& candidates) {
    CTransChoiceRef reading;
    for (const FakeCandidate& candidate : candidates) {
        reading.AddCandidate(FakePair(candidate));
    }
    return reading;
}

// An expression: one compound candidate whose words are single readings.
inline CTransChoiceRef FakeExpression(const std::vector<FakeCandidate>& words) {
    CTransProxy compound;
    for (const FakeCandidate& word : words) {
        compound.AppendCompound(FakeReading({word}));
    }
    CTransChoiceRef reading;
    reading.AddCandidate(compound);
    return reading;
}

// An English-Spanish engine over a sorted headword list and an analysis
// table (a word's readings; a headword not in it reads as itself); counts the analyses, which every
// positioning of the word list starts with.
class HeadwordEngine : public CEngineInterfaceStub {
public:
    explicit HeadwordEngine(std::vector<std::string> headwords) : words(std::move(headwords)) {
        std::sort(words.begin(), words.end());
    }

    CWideString NextWord(std::int32_t, const CWideString& word) override {
        const auto it = std::upper_bound(words.begin(), words.end(), Text(word));
        return CWideString(it == words.end() ? "" : it->c_str());
    }
    CWideString PreviousWord(std::int32_t, const CWideString& word) override {
        const auto it = std::lower_bound(words.begin(), words.end(), Text(word));
        return CWideString(it == words.begin() ? "" : std::prev(it)->c_str());
    }
    CTransChoiceArray AnalyzeText(std::int32_t, const CWideString& text) override {
        ++analyses;
        CTransChoiceArray readings;
        const std::string word = Text(text);
        const auto it = analysis.find(word);
        if (it != analysis.end()) {
            for (const CTransChoiceRef& reading : it->second) {
                readings.Add(reading);
            }
        } else if (std::find(words.begin(), words.end(), word) != words.end()) {
            readings.Add(FakeReading({{word, 1, word}}));
        }
        return readings;
    }
    CStringPair GetPofSName(std::int32_t, std::int32_t partOfSpeech) override {
        const char* names[] = {"", "Sustantivo", "Adjetivo", "Verbo"};
        return {CDynString(partOfSpeech >= 0 && partOfSpeech <= 3 ? names[partOfSpeech] : "Otra"),
                CDynString()};
    }
    std::int32_t SessionSourceLang(std::int32_t) override { return source_language; }
    std::int32_t SessionTargetLang(std::int32_t) override { return 10; }

    static std::string Text(const CWideString& word) {
        const CDynString text = WideToDynString(word);
        return std::string(text.GetStr(), text.GetLength());
    }

    std::vector<std::string> words;
    std::map<std::string, std::vector<CTransChoiceRef>> analysis;
    int analyses = 0;
    std::int32_t source_language = 9;
};
