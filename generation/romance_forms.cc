/*
 * Chooses inflection groups and forms for Romance verbs and picks pronouns from a language's
 * table. A verb's tense and mood values are first turned into codes; InflectFinite then turns the
 * codes and the agreement into a group and a form for GenerateWordForm, passing gerunds and
 * participles on to InflectNonFinite. Language differences come in through RomanceLanguage, whose
 * tables are searched after the shared ones. The procedures keep no state between calls.
 */
#include "generation/romance_forms.h"

#include "generation/generation_steps.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The tense codes of the "Tense" values every Romance language has.
constexpr RomanceCodePair kSharedTenses[] = {
    {kValueTnsInfinitive, kTenseInfinitive}, {kValueTnsPastTense, kTensePast},
    {kValueTnsPreterite, kTensePreterite},   {kValueTnsImperfect, kTenseImperfect},
    {kValueTnsFuture, kTenseFuture},         {kValueTnsConditional, kTenseConditional},
    {kValueTnsGerund, kTenseGerund},         {kValueTnsPastParticiple, kTensePastParticiple},
};

// The indicative form groups of the tense codes every language has.
constexpr RomanceCodePair kSharedFiniteForms[] = {
    {kTensePresent, 2},   {kTensePast, 3},   {kTensePreterite, 3},
    {kTenseImperfect, 4}, {kTenseFuture, 5}, {kTenseConditional, 6},
};

// The group of the imperative, of the present and the other subjunctive,
// and of every form without a group of its own.
constexpr std::uint8_t kImperativeGroup = 9;
constexpr std::uint8_t kPresentSubjunctiveGroup = 7;
constexpr std::uint8_t kSubjunctiveGroup = 8;
constexpr std::uint8_t kNonFiniteGroup = 1;

// On a miss `to` is left untouched. Callers rely on this: they set a default first and may ignore
// the result.
bool FindCode(std::span<const RomanceCodePair> pairs, std::int32_t from, std::uint8_t& to) {
    for (const RomanceCodePair& pair : pairs) {
        if (pair.from == from) {
            to = pair.to;
            return true;
        }
    }
    return false;
}

// The form of a participle: 2 masculine singular, 3 feminine singular, 4
// and 5 in the plural; 2 when it does not agree.
std::uint8_t ParticipleForm(const VerbAgreement& agreement) {
    if (!agreement.participle_agrees) {
        return 2;
    }
    // A neuter gender (3) takes the masculine form. Feminine plural gives 3 + 2 = 5.
    const std::uint8_t form = agreement.gender == 2 ? 3 : 2;
    return agreement.number == 2 ? form + 2 : form;
}

// Drops the success flag, so callers get whatever text GenerateWordForm returns, even when the
// form does not exist.
CDynString Generate(const CInflectorRef& inflector, const CDynString& text, const CEntryRef& entry,
                    std::uint8_t group, std::uint8_t form) {
    bool ok = false;
    return GenerateWordForm(inflector, text, entry, group, form, ok);
}

} // namespace

std::uint8_t RomanceTenseCodeOf(std::int32_t tenseValue, const RomanceLanguage& language) {
    std::uint8_t code = kTensePresent;
    // The shared table comes first, so a language can add tenses but cannot override a shared one.
    if (!FindCode(kSharedTenses, tenseValue, code)) {
        FindCode(language.extra_tenses, tenseValue, code);
    }
    return code;
}

std::uint8_t RomanceMoodOf(std::int32_t moodValue, bool negative) {
    switch (moodValue) {
    case kValueImperative:
        return negative ? kMoodNegativeImperative : kMoodImperative;
    case kValueIndicative:
        return kMoodIndicative;
    case kValueSubjunctive:
        return kMoodSubjunctive;
    default:
        return kMoodNone;
    }
}

CDynString InflectFinite(const CInflectorRef& inflector, const RomanceLanguage& language,
                         const CDynString& text, const CEntryRef& entry, std::uint8_t tenseCode,
                         std::uint8_t mood, const VerbAgreement& agreement) {
    // Person 0 counts as the third person singular.
    const std::uint8_t person = agreement.person == 0 ? 3 : agreement.person;
    // Tested before the mood, so an infinitive stays as it is even in the imperative or
    // subjunctive.
    if (tenseCode == kTenseInfinitive) {
        return text;
    }
    // Code 0 must become the present before the subjunctive branch compares it; otherwise it would
    // take group 8 instead of 7.
    if (tenseCode == 0) {
        tenseCode = kTensePresent;
    }
    // The tag is the inflection class, and 0 means there is none, so no form can be generated.
    if (entry.IsEmpty() || entry.GetTag() == 0 || inflector.Get() == nullptr) {
        return text;
    }
    switch (mood) {
    case kMoodImperative:
        return Generate(inflector, text, entry, kImperativeGroup, person);
    case kMoodNegativeImperative:
        // Form 1 of the imperative group serves the negative second person singular: person 2 asks
        // for form 1, while person 5 still asks for form 5.
        return Generate(inflector, text, entry, kImperativeGroup, person == 2 ? 1 : person);
    case kMoodSubjunctive:
        return Generate(inflector, text, entry,
                        tenseCode == kTensePresent ? kPresentSubjunctiveGroup : kSubjunctiveGroup,
                        person);
    // A verb without a mood is conjugated as an indicative.
    case kMoodNone:
    case kMoodIndicative:
        break;
    default:
        return Generate(inflector, text, entry, kNonFiniteGroup, person);
    }
    if (tenseCode == kTenseGerund || tenseCode == kTensePastParticiple) {
        return InflectNonFinite(inflector, text, entry, tenseCode, agreement);
    }
    // The preset group 1 remains when neither table knows the tense code. For Portuguese, code 10
    // misses the shared table and gets group 10 from the extra one; the past and the preterite
    // both get group 3.
    std::uint8_t group = kNonFiniteGroup;
    if (!FindCode(kSharedFiniteForms, tenseCode, group)) {
        FindCode(language.extra_finite_forms, tenseCode, group);
    }
    return Generate(inflector, text, entry, group, person);
}

CDynString InflectNonFinite(const CInflectorRef& inflector, const CDynString& text,
                            const CEntryRef& entry, std::uint8_t tenseCode,
                            const VerbAgreement& agreement) {
    const std::uint8_t form = tenseCode == kTenseGerund ? 1 : ParticipleForm(agreement);
    return Generate(inflector, text, entry, kNonFiniteGroup, form);
}

CDynString InflectShortParticiple(const CInflectorRef& inflector, const CDynString& text,
                                  const CEntryRef& entry, std::uint8_t group,
                                  const VerbAgreement& agreement) {
    bool ok = false;
    const CDynString form =
        GenerateWordForm(inflector, text, entry, group, ParticipleForm(agreement), ok);
    // A form equal to the input counts as missing too. The empty result tells
    // AddAuxiliaryOverShortParticiple to use the ordinary participle instead.
    if (!ok || form == text) {
        return CDynString();
    }
    return form;
}

CDynString PronounText(const CNodeRef& node, std::span<const CPronounRow> pronouns,
                       std::uint8_t address, PronounOtherCase otherCase) {
    if (node.IsEmpty()) {
        return CDynString();
    }
    const std::uint8_t personNumber = PersonNumberOf(node);
    // A neuter or unset gender is treated as masculine here, so it never matches a row marked
    // feminine.
    const std::uint8_t gender = TargetNumber(node, kAttrGender) == kValueGenFeminine ? 2 : 1;
    const CPronounRow* found = nullptr;
    for (const CPronounRow& row : pronouns) {
        // The address fits when either side says kAddressEither or both are equal. A caller asking
        // for the polite form thus skips a familiar row but accepts a row open to both.
        if (row.person_number == personNumber && (row.gender == 0 || row.gender == gender) &&
            (address == kAddressEither || row.address == kAddressEither ||
             row.address == address)) {
            found = &row;
            break;
        }
    }
    if (found == nullptr) {
        return CDynString();
    }
    // The case plays no part in choosing the row; it only selects which text of the row is
    // returned.
    switch (TargetNumber(node, kAttrCase)) {
    case kValueCaseNominative:
        return found->nominative;
    case kValueCaseAccusative:
        return found->accusative;
    case kValueCaseDative:
        return found->dative;
    case kValueCaseReflexive:
        return found->reflexive;
    case kValueCaseObjOfPrep:
        return found->after_preposition;
    default:
        return otherCase == PronounOtherCase::kNominative ? found->nominative : CDynString();
    }
}

CDynString RomanceAttributeLabel(const CInflectorRef& inflector, std::uint8_t partOfSpeech,
                                 std::uint8_t valueIndex) {
    switch (partOfSpeech) {
    case kPosNoun:
    case kPosAdjective:
    case kPosDemonstrative:
    case kPosPossessiveAdjective:
        return valueIndex == 1 ? CDynString("Forms") : CDynString();
    case kPosVerb:
        return inflector.ListItem(kPosVerb, valueIndex);
    default:
        return CDynString();
    }
}
