#include <array>

#include "generation/french_generator.h"
#include "generation/romance_auxiliary.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// "Modal_Will", "Modal_Would" and "Modal_To" have no auxiliary: the first
// two become tenses of the verb itself.
constexpr RomanceAuxiliary kAuxiliaries[] = {
    {kValueModalBe, "être", 6},         {kValueModalHave, "avoir", 5},
    {kValueModalShould, "devoir", 42},  {kValueModalMight, "pouvoir", 43},
    {kValueModalMay, "pouvoir", 43},    {kValueModalCan, "pouvoir", 43},
    {kValueModalCould, "pouvoir", 43},  {kValueModalDo, "faire", 62},
    {kValueModalMust, "devoir", 42},    {kValueModalUsedTo, "devoir", 42},
    {kValueModalWollen, "vouloir", 48},
};

// In search order. Only the person-number and the gender choose a row, so
// the second person singular always takes "tu" (row 3) and the polite
// "vous" of row 17 is never chosen, nor is row 18.
const std::array<CPronounRow, 18>& Pronouns() {
    static const std::array<CPronounRow, 18> rows = {
        CPronounRow(0, 3, 0, 1, "I", "je", "me", "me", "me", "moi"),
        CPronounRow(0, 3, 0, 1, "me", "je", "me", "me", "me", "moi"),
        CPronounRow(1, 2, 0, 2, "you", "tu", "te", "te", "te", "toi"),
        CPronounRow(0, 3, 2, 3, "she", "elle", "la", "lui", "se", "elle"),
        CPronounRow(0, 3, 2, 3, "her", "elle", "la", "lui", "se", "elle"),
        CPronounRow(0, 3, 0, 3, "he", "il", "le", "lui", "se", "lui"),
        CPronounRow(0, 3, 0, 3, "him", "il", "le", "lui", "se", "lui"),
        CPronounRow(0, 3, 2, 3, "it", "elle", "la", "lui", "se", "elle"),
        CPronounRow(0, 3, 0, 3, "it", "il", "le", "lui", "se", "lui"),
        CPronounRow(0, 3, 0, 4, "we", "nous", "nous", "nous", "nous", "nous"),
        CPronounRow(0, 3, 0, 4, "us", "nous", "nous", "nous", "nous", "nous"),
        CPronounRow(2, 3, 0, 5, "you", "vous", "vous", "vous", "vous", "vous"),
        CPronounRow(0, 3, 2, 6, "they", "elles", "les", "leur", "se", "elles"),
        CPronounRow(0, 3, 0, 6, "they", "ils", "les", "leur", "se", "eux"),
        CPronounRow(0, 3, 2, 6, "them", "elles", "les", "leur", "se", "elles"),
        CPronounRow(0, 3, 0, 6, "them", "ils", "les", "leur", "se", "eux"),
        CPronounRow(1, 1, 0, 2, "you", "vous", "vous", "vous", "vous", "vous"),
        CPronounRow(0, 3, 0, 6, "them", "ils", "les", "leur", "se", "eux"),
    };
    return rows;
}

// "TNS_AdjFromPresPart" has a tense code of its own, whose finite form is
// the present participle used as an adjective (group 10).
constexpr std::uint8_t kTenseAdjFromPresPart = 13;
constexpr RomanceCodePair kFrenchTenses[] = {{kValueTnsAdjFromPresPart, kTenseAdjFromPresPart}};
constexpr RomanceCodePair kFrenchFiniteForms[] = {{kTenseAdjFromPresPart, 10}};

} // namespace

CDynString CFrenchGenerator::AuxiliaryVerbText(std::int32_t modal) {
    return AuxiliaryInfinitive(kAuxiliaries, modal);
}

std::uint8_t CFrenchGenerator::AuxiliaryInflectionClass(std::int32_t modal) {
    return AuxiliaryClass(kAuxiliaries, modal);
}

const RomanceLanguage& CFrenchGenerator::Language() {
    static const RomanceLanguage language{kFrenchTenses, kFrenchFiniteForms, Pronouns(), true};
    return language;
}

std::span<const CDynString> CFrenchGenerator::ElisionPatterns() {
    static const std::array<CDynString, 20> patterns = {
        "",     "le a", "se a", "me a", "te a", "ne a", "la a", "la e", "me e", "se e",
        "te e", "le e", "ne e", "me i", "se i", "te i", "le i", "ne i", "e y",  "e o",
    };
    return patterns;
}
