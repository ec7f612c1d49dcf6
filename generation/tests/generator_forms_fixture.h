#pragma once

// A language generator over the inflection tables of the home directory
// that a table-file fixture sets up, with the word nodes it generates.

#include <cstdint>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "generation/tests/generation_fixture.h"
#include "model/root_node.h"
#include "model/word_analyzer.h"
#include "morphology/inflection/tests/table_fixture.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

using Attributes = NodeAttributes;

template <typename Generator, std::int32_t kLanguage, typename Base = TableFileFixture>
class GeneratorFormsFixture : public Base {
protected:
    void TearDown() override {
        delete generator_;
        Base::TearDown();
    }

    // Makes the generator once the tables are in the home directory.
    void MakeGenerator() {
        generator_ = new (std::nothrow) Generator(nullptr, &this->table_file_, kLanguage);
        ASSERT_NE(generator_, nullptr);
        ASSERT_EQ(generator_->GetStatus(), 0);
    }

    static CNodeRef Word(const char* root, std::uint8_t partOfSpeech, std::uint8_t tag,
                         const Attributes& attributes = {}) {
        return WithAll(WordNodeOf(TargetWordEntry(root, partOfSpeech, tag)), attributes);
    }
    // A pronoun node that attribute `attribute` of `verb` refers to.
    void Refer(const CNodeRef& verb, std::int32_t attribute, const Attributes& attributes) {
        ReferredPronoun(root_, verb, attribute, attributes);
    }
    // Pronoun nodes as the verb's indirect and direct object; an empty list
    // of attributes makes none.
    void ReferObjects(const CNodeRef& verb, const Attributes& indirect, const Attributes& direct) {
        ::ReferObjects(root_, verb, indirect, direct);
    }
    // "Aux" and "TargetWord" of the verb group, as "aux + target".
    std::string Verb(const CNodeRef& verb) {
        generator_->InflectVerb(verb, root_, nullptr, nullptr);
        return TargetString(verb, kAttrAux) + " + " + TargetString(verb, kAttrTargetWord);
    }
    // "TargetWord" of the nominal group, its marked words analysed by
    // `analyzer`.
    std::string Nominal(const CNodeRef& word, const CWordAnalyzer* analyzer) {
        generator_->InflectWord(word, root_, analyzer, nullptr);
        return TargetString(word, kAttrTargetWord);
    }

    Generator* generator_ = nullptr;
    CNodeRef root_ = MakeRootNode();
};
