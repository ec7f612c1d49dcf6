#include "generation/german_generator.h"

#include "generation/generation_steps.h"
#include "generation/german_compound.h"
#include "generation/german_name_genitive.h"
#include "generation/nominal_group.h"
#include "model/attr_value_map.h"
#include "model/lex_entry_ref.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The declension of a word: the inflector's column (its form group) and
// index (its form); no form at index 0.
struct Declension {
    std::uint8_t column = 0;
    std::uint8_t index = 0;
};

// The case index of a "Case" value: nominative 1, accusative 2, dative 3,
// genitive 4, after a preposition 5, reflexive 6, undeclined 7, fifth form
// 8; any other value as it stands.
std::int32_t CaseIndexOf(std::int32_t value) {
    switch (value) {
    case kValueCaseNominative:
        return 1;
    case kValueCaseAccusative:
        return 2;
    case kValueCaseDative:
        return 3;
    case kValueCaseGenitive:
        return 4;
    case kValueCaseUndeclined:
        return 7;
    case kValueCaseFifthForm:
        return 8;
    case kValueCaseReflexive:
        return 6;
    case kValueCaseObjOfPrep:
        return 5;
    default:
        return value;
    }
}

constexpr std::int32_t kUndeclinedCase = 7;

// The column of an adjective or quantifier: 1 to 3 by gender, 4 in the
// plural, then 4 more for the strong declension and for the mixed one in
// the nominative and accusative singular; after "kein" and the
// possessives the plural is weak ("meine großen Brüder").
std::uint8_t AdjectiveColumn(std::uint8_t gender, bool plural, std::int32_t strength,
                             std::int32_t caseIndex) {
    std::uint8_t column = plural ? 4 : gender;
    if (strength == kValueStrong ||
        (strength == kValueMixed && !plural && (caseIndex == 1 || caseIndex == 2))) {
        column += 4;
    }
    return column;
}

Declension DeclensionOf(const CEntryRef& entry, const CNodeRef& agreement) {
    const CAttrValueMap attributes = entry.GetAttrValueMap();
    const std::int32_t caseIndex = CaseIndexOf(attributes.Get(kAttrCase).AsNumber());
    const auto index = static_cast<std::uint8_t>(caseIndex);
    const std::uint8_t orFirst = caseIndex == 0 ? 1 : index;
    const std::int32_t genderValue = TargetNumber(agreement, kAttrGender);
    const std::uint8_t gender = genderValue == kValueGenFeminine    ? 2
                                : genderValue == kValueGenMasculine ? 1
                                                                    : 3;
    const bool plural = TargetNumber(agreement, kAttrNumber) == kValueNumPlural;
    const std::int32_t strength = attributes.Get(kAttrStrength).AsNumber();
    const std::int32_t comparison = attributes.Get(kAttrComparison).AsNumber();
    const std::uint8_t degree = comparison == kValueComparative   ? 1
                                : comparison == kValueSuperlative ? 2
                                                                  : 0;
    switch (entry.GetPartOfSpeech()) {
    case kPosNoun:
        if (caseIndex == kUndeclinedCase) {
            return {};
        }
        // Masculine 1, feminine 3, neuter 5; the plural one column on.
        return {static_cast<std::uint8_t>(2 * gender - 1 + (plural ? 1 : 0)), orFirst};
    case kPosPronoun:
    case kPosDemonstrative:
    case kPosRelative:
    case kPosPossessiveAdjective:
    case kPosInterrogative:
        return {plural ? std::uint8_t{4} : gender, index};
    case kPosAdjective:
        return {static_cast<std::uint8_t>(AdjectiveColumn(gender, plural, strength, caseIndex) +
                                          8 * degree),
                caseIndex == kUndeclinedCase ? std::uint8_t{5} : orFirst};
    case kPosAdverb:
        return {1, static_cast<std::uint8_t>(degree + 1)};
    case kPosArticle:
        return {plural ? std::uint8_t{4} : gender, orFirst};
    case kPosPersonalPronoun:
        return {1, orFirst};
    case kPosQuantifier:
        return {AdjectiveColumn(gender, plural, strength, caseIndex), orFirst};
    default:
        return {};
    }
}

} // namespace

CDynString CGermanGenerator::InflectNominalWord(const CDynString& text, const CEntryRef& entry,
                                                const CNodeRef& agreement) const {
    const Declension declension = DeclensionOf(entry, agreement);
    if (declension.index == 0) {
        return text;
    }
    bool ok = false;
    CDynString particle;
    const CDynString form = GenerateWordParts(GetInflectorRef(), text, entry,
                                              declension.column == 0 ? 1 : declension.column,
                                              declension.index, ok, particle);
    return form + particle;
}

void CGermanGenerator::InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                                   const CWordAnalyzer* context) {
    if (!IsWordNode(node) || TargetEntry(node).IsEmpty() || IsNumberNode(node)) {
        return;
    }
    // Every word of the group is declined in the case, strength and degree
    // of the node: a word of a multi-word translation comes with the entry
    // of its reading, which carries none of them.
    CAttrValueMap declension = TargetEntry(node).GetAttrValueMap();
    const CNodeRef firstPart = GermanCompoundFirstPart(node);
    if (!firstPart.IsEmpty()) {
        declension.Set(kAttrCase, TargetEntry(firstPart).GetAttrValueMap().Get(kAttrCase));
    }
    InflectNominalGroupWith(
        [this, &declension](const CDynString& text, const CEntryRef& entry,
                            const CNodeRef& agreement) {
            CLexEntryRef word = CLexEntryRef::CopyOf(entry);
            for (const std::int32_t attribute : {kAttrCase, kAttrStrength, kAttrComparison}) {
                word.AttrValueMapRef().Set(attribute, declension.Get(attribute));
            }
            return InflectNominalWord(text, word, agreement);
        },
        node, base, analyzer, context);
    // A name before what it owns, which the rules marked possessive.
    if (TargetNumber(node, kAttrIsPossessive) == kValueTrue) {
        WriteWordResult(node, GermanNameGenitive(TargetText(node, kAttrTargetWord)));
        return;
    }
    if (!firstPart.IsEmpty()) {
        const CDynString lead = GermanCompoundLead(node);
        if (lead.GetLength() != 0) {
            WriteWordResult(node, JoinGermanCompound(lead, TargetText(node, kAttrTargetWord)));
        }
    }
}

bool CGermanGenerator::StripReflexive(CDynString& text) {
    if (!text.StartsWith("sich ", CDynString::kExact)) {
        return false;
    }
    text.Delete(0, 5);
    return true;
}

bool CGermanGenerator::CheckAttribute(CWordRef&, std::uint8_t partOfSpeech,
                                      std::uint8_t valueIndex) {
    return !FindLayoutRun(partOfSpeech, valueIndex).empty();
}

CDynString CGermanGenerator::AttributeLabel(std::uint8_t partOfSpeech, std::uint8_t valueIndex) {
    return GetInflectorRef().ListItem(partOfSpeech, valueIndex);
}

bool CGermanGenerator::HasFeaturePair(const CWordRef& word, std::uint8_t partOfSpeech,
                                      std::uint8_t valueIndex) {
    return HasLayoutFeaturePair(GermanAttrValueLayout(), word, partOfSpeech, valueIndex,
                                LayoutEntries::kOwnOnly);
}
