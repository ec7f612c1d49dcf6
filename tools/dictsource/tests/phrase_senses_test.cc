/*
 * Builds dictionary sources in memory, runs AddPhraseSenses on them and looks up the key words to
 * see which phrase readings they gained. The function changes the source in place, so each test,
 * and each idiom case, starts from a fresh one. The tests cover phrases that are not verbs, verb
 * idioms in several languages, and headwords that must gain nothing. Where a reading is added, the
 * headword of several words is also checked to have kept its single sense.
 */
#include "tools/dictsource/phrase_senses.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Leaves tag, phrase and file at their defaults; a test that depends on one of them sets it
// afterwards by index, so the order of its headwords matters.
DictionarySource::Sense Sense(std::uint8_t partOfSpeech, const std::string& translation,
                              const std::string& specifications = {}) {
    DictionarySource::Sense sense;
    sense.partOfSpeech = partOfSpeech;
    sense.translation = translation;
    sense.specifications = specifications;
    return sense;
}

// Gives the first headword with exactly this text, or null. The pointer leads into the source's
// vector, which AddPhraseSenses may enlarge, so look up only after that call.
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
    // A tag other than 255, to show that the reading filed under "disco" does not inherit the
    // phrase's own.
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
        // The index is also the expected place: "qué" has a sense of its own, so the reading of
        // "por qué" must be sense 1, while "través" and "disco" are new headwords and start with
        // theirs at 0.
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

// A verb's idiom is a sense of its verb, the verb in the pattern as its
// infinitive and without a reflexive pronoun, which makes the sense a
// reflexive verb's.
TEST(PhraseSensesTest, FilesAVerbsIdiomUnderItsVerb) {
    // The key is the longest word of the pattern, not of the headword: "dar-se" has six characters
    // and "conta" five, but the pattern "dar* conta de" leaves "dar" with three, so "conta" is the
    // key. In "sich Sorgen machen" the last two words have six letters each, and the later one
    // wins.
    const struct {
        std::int32_t language;
        const char* verb;
        const char* idiom;
        const char* key;
        const char* pattern;
        const char* specifications;
    } cases[] = {
        // Keyed on the longest word, as any phrase.
        {kLangEnglish, "take", "take place", "place", "take* place", ""},
        // "place" is a verb too: the first verb is the idiom's.
        {kLangEnglish, "place", "take place", "place", "take* place", ""},
        {kLangEnglish, "give", "give up", "give", "give* up", ""},
        {kLangSpanish, "dar", "darse cuenta de", "cuenta", "dar* cuenta de", "+ReflexiveVerb"},
        {kLangPortuguese, "dar", "dar-se conta de", "conta", "dar* conta de", "+ReflexiveVerb"},
        {kLangItalian, "rendere", "rendersi conto di", "rendere", "rendere* conto di",
         "+ReflexiveVerb"},
        {kLangFrench, "rendre", "se rendre compte de", "compte", "rendre* compte de",
         "+ReflexiveVerb"},
        {kLangFrench, "occuper", "s'occuper de", "occuper", "occuper* de", "+ReflexiveVerb"},
        // German puts the verb last.
        {kLangGerman, "stellen", "zur Verfügung stellen", "Verfügung", "zur Verfügung stellen*",
         ""},
        {kLangGerman, "machen", "sich Sorgen machen", "machen", "Sorgen machen*", "+ReflexiveVerb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idiom);
        DictionarySource source;
        // The language decides which reflexive forms are recognised and whether the first or the
        // last verb is the idiom's.
        source.sourceLanguage = c.language;
        source.headwords = {
            {"take", {Sense(kPosVerb, "tomar")}},
            {c.verb, {Sense(kPosVerb, "verb")}},
            {c.idiom, {Sense(kPosVerb, "idiom")}},
        };
        // The verb's own tag must not pass to the idiom's reading, which is expected to carry 255.
        source.headwords[1].senses[0].tag = 3;
        // The same path serves all the languages here, so it is the file's name that makes the
        // verb an idiom, not its directory.
        source.headwords[2].senses[0].file = "data/dictionaries/en-es/idioms.txt";
        AddPhraseSenses(source);
        const DictionarySource::Headword* key = Find(source, c.key);
        ASSERT_NE(key, nullptr);
        // Looks at the last sense because the key may be a verb with a sense of its own, as
        // "place" is in the second case; the idiom's reading must come after it.
        ASSERT_EQ(key->senses.back().translation, "idiom");
        const DictionarySource::Sense& sense = key->senses.back();
        EXPECT_EQ(sense.phrase, c.pattern);
        EXPECT_EQ(sense.partOfSpeech, kPosVerb);
        EXPECT_EQ(sense.specifications, c.specifications);
        EXPECT_EQ(sense.tag, 255);
        EXPECT_EQ(Find(source, c.idiom)->senses.size(), 1u) << "the idiom stays as it is";
    }
}

TEST(PhraseSensesTest, LeavesWhatCannotBeAPhraseReading) {
    DictionarySource source;
    source.sourceLanguage = kLangSpanish;
    source.headwords = {
        // No word of it is a verb of the dictionary.
        {"iniciar sesión", {Sense(kPosVerb, "log in")}},
        // A verb of a file that holds no idioms: the rules' concern.
        {"dormir hasta tarde", {Sense(kPosVerb, "sleep in")}},
        {"dormir", {Sense(kPosVerb, "sleep")}},
        {"p. ej.", {Sense(kPosAdverb, "e.g.")}},
        {"de nuevo", {Sense(kPosAdverb, "again")}},
    };
    // "dormir" is a verb headword of this source, so only the file's name keeps "dormir hasta
    // tarde" from being filed under a key word.
    source.headwords[1].senses[0].file = "data/dictionaries/es-en/everyday.txt";
    source.headwords[4].senses[0].phrase = "~ otra vez";
    AddPhraseSenses(source);
    // An unchanged count shows that no key word, such as "nuevo" of "de nuevo", was made a
    // headword; the loop then shows that "dormir" gained no sense either.
    ASSERT_EQ(source.headwords.size(), 5u);
    for (const DictionarySource::Headword& headword : source.headwords) {
        EXPECT_EQ(headword.senses.size(), 1u) << headword.text;
    }
}

} // namespace
