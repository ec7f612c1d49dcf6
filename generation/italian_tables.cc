#include <array>

#include "generation/italian_generator.h"
#include "generation/romance_auxiliary.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

constexpr RomanceAuxiliary kAuxiliaries[] = {
    {kValueModalBe, "essere", 70},     {kValueModalHave, "avere", 18},
    {kValueModalWill, "essere", 70},   {kValueModalShould, "dovere", 60},
    {kValueModalMight, "potere", 119}, {kValueModalMay, "potere", 119},
    {kValueModalCan, "potere", 119},   {kValueModalCould, "potere", 119},
    {kValueModalDo, "fare", 73},       {kValueModalMust, "dovere", 60},
    {kValueModalUsedTo, "dovere", 60}, {kValueModalWollen, "volere", 188},
};

// In search order: the person-number, the gender and the form of address
// choose a row. The polite second person is "Lei" in the singular and
// "Loro" in the plural. The feminine "they" stands before the row of any
// gender, so that a feminine plural object is "le", not "li".
const std::array<CPronounRow, 18>& Pronouns() {
    static const std::array<CPronounRow, 18> rows = {
        CPronounRow(0, 3, 0, 1, "I", "io", "mi", "mi", "mi", "me"),
        CPronounRow(0, 3, 0, 1, "me", "io", "mi", "mi", "mi", "me"),
        CPronounRow(1, 2, 0, 2, "you", "tu", "ti", "ti", "ti", "te"),
        CPronounRow(1, 1, 0, 2, "you", "Lei", "La", "Le", "si", "Lei"),
        CPronounRow(2, 2, 0, 5, "you", "voi", "vi", "vi", "vi", "ve"),
        CPronounRow(2, 1, 0, 5, "you", "Loro", "Le", "Loro", "si", "Loro"),
        CPronounRow(0, 3, 2, 3, "her", "lei", "la", "le", "si", "lei"),
        CPronounRow(0, 3, 2, 3, "she", "lei", "la", "le", "si", "lei"),
        CPronounRow(0, 3, 0, 3, "he", "lui", "lo", "gli", "si", "lui"),
        CPronounRow(0, 3, 0, 3, "him", "lui", "lo", "gli", "si", "lui"),
        CPronounRow(0, 3, 2, 3, "it", "", "la", "le", "si", "lei"),
        CPronounRow(0, 3, 0, 3, "it", "", "lo", "gli", "si", "lui"),
        CPronounRow(0, 3, 0, 4, "we", "noi", "ci", "ci", "ci", "noi"),
        CPronounRow(0, 3, 0, 4, "us", "noi", "ci", "ci", "ci", "noi"),
        CPronounRow(0, 3, 2, 6, "they", "loro", "le", "loro", "si", "loro"),
        CPronounRow(0, 3, 0, 6, "they", "loro", "li", "loro", "si", "loro"),
        CPronounRow(0, 3, 2, 6, "them", "loro", "le", "loro", "si", "loro"),
        CPronounRow(0, 3, 0, 6, "them", "li", "li", "loro", "si", "loro"),
    };
    return rows;
}

} // namespace

CDynString CItalianGenerator::AuxiliaryVerbText(std::int32_t modal) {
    return AuxiliaryInfinitive(kAuxiliaries, modal);
}

std::uint8_t CItalianGenerator::AuxiliaryInflectionClass(std::int32_t modal) {
    return AuxiliaryClass(kAuxiliaries, modal);
}

const RomanceLanguage& CItalianGenerator::Language() {
    static const RomanceLanguage language{{}, {}, Pronouns(), true, true};
    return language;
}
