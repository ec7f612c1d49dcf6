/*
 * Checks how a coded-string record decides whether it applies to a word. A condition containing a
 * colon is first compared with the gender bits of the noun, and the tests after the colon are then
 * run on the word's spelling. The cases are rows of condition, word and expected answer that go
 * through one helper.
 */
#include "morphology/inflection/coded_string_record.h"

#include <gtest/gtest.h>

#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The conditions below name these bits with the letters M, F, N and Y.
constexpr std::uint32_t kMasculine = 0x800;
constexpr std::uint32_t kFeminine = 0x1000;
constexpr std::uint32_t kNeuter = 0x2000;
constexpr std::uint32_t kBoth = 0x1000000;

// The record gets the same part of speech that is asked for, so a false answer comes from the
// condition alone.
bool Matches(const char* condition, const char* word, std::uint8_t partOfSpeech = kPosNoun,
             std::uint32_t features = 0) {
    CCodedStringRecord record;
    record.part_of_speech = partOfSpeech;
    record.condition = condition;
    return record.Matches(word, partOfSpeech, CFeatureBits::CFeatureBitsOf(features));
}

// Tests joined by ',' must hold together: "hablar" ends in "ar" and not in "car", while "buscar"
// fails the '&' test. A text of 11 characters can match but one of 12 cannot, which makes '+'
// false and '&' true.
TEST(CodedStringRecordTest, EndingAndWordTests) {
    const struct {
        const char* condition;
        const char* word;
        bool matches;
    } cases[] = {
        {"", "anything", true},
        {"-ar", "anything", true},
        {"+er", "er", true},
        {"+er", "r", false},
        {"=er", "hablar", false},
        {"+ar,&car", "hablar", true},
        {"+ar,&car", "buscar", false},
        {"&S", "Haus", false},
        {"&S", "Fuß", false},
        {"&S", "Glanz", false},
        {"&S", "HAUS", false},
        {"&S", "Hand", true},
        {"^ab", "abcd", true},
        {"^ab", "xxab", false},
        {"^ab", "ab", true},
        {"^zz", "abcd", false},
        {"!Haus", "Haus", true},
        {"!Haus", "haus", false},
        {"+", "word", true},
        {"&", "word", false},
        {"+abcdefghijkl", "xabcdefghijkl", false},
        {"=abcdefghijkl", "abcdefghijkl", false},
        {"&abcdefghijkl", "abcdefghijkl", true},
        {"+abcdefghijk", "abcdefghijk", true},
        {"+é", "café", true},
        {"+é", "cafe", false},
        {"+a,,;;+b", "b", false},
        {"x,y,+b", "ab", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Matches(c.condition, c.word), c.matches) << c.condition << " " << c.word;
    }
}

// "F:+a;:+b" accepts "xb" and rejects "xa", so the spelling tests start after the last colon.
// "F:+Mann" passes a masculine noun where "F:+a" does not, because the M behind the colon counts
// as a gender letter too.
TEST(CodedStringRecordTest, GenderLettersAndTheColonSkip) {
    const struct {
        const char* condition;
        const char* word;
        std::uint8_t part_of_speech;
        std::uint32_t features;
        bool matches;
    } cases[] = {
        {"F:+a;:+b", "xb", kPosNoun, kFeminine, true},
        {"F:+a;:+b", "xa", kPosNoun, kFeminine, false},
        {"F:+a", "casa", kPosNoun, kMasculine, false},
        {"F:+a", "casa", kPosNoun, kFeminine | kMasculine, true},
        {"F:+Mann", "Mann", kPosNoun, kMasculine, true},
        {"F:+Mann", "Frau", kPosNoun, kFeminine, false},
        {"MF:", "Tisch", kPosNoun, kFeminine, true},
        {"N:", "Haus", kPosNoun, kNeuter, true},
        {"Y:", "Haus", kPosNoun, kNeuter, false},
        {"Y:", "Haus", kPosNoun, kBoth, true},
        {"x:+a", "casa", kPosNoun, kFeminine, false},
        {"F:", "casa", kPosAdjective, kFeminine, false},
        {"+a", "casa", kPosAdjective, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Matches(c.condition, c.word, c.part_of_speech, c.features), c.matches)
            << c.condition << " " << c.word;
    }
    // The empty condition would match here, so the false answer comes from the part of speech.
    CCodedStringRecord record;
    record.part_of_speech = kPosVerb;
    EXPECT_FALSE(record.Matches("any", kPosNoun, CFeatureBits())) << "another part of speech";
}

TEST(CodedStringRecordTest, GenderConditionHoldsWithoutAColon) {
    EXPECT_TRUE(GenderConditionHolds(kPosVerb, CFeatureBits(), "-ar"));
    EXPECT_FALSE(GenderConditionHolds(kPosNoun, CFeatureBits(), "F:-a"))
        << "an empty feature set passes no gender";
    EXPECT_TRUE(GenderConditionHolds(kPosNoun, CFeatureBits::CFeatureBitsOf(kFeminine), "F:-a"));
}

} // namespace
