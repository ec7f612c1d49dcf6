#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "model/entry_handle.h"
#include "model/int_pair_array.h"
#include "model/string_set.h"
#include "model/word_ref.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "morphology/inflection/tests/memory_dictionary.h"
#include "morphology/word_analyzer_body.h"

// The member dictionary of the analyzer tests: a dictionary in memory with
// abbreviations of its own, prefix look-ups over its keys, and a failure
// that its look-ups can be told to report.
class AnalyzerDictionary : public MemoryDictionary {
public:
    AnalyzerDictionary(std::int32_t language, std::int32_t secondLanguage)
        : MemoryDictionary(language, secondLanguage), abbreviations_(language) {}

    void AddAbbreviations(const char* list) { abbreviations_.AddList(CDynString(list)); }
    const CStringSet& GetAbbreviations() override { return abbreviations_; }

    // The table status that the next look-ups report; 0 for none.
    void Fail(std::int32_t status) { failure_ = status; }

    bool FindEntry(CDynString key, CWordRef* word) override {
        return !Failed() && MemoryDictionary::FindEntry(key, word);
    }
    // The entries of the longest key of the dictionary that begins `text`.
    bool FindLongestPrefix(CDynString text, std::uint8_t* length, CWordRef* word) override {
        if (Failed()) {
            return false;
        }
        for (std::uint32_t n = text.GetLength(); n > 0; --n) {
            const CDynString prefix = text.Mid(0, n);
            if (Contains(prefix)) {
                *length = static_cast<std::uint8_t>(n);
                return MemoryDictionary::FindEntry(prefix, word);
            }
        }
        *length = 0;
        return false;
    }

private:
    // Reports the failure set by Fail, if any.
    bool Failed() {
        if (failure_ != 0) {
            SetStatus(failure_);
        }
        return failure_ != 0;
    }

    CStringSet abbreviations_;
    std::int32_t failure_ = 0;
};

// Analyzers of one direction over tables that a test compiles into a fresh
// home directory, with one member dictionary in the direction's list.
class AnalyzerFixture : public InflectorFixture {
protected:
    // The dictionaries of `language` with `otherLanguage` as the second,
    // their one member empty but for the abbreviations of the '|'-separated
    // list.
    void UseLanguages(std::int32_t language, std::int32_t otherLanguage,
                      const char* abbreviations = "") {
        dictionaries_ = std::make_unique<CDictionaryList>(language, otherLanguage);
        auto member = std::make_unique<AnalyzerDictionary>(language, otherLanguage);
        member->AddAbbreviations(abbreviations);
        member_ = member.get();
        ASSERT_TRUE(dictionaries_->Add(member.release(), CDynString("MEMBER.CDS"), 0));
        language_ = language;
        other_language_ = otherLanguage;
    }
    void SetUp() override {
        InflectorFixture::SetUp();
        UseLanguages(kLangEnglish, kLangSpanish);
    }

    // A new analyzer of the direction over the tables written.
    CWordAnalyzer Make() {
        return MakeWordAnalyzer(&table_file_, language_, other_language_, dictionaries_.get());
    }
    static CWordAnalyzerBody& Body(const CWordAnalyzer& analyzer) {
        return *static_cast<CWordAnalyzerBody*>(analyzer.GetBody());
    }

    // Files an entry in the member dictionary: root, part of speech, tag,
    // translation text and detail text.
    void AddEntry(const char* root, std::uint8_t partOfSpeech, std::uint8_t tag = 0,
                  const char* translation = "", const char* detail = "") {
        member_->Add(CEntryHandle(root, partOfSpeech, tag, CAttrValues(), CFeatureBits(),
                                  translation, CDynString(), detail));
    }

    std::unique_ptr<CDictionaryList> dictionaries_;
    AnalyzerDictionary* member_ = nullptr;
    std::int32_t language_ = kLangEnglish;
    std::int32_t other_language_ = kLangSpanish;
};

// The readings of a word: "root" with "*" when marked, joined by blanks.
inline std::string Roots(const CWordRef& word) {
    std::string shown;
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        shown += (i == 0 ? "" : " ") + Text(word.GetEntryRoot(i)) +
                 (word.IsEntryMarked(i) != 0 ? "*" : "");
    }
    return shown;
}

// English tables for analysis: the regular verb, go with its irregular
// forms, and regular nouns; every verb of class 1 and every noun of class 1
// by their spelling rules.
inline const std::vector<std::string>& EnglishAnalysisSource() {
    static const std::vector<std::string> lines = {
        "language English",
        "paradigm v.reg stem $ : - s ed ed ing -",
        "paradigm v.es stem $ : - es ed ed ing -",
        "paradigm go < v.es stem go$ : - - went gone - -",
        "paradigm n.reg stem $ : - s 's s' - -",
        "class Verb 1 want",
        "  g1 v.reg",
        "  rule -@",
        "class Verb 41 go",
        "  g1 go",
        "  rule !go",
        "class Noun 1 dog",
        "  g1 n.reg",
        "  rule -@",
    };
    return lines;
}

// One English analyzer over those tables.
class EnglishAnalyzerFixture : public AnalyzerFixture {
protected:
    void SetUp() override {
        AnalyzerFixture::SetUp();
        Build(EnglishAnalysisSource(), kLangEnglish);
        analyzer_ = Make();
        ASSERT_EQ(AnalyzerFixture::Body(analyzer_).GetStatus(), 0);
    }
    CWordAnalyzerBody& Body() { return AnalyzerFixture::Body(analyzer_); }

    CWordAnalyzer analyzer_;
};

// A reading-group record: the part's start and length in the text, the
// index of its first reading and their number.
inline CIntPair Group(std::uint32_t start, std::uint32_t length, std::uint32_t first,
                      std::uint32_t count) {
    return CIntPair{static_cast<std::int32_t>(start | (length << 8)),
                    static_cast<std::int32_t>(first | (count << 8) | (first << 16))};
}
