/*
 * Runs CheckSpecifications on tables of specification texts, each with a part of speech and a
 * language pair, and compares the whole message. The first table holds texts that must pass, so
 * its expected result is empty; the second holds texts with a fault and the exact wording for it.
 * The results rest on the real tables of word features, parts of speech and particles, so a change
 * to those can alter a suggestion expected here.
 */
#include "tools/dictsource/specification_check.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The order of the two languages matters only for the wording: a fault names the source first, as
// in "Spanish or English", while either one is enough for a specification to hold.
struct Case {
    const char* specifications;
    std::uint8_t partOfSpeech;
    std::int32_t source;
    std::int32_t target;
    // Empty: every specification holds.
    const char* message;
};

// An empty text parses to no specifications, so nothing is checked and it passes. A name may have
// several entries in the vocabulary, as "Estar" has for Spanish and for Portuguese, and one that
// fits the sense and accepts the values is enough.
TEST(SpecificationCheckTest, TakesWhatTheSenseCanCarryInEitherLanguage) {
    const std::vector<Case> cases = {
        {"", kPosNoun, kLangSpanish, kLangEnglish, ""},
        {"+Masculine", kPosNoun, kLangSpanish, kLangEnglish, ""},
        {"+Feminine+StressedA", kPosNoun, kLangSpanish, kLangEnglish, ""},
        // The translation's features: Spanish is the target.
        {"+Feminine+StressedA", kPosNoun, kLangEnglish, kLangSpanish, ""},
        {"+ReflexiveVerb", kPosVerb, kLangSpanish, kLangEnglish, ""},
        {"+BeforeNoun", kPosAdjective, kLangSpanish, kLangEnglish, ""},
        {"+ForceThat", kPosVerb, kLangEnglish, kLangFrench, ""},
        {"+Feminine", kPosPersonalPronoun, kLangEnglish, kLangSpanish, ""},
        // Features of no language that the engine reads: for every
        // language.
        {"+Modal", kPosVerb, kLangEnglish, kLangSpanish, ""},
        // The specifications the engine reads by name.
        {"+TPofS=Noun", kPosAdjective, kLangGerman, kLangEnglish, ""},
        {"+TPofS=Adjective", kPosVerb, kLangEnglish, kLangSpanish, ""},
        {"+NonHeadwordInTrans", kPosNoun, kLangEnglish, kLangSpanish, ""},
        {"+Separable+AlwaysSeparated", kPosVerb, kLangSpanish, kLangEnglish, ""},
        {"+Separable=auf", kPosVerb, kLangGerman, kLangEnglish, ""},
        {"+Estar", kPosAdjective, kLangEnglish, kLangSpanish, ""},
        {"+Estar", kPosAdjective, kLangEnglish, kLangPortuguese, ""},
        {"+Surface+Feminine", kPosNoun, kLangSpanish, kLangEnglish, ""},
        {"+Surface+Feminine", kPosNoun, kLangPortuguese, kLangEnglish, ""},
        {"+GerNounPl=2", kPosNoun, kLangGerman, kLangEnglish, ""},
        {"+GerNounPl=0", kPosNoun, kLangEnglish, kLangGerman, ""},
        {"+Feminine+GerLink=Cut", kPosNoun, kLangEnglish, kLangGerman, ""},
        {"+GerLink=s", kPosNoun, kLangGerman, kLangEnglish, ""},
        {"+Suffix", kPosNoun, kLangGerman, kLangFrench, ""},
    };
    // The message field is empty in all these cases and is not read; the empty string is compared
    // directly.
    for (const Case& c : cases) {
        EXPECT_EQ(CheckSpecifications(c.specifications, c.partOfSpeech, c.source, c.target), "")
            << c.specifications;
    }
}

// Checking stops at the first specification that fails, so "+Masculine+Gender" reports "+Gender"
// alone. A name found in the vocabulary but not for this sense gets the "carries it" message, and
// only a name found nowhere gets suggestions.
TEST(SpecificationCheckTest, NamesTheSpecificationAndItsFault) {
    // Suggestions are the names at the smallest distance, however large, where a changed letter
    // costs 2 and a change of case 1. "Gender" becomes "Neuter" by three changed letters, 6 in
    // all. "Bth" is also 6 from "City", "Day" and "Month", and such ties are listed in vocabulary
    // order, at most three. For "GerLink=x" the one-letter elements "s", "n" and "e" cost 2 each,
    // while "es" costs 4. "Nuon" is one swap from "Noun", which costs 2 and not the 4 of two
    // changed letters.
    const std::vector<Case> cases = {
        {"+Femenine", kPosNoun, kLangSpanish, kLangEnglish,
         "+Femenine: unknown; did you mean +Feminine?"},
        {"+feminine", kPosNoun, kLangSpanish, kLangEnglish,
         "+feminine: unknown; did you mean +Feminine?"},
        {"+Masculine+Gender", kPosNoun, kLangSpanish, kLangEnglish,
         "+Gender: unknown; did you mean +Neuter?"},
        {"+Reflexive", kPosVerb, kLangSpanish, kLangEnglish,
         "+Reflexive: unknown; did you mean +ReflexiveVerb?"},
        {"+Bth", kPosNoun, kLangSpanish, kLangEnglish,
         "+Bth: unknown; did you mean +City, +Day or +Month?"},
        // Known names on a part of speech, or in languages, without them.
        {"+Feminine", kPosVerb, kLangSpanish, kLangEnglish,
         "+Feminine: no Verb of Spanish or English carries it"},
        {"+StressedA", kPosAdjective, kLangSpanish, kLangEnglish,
         "+StressedA: no Adjective of Spanish or English carries it"},
        {"+StressedA", kPosNoun, kLangFrench, kLangEnglish,
         "+StressedA: no Noun of French or English carries it"},
        {"+ForceSubj", kPosVerb, kLangGerman, kLangEnglish,
         "+ForceSubj: no Verb of German or English carries it"},
        {"+GerNounPl=1", kPosNoun, kLangSpanish, kLangEnglish,
         "+GerNounPl=1: no Noun of Spanish or English carries it"},
        {"+Estar", kPosAdjective, kLangFrench, kLangEnglish,
         "+Estar: no Adjective of French or English carries it"},
        {"+Estar", kPosNoun, kLangEnglish, kLangSpanish,
         "+Estar: no Noun of English or Spanish carries it"},
        {"+Surface", kPosNoun, kLangFrench, kLangEnglish,
         "+Surface: no Noun of French or English carries it"},
        // Values.
        {"+Feminine=2", kPosNoun, kLangSpanish, kLangEnglish, "+Feminine=2: takes no value"},
        {"+TPofS=Nuon", kPosAdjective, kLangSpanish, kLangEnglish,
         "+TPofS=Nuon: unknown value \"Nuon\"; did you mean Noun?"},
        {"+TPofS=Unknown", kPosAdjective, kLangSpanish, kLangEnglish,
         "+TPofS=Unknown: unknown value \"Unknown\"; did you mean Pronoun?"},
        {"+TPofS", kPosAdjective, kLangSpanish, kLangEnglish,
         "+TPofS: takes one value, a part of speech"},
        {"+TPofS=Noun,Verb", kPosAdjective, kLangSpanish, kLangEnglish,
         "+TPofS=Noun,Verb: takes one value, a part of speech"},
        {"+Separable=xyz", kPosVerb, kLangGerman, kLangEnglish,
         "+Separable=xyz: unknown value \"xyz\", which is no German separable particle"},
        {"+Separable=au", kPosVerb, kLangGerman, kLangEnglish,
         "+Separable=au: unknown value \"au\", which is no German separable particle"},
        {"+Separable=auf,an", kPosVerb, kLangGerman, kLangEnglish,
         "+Separable=auf,an: takes at most one value, a German separable particle"},
        {"+GerNounPl=x", kPosNoun, kLangGerman, kLangEnglish,
         "+GerNounPl=x: takes one value, a number of final characters from 0 to 40"},
        {"+GerNounPl=41", kPosNoun, kLangGerman, kLangEnglish,
         "+GerNounPl=41: takes one value, a number of final characters from 0 to 40"},
        {"+GerLink=x", kPosNoun, kLangGerman, kLangEnglish,
         "+GerLink=x: takes one value, a linking element; did you mean s, n or e?"},
        {"+GerLink=s", kPosNoun, kLangSpanish, kLangEnglish,
         "+GerLink=s: no Noun of Spanish or English carries it"},
    };
    // A particle must match as a whole, so "au" fails although "auf" begins with it. The limits of
    // "GerNounPl" are inclusive: 0 passes in the test above, and 41 is the first number beyond the
    // highest. When several entries of a name fit the sense and all refuse the values, the fault
    // of the first is shown; the specifications read by name come before the word features, so
    // their wording wins.
    for (const Case& c : cases) {
        // Compares the full text, so punctuation, the "+" before suggested names and its absence
        // before suggested values are all part of what is tested.
        EXPECT_EQ(CheckSpecifications(c.specifications, c.partOfSpeech, c.source, c.target),
                  c.message)
            << c.specifications;
    }
}

} // namespace
