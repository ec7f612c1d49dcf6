#include "generation/romance_forms.h"

#include "generation/generation_steps.h"
#include "model/attr_operand.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Form 1, 2, 3 or 4 (form 5 is the fifth case) of group 1 carry a nominal
// word's number and gender.
constexpr std::uint8_t kNominalGroup = 1;
constexpr std::uint8_t kFifthCaseForm = 5;
// The parts of speech that try a noun reading first when a word of a
// multi-word translation is analysed again, in that order.
constexpr std::uint8_t kFallbackPartsOfSpeech[] = {kPosAdjective, kPosNoun, kPosArticle, kPosVerb};

bool NamesSpec(const CEntryRef& entry, const char* name) {
    return entry.TestOperand(CAttrOperand(kAttrOperandAttrSpec, kPosNoun, CAttrValue(name)));
}

// The form of group 1 for the agreement node's case, number and gender; 0
// for a word that does not inflect so.
std::uint8_t NominalForm(const RomanceLanguage& language, const CEntryRef& entry,
                         const CNodeRef& agreement) {
    const std::int32_t wordCase = TargetNumber(agreement, kAttrCase);
    const bool plural = TargetNumber(agreement, kAttrNumber) == kValueNumPlural;
    const std::int32_t gender = TargetNumber(agreement, kAttrGender);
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

// A word of a multi-word translation marked for inflection, analysed again
// in the target language and inflected with the reading of the part of
// speech `required` when that is not 0, else with the reading that fits the
// entry's part of speech; the word itself when nothing comes of it.
CDynString InflectMarkedWord(const CInflectorRef& inflector, const RomanceLanguage& language,
                             const CDynString& word, std::uint8_t partOfSpeech,
                             std::uint8_t required, const CNodeRef& agreement,
                             const CWordAnalyzer* analyzer, const CWordAnalyzer* context) {
    if (analyzer == nullptr) {
        return word;
    }
    // The analyzer's readings hold the target-language entry on their own
    // side, the side of the analysed word.
    const CAccessPath own;
    CTransChoiceRef choice = analyzer->AnalyzeWord(word, 0, nullptr);
    const CAttrOperand wanted = CAttrOperand::PartOfSpeech(partOfSpeech);
    if (required != 0) {
        choice.SetAttr(own, CAttrOperand::PartOfSpeech(required));
    } else if (choice.HasAttr(own, wanted)) {
        choice.SetAttr(own, wanted);
    } else {
        for (const std::uint8_t fallback : kFallbackPartsOfSpeech) {
            choice.SetAttr(own, CAttrOperand::PartOfSpeech(fallback));
        }
    }
    const CWordAnalyzer none;
    const CWordAnalyzer& disambiguation = context != nullptr ? *context : none;
    choice.Disambiguate(own, disambiguation);
    choice.Disambiguate(own, disambiguation);
    const CTransEntryRef reading = choice.GetEntry(own);
    const CDynString root = reading.GetRoot();
    const CDynString inflected =
        InflectNominalWord(inflector, language, root, CLexEntryRef::CopyOf(reading), agreement);
    return inflected.GetLength() != 0 ? inflected : word;
}

// The words of the group: the preceding words, the root (marked for
// inflection when the preceding or trailing words hold a mark, or by
// "Modal2") and the trailing words.
CDynString NominalText(const CNodeRef& node, const CTransEntryRef& entry,
                       const CDynString& preceding, const CDynString& trailing,
                       const NominalGroupStyle& style) {
    const bool modal2 = TargetNumber(node, kAttrModal2) != 0;
    CDynString text;
    if (style.surface_for_modal2 && modal2) {
        text = entry.GetSurface();
    } else {
        text = preceding + " " + entry.GetRoot();
        if (preceding.ContainsChar('*', CDynString::kExact, 0) ||
            trailing.ContainsChar('*', CDynString::kExact, 0) ||
            (!style.surface_for_modal2 && modal2)) {
            text.AppendChar('*');
        }
    }
    if (style.surface_for_modal2 && trailing.GetLength() != 0 &&
        entry.GetRoot() != entry.GetSurface() && text.Contains(trailing, CDynString::kExact, 0)) {
        return TrimBlanks(text);
    }
    return TrimBlanks(text + " " + trailing);
}

bool EndsWithStar(const CDynString& word) {
    return word.GetLength() != 0 && word.CharAt(word.GetLength() - 1) == '*';
}

CDynString WithoutStar(const CDynString& word) {
    CDynString plain = word;
    if (EndsWithStar(plain)) {
        plain.CutEnd(1);
    }
    return plain;
}

} // namespace

CDynString InflectNominalWord(const CInflectorRef& inflector, const RomanceLanguage& language,
                              const CDynString& text, const CEntryRef& entry,
                              const CNodeRef& agreement) {
    const std::uint8_t form = NominalForm(language, entry, agreement);
    if (form == 0) {
        return text;
    }
    bool ok = false;
    return GenerateWordForm(inflector, text, entry, kNominalGroup, form, ok);
}

void InflectNominalGroup(const CInflectorRef& inflector, const RomanceLanguage& language,
                         const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer* analyzer,
                         const CWordAnalyzer* context, const NominalGroupStyle& style) {
    const CTransEntryRef entry = TargetEntry(node);
    const CDynString trailing = TargetText(node, kAttrTrailingWords);
    const CDynString preceding = TargetText(node, kAttrPrecedingWords);
    node.SetSynthAttr(TargetPath(), kAttrTrailingWords, CAttrValue());
    node.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue());
    CNodeRef agreement = ReferencedNode(node, base, kAttrAgreeWith);
    if (agreement.IsEmpty()) {
        agreement = node;
    }

    const CDynString text = NominalText(node, entry, preceding, trailing, style);
    char separator = ' ';
    if (style.hyphen_separates && text.ContainsChar('-', CDynString::kExact, 0)) {
        separator = '-';
    }

    CDynString result;
    if (!text.ContainsChar(separator, CDynString::kExact, 0)) {
        const CDynString word = WithoutStar(text);
        result =
            InflectNominalWord(inflector, language, word, CLexEntryRef::CopyOf(entry), agreement);
        if (result.GetLength() == 0) {
            result = word;
            node.SetSynthAttr(TargetPath(), kAttrUnknownWord, CAttrValue(kValueTrue));
        }
    } else {
        CDynString rest = text;
        std::size_t marked = 0;
        while (rest.GetLength() != 0) {
            std::uint16_t end = 0;
            const bool more = rest.FindChar(separator, end, CDynString::kExact, 0);
            const CDynString word = more ? rest.Mid(0, end) : rest;
            rest = more ? rest.Mid(end + 1u, rest.GetLength() - end - 1u) : CDynString();
            if (word.GetLength() == 0) {
                continue;
            }
            if (result.GetLength() != 0) {
                result.AppendChar(separator);
            }
            if (!EndsWithStar(word)) {
                result.Append(word);
                continue;
            }
            const std::uint8_t required = marked < style.marked_parts_of_speech.size()
                                              ? style.marked_parts_of_speech[marked]
                                              : 0;
            ++marked;
            result.Append(InflectMarkedWord(inflector, language, WithoutStar(word),
                                            entry.GetPartOfSpeech(), required, agreement, analyzer,
                                            context));
        }
    }
    WriteWordResult(node, TrimBlanks(CompoundLead(node) + result));
}
