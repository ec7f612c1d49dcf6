/*
 * Holds the fixed data that the Spanish generator's verb steps look up. One table turns a "Modal"
 * value into an auxiliary infinitive and its inflection class. The other lists the pronoun rows,
 * which reach InflectVerb as part of the language description that Language() returns. PronounText
 * picks the clitics from them, and the same description goes to CRomanceVerb and InflectOuter.
 */
#include <array>

#include "generation/romance_auxiliary.h"
#include "generation/spanish_generator.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The infinitive and class of a row belong together: InflectVerb adds the word under that class,
// and InflectOuter later conjugates by it. "Can" gives "poder" with 57. The classes of "ser",
// "haber" and "estar" are also constants in the generator's source, so a renumbering must change
// both.
constexpr RomanceAuxiliary kAuxiliaries[] = {
    {kValueModalBe, "ser", 62},      {kValueModalHave, "haber", 53},
    {kValueModalWill, "estar", 49},  {kValueModalShould, "deber", 2},
    {kValueModalMight, "poder", 57}, {kValueModalMay, "poder", 57},
    {kValueModalCan, "poder", 57},   {kValueModalCould, "poder", 57},
    {kValueModalDo, "hacer", 55},    {kValueModalMust, "deber", 2},
    {kValueModalUsedTo, "deber", 2},
};

// In search order. Only the person-number and the gender choose a row, so
// the second person always takes the familiar rows 2 and 10; the "it" rows
// and those of "Uds." are never chosen. Row 10 is the pronoun "vosotros":
// "os" in the accusative and dative, "vosotros" after a preposition.
const std::array<CPronounRow, 18>& Pronouns() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const std::array<CPronounRow, 18> rows = {
        CPronounRow(0, 3, 0, 1, "me", "yo", "me", "me", "me", "mí"),
        CPronounRow(1, 2, 0, 2, "you", "tú", "te", "te", "te", "ti"),
        CPronounRow(2, 1, 0, 2, "you", "Uds.", "les", "les", "se", "les"),
        CPronounRow(1, 1, 0, 2, "you", "usted", "le", "le", "se", "usted"),
        CPronounRow(0, 3, 2, 3, "her", "ella", "la", "le", "se", "ella"),
        CPronounRow(0, 3, 0, 3, "him", "él", "lo", "le", "se", "él"),
        CPronounRow(0, 3, 2, 3, "it", "", "la", "la", "sa", "ella"),
        CPronounRow(0, 3, 0, 3, "it", "", "lo", "lo", "so", "lo"),
        CPronounRow(0, 3, 0, 4, "us", "nosotros", "nos", "nos", "nos", "nosotros"),
        CPronounRow(0, 2, 0, 5, "you", "vosotros", "os", "os", "os", "vosotros"),
        CPronounRow(2, 3, 0, 5, "you", "Uds.", "les", "les", "se", "les"),
        CPronounRow(0, 3, 2, 6, "they", "ellas", "las", "les", "se", "ellas"),
        CPronounRow(0, 3, 0, 6, "they", "ellos", "los", "les", "se", "ellos"),
        CPronounRow(0, 3, 2, 6, "them", "ellas", "las", "les", "se", "ellas"),
        CPronounRow(0, 3, 0, 6, "them", "ellos", "los", "les", "se", "ellos"),
        CPronounRow(0, 3, 0, 3, "he", "él", "él", "él", "él", "él"),
        CPronounRow(0, 3, 0, 3, "she", "ella", "ella", "ella", "ella", "ella"),
        CPronounRow(0, 3, 0, 4, "we", "nosotros", "nos", "nos", "nos", "nosotros"),
    };
    return rows;
}

} // namespace

CDynString CSpanishGenerator::AuxiliaryVerbText(std::int32_t modal) {
    return AuxiliaryInfinitive(kAuxiliaries, modal);
}

std::uint8_t CSpanishGenerator::AuxiliaryInflectionClass(std::int32_t modal) {
    return AuxiliaryClass(kAuxiliaries, modal);
}

const RomanceLanguage& CSpanishGenerator::Language() {
    // Calling Pronouns() inside the initialiser makes the rows exist before the description that
    // uses them, whatever order the source files are initialised in.
    static const RomanceLanguage language{{}, {}, Pronouns(), false};
    return language;
}
