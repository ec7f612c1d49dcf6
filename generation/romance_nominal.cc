#include "generation/romance_forms.h"

#include <cctype>

#include "generation/generation_steps.h"
#include "generation/nominal_group.h"
#include "model/attr_operand.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Form 1, 2, 3 or 4 (form 5 is the fifth case) of group 1 carry a nominal
// word's number and gender.
constexpr std::uint8_t kNominalGroup = 1;
constexpr std::uint8_t kFifthCaseForm = 5;

bool NamesSpec(const CEntryRef& entry, const char* name) {
    return entry.TestOperand(CAttrOperand(kAttrOperandAttrSpec, kPosNoun, CAttrValue(name)));
}

// The form of group 1 for the agreement node's case, number and gender; 0
// for a word that does not inflect so.
std::uint8_t NominalForm(const RomanceLanguage& language, const CEntryRef& entry,
                         const CNodeRef& agreement, bool femininePlural) {
    const std::int32_t wordCase = TargetNumber(agreement, kAttrCase);
    const bool plural = TargetNumber(agreement, kAttrNumber) == kValueNumPlural;
    const std::int32_t gender =
        femininePlural ? kValueGenFeminine : TargetNumber(agreement, kAttrGender);
    const std::uint8_t partOfSpeech = entry.GetPartOfSpeech();
    switch (partOfSpeech) {
    case kPosNoun: {
        if (wordCase == kValueCaseFifthForm) {
            return kFifthCaseForm;
        }
        std::uint8_t form = plural ? 3 : 1;
        if (gender == kValueGenFeminine) {
            ++form;
        } else if (gender != kValueGenMasculine && !NamesSpec(entry, "Masculine") &&
                   NamesSpec(entry, "Feminine")) {
            ++form;
        }
        return form;
    }
    case kPosPronoun:
    case kPosVerb:
    case kPosAdjective:
    case kPosDemonstrative:
    case kPosArticle:
    case kPosRelative:
    case kPosPossessiveAdjective:
    case kPosInterrogative:
    case kPosQuantifier: {
        std::uint8_t form = gender == kValueGenFeminine ? 2 : 1;
        if (language.fifth_case_for_agreeing_words && wordCase == kValueCaseFifthForm) {
            form = kFifthCaseForm;
        } else if (plural) {
            form += 2;
        }
        // A verb's forms of group 1 begin with the gerund.
        return partOfSpeech == kPosVerb ? form + 1 : form;
    }
    case kPosPersonalPronoun:
        switch (wordCase) {
        case 0:
        case kValueCaseNominative:
        case kValueCaseUndeclined:
        case kValueCaseFifthForm:
            return 1;
        case kValueCaseAccusative:
            return 2;
        case kValueCaseDative:
            return 3;
        case kValueCaseGenitive:
            return 5;
        case kValueCaseReflexive:
            return 6;
        case kValueCaseObjOfPrep:
            return 4;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

// The noun an agreeing word depends on: the primary of the noun phrase it
// agrees with, or the word agreed with.
CTransEntryRef AgreedNoun(const CNodeRef& agreement) {
    const CNodeRef primary = agreement.GetPrimaryRef();
    return TargetEntry(primary.IsEmpty() ? agreement : primary);
}

CDynString AgreedNounRoot(const CNodeRef& agreement) {
    const CTransEntryRef entry = AgreedNoun(agreement);
    return entry.IsEmpty() ? CDynString() : entry.GetRoot();
}

// Whether the plural the agreement asks for is that of a noun with a
// feminine plural in place of a masculine one ("l'uovo", "le uova"): the
// noun and every word agreeing with it take the feminine plural.
bool TakesAFemininePlural(const CInflectorRef& inflector, const CNodeRef& agreement) {
    if (TargetNumber(agreement, kAttrNumber) != kValueNumPlural ||
        TargetNumber(agreement, kAttrGender) == kValueGenFeminine) {
        return false;
    }
    const CTransEntryRef noun = AgreedNoun(agreement);
    if (noun.IsEmpty() || noun.GetPartOfSpeech() != kPosNoun) {
        return false;
    }
    const CLexEntryRef entry = CLexEntryRef::CopyOf(noun);
    bool masculine = false;
    bool feminine = false;
    GenerateWordForm(inflector, noun.GetRoot(), entry, kNominalGroup, 3, masculine);
    GenerateWordForm(inflector, noun.GetRoot(), entry, kNominalGroup, 4, feminine);
    return !masculine && feminine;
}

// Whether a noun begins with the letters that take the full form of a
// word before it, not its short form: "s" and a consonant, "z", "gn",
// "ps", "x" and "y" ("un bello zaino", "un buono studente").
bool TakesTheFullForm(const CDynString& noun) {
    if (noun.GetLength() < 2) {
        return false;
    }
    const auto lower = [&](std::uint32_t i) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(noun.CharAt(i))));
    };
    const char first = lower(0);
    const char second = lower(1);
    const bool vowel = second == 'a' || second == 'e' || second == 'i' || second == 'o' ||
                       second == 'u' || static_cast<unsigned char>(noun.CharAt(1)) >= 0x80;
    return (first == 's' && !vowel) || first == 'z' || first == 'x' || first == 'y' ||
           (first == 'g' && second == 'n') || (first == 'p' && second == 's');
}

// The short form (the fifth form: "bel", "buon") that the rules ask of a
// word before its noun, or the full masculine singular where the noun's
// first letters want it.
CDynString ShortForm(const CInflectorRef& inflector, const CDynString& text, const CEntryRef& entry,
                     const CNodeRef& agreement) {
    const std::uint8_t form = TakesTheFullForm(AgreedNounRoot(agreement)) ? 1 : kFifthCaseForm;
    bool ok = false;
    return GenerateWordForm(inflector, text, entry, kNominalGroup, form, ok);
}

} // namespace

CDynString InflectNominalWord(const CInflectorRef& inflector, const RomanceLanguage& language,
                              const CDynString& text, const CEntryRef& entry,
                              const CNodeRef& agreement) {
    const std::uint8_t form =
        NominalForm(language, entry, agreement,
                    language.feminine_plural_nouns && TakesAFemininePlural(inflector, agreement));
    if (form == 0) {
        return text;
    }
    bool ok = false;
    return GenerateWordForm(inflector, text, entry, kNominalGroup, form, ok);
}

void InflectNominalGroup(const CInflectorRef& inflector, const RomanceLanguage& language,
                         const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer* analyzer,
                         const CWordAnalyzer* context, const NominalGroupStyle& style) {
    // A word of its own in the fifth case agrees in its short form, which
    // the rules ask for right before a masculine singular noun ("un bel
    // giardino").
    const bool shortForm = language.fifth_case_for_agreeing_words &&
                           TargetNumber(node, kAttrCase) == kValueCaseFifthForm;
    InflectNominalGroupWith(
        [&](const CDynString& text, const CEntryRef& entry, const CNodeRef& agreement) {
            if (shortForm && entry.GetPartOfSpeech() == kPosAdjective) {
                return ShortForm(inflector, text, entry, agreement);
            }
            return InflectNominalWord(inflector, language, text, entry, agreement);
        },
        node, base, analyzer, context, style);
}
