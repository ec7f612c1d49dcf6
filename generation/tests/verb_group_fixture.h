#pragma once

// A language generator over the recording inflector, with the word nodes
// of a verb group and the pronoun nodes it refers to.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "generation/romance_forms.h"
#include "generation/tests/generation_fixture.h"
#include "model/root_node.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

using Attributes = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Every form the generator asks for shows the group and form it was made
// for ("falar|2|3").
template <typename Generator, std::int32_t kLanguage>
class VerbGroupFixture : public ::testing::Test {
protected:
    VerbGroupFixture() { generator_.SetInflector(RecordingInflector(calls_, kLanguage)); }

    // A word node of the verb with the attributes given.
    static CNodeRef Verb(const Attributes& attributes, const char* root, std::uint8_t tag) {
        const CNodeRef node = WordNodeOf(TargetWordEntry(root, kPosVerb, tag));
        for (const auto& [attribute, value] : attributes) {
            With(node, attribute, value);
        }
        return node;
    }
    // A pronoun node that the verb's attribute `attribute` refers to.
    CNodeRef Refer(const CNodeRef& verb, std::int32_t attribute, const Attributes& attributes) {
        const CNodeRef node = WordNodeOf(TargetWordEntry("pron", kPosPersonalPronoun, 1));
        for (const auto& [name, value] : attributes) {
            With(node, name, value);
        }
        With(verb, attribute, root_.SetNodeRefAttr(node));
        return node;
    }
    // Pronoun nodes as the verb's indirect and direct object; an empty list
    // of attributes makes none.
    void ReferObjects(const CNodeRef& verb, const Attributes& indirect, const Attributes& direct) {
        if (!indirect.empty()) {
            Refer(verb, kAttrIDOPron, indirect);
        }
        if (!direct.empty()) {
            Refer(verb, kAttrDOPron, direct);
        }
    }
    // The inflector calls as "root:class:group/form", joined by blanks.
    std::string Calls() const {
        std::string shown;
        for (const CRecordingInflector::Call& call : calls_) {
            shown += (shown.empty() ? "" : " ") + call.root + ":" +
                     std::to_string(call.inflection_class) + ":" + std::to_string(call.group) +
                     "/" + std::to_string(call.form);
        }
        return shown;
    }
    // "Aux" and "TargetWord" after the verb group was made, as "aux + target".
    std::string Generate(const CNodeRef& verb) {
        calls_.clear();
        generator_.InflectVerb(verb, root_, nullptr, nullptr);
        EXPECT_EQ(TargetString(verb, kAttrMorphologyDone), "1008");
        return TargetString(verb, kAttrAux) + " + " + TargetString(verb, kAttrTargetWord);
    }
    // The text of a pronoun node with the attributes given.
    static std::string Pronoun(const Attributes& attributes) {
        const CNodeRef node = WordNodeOf(TargetWordEntry("pron", kPosPersonalPronoun, 1));
        for (const auto& [name, value] : attributes) {
            With(node, name, value);
        }
        const CDynString text = PronounText(node, Generator::Language().pronouns);
        return std::string(text.GetStr(), text.GetLength());
    }

    std::vector<CRecordingInflector::Call> calls_;
    Generator generator_{nullptr, nullptr, kLanguage};
    CNodeRef root_ = MakeRootNode();
};
