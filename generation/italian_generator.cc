#include "generation/italian_generator.h"

#include "generation/attr_value_layout.h"
#include "generation/generation_steps.h"
#include "generation/romance_auxiliary.h"
#include "generation/romance_verb.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The fixed auxiliaries of the verb group and their inflection classes.
constexpr std::uint8_t kStareClass = 163;
constexpr std::uint8_t kEssereClass = 70;
constexpr std::uint8_t kAvereClass = 18;

// The word feature "SecondAux" of verbs: the perfect takes "essere".
constexpr std::uint32_t kSecondAuxMask = 0x400;

bool EndsWithChar(const CDynString& text, char character) {
    return text.GetLength() != 0 && text.CharAt(text.GetLength() - 1) == character;
}

// The indirect and the direct object pronoun as one clitic.
CDynString CombinedClitic(const CDynString& indirect, const CDynString& direct) {
    if (!IsOneOf(direct, {"lo", "la", "li", "le", "ne", "La", "ci"})) {
        return indirect + direct;
    }
    if (IsOneOf(indirect, {"mi", "ti", "ci", "vi"})) {
        return indirect.CharAt(0) + ("e" + direct);
    }
    if (IsOneOf(indirect, {"gli", "le"})) {
        return "glie" + direct;
    }
    if (indirect == CDynString("Le")) {
        return "Glie" + direct;
    }
    return indirect + direct;
}

// Places the pronouns of a verb group that does not take them attached: a
// dative "loro" after the main verb, the direct object pronoun before the
// finite verb; otherwise both before the finite verb ("me lo"), or, when
// that is an infinitive, the dative attached to it.
void PlaceClitics(CVerbChain& chain, CDynString indirect, const CDynString& direct,
                  std::uint8_t tenseCode) {
    if (indirect == CDynString("loro") || indirect == CDynString("Loro")) {
        if (direct.GetLength() != 0) {
            chain.AddOuter(direct, chain.Outer());
        }
        chain.Inner() = TrimBlanks(chain.Inner() + " " + indirect);
        return;
    }
    if (direct.GetLength() != 0 && EndsWithChar(indirect, 'i')) {
        indirect.SetAt(indirect.GetLength() - 1, 'e');
    }
    if (tenseCode == kTenseInfinitive && indirect.GetLength() != 0) {
        CDynString& infinitive = chain.Outer();
        if (EndsWithChar(infinitive, 'e') || EndsWithChar(infinitive, 'E')) {
            infinitive.CutEnd(1);
        }
        infinitive.Append(indirect);
        if (direct.GetLength() != 0) {
            chain.AddOuter(direct, chain.Outer());
        }
        return;
    }
    chain.AddOuter(TrimBlanks(indirect + " " + direct), chain.Outer());
}

} // namespace

CDynString CItalianGenerator::AttachClitics(const CDynString& verb, const CDynString& indirect,
                                            const CDynString& direct, bool shorten) {
    CDynString clitic = CombinedClitic(indirect, direct);
    CDynString result = verb;
    if (clitic.GetLength() == 0) {
        return result;
    }
    if (shorten || EndsWithChar(result, '\'')) {
        result.CutEnd(1);
    }
    if (!clitic.StartsWith("gl", CDynString::kIgnoreCase) &&
        IsOneOf(result, {"da", "va", "di", "sta", "fa"})) {
        clitic = clitic.CharAt(0) + clitic;
    }
    return result + clitic;
}

CDynString CItalianGenerator::PronounOf(const CNodeRef& node) {
    const std::uint8_t address =
        TargetNumber(node, kAttrAddressFamiliar) == kValueTrue ? kAddressFamiliar : kAddressPolite;
    return PronounText(node, Language().pronouns, address, PronounOtherCase::kNominative);
}

void CItalianGenerator::InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer*,
                                    const CWordAnalyzer*) {
    if (!IsWordNode(node) || TargetEntry(node).GetPartOfSpeech() != kPosVerb) {
        return;
    }
    const CInflectorRef& inflector = GetInflectorRef();
    // The candidate in the tree keeps its "Modal" and "Tense".
    RomanceVerbStyle style;
    style.going_to_is_future = true;
    style.rewrite_in_candidate = false;
    CRomanceVerb verb(node, base, Language(), style);
    // A participle agrees with the direct object pronoun ("le ho viste").
    if (!verb.GetDirectObject().IsEmpty()) {
        verb.AgreeWith(verb.GetDirectObject());
    }
    const bool progressive = verb.EntryIsTrue(kAttrProgressive);
    const bool perfect = verb.EntryIsTrue(kAttrPerfect);
    const std::int32_t voice = verb.EntryNumber(kAttrVoice);
    const std::int32_t modal = verb.EntryNumber(kAttrModal);
    const std::uint8_t mood = verb.GetMood();
    const std::uint8_t tenseCode = verb.GetTenseCode();

    // From the inside out: a progressive passive is "stare" over the gerund
    // of "essere" over the participle.
    if (voice == kValueTruePassiveVoice) {
        verb.AddAuxiliary(inflector, "essere", kEssereClass, kTensePastParticiple, true);
    }
    if (progressive) {
        verb.AddAuxiliary(inflector, "stare", kStareClass, kTenseGerund, false);
    }
    // The future has no modal verb. "Modal_Should" with the perfect is the
    // conditional of "dovere" over the perfect ("dovrebbe avere parlato");
    // the other modal verbs stand inside the perfect ("ha potuto parlare").
    const bool modalClitics = IsModalVerb(modal);
    const bool modalVerb = modalClitics && tenseCode != kTenseFuture;
    const bool modalOverPerfect = modalVerb && perfect && modal == kValueModalShould;
    if (modalVerb && !modalOverPerfect) {
        verb.AddOuterWord(AuxiliaryVerbText(modal), AuxiliaryInflectionClass(modal));
    }
    if (perfect && mood != kMoodImperative) {
        const bool essere = HasWordFeature(node, kPosVerb, kSecondAuxMask) || verb.IsReflexive() ||
                            voice == kValueTruePassiveVoice;
        if (essere) {
            verb.MakeParticipleAgree();
        }
        verb.AddAuxiliary(inflector, essere ? "essere" : "avere",
                          essere ? kEssereClass : kAvereClass, kTensePastParticiple,
                          verb.GetAgreement().participle_agrees);
    }
    if (modalOverPerfect) {
        verb.AddOuterWord(AuxiliaryVerbText(modal), AuxiliaryInflectionClass(modal));
        verb.SetTenseCode(kTenseConditional);
    }
    verb.InflectOuter(inflector, Language(), mood);
    // The second word of the negation ("mai", "più") follows the finite
    // verb: the auxiliary of a compound tense ("non abbiamo mai visto"),
    // the verb itself when it stands alone ("non dorme mai").
    const bool negative = verb.EntryIsTrue(kAttrNegative);
    const CDynString second =
        negative ? TrimBlanks(TargetText(node, kAttrNegationForm)) : CDynString();
    const bool compound = verb.Chain().GetCount() > 1;
    if (compound && second.GetLength() != 0) {
        verb.Chain().Outer() = verb.Chain().Outer() + " " + second;
    }

    CDynString indirect = PronounOf(verb.GetIndirectObject());
    CDynString direct = PronounOf(verb.GetDirectObject());
    if (indirect == CDynString("gli") && IsOneOf(direct, {"lo", "la", "La", "Le", "le", "li"})) {
        indirect = "glie" + direct;
        direct.Empty();
    }
    if (indirect.GetLength() != 0 || direct.GetLength() != 0) {
        const std::uint8_t person = verb.GetAgreement().person;
        CVerbChain& chain = verb.Chain();
        if ((mood == kMoodImperative && person != 3 && person != 6) || modalClitics ||
            ((tenseCode == kTenseInfinitive || tenseCode == kTenseGerund) && !perfect) ||
            progressive) {
            // The imperatives "dai", "fai", "stai" and "vai" take their short
            // form before a clitic ("dammelo", "fallo").
            if (mood == kMoodImperative && IsOneOf(chain.Inner(), {"dai", "fai", "stai", "vai"})) {
                chain.Inner().SetAt(chain.Inner().GetLength() - 1, '\'');
            }
            // The dative "loro" is no clitic: it follows the verb and what
            // is attached to it ("Da' loro il libro.", "dare loro").
            const bool loro = IsOneOf(indirect, {"loro", "Loro"});
            chain.Inner() = AttachClitics(chain.Inner(), loro ? CDynString() : indirect, direct,
                                          tenseCode == kTenseInfinitive || modal != 0);
            if (loro) {
                chain.Inner() = chain.Inner() + " " + indirect;
            }
        } else {
            PlaceClitics(chain, indirect, direct, tenseCode);
        }
    }
    if (voice == kValuePassiveVoice) {
        verb.Chain().AddOuter("si", verb.Chain().Outer());
    }
    if (negative) {
        if (!compound && second.GetLength() != 0) {
            verb.Chain().Inner() = verb.Chain().Inner() + " " + second;
        }
        verb.Chain().AddOuter("non", verb.Chain().Outer());
    }
    verb.Finish();
}

void CItalianGenerator::InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                                    const CWordAnalyzer* context) {
    if (!IsWordNode(node) || TargetEntry(node).IsEmpty() || IsNumberNode(node)) {
        return;
    }
    InflectNominalGroup(GetInflectorRef(), Language(), node, base, analyzer, context);
}

bool CItalianGenerator::StripReflexive(CDynString& text) {
    if (text.GetLength() < 4 || !text.EndsWith("rsi", CDynString::kExact)) {
        return false;
    }
    text.CutEnd(2);
    text.AppendChar('e');
    return true;
}

bool CItalianGenerator::TestFeatureGroup(const CWordRef& word) {
    return TestLayoutFeatureGroup(ItalianAttrValueLayout(), word);
}

bool CItalianGenerator::CheckAttribute(CWordRef&, std::uint8_t, std::uint8_t) {
    return true;
}

CDynString CItalianGenerator::AttributeLabel(std::uint8_t partOfSpeech, std::uint8_t valueIndex) {
    return RomanceAttributeLabel(GetInflectorRef(), partOfSpeech, valueIndex);
}

bool CItalianGenerator::HasFeaturePair(const CWordRef& word, std::uint8_t partOfSpeech,
                                       std::uint8_t valueIndex) {
    return HasLayoutFeaturePair(ItalianAttrValueLayout(), word, partOfSpeech, valueIndex);
}
