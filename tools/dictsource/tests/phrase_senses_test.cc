#include "tools/dictsource/phrase_senses.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rulelang/vocabulary/part_of_speech.h"

namespace {

DictionarySource::Sense Sense(std::uint8_t partOfSpeech, const std::string& translation,
                              const std::string& specifications = {}) {
    DictionarySource::Sense sense;
    sense.partOfSpeech = partOfSpeech;
    sense.translation = translation;
    sense.specifications = specifications;
    return sense;
}

const DictionarySource::Headword* Find(const DictionarySource& source, const std::string& text) {
    for (const DictionarySource::Headword& headword : source.headwords) {
        if (headword.text == text) {
            return &headword;
        }
    }
    return nullptr;
}

TEST(PhraseSensesTest, FilesEachPhraseUnderItsLongestWordAfterThatWordsOwnSenses) {
    DictionarySource source;
    source.headwords = {
        {"qué", {Sense(kPosInterrogative, "what")}},
        {"a través de", {Sense(kPosPreposition, "through")}},
        {"por qué", {Sense(kPosInterrogative, "why")}},
        {"disco duro", {Sense(kPosNoun, "hard disk", "+Masculine")}},
    };
    source.headwords[3].senses[0].tag = 10;
    AddPhraseSenses(source);

    const struct {
        const char* key;
        std::size_t sense;
        const char* phrase;
        std::uint8_t partOfSpeech;
        const char* translation;
    } cases[] = {
        {"través", 0, "a través de", kPosPreposition, "through"},
        // Equally long words: the last one.
        {"qué", 1, "por qué", kPosInterrogative, "why"},
        {"disco", 0, "disco duro", kPosNoun, "hard disk"},
    };
    for (const auto& c : cases) {
        const DictionarySource::Headword* key = Find(source, c.key);
        ASSERT_NE(key, nullptr) << c.key;
        ASSERT_GT(key->senses.size(), c.sense) << c.key;
        const DictionarySource::Sense& sense = key->senses[c.sense];
        EXPECT_EQ(sense.phrase, c.phrase) << c.key;
        EXPECT_EQ(sense.partOfSpeech, c.partOfSpeech) << c.key;
        EXPECT_EQ(sense.translation, c.translation) << c.key;
        EXPECT_EQ(sense.tag, 255) << c.key;
    }
    EXPECT_EQ(Find(source, "qué")->senses[0].translation, "what");
    EXPECT_EQ(Find(source, "disco")->senses[0].specifications, "+Masculine");
    // The headwords of several words stay as they are.
    EXPECT_EQ(Find(source, "a través de")->senses.size(), 1u);
    EXPECT_TRUE(Find(source, "a través de")->senses[0].phrase.empty());
}

TEST(PhraseSensesTest, LeavesWhatCannotBeAPhraseReading) {
    DictionarySource source;
    source.headwords = {
        {"iniciar sesión", {Sense(kPosVerb, "log in")}},
        {"p. ej.", {Sense(kPosAdverb, "e.g.")}},
        {"de nuevo", {Sense(kPosAdverb, "again")}},
    };
    source.headwords[2].senses[0].phrase = "~ otra vez";
    AddPhraseSenses(source);
    ASSERT_EQ(source.headwords.size(), 3u);
    for (const DictionarySource::Headword& headword : source.headwords) {
        EXPECT_EQ(headword.senses.size(), 1u) << headword.text;
    }
}

} // namespace
