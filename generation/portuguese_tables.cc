/*
 * Supplies the Portuguese data that the shared Romance procedures work from: auxiliary verbs,
 * extra tenses with their form groups, and pronoun rows. Both auxiliary methods search one table,
 * so the infinitive and the class for a modal value come from the same row. Language() joins the
 * other tables as spans; they all have static storage, so the spans stay valid after it returns.
 */
#include <array>

#include "generation/portuguese_generator.h"
#include "generation/romance_auxiliary.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// Several modal values may share a verb: may, might, can and could all give "poder" with class 42.
// The class must belong to the infinitive beside it, because the inflector conjugates by class.
constexpr RomanceAuxiliary kAuxiliaries[] = {
    {kValueModalBe, "ser", 36},      {kValueModalHave, "haver", 53},
    {kValueModalWill, "estar", 14},  {kValueModalWould, "", kNoAuxiliaryClass},
    {kValueModalShould, "dever", 2}, {kValueModalMight, "poder", 42},
    {kValueModalMay, "poder", 42},   {kValueModalCan, "poder", 42},
    {kValueModalCould, "poder", 42}, {kValueModalDo, "fazer", 33},
    {kValueModalMust, "dever", 2},   {kValueModalUsedTo, "dever", 2},
};

// The pluperfect, the future subjunctive and the personal infinitive: each
// has a tense code and a form group of the same number.
constexpr std::uint8_t kTensePluperfect = 10;
constexpr std::uint8_t kTenseFutureSubjunctive = 11;
constexpr std::uint8_t kTensePersonalInfinitive = 12;

// RomanceTenseCodeOf searches this table after the shared one. A value missing from both would be
// read as the present.
constexpr RomanceCodePair kExtraTenses[] = {
    {kValueTnsPluperfect, kTensePluperfect},
    {kValueTnsFutureSubj, kTenseFutureSubjunctive},
    {kValueTnsPersInfinitive, kTensePersonalInfinitive},
};

// The codes map to themselves, yet the rows are needed: InflectFinite falls back to group 1 for a
// tense code that it finds in no table.
constexpr RomanceCodePair kExtraFiniteForms[] = {
    {kTensePluperfect, kTensePluperfect},
    {kTenseFutureSubjunctive, kTenseFutureSubjunctive},
    {kTensePersonalInfinitive, kTensePersonalInfinitive},
};

// In search order. Only the person-number and the gender choose a row, so
// the second person always takes the rows of "tu" and "vós"; the rows of
// "você", "vocês" and "it" are never chosen.
const std::array<CPronounRow, 17>& Pronouns() {
    // The first matching row wins, so order matters. For person-number 3 a feminine node stops at
    // "her" (gender 2), while any other gender passes it and stops at "him" (gender 0).
    static const std::array<CPronounRow, 17> rows = {
        CPronounRow(0, 3, 0, 1, "me", "eu", "me", "me", "me", "mim"),
        CPronounRow(1, 2, 0, 2, "you", "tu", "te", "te", "te", "ti"),
        CPronounRow(2, 1, 0, 2, "you", "você", "o", "lhe", "se", "você"),
        CPronounRow(0, 3, 2, 3, "her", "ela", "a", "lhe", "se", "ela"),
        CPronounRow(0, 3, 0, 3, "him", "ele", "o", "lhe", "se", "ele"),
        CPronounRow(0, 3, 2, 3, "it", "", "a", "lhe", "se", "ela"),
        CPronounRow(0, 3, 0, 3, "it", "", "o", "lhe", "se", "ele"),
        CPronounRow(0, 3, 0, 4, "us", "nós", "nos", "nos", "nos", "nós"),
        CPronounRow(0, 2, 0, 5, "you", "vós", "vos", "vos", "vos", "vós"),
        CPronounRow(2, 3, 0, 5, "you", "vocês", "os", "lhes", "se", "vocês"),
        CPronounRow(0, 3, 2, 6, "they", "elas", "as", "lhes", "se", "elas"),
        CPronounRow(0, 3, 0, 6, "they", "eles", "os", "lhes", "se", "eles"),
        CPronounRow(0, 3, 2, 6, "them", "elas", "as", "lhes", "se", "elas"),
        CPronounRow(0, 3, 0, 6, "them", "eles", "os", "lhes", "se", "eles"),
        CPronounRow(0, 3, 0, 3, "he", "ele", "ele", "ele", "ele", "ele"),
        CPronounRow(0, 3, 0, 3, "she", "ela", "ela", "ela", "ela", "ela"),
        CPronounRow(0, 3, 0, 4, "we", "nós", "nós", "nós", "nós", "nós"),
    };
    return rows;
}

} // namespace

CDynString CPortugueseGenerator::AuxiliaryVerbText(std::int32_t modal) {
    return AuxiliaryInfinitive(kAuxiliaries, modal);
}

std::uint8_t CPortugueseGenerator::AuxiliaryInflectionClass(std::int32_t modal) {
    return AuxiliaryClass(kAuxiliaries, modal);
}

// Built once, on the first call. The initializer leaves out feminine_plural_nouns, which keeps its
// default of false.
const RomanceLanguage& CPortugueseGenerator::Language() {
    static const RomanceLanguage language{kExtraTenses, kExtraFiniteForms, Pronouns(), false};
    return language;
}
