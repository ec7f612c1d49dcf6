#include "core/char_tables.h"
#include "generation/generation_steps.h"
#include "generation/german_generator.h"
#include "generation/romance_auxiliary.h"
#include "generation/romance_forms.h"
#include "generation/romance_verb.h"
#include "generation/verb_chain.h"
#include "model/attr_operand.h"
#include "model/lex_entry_ref.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The word features of verbs that the verb group reads.
constexpr std::uint32_t kSeparableMask = 0x40;
constexpr std::uint32_t kSecondAuxMask = 0x400;

// The fixed auxiliaries of the verb group and their inflection classes.
constexpr std::uint8_t kHabenClass = 89;
constexpr std::uint8_t kSeinClass = 139;
constexpr std::uint8_t kWerdenClass = 159;

// The tense codes of the participles used as adjectives, beyond those
// German shares with the Romance languages.
constexpr std::uint8_t kTenseAdjFromPresPart = 14;
constexpr std::uint8_t kTenseAdjFromPastPart = 15;
constexpr RomanceCodePair kGermanTenses[] = {
    {kValueTnsAdjFromPresPart, kTenseAdjFromPresPart},
    {kValueTnsAdjFromPastPart, kTenseAdjFromPastPart},
};

const RomanceLanguage& TenseCodes() {
    static const RomanceLanguage codes{kGermanTenses, {}, {}, false};
    return codes;
}

// The inflector's form groups of verbs: 1 the infinitive (form 1), the
// past participle (2) and the present participle (3); 2 the present; 3
// and 4 the two subjunctives; 5 the preterite; 6 the imperative; 7 and 8
// the declined past and present participles.
constexpr std::uint8_t kNonFiniteGroup = 1;
constexpr std::uint8_t kPresentGroup = 2;
constexpr std::uint8_t kPresentSubjunctiveGroup = 3;
constexpr std::uint8_t kPastSubjunctiveGroup = 4;
constexpr std::uint8_t kPreteriteGroup = 5;
constexpr std::uint8_t kImperativeGroup = 6;
constexpr std::uint8_t kDeclinedPastParticipleGroup = 7;
constexpr std::uint8_t kDeclinedPresentParticipleGroup = 8;
constexpr std::uint8_t kInfinitiveForm = 1;
constexpr std::uint8_t kPastParticipleForm = 2;
constexpr std::uint8_t kPresentParticipleForm = 3;

// The non-finite words of the chain, innermost first: the order in which
// they close a German clause.
CDynString TailOf(CVerbChain& chain) {
    CDynString tail;
    for (std::uint32_t index = chain.GetCount(); index >= 2; --index) {
        if (tail.GetLength() != 0) {
            tail.AppendChar(' ');
        }
        tail.Append(chain.At(index));
    }
    return tail;
}

// Splits the finite form of a separable verb alone, "fängt an", into the
// verb and its particle: two words of the chain, or in a verb-last clause
// one word, the particle glued in front ("anfängt"). False for a form
// without a particle.
bool SplitParticle(CVerbChain& chain, bool verbLast) {
    const CDynString inflected = chain.Outer();
    std::uint16_t blank = 0;
    if (!inflected.FindChar(' ', blank, CDynString::kExact, 0)) {
        return false;
    }
    const CDynString verb = inflected.Mid(0, blank);
    const CDynString particle = inflected.Mid(blank + 1u, inflected.GetLength() - blank - 1u);
    if (verbLast) {
        chain.Outer() = particle + verb;
    } else {
        chain.AddOuter(verb, particle);
    }
    return true;
}

// Writes the verb group into the node: "TargetWord" empty, the tail in
// "Aux3", and the finite verb by the verb order: "Aux2" for verb first,
// after the tail in "Aux3" for verb last, else "Aux".
void WriteSplitGroup(const CNodeRef& node, std::int32_t order, const CDynString& finite,
                     const CDynString& tail) {
    WriteWordResult(node, CDynString());
    node.SetSynthAttr(TargetPath(), kAttrAux3, CAttrValue(tail));
    switch (order) {
    case kValueVerbFirst:
        node.SetSynthAttr(TargetPath(), kAttrAux2, CAttrValue(finite));
        break;
    case kValueVerbLast:
        node.SetSynthAttr(TargetPath(), kAttrAux3, CAttrValue(TrimBlanks(tail + " " + finite)));
        break;
    default:
        node.SetSynthAttr(TargetPath(), kAttrAux, CAttrValue(finite));
        break;
    }
}

} // namespace

CDynString CGermanGenerator::InflectFinite(const CDynString& text, const CEntryRef& entry,
                                           std::uint8_t tenseCode, std::uint8_t mood,
                                           std::uint8_t person) const {
    if (person == 0) {
        person = 3;
    }
    if (entry.GetTag() == 0) {
        return CDynString();
    }
    std::uint8_t group = kPresentGroup;
    std::uint8_t form = person;
    switch (mood) {
    case kMoodImperative:
    case kMoodNegativeImperative:
        group = kImperativeGroup;
        break;
    case kMoodSubjunctive:
        group = tenseCode == kTensePresent || tenseCode == kTenseFuture ? kPresentSubjunctiveGroup
                                                                        : kPastSubjunctiveGroup;
        break;
    case kMoodNone:
    case kMoodIndicative:
        switch (tenseCode) {
        case kTensePreterite:
        case kTenseImperfect:
            group = kPreteriteGroup;
            break;
        case kTenseInfinitive:
            group = kNonFiniteGroup;
            form = kInfinitiveForm;
            break;
        case kTenseAdjFromPresPart:
            group = kDeclinedPresentParticipleGroup;
            break;
        case kTenseAdjFromPastPart:
            group = kDeclinedPastParticipleGroup;
            break;
        case kTenseGerund:
            group = kNonFiniteGroup;
            form = kPresentParticipleForm;
            break;
        case kTensePastParticiple:
            group = kNonFiniteGroup;
            form = kPastParticipleForm;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    bool ok = false;
    CDynString particle;
    const CDynString finite =
        GenerateWordParts(GetInflectorRef(), text, entry, group, form, ok, particle);
    return particle.GetLength() != 0 ? finite + " " + particle : finite;
}

CDynString CGermanGenerator::InflectNonFinite(const CDynString& text, const CEntryRef& entry,
                                              std::uint8_t tenseCode) const {
    bool ok = false;
    return GenerateWordForm(
        GetInflectorRef(), text, entry, kNonFiniteGroup,
        tenseCode == kTenseGerund ? kPresentParticipleForm : kPastParticipleForm, ok);
}

void CGermanGenerator::InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer*,
                                   const CWordAnalyzer*) {
    const CTransEntryRef entry = TargetEntry(node);
    if (entry.GetPartOfSpeech() != kPosVerb) {
        return;
    }
    const CDynString preceding = PrecedingText(node);
    CNodeRef subject = ReferencedNode(node, base, kAttrVerbSubject);
    if (subject.IsEmpty()) {
        subject = node;
    }
    const std::uint8_t person = PersonNumberOf(subject);

    CVerbChain chain(entry.GetRoot());
    // The copy that the inflector sees: the tag byte is the class of the
    // word being inflected, and the main verb's features (a separable
    // particle) go once an auxiliary is the finite verb.
    CLexEntryRef copy = CLexEntryRef::CopyOf(entry);
    std::uint8_t verbClass = entry.GetTag();
    const auto withClass = [&]() -> const CEntryRef& {
        copy.TagRef() = verbClass;
        return copy;
    };
    bool separable = HasWordFeature(node, kPosVerb, kSeparableMask);
    const bool passive = TargetNumber(node, kAttrVoice) == kValuePassiveVoice;
    const bool negative = TargetNumber(node, kAttrNegative) == kValueTrue;
    bool perfect = TargetNumber(node, kAttrPerfect) == kValueTrue;
    std::uint8_t mood = RomanceMoodOf(TargetNumber(node, kAttrMood), negative);
    std::uint8_t tense = RomanceTenseCodeOf(TargetNumber(node, kAttrTense), TenseCodes());
    std::int32_t modal = TargetNumber(node, kAttrModal);
    bool zu = false;
    switch (modal) {
    case kValueModalWould:
        tense = kTenseConditional;
        modal = 0;
        break;
    case kValueModalShould:
        tense = kTenseImperfect;
        break;
    case kValueModalUsedTo:
        tense = kTensePresent;
        perfect = true;
        modal = 0;
        break;
    case kValueModalTo:
        zu = true;
        modal = 0;
        break;
    case kValueModalDo:
        // Do-support has no German counterpart: "does not sleep" is
        // "schläft nicht".
        modal = 0;
        break;
    default:
        break;
    }

    if (passive) {
        chain.AddOuter("werden",
                       InflectNonFinite(chain.Outer(), withClass(), kTensePastParticiple));
        verbClass = kWerdenClass;
        separable = false;
    }
    if (perfect) {
        const CDynString participle =
            passive ? CDynString("worden")
                    : InflectNonFinite(chain.Outer(), withClass(), kTensePastParticiple);
        const bool sein = passive || HasWordFeature(node, kPosVerb, kSecondAuxMask);
        chain.AddOuter(sein ? "sein" : "haben", participle);
        verbClass = sein ? kSeinClass : kHabenClass;
        separable = false;
    }
    // The future and the conditional take "werden", never a modal verb. A
    // value without a German verb ("Modal_GoingTo") adds none: an empty
    // auxiliary would take the finite verb's place.
    const bool withWerden = tense == kTenseFuture || tense == kTenseConditional;
    if (IsModalVerb(modal) && !withWerden && AuxiliaryVerbText(modal).GetLength() != 0) {
        chain.AddOuter(AuxiliaryVerbText(modal), chain.Outer());
        verbClass = AuxiliaryInflectionClass(modal);
    }
    if (withWerden) {
        chain.AddOuter("werden", chain.Outer());
        verbClass = kWerdenClass;
        if (tense == kTenseConditional) {
            mood = kMoodSubjunctive;
        }
    }
    if (chain.GetCount() > 1) {
        copy.FeaturesRef() = CFeatureBits();
    }
    // The inflector puts "zu" after a separable verb's particle:
    // "anzufangen".
    if (zu && tense == kTenseInfinitive && chain.GetCount() == 1 &&
        entry.TestOperand(CAttrOperand(kAttrOperandAttrSpec, kPosVerb, CAttrValue("Separable")))) {
        chain.Outer() = "zu " + chain.Outer();
        zu = false;
    }
    chain.Outer() = InflectFinite(chain.Outer(), withClass(), tense, mood, person);

    // A separable verb alone: its particle closes the clause. The preceding
    // words go in front of the verb, the innermost word of a longer chain.
    const std::int32_t order = TargetNumber(node, kAttrVerbOrder);
    const bool split =
        separable && chain.GetCount() == 1 && SplitParticle(chain, order == kValueVerbLast);
    const std::uint32_t verbEntry = split ? 1 : chain.GetCount();
    chain.At(verbEntry) = preceding + chain.At(verbEntry);

    CDynString finite = chain.Outer();
    CDynString tail = TailOf(chain);
    if (negative) {
        tail = "nicht " + tail;
    }
    if (zu) {
        if (finite == CDynString("werden") || (perfect && tense == kTenseInfinitive) || negative) {
            finite = "zu " + finite;
        } else {
            tail = "zu " + tail;
        }
    }
    finite = TrimBlanks(finite);
    tail = TrimBlanks(tail);
    if (finite.GetLength() != 0 && tail.GetLength() == 0 && tense == kTenseInfinitive &&
        TargetNumber(node, kAttrCapitalized) == kValueTrue) {
        finite.SetAt(0,
                     static_cast<char>(UpperCaseOf(static_cast<unsigned char>(finite.CharAt(0)))));
    }

    WriteSplitGroup(node, order, finite, tail);
}
