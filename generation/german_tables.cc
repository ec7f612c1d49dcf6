/*
 * Answers the German generator's lookups from constant data, without reading object state. One
 * auxiliary table gives both the infinitive and the inflection class of a "Modal" value, so the
 * two stay matched. Layout rows come from the general search run over the German layout.
 * Inflection names are chosen by part of speech first, then by an index.
 */
#include <array>

#include "generation/german_generator.h"
#include "generation/romance_auxiliary.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The classes are fixed tags of the German tables, which the table
// compiler requires. "Modal_Do" has a row, but the verb group spends the
// value without adding a verb.
constexpr RomanceAuxiliary kAuxiliaries[] = {
    {kValueModalBe, "sein", 139},       {kValueModalHave, "haben", 89},
    {kValueModalWill, "werden", 159},   {kValueModalWould, "werden", 159},
    {kValueModalShould, "sollen", 145}, {kValueModalMight, "mögen", 114},
    {kValueModalMay, "dürfen", 69},     {kValueModalCan, "können", 100},
    {kValueModalCould, "können", 100},  {kValueModalDo, "können", 100},
    {kValueModalMust, "müssen", 115},   {kValueModalUsedTo, "müssen", 115},
    {kValueModalWollen, "wollen", 162},
};

// The names of inflections 1 to 6 in the label sets of InflectionLabel.
using Labels = std::array<const char*, 6>;
constexpr Labels kGenderLabels = {"Masc", "Fem", "Neut", "Pl.", "", ""};
// In mode 1, indexes 4 to 6 give the visible "<!!>", while unused slots of the other sets give
// empty text.
constexpr Labels kVerbLabels = {"Inf", "Past", "Pres", "<!!>", "<!!>", "<!!>"};
constexpr Labels kDegreeLabels = {"Normal", "Comp.", "Super.", "", "", ""};
constexpr Labels kCaseLabels = {"Nom", "Acc", "Dat", "Gen", "Radical", ""};

// Indexes count from 1: 2 reads labels[1], "Acc" among the cases. The range check turns 0 and 7
// upward into empty text.
CDynString LabelOf(const Labels& labels, std::uint8_t index) {
    return index >= 1 && index <= labels.size() ? CDynString(labels[index - 1]) : CDynString();
}

} // namespace

CDynString CGermanGenerator::AuxiliaryVerbText(std::int32_t modal) {
    return AuxiliaryInfinitive(kAuxiliaries, modal);
}

std::uint8_t CGermanGenerator::AuxiliaryInflectionClass(std::int32_t modal) {
    return AuxiliaryClass(kAuxiliaries, modal);
}

std::span<const AttrValueLayout> CGermanGenerator::FindLayoutRun(std::uint8_t partOfSpeech,
                                                                 std::uint8_t valueIndex) {
    // The "::" is needed: unqualified, the name would find this two-argument member, which hides
    // the three-argument function.
    return ::FindLayoutRun(GermanAttrValueLayout(), partOfSpeech, valueIndex);
}

CDynString CGermanGenerator::InflectionLabel(std::uint8_t partOfSpeech, std::uint8_t mode,
                                             std::uint8_t index) {
    switch (partOfSpeech) {
    case kPosUnknown:
        return LabelOf(kGenderLabels, index);
    case kPosVerb:
        return mode == 1 ? LabelOf(kVerbLabels, index) : CDynString::FromLong(index, 0, 0, ' ');
    case kPosAdverb:
        return LabelOf(kDegreeLabels, index);
    case kPosPreposition:
    case kPosConjunction:
    case kPosPhrase:
    case kPosPrefix:
    case kPosSuffix:
        // The index is ignored here, so even 0 gives "Normal".
        return CDynString("Normal");
    default:
        return LabelOf(kCaseLabels, index);
    }
}
