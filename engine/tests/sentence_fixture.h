#pragma once

#include <cstdint>
#include <initializer_list>
#include <new>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "engine/sentence_context.h"
#include "engine/sentence_preparation.h"
#include "engine/tests/token_analyzer.h"
#include "model/access_path.h"
#include "model/node_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "model/word_analyzer.h"
#include "rulelang/compiler/tests/compiler_test_support.h"
#include "rulelang/vocabulary/grammar_codes.h"

// A token list of (token, format data) pairs; a token given alone has empty
// format data.
struct Token {
    Token(const char* text) : token(text) {} // NOLINT(google-explicit-constructor)
    Token(const char* text, const char* format) : token(text), formatData(format) {}
    const char* token;
    const char* formatData = "";
};

inline CStringPairList Tokens(std::initializer_list<Token> tokens) {
    CStringPairList list;
    for (const Token& token : tokens) {
        list.AddPair(token.token, token.formatData);
    }
    return list;
}

// One leaf of a prepared or translated tree in one line: its kind and text
// (a word's source word), then "#" and its SupplementId, and the
// attributes FormatData, FromContraction and PreventLexical when set.
inline std::string Leaf(const CNodeRef& node) {
    const CAccessPath source;
    std::string line;
    switch (node.GetNodeType()) {
    case kNodeStart:
        line = "START";
        break;
    case kNodeEnd:
        line = "END";
        break;
    case kNodePunct:
        line = "Punct " + Str(node.GetText());
        break;
    case kNodeWord: {
        const bool number = Str(node.ToText()).rfind("Number", 0) == 0;
        line = (number ? "Number " : "Word ") + Str(node.GetSynthAttr(source, kAttrWord).ToText());
        break;
    }
    default:
        line = "Node " + Str(node.GetText());
        break;
    }
    if (const std::int32_t id = node.GetSynthAttr(source, kAttrSupplementId).AsNumber(); id != 0) {
        line += " #" + std::to_string(id);
    }
    if (const CDynString format = node.GetSynthAttr(source, kAttrFormatData).ToText();
        format.GetLength() != 0) {
        line += " fmt=" + Str(format);
    }
    if (const CDynString from = node.GetSynthAttr(source, kAttrFromContraction).ToText();
        from.GetLength() != 0) {
        line += " from=" + Str(from);
    }
    if (node.GetSynthAttr(source, kAttrPreventLexical).AsNumber() == kValueTrue) {
        line += " fixed";
    }
    return line;
}

// The leaves under the root, joined by " | ".
inline std::string Leaves(const CNodeRef& root) {
    std::string dump;
    for (CNodeRef node = root.GetFirstChild(); !node.IsEmpty(); node = node.GetNextSibling()) {
        dump += (dump.empty() ? "" : " | ") + Leaf(node);
    }
    return dump;
}

// An English-to-Spanish sentence (or another direction) with the fake token
// analyzer and a session record that survives the contexts made over it.
class SentenceSession {
public:
    explicit SentenceSession(std::int32_t source = kLangEnglish, std::int32_t target = kLangSpanish)
        : source_(source), target_(target),
          words_(new (std::nothrow) FakeTokenAnalyzer(source, target)), analyzer_(words_) {}

    FakeTokenAnalyzer& Words() { return *words_; }

    // A new context over the record, prepared with the tokens.
    CSentenceContextRef Prepare(const CStringPairList& tokens) {
        CSentenceContextRef context(source_, target_, analyzer_, &record_);
        PrepareSentence(*context.GetBody(), tokens);
        return context;
    }

    static CAttrValue Global(const CSentenceContextRef& context, std::int32_t index) {
        return context.GetRoot().GetGlobal(index);
    }

    std::int32_t source_;
    std::int32_t target_;
    FakeTokenAnalyzer* words_;
    CWordAnalyzer analyzer_;
    CSentenceRecordRef record_;
};

class SentenceFixture : public ::testing::Test, public SentenceSession {};
