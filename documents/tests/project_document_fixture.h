#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "documents/project_document.h"
#include "documents/tests/mdf_test_support.h"
#include "engine/interface/tests/engine_interface_stub.h"

// What the tests of project documents share: an engine whose sessions
// answer abbreviations as a test sets them, and a fixture with a new
// document in a scratch area of its own.

using Texts = std::vector<std::string>;

constexpr std::int32_t kEnglishLangId = 9;

// English sessions whose abbreviation list and IsAbbr answers the test
// sets; counts how often the list is asked for and keeps the words IsAbbr
// was given. Each duplicate is a new session.
class AbbreviationEngine : public CEngineInterfaceStub {
public:
    std::int32_t Duplicate(std::int32_t) override { return ++sessions; }
    std::int32_t SessionSourceLang(std::int32_t) override { return kEnglishLangId; }
    CDynStringArray GetAbbreviations(std::int32_t) override {
        ++lists_asked;
        CDynStringArray list;
        for (const std::string& entry : listed) {
            list.Add(CDynString(entry.c_str()));
        }
        return list;
    }
    std::int32_t IsAbbr(std::int32_t, const CWideString& text) override {
        const std::string word = Text(WideToDynString(text));
        asked.push_back(word);
        return confirmed.count(word) != 0 ? 1 : 0;
    }

    std::vector<std::string> listed;
    std::set<std::string> confirmed;
    int lists_asked = 0;
    std::vector<std::string> asked;
    std::int32_t sessions = 0;
};

class ProjectDocumentTest : public ScratchAreaTest {
protected:
    // Sentence 1 and the sentences after it hold `sources`.
    void Fill(const Texts& sources) {
        ASSERT_TRUE(document().SetSentenceText(kTextSource, 1, CDynString(sources[0].c_str())));
        for (std::size_t i = 1; i < sources.size(); ++i) {
            ASSERT_TRUE(document().AppendSentence(CDynString(sources[i].c_str())));
        }
    }
    // The texts of `kind` of sentence 1 onwards.
    Texts TextsOf(int kind) {
        Texts texts;
        CDynString text;
        for (std::int32_t i = 1; i < document().GetCount(); ++i) {
            EXPECT_TRUE(document().GetSentenceText(kind, i, text));
            texts.push_back(Text(text));
        }
        return texts;
    }
    // Types `keys` one after another from `caret` on; answers the caret.
    CTextPosition Type(int kind, CTextPosition caret, const std::string& keys) {
        CTextRange range = CTextRange::At(caret);
        for (char key : keys) {
            EXPECT_TRUE(document().TypeChar(kind, range, key)) << "typing " << key;
        }
        return range.start;
    }
    // The document's owner becomes a new session of `engine_`.
    void Own() { document().SetOwner(LanguagePairRef(&engine_, 3)); }

    // The document is made once the scratch area is in place.
    void SetUp() override {
        ScratchAreaTest::SetUp();
        document_.emplace();
    }
    void TearDown() override {
        document_.reset();
        ScratchAreaTest::TearDown();
    }
    CProjectDocument& document() { return *document_; }

    AbbreviationEngine engine_;
    std::optional<CProjectDocument> document_;
};

inline CTextPosition At(std::int32_t sentence, std::int32_t offset) {
    return CTextPosition{sentence, offset};
}
