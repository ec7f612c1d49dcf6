#include "generation/portuguese_generator.h"

#include <vector>

#include "generation/attr_value_layout.h"
#include "generation/generation_steps.h"
#include "generation/nominal_group.h"
#include "generation/portuguese_compound.h"
#include "generation/romance_auxiliary.h"
#include "generation/romance_verb.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The fixed auxiliaries of the verb group and their inflection classes.
constexpr std::uint8_t kEstarClass = 14;
constexpr std::uint8_t kSerClass = 36;
// The group of the Portuguese tables that holds a verb's short participle.
constexpr std::uint8_t kShortParticipleGroup = 13;
constexpr std::uint8_t kTerClass = 37;
constexpr std::uint8_t kHaverClass = 53;
constexpr std::uint8_t kIrClass = 65;

// The global of the root node that holds the form of address.
constexpr std::int32_t kAddressGlobal = 5;

// The ordinal indicators in Windows-1252: 'ª' and 'º'.
constexpr char kFeminineOrdinal = '\xAA';
constexpr char kMasculineOrdinal = '\xBA';

bool IsFormalAddress(std::int32_t address) {
    switch (address) {
    case kValueSxFormal:
    case kValueSxFormalPlural:
    case kValueSxFormalMasculineSingular:
    case kValueSxFormalMasculinePlural:
    case kValueSxFormalFeminineSingular:
    case kValueSxFormalFemininePlural:
        return true;
    default:
        return false;
    }
}

// The clitics that stand before the verb: an accusative "o", "a", "os" or
// "as" with a dative "lhe" or "lhes" makes one word ("lho", "lha", "lhos",
// "lhas"); otherwise the dative, then the accusative.
CDynString CliticText(const CDynString& indirect, const CDynString& direct) {
    if (IsOneOf(direct, {"o", "a", "os", "as"}) && IsOneOf(indirect, {"lhe", "lhes"})) {
        return "lh" + direct;
    }
    return TrimBlanks(indirect + " " + direct);
}

// The feminine of a number that the tables keep in one form: "dois" is
// "duas", "ambos" "ambas", a hundred from two hundred on ends in "-entas"
// ("duzentas", "quinhentas"); any other text stays as it is.
CDynString FeminineNumber(const CDynString& text) {
    if (text == CDynString("dois")) {
        return "duas";
    }
    if (text == CDynString("ambos")) {
        return "ambas";
    }
    if (text.GetLength() > 5 && text.EndsWith("entos", CDynString::kExact)) {
        return text.Mid(0, text.GetLength() - 2) + "as";
    }
    return text;
}

} // namespace

CDynString InfinitiveWithClitic(const CDynString& infinitive, const CDynString& clitic) {
    const std::uint32_t length = infinitive.GetLength();
    if (length < 2 || !infinitive.EndsWith("r", CDynString::kExact)) {
        return clitic + " " + infinitive;
    }
    CDynString stem = infinitive.Mid(0, length - 1);
    if (stem.EndsWith("a", CDynString::kExact)) {
        stem = stem.Mid(0, stem.GetLength() - 1) + "á";
    } else if (stem.EndsWith("e", CDynString::kExact)) {
        stem = stem.Mid(0, stem.GetLength() - 1) + "ê";
    } else if (stem.EndsWith("o", CDynString::kExact)) {
        stem = stem.Mid(0, stem.GetLength() - 1) + "ô";
    }
    return stem + "-l" + clitic;
}

void CPortugueseGenerator::InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer*,
                                       const CWordAnalyzer*) {
    if (!IsWordNode(node) || TargetEntry(node).GetPartOfSpeech() != kPosVerb) {
        return;
    }
    const CInflectorRef& inflector = GetInflectorRef();
    // The candidate in the tree keeps its "Modal" and "Tense".
    RomanceVerbStyle style;
    style.rewrite_in_candidate = false;
    CRomanceVerb verb(node, base, Language(), style);
    const bool progressive = verb.EntryIsTrue(kAttrProgressive);
    const bool perfect = verb.EntryIsTrue(kAttrPerfect);
    const std::int32_t voice = verb.EntryNumber(kAttrVoice);
    const std::int32_t modal = verb.EntryNumber(kAttrModal);

    // From the inside out: a progressive passive is "estar" over the gerund
    // of "ser" over the participle.
    // The passive takes the short participle of a verb that has two ("foi
    // pago", "foi salvo"); the perfect keeps the regular one.
    if (voice == kValueTruePassiveVoice) {
        verb.AddAuxiliaryOverShortParticiple(inflector, "ser", kSerClass, kShortParticipleGroup);
    }
    if (progressive) {
        verb.AddAuxiliary(inflector, "estar", kEstarClass, kTenseGerund, false);
    }
    if (perfect) {
        // Formal address keeps "haver" for the perfect outside the present.
        const bool haver = IsFormalAddress(base.GetGlobal(kAddressGlobal).AsNumber()) &&
                           verb.GetTenseCode() != kTensePresent;
        verb.AddAuxiliary(inflector, haver ? "haver" : "ter", haver ? kHaverClass : kTerClass,
                          kTensePastParticiple, verb.GetAgreement().participle_agrees);
    }
    if (modal == kValueModalGoingTo) {
        verb.AddOuterWord("ir", kIrClass);
    } else if (modal == kValueModalMust && !perfect && voice != kValuePassiveVoice &&
               voice != kValueTruePassiveVoice) {
        verb.AddOuterWord("ter", kTerClass);
        verb.InsertAfterOuter("que");
    } else if (IsModalVerb(modal)) {
        verb.AddOuterWord(AuxiliaryVerbText(modal), AuxiliaryInflectionClass(modal));
        if (perfect && modal == kValueModalShould) {
            verb.SetTenseCode(kTenseConditional);
        }
    }
    // A participle on its own, after "ser", "estar" or "ficar", is the short
    // one of a verb that has two ("A conta foi paga.").
    const CDynString shortParticiple =
        verb.GetTenseCode() == kTensePastParticiple && verb.Chain().GetCount() == 1
            ? InflectShortParticiple(inflector, verb.Chain().Outer(), verb.CopyWithClass(),
                                     kShortParticipleGroup, verb.GetAgreement())
            : CDynString();
    if (shortParticiple.GetLength() != 0) {
        verb.Chain().Outer() = shortParticiple;
    } else {
        verb.InflectOuter(inflector, Language(), verb.GetMood());
    }

    const CDynString indirect = PronounText(verb.GetIndirectObject(), Language().pronouns);
    const CDynString direct = PronounText(verb.GetDirectObject(), Language().pronouns);
    const CDynString clitics = CliticText(indirect, direct);
    if (verb.GetTenseCode() == kTenseInfinitive && verb.Chain().GetCount() == 1 &&
        indirect.GetLength() == 0 && IsOneOf(direct, {"o", "a", "os", "as"})) {
        verb.Chain().Inner() = InfinitiveWithClitic(verb.Chain().Inner(), direct);
    } else if (clitics.GetLength() != 0) {
        verb.Chain().Inner() = clitics + " " + verb.Chain().Inner();
    }
    if (voice == kValuePassiveVoice) {
        verb.Chain().AddOuter("se", verb.Chain().Outer());
    }
    if (verb.EntryIsTrue(kAttrNegative)) {
        verb.Chain().AddOuter("não", verb.Chain().Outer());
    }
    verb.Finish();
}

void CPortugueseGenerator::InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                                       const CWordAnalyzer* context) {
    if (!IsWordNode(node)) {
        return;
    }
    if (IsNumberNode(node)) {
        if (TargetNumber(node, kAttrSynthOrdinal) == 1) {
            CNodeRef agreement = ReferencedNode(node, base, kAttrAgreeWith);
            if (agreement.IsEmpty()) {
                agreement = node;
            }
            CDynString ordinal = node.GetSynthAttr(TargetPath(), kAttrWord).ToText();
            ordinal.AppendChar(TargetNumber(agreement, kAttrGender) == kValueGenFeminine
                                   ? kFeminineOrdinal
                                   : kMasculineOrdinal);
            WriteWordResult(node, ordinal);
        }
        return;
    }
    if (TargetEntry(node).IsEmpty()) {
        return;
    }
    NominalGroupStyle style;
    style.compound_text = [](const CNodeRef& compound, const CDynString& head) {
        const std::vector<PortugueseLeadWord> lead = PortugueseLeadWords(compound);
        return lead.empty() ? CompoundLead(compound) + head : PortugueseCompoundPhrase(head, lead);
    };
    InflectNominalGroup(GetInflectorRef(), Language(), node, base, analyzer, context, style);
    if (TargetEntry(node).GetPartOfSpeech() == kPosQuantifier) {
        CNodeRef agreement = ReferencedNode(node, base, kAttrAgreeWith);
        if (agreement.IsEmpty()) {
            agreement = node;
        }
        if (TargetNumber(agreement, kAttrGender) == kValueGenFeminine) {
            const CDynString text = TargetText(node, kAttrTargetWord);
            const CDynString feminine = FeminineNumber(text);
            if (!(feminine == text)) {
                WriteWordResult(node, feminine);
            }
        }
    }
}

bool CPortugueseGenerator::StripReflexive(CDynString& text) {
    const std::uint32_t length = text.GetLength();
    if (length < 5 || !text.EndsWith("r-se", CDynString::kExact)) {
        return false;
    }
    const char vowel = text.CharAt(length - 5);
    if (vowel != 'a' && vowel != 'e' && vowel != 'i' && vowel != 'o') {
        return false;
    }
    text.CutEnd(3);
    return true;
}

bool CPortugueseGenerator::TestFeatureGroup(const CWordRef& word) {
    return TestLayoutFeatureGroup(PortugueseAttrValueLayout(), word);
}

bool CPortugueseGenerator::CheckAttribute(CWordRef&, std::uint8_t, std::uint8_t) {
    return true;
}

CDynString CPortugueseGenerator::AttributeLabel(std::uint8_t partOfSpeech,
                                                std::uint8_t valueIndex) {
    return RomanceAttributeLabel(GetInflectorRef(), partOfSpeech, valueIndex);
}

bool CPortugueseGenerator::HasFeaturePair(const CWordRef& word, std::uint8_t partOfSpeech,
                                          std::uint8_t valueIndex) {
    return HasLayoutFeaturePair(PortugueseAttrValueLayout(), word, partOfSpeech, valueIndex);
}
