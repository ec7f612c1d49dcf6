#pragma once

// Builds parse trees for tests of rule runs, in one expression:
//
//   TreeBuilder build;
//   CNodeRef root = build.Root({build.Group(kNodeNounPhrase, {build.Word("the"),
//                                                             build.Word("dog")}),
//                               build.Punct(".")});
//   EXPECT_EQ(Shape(root), "Root(NounPhrase(the dog) .)");
//
// Words are analysed by the object model's fake analyzer of the builder's
// language (English by default), which knows the words the test adds.

#include <cstdint>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

#include "core/language_table.h"
#include "model/group_node.h"
#include "model/node_ref.h"
#include "model/punct_node.h"
#include "model/root_node.h"
#include "model/string_node.h"
#include "model/tests/fake_word_analyzer.h"
#include "model/word_analyzer.h"
#include "model/word_node.h"
#include "rulelang/vocabulary/grammar_codes.h"

class TreeBuilder {
public:
    explicit TreeBuilder(std::int32_t language = kLangEnglish,
                         std::int32_t otherLanguage = kLangSpanish)
        : body_(new (std::nothrow) FakeWordAnalyzer(language, otherLanguage)), analyzer_(body_) {}

    // The analyzer that makes the words; tests add words to it.
    FakeWordAnalyzer& Words() { return *body_; }
    const CWordAnalyzer& Analyzer() const { return analyzer_; }

    CNodeRef Root(std::initializer_list<CNodeRef> children) {
        return WithChildren(MakeRootNode(), children);
    }
    CNodeRef Group(std::int32_t type, std::initializer_list<CNodeRef> children = {}) {
        return WithChildren(MakeGroupNode(type, CNodeRef()), children);
    }
    CNodeRef Word(const char* text) {
        return MakeWordNode(analyzer_.AnalyzeWord(text, 0, nullptr));
    }
    CNodeRef Punct(const char* text) { return MakePunctNode(text); }
    CNodeRef String(const char* text) { return MakeStringNode(text); }

    // Phrases of one word each: "NounPhrase(<noun>)", a PrepositionBar of
    // the words, and "PrepositionPhrase(PrepositionBar(<preposition>)
    // NounPhrase(<noun>))".
    CNodeRef NounPhrase(const char* noun) { return Group(kNodeNounPhrase, {Word(noun)}); }
    CNodeRef PrepBar(std::initializer_list<CNodeRef> words) {
        return Group(kNodePrepositionBar, words);
    }
    CNodeRef PrepPhrase(const char* preposition, const char* noun) {
        return Group(kNodePrepositionPhrase, {PrepBar({Word(preposition)}), NounPhrase(noun)});
    }

    // The parts of a clause that carry attributes: an Object (or, with
    // `type`, a Particle) node with its role as ObjectType, and a VerbBar
    // with its Voice (none for 0).
    CNodeRef Object(std::int32_t role, std::initializer_list<CNodeRef> children = {},
                    std::int32_t type = kNodeObject) {
        return With(Group(type, children), kAttrObjectType, role);
    }
    CNodeRef VerbBar(std::initializer_list<CNodeRef> children = {}, std::int32_t voice = 0) {
        const CNodeRef bar = Group(kNodeVerbBar, children);
        return voice != 0 ? With(bar, kAttrVoice, voice) : bar;
    }

    // Sets the node's own attribute to the number `value`, on the source
    // side or, with `side` 1, on the target side; answers the node.
    static CNodeRef With(CNodeRef node, std::int32_t attribute, std::int32_t value,
                         std::uint32_t side = 0) {
        node.SetSynthAttr(CAccessPath::OnSide(side), attribute, CAttrValue(value));
        return node;
    }

private:
    static CNodeRef WithChildren(CNodeRef node, std::initializer_list<CNodeRef> children) {
        for (const CNodeRef& child : children) {
            node.AppendChild(child);
        }
        return node;
    }

    FakeWordAnalyzer* body_;
    CWordAnalyzer analyzer_;
};

// The tree in one line: a leaf as its text (a word as its source word), a node with children as its
// node type's name and its children in parentheses ("Root" for the root).
inline std::string Shape(const CNodeRef& node) {
    if (node.IsEmpty()) {
        return "-";
    }
    if (node.GetChildCount() == 0) {
        const CDynString text = node.GetNodeType() == kNodeWord
                                    ? node.GetSynthAttr(CAccessPath(), kAttrWord).ToText()
                                    : node.GetText();
        return text.GetLength() != 0 ? std::string(text.GetStr())
                                     : std::string(NodeTypeName(node.GetNodeType()).GetStr());
    }
    std::string shape = node.GetNodeType() == kNodeRoot
                            ? std::string("Root")
                            : std::string(NodeTypeName(node.GetNodeType()).GetStr());
    shape += "(";
    for (CNodeRef child = node.GetFirstChild(); !child.IsEmpty(); child = child.GetNextSibling()) {
        if (!child.IsSame(node.GetFirstChild())) {
            shape += " ";
        }
        shape += Shape(child);
    }
    return shape + ")";
}
