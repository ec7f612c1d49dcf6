/*
 * Holds the fixed vocabulary of the conversion and the lookup of part-of-speech abbreviations. A
 * sense's part of speech chooses the rows of ForeignAttributeTable that apply to it:
 * ParseSenseText turns names into bits through them, and BuildAttributeText turns bits back into
 * names. A bit therefore has meaning only together with its part of speech: bit 0 is "Animate" for
 * a noun and "Reversible" for a verb.
 */
#include "dicttools/foreign_tables.h"

#include <cctype>

#include "dicttools/foreign_blanks.h"

namespace {

// `bit` must be from 0 to 31. The shifted one is unsigned and 32 bits wide, so Bit(31) is well
// defined and gives 0x80000000.
constexpr std::uint32_t Bit(unsigned bit) {
    return std::uint32_t{1} << bit;
}

// These must equal the codes in PartOfSpeechAbbreviations, since a sense's code is compared with
// the row's; foreign_sense_text.cc has its own kNoun and kVerb with the same values.
constexpr std::uint8_t kNoun = 1;
constexpr std::uint8_t kPronoun = 2;
constexpr std::uint8_t kVerb = 3;
constexpr std::uint8_t kAdjective = 4;
constexpr std::uint8_t kAdverb = 5;
constexpr std::uint8_t kPreposition = 6;
constexpr std::uint8_t kConjunction = 7;
constexpr std::uint8_t kArticle = 9;
constexpr std::uint8_t kPersonalPronoun = 14;
constexpr std::uint8_t kSuffix = 16;
constexpr std::uint8_t kTitle = 19;
constexpr std::uint8_t kQuantifier = 20;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower needs a value that fits unsigned char; where char is signed, Windows-1252
        // letters above 127 would be negative without the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

// A code may have two abbreviations, "Prfx" and "Mis2" for 15, "Slot" and "Phr." for 11, so it
// does not lead back to one of them. The full stops take part in the comparison.
const std::array<PartOfSpeechAbbreviation, 24> PartOfSpeechAbbreviations = {{
    {"Unk.", 0},  {"Noun", 1},  {"Pron", 2},  {"Verb", 3},  {"Adj.", 4},  {"Adv.", 5},
    {"Prep", 6},  {"Conj", 7},  {"Dem.", 8},  {"Art.", 9},  {"Rel.", 10}, {"Slot", 11},
    {"PAdj", 12}, {"Intr", 13}, {"PPro", 14}, {"Prfx", 15}, {"Sufx", 16}, {"NGrm", 17},
    {"Itns", 18}, {"Ttl.", 19}, {"Qnt.", 20}, {"Note", 21}, {"Mis2", 15}, {"Phr.", 11},
}};

// " adj. " is trimmed to "adj." and gives 4; "Adj" differs in length from "Adj." and gives 0, the
// same value as "Unk.".
std::uint8_t PartOfSpeechOfAbbreviation(std::string_view abbreviation) {
    const std::string_view wanted = TrimForeignBlanks(abbreviation);
    for (const PartOfSpeechAbbreviation& row : PartOfSpeechAbbreviations) {
        if (EqualIgnoringCase(row.abbreviation, wanted)) {
            return row.partOfSpeech;
        }
    }
    return 0;
}

// Row order matters twice: MaskOfName takes the first match from row 1 on, and BuildAttributeText
// writes names in this order. Names that share a bit are written together: noun bit 26 gives
// "+AspiratedH+StressedA", whichever was read. A name may recur with another bit: "Feminine" is
// bit 12 for a noun and bit 1 for a pronoun, and part of speech 0 takes the noun's, whose row
// comes first.
const std::array<ForeignAttribute, 97> ForeignAttributeTable = {{
    {"<Slot 0>", kNoun, Bit(0)},
    {"Animate", kNoun, Bit(0)},
    {"Human", kNoun, Bit(14)},
    {"Family", kNoun, Bit(1)},
    {"Nationality", kNoun, Bit(27)},
    {"Occupation", kNoun, Bit(19)},
    {"Place", kNoun, Bit(6)},
    {"City", kNoun, Bit(21)},
    {"Country", kNoun, Bit(22)},
    {"Proper", kNoun, Bit(20)},
    {"Time", kNoun, Bit(18)},
    {"Day", kNoun, Bit(17)},
    {"Month", kNoun, Bit(16)},
    {"Masculine", kNoun, Bit(11)},
    {"Feminine", kNoun, Bit(12)},
    {"Plural", kNoun, Bit(15)},
    {"BothGenders", kNoun, Bit(24)},
    {"Neuter", kNoun, Bit(13)},
    {"Literal", kNoun, Bit(25)},
    {"Unit", kNoun, Bit(31)},
    {"Language", kNoun, Bit(30)},
    {"Mass", kNoun, Bit(3)},
    {"Material", kNoun, Bit(5)},
    {"AspiratedH", kNoun, Bit(26)},
    {"StressedA", kNoun, Bit(26)},
    {"Feminine", kPronoun, Bit(1)},
    {"Masculine", kPronoun, Bit(2)},
    {"Neuter", kPronoun, Bit(3)},
    {"Human", kPronoun, Bit(6)},
    {"Plural", kPronoun, Bit(4)},
    {"Negative", kPronoun, Bit(7)},
    {"Affirmative", kPronoun, Bit(8)},
    {"Plural", kPersonalPronoun, Bit(0)},
    {"Feminine", kPersonalPronoun, Bit(5)},
    {"Masculine", kPersonalPronoun, Bit(7)},
    {"Familiar", kPersonalPronoun, Bit(6)},
    {"First", kPersonalPronoun, Bit(1)},
    {"Second", kPersonalPronoun, Bit(2)},
    {"Third", kPersonalPronoun, Bit(3)},
    {"TakesDO", kVerb, Bit(16)},
    {"ObjectIsVerb", kVerb, Bit(3)},
    {"FollowedByInf", kVerb, Bit(28)},
    {"FollowedByGerund", kVerb, Bit(31)},
    {"TakesIDO", kVerb, Bit(27)},
    {"IDOUseTo", kVerb, Bit(22)},
    {"IDOUseFor", kVerb, Bit(23)},
    {"IDOUseOf", kVerb, Bit(24)},
    {"IDONoDOReq", kVerb, Bit(25)},
    {"IDONoPrepDelete", kVerb, Bit(26)},
    {"Auxiliary", kVerb, Bit(12)},
    {"Modal", kVerb, Bit(11)},
    {"Separable", kVerb, Bit(6)},
    {"ForceSubj", kVerb, Bit(14)},
    {"Linking", kVerb, Bit(15)},
    {"ForceThat", kVerb, Bit(2)},
    {"HumanDirObj", kVerb, Bit(21)},
    {"Impersonal", kVerb, Bit(1)},
    {"Intransitive", kVerb, Bit(13)},
    {"NoAdjForm", kVerb, Bit(19)},
    {"NoCompoundPast", kVerb, Bit(18)},
    {"NoImperative", kVerb, Bit(17)},
    {"NonHumanDirObj", kVerb, Bit(20)},
    {"PastIsImperfect", kVerb, Bit(30)},
    {"PastIsPreterite", kVerb, Bit(29)},
    {"Reversible", kVerb, Bit(0)},
    {"SecondAux", kVerb, Bit(10)},
    {"NoReorder", kVerb, Bit(4)},
    {"ReflexiveVerb", kVerb, Bit(7)},
    {"ForceDative", kVerb, Bit(5)},
    {"AspiratedH", kVerb, Bit(9)},
    {"ForceGE", kVerb, Bit(9)},
    {"SupressGE", kVerb, Bit(8)},
    {"BeforeNoun", kAdjective, Bit(7)},
    {"AspiratedH", kAdjective, Bit(8)},
    {"Nationality", kAdjective, Bit(10)},
    {"Cardinal", kQuantifier, Bit(0)},
    {"Ordinal", kQuantifier, Bit(1)},
    {"Time", kAdverb, Bit(4)},
    {"Continuous", kAdverb, Bit(5)},
    {"Preverbal", kAdverb, Bit(6)},
    {"SentenceAdverb", kAdverb, Bit(3)},
    {"Locative", kAdverb, Bit(7)},
    {"TakesDative", kPreposition, Bit(0)},
    {"TakesAccusative", kPreposition, Bit(1)},
    {"TakesGenitive", kPreposition, Bit(2)},
    {"Definite", kArticle, Bit(0)},
    {"Indefinite", kArticle, Bit(1)},
    {"Masculine", kTitle, Bit(0)},
    {"Feminine", kTitle, Bit(1)},
    {"Coordinating", kConjunction, Bit(0)},
    {"Subordinating", kConjunction, Bit(1)},
    {"Joining", kConjunction, Bit(2)},
    {"Adjective", kSuffix, Bit(3)},
    {"Adverb", kSuffix, Bit(4)},
    {"Noun-Feminine", kSuffix, Bit(1)},
    {"Noun-Masculine", kSuffix, Bit(0)},
    {"Noun-Neuter", kSuffix, Bit(2)},
}};

// A position here is also the prefix's member in a GermanSet, so reordering changes what a set
// means, and the size must not pass its 128 members.
const std::array<std::string_view, 56> SeparablePrefixTable = {};
