#pragma once

// A language generator over the recording inflector, with the word nodes
// of a verb group and the pronoun nodes it refers to.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generation/romance_forms.h"
#include "generation/tests/generation_fixture.h"
#include "model/feature_bits.h"
#include "model/root_node.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

using Attributes = NodeAttributes;

// Every form the generator asks for shows the group and form it was made
// for ("falar|2|3").
template <typename Generator, std::int32_t kLanguage>
class VerbGroupFixture : public ::testing::Test {
protected:
    VerbGroupFixture() { generator_.SetInflector(RecordingInflector(calls_, kLanguage)); }

    // A word node of the verb with the attributes and the word features
    // given.
    static CNodeRef Verb(const Attributes& attributes, const char* root, std::uint8_t tag,
                         std::uint32_t features = 0) {
        CTransEntryRef entry = TargetWordEntry(root, kPosVerb, tag);
        if (features != 0) {
            entry.FeaturesRef() = CFeatureBits::CFeatureBitsOf(features);
        }
        return WithAll(WordNodeOf(entry), attributes);
    }
    // A pronoun node that the verb's attribute `attribute` refers to.
    CNodeRef Refer(const CNodeRef& verb, std::int32_t attribute, const Attributes& attributes) {
        return ReferredPronoun(root_, verb, attribute, attributes);
    }
    // Pronoun nodes as the verb's indirect and direct object; an empty list
    // of attributes makes none.
    void ReferObjects(const CNodeRef& verb, const Attributes& indirect, const Attributes& direct) {
        ::ReferObjects(root_, verb, indirect, direct);
    }
    // The inflector calls as "root:class:group/form", joined by blanks.
    std::string Calls() const { return ShowCalls(calls_); }
    // "Aux" and "TargetWord" after the verb group was made, as "aux + target";
    // `context` is the analyzer of the source language.
    std::string Generate(const CNodeRef& verb, const CWordAnalyzer* context = nullptr) {
        calls_.clear();
        generator_.InflectVerb(verb, root_, nullptr, context);
        EXPECT_EQ(TargetString(verb, kAttrMorphologyDone), "1008");
        return TargetString(verb, kAttrAux) + " + " + TargetString(verb, kAttrTargetWord);
    }
    // The text of a pronoun node with the attributes given.
    static std::string Pronoun(const Attributes& attributes) {
        const CNodeRef node =
            WithAll(WordNodeOf(TargetWordEntry("pron", kPosPersonalPronoun, 1)), attributes);
        const CDynString text = PronounText(node, Generator::Language().pronouns);
        return std::string(text.GetStr(), text.GetLength());
    }

    std::vector<CRecordingInflector::Call> calls_;
    Generator generator_{nullptr, nullptr, kLanguage};
    CNodeRef root_ = MakeRootNode();
};
