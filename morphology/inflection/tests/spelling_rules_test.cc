/*
 * Checks how the spelling of a word selects its inflection class. Small rule sources are built
 * into tables, an inflector loads them and CSpellingRules works from that inflector, so a test
 * calls Use, or Build and SetInflector, before it expects a class. Single lookups, shapes and bare
 * patterns are tried first; then whole dictionary words, whose readings receive both a class tag
 * and a default gender.
 */
#include "morphology/inflection/spelling_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/word_base_ref.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// These have to equal the masks behind the letters M, F and N of a rule condition: "casa" meets
// F:-a only when its features hold 0x1000.
constexpr std::uint32_t kMasculine = 0x800;
constexpr std::uint32_t kFeminine = 0x1000;
constexpr std::uint32_t kNeuter = 0x2000;

// Rules of each kind, each giving a class of its own. The verb rules of
// lengths 2 and 3 stand in one order, the adjective ones in the other; the
// whole-word rule stands before the shape rule, which every length tries.
std::vector<std::string> RuleSource(const char* language) {
    // The number after the part of speech is what FindRule returns: -ted gives 4 for a verb and 1
    // for an adjective.
    return {
        std::string("language ") + language,
        "class Verb 1 want",
        "  rule -@",
        "class Verb 5 go",
        "  rule !go",
        "class Verb 2 stop",
        "  rule >1",
        "class Verb 3 walked",
        "  rule -ed",
        "class Verb 4 wanted",
        "  rule -ted",
        "class Adj. 1 wanted",
        "  rule -ted",
        "class Adj. 2 walked",
        "  rule -ed",
        "class Adv. 1 banana",
        "  rule >2S",
        "class Noun 1 casa",
        "  rule F:-a",
        "class Noun 4 cosa",
        "  rule >-o",
        "class Noun 2 casco",
        "  rule >M:-o",
        "class Noun 5 disco",
        "  rule >M:!isco len 5",
        "class Noun 3 far",
        "  rule -a len 14",
    };
}

class SpellingRulesTest : public InflectorFixture {
protected:
    void Use(std::int32_t language) {
        // The pointer from c_str() is valid only until this statement ends, which is enough
        // because RuleSource copies it into its first line.
        Build(RuleSource(Text(GetLanguageFileStem(language)).c_str()), language);
        rules_.SetInflector(Make(language));
    }

    CSpellingRules rules_;
};

TEST_F(SpellingRulesTest, TheLongestSuffixWinsThenTheTableOrder) {
    Use(kLangEnglish);
    const CFeatureBits none;
    const CFeatureBits feminine = CFeatureBits::CFeatureBitsOf(kFeminine);
    const CFeatureBits masculine = CFeatureBits::CFeatureBitsOf(kMasculine);
    // The length of a rule outweighs its place: "disco" gets 5 although M:-o of Noun 2 stands
    // earlier and fits its final o. "arisco" misses len 5 by one letter and falls back to 2. 0xFF
    // means that no rule fits.
    const struct {
        const char* word;
        std::uint8_t part_of_speech;
        const CFeatureBits& features;
        std::uint8_t expected;
    } cases[] = {
        {"wanted", kPosVerb, none, 4}, // -ted before -ed in length order
        {"wanted", kPosAdjective, none, 1},
        {"walked", kPosVerb, none, 3},
        {"stop", kPosVerb, none, 2},  // >1: CCVK
        {"admit", kPosVerb, none, 2}, // VCCLK
        {"Abut", kPosVerb, none, 2},  // a capital counts as C
        {"show", kPosVerb, none, 1},  // w is no K
        {"Admit", kPosVerb, none, 1}, // a capital vowel is no V
        {"go", kPosVerb, none, 5},
        {"ago", kPosVerb, none, 1}, // "!" only for the whole word
        {"banana", kPosAdverb, none, 1},
        {"table", kPosAdverb, none, 0xFF},
        {"casa", kPosNoun, feminine, 1},
        {"casa", kPosNoun, none, 0xFF}, // no gender given: the condition fails
        {"casa", kPosNoun, masculine, 0xFF},
        {"casco", kPosNoun, masculine, 2},  // ">" with a condition: every length
        {"casco", kPosNoun, none, 0xFF},    // ">-o": no colon, so no body
        {"disco", kPosNoun, masculine, 5},  // ">M:!isco len 5": "isco" ends a 5-letter word
        {"arisco", kPosNoun, masculine, 2}, // 6 letters
        {"disco", kPosNoun, none, 0xFF},
        {"aaaaaaaaaaaaaaaaaaaa", kPosNoun, none, 0xFF}, // length 14 never compared
        {"", kPosVerb, none, 0xFF},
        {"want", kPosPronoun, none, 0xFF},
    };
    for (const auto& c : cases) {
        // The part of speech is widened to int because a uint8_t would be printed as a character.
        EXPECT_EQ(rules_.FindRule(c.word, c.part_of_speech, c.features), c.expected)
            << c.word << " " << int{c.part_of_speech};
    }
}

// The rules are sorted by the last characters they can match: a class
// matches capitals and accented letters by their base letter, a literal
// matches its own character, a whole-word rule its last one.
TEST_F(SpellingRulesTest, EveryRuleThatMeetsTheLastCharacterIsWeighed) {
    Build({"language Spanish", "class Adj. 1 gato", "  rule -@c@v", "class Adj. 2 canci\xF3n",
           "  rule -\xF3n", "class Adj. 3 m\xE1s", "  rule !m\xE1s", "class Adj. 4 azul",
           "  rule -@c@"},
          kLangSpanish);
    rules_.SetInflector(Make(kLangSpanish));
    // Worked on the last two characters: "gato" fits both @c@v and @c@, and the earlier class wins
    // with 1. "golf" ends in no vowel, so only @c@ is left, giving 4. "azul" and "tomás" have a
    // vowel next to last and fit neither; "a" is too short for both.
    const struct {
        const char* word;
        std::uint8_t expected;
    } cases[] = {
        {"gato", 1},        {"CASA", 1}, {"caf\xE9", 1}, {"canci\xF3n", 2}, {"m\xE1s", 3},
        {"tom\xE1s", 0xFF}, {"golf", 4}, {"azul", 0xFF}, {"r\xEDo", 0xFF},  {"a", 0xFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules_.FindRule(c.word, kPosAdjective, CFeatureBits()), c.expected) << c.word;
    }
}

TEST_F(SpellingRulesTest, ShapesDependOnTheLanguage) {
    // Without an inflector there are no rules to search, yet shapes can still be tested.
    CSpellingRules without;
    EXPECT_EQ(without.FindRule("stop", kPosVerb, CFeatureBits()), CSpellingRules::kNoRule);
    EXPECT_TRUE(without.MatchesShape("camel")) << "CVCVC: no inflector, other languages";
    EXPECT_FALSE(without.MatchesShape("stop"));
    Use(kLangSpanish);
    EXPECT_TRUE(rules_.MatchesShape("joven"));
    EXPECT_TRUE(rules_.MatchesShape("orden")) << "VCCVC";
    EXPECT_FALSE(rules_.MatchesShape("stop"));
    // The shape rule >1 gives "stop" 2 in English; here the shape fails, and the general rule -@
    // of Verb 1 takes over.
    EXPECT_EQ(rules_.FindRule("stop", kPosVerb, CFeatureBits()), 1);
    // Loading English into the same object changes its shapes: "camel", accepted without an
    // inflector, is now refused.
    Use(kLangEnglish);
    const struct {
        const char* word;
        bool expected;
    } cases[] = {{"big", true},   {"stop", true},   {"trim", true},   {"admit", true},
                 {"visit", true}, {"equip", false}, {"permit", true}, {"show", false},
                 {"fix", false},  {"snow", false},  {"camel", false}, {"Stop", true},
                 {"STOP", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(rules_.MatchesShape(c.word), c.expected) << c.word;
    }
}

// The ending is compared from its first character and may run out before the pattern does: "e"
// passes -ed, while "d" fails at once. Literals keep their case, and a body without a leading mark
// matches nothing here, not even its own text.
TEST(SpellingPatternTest, PatternElementsMatchFinalCharacters) {
    const struct {
        const char* ending;
        const char* body;
        bool expected;
    } cases[] = {
        {"ed", "-ed", true}, {"ed", "=ed", true},       {"ED", "-ed", false},
        {"d", "-ed", false}, {"e", "-ed", true},        {"xed", "-ed", false},
        {"b", "-@c", true},  {"a", "-@c", false},       {"É", "-@v", true},
        {"ü", "-@v", true},  {"y", "-@v", false},       {"x", "-@", true},
        {"x", "-@z", true},  {"estar", "!estar", true}, {"xstar", "!estar", false},
        {"ed", "ed", false}, {"ed", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSpellingRules::MatchPattern(c.ending, c.body), c.expected)
            << c.ending << " " << c.body;
    }
    EXPECT_TRUE(CSpellingRules::ConditionHolds(kPosNoun, CFeatureBits(), "-a"));
    // One of the listed genders is enough, so neuter meets MN. The same features fail for a verb.
    EXPECT_TRUE(
        CSpellingRules::ConditionHolds(kPosNoun, CFeatureBits::CFeatureBitsOf(kNeuter), "MN:-a"));
    EXPECT_FALSE(
        CSpellingRules::ConditionHolds(kPosVerb, CFeatureBits::CFeatureBitsOf(kNeuter), "MN:-a"));
}

TEST_F(SpellingRulesTest, ReadingsGetTheirTagsAndNounsTheirGender) {
    Use(kLangSpanish);
    CWordBaseRef word(kLangSpanish, kLangEnglish);
    word.AddEntry(DictEntry("casa", kPosNoun, 0));
    word.AddEntry(DictEntry("go", kPosVerb, 0));
    word.AddEntry(DictEntry("walked", kPosVerb, 0)); // same part of speech: 5
    word.AddEntry(DictEntry("walked", kPosVerb, 7)); // its own tag
    word.AddEntry(DictEntry("nota", kPosNoun, 0, 0, "a note"));
    word.AddEntry(DictEntry("ciudad", kPosNoun, 0, kMasculine));
    word.AddEntry(DictEntry("zzz", kPosAdverb, 0));
    // This second handle is taken before the call, to show afterwards that the body it shares was
    // left as it was.
    const CDictEntryRef shared = word.GetEntryAt(0);
    EXPECT_TRUE(rules_.ApplySpellingPatterns(word));
    // The gender has to be set before the rules are tried: without one, F:-a fails and "casa"
    // would end with 0xFF.
    EXPECT_EQ(word.GetEntryFeatures(0).GetMask(), kFeminine) << "IsNounEndingFor \"casa\"";
    EXPECT_EQ(word.GetEntryTag(0), 1) << "F:-a now holds";
    EXPECT_EQ(shared.GetFeatures().GetMask(), 0u) << "a shared entry body is not changed";
    EXPECT_EQ(word.GetEntryTag(1), 5);
    // Looked up by itself, "walked" would give 3 through -ed.
    EXPECT_EQ(word.GetEntryTag(2), 5) << "the tag of the reading before";
    EXPECT_EQ(word.GetEntryTag(3), 7);
    // "nota" ends in -a just as "casa" does, so only its note text keeps it from getting a gender
    // and a class.
    EXPECT_EQ(word.GetEntryTag(4), 0) << "a note is left alone";
    EXPECT_EQ(word.GetEntryFeatures(4).GetMask(), 0u);
    EXPECT_EQ(word.GetEntryFeatures(5).GetMask(), kMasculine) << "a gender given stays";
    EXPECT_EQ(word.GetEntryTag(6), 0xFF) << "no rule: not inflected";

    CWordBaseRef after_none(kLangSpanish, kLangEnglish);
    after_none.AddEntry(DictEntry("zzz", kPosAdverb, 0));
    after_none.AddEntry(DictEntry("walked", kPosAdverb, 0));
    rules_.ApplySpellingPatterns(after_none);
    EXPECT_EQ(after_none.GetEntryTag(1), 0xFF) << "even 0xFF passes to the next reading";
}

TEST(DefaultGenderTest, EachLanguageGivesItsOwn) {
    const struct {
        std::int32_t language;
        const char* root;
        std::uint32_t features;
        std::uint32_t expected;
    } cases[] = {
        {kLangSpanish, "casa", 0, kFeminine},
        {kLangSpanish, "perro", 0, kMasculine},
        {kLangGerman, "Zeitung", 0, kMasculine},
        {kLangEnglish, "house", 0, 0},
        {kLangSpanish, "casa", 0x100000, 0x100000 | kMasculine},
        {kLangFrench, "maison", kNeuter, kNeuter},
    };
    // No inflector is set, so the gender comes from the language, the root and the features alone.
    // Another feature bit changes the outcome: "casa" with 0x100000 becomes masculine and keeps
    // that bit, while a gender already present, as in "maison", is not replaced.
    const CSpellingRules rules;
    for (const auto& c : cases) {
        CWordBaseRef word(c.language, kLangEnglish);
        // The entry already has tag 3, which must survive although there are no rules.
        word.AddEntry(DictEntry(c.root, kPosNoun, 3, c.features));
        rules.ApplySpellingPatterns(word);
        EXPECT_EQ(word.GetEntryFeatures(0).GetMask(), c.expected) << c.root;
        EXPECT_EQ(word.GetEntryTag(0), 3);
    }
}

} // namespace
