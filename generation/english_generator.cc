/*
 * Writes the English forms of a node's target entry back into the node. InflectVerb builds the
 * verb group from the main verb outwards, gives the outermost word its finite form and splits the
 * result into an auxiliary and a target word. InflectWord writes ordinals itself and hands other
 * words to the nominal group step, with InflectNominalWord as the rule for a single word. Both
 * rest on the inflection class in an entry's tag byte, which must belong to the word being
 * inflected.
 */
#include "generation/english_generator.h"

#include "generation/generation_steps.h"
#include "generation/nominal_group.h"
#include "generation/romance_forms.h"
#include "generation/romance_verb.h"
#include "generation/verb_chain.h"
#include "model/attr_operand.h"
#include "model/lex_entry_ref.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Room for nine words: more than the steps ever build (seven at most, as
// in "has not been going to be seen").
constexpr std::uint32_t kChainWords = 9;

// The fixed words of the verb group and their classes in the English
// tables; an outermost word of class 255 stays as it is.
constexpr std::uint8_t kBeClass = 32;
constexpr std::uint8_t kHaveClass = 43;
constexpr std::uint8_t kGoClass = 41;
constexpr std::uint8_t kWantClass = 1;
// InflectVerb skips the finite form for this class, so "will" stays "will" in the third person
// too.
constexpr std::uint8_t kUninflectedClass = 255;

// Every English form is of group 1. A verb's forms: 2 the third person
// singular, 3 the past, 4 the past participle, 5 the "-ing" form.
constexpr std::uint8_t kFormGroup = 1;
constexpr std::uint8_t kThirdPersonForm = 2;
constexpr std::uint8_t kPastForm = 3;
constexpr std::uint8_t kParticipleForm = 4;
constexpr std::uint8_t kGerundForm = 5;

constexpr std::uint8_t kThirdPersonSingular = 3;

// The success flag is dropped, so the callers use whatever text GenerateWordForm gives back.
CDynString Generate(const CInflectorRef& inflector, const CDynString& text, const CEntryRef& entry,
                    std::uint8_t form) {
    bool ok = false;
    return GenerateWordForm(inflector, text, entry, kFormGroup, form, ok);
}

bool IsBe(const CDynString& verb) {
    return verb == CDynString("be");
}

// The modal verbs, which are their own auxiliary: one form for every
// person, "not" without "do" and the verb itself before the subject of a
// question ("I cannot come.", "Could you help me?").
bool IsModalWord(const CDynString& verb) {
    for (const char* modal :
         {"can", "could", "may", "might", "must", "shall", "should", "will", "would"}) {
        if (verb == CDynString(modal)) {
            return true;
        }
    }
    return false;
}

std::int32_t EntryNumber(const CEntryRef& entry, std::int32_t attribute) {
    return entry.GetAttrValueMap().Get(attribute).AsNumber();
}

// The written ordinal of a number: "st", "nd" and "rd" after a final 1, 2
// and 3, except in 11, 12 and 13 and every number ending in them, which
// take "th" as every other number does.
CDynString OrdinalText(const CDynString& number) {
    // "21" ends in 1 after a 2 and gives "21st"; "112" has a 1 before its 2 and gives "112th". An
    // empty number gives "th" alone.
    const std::uint32_t length = number.GetLength();
    const char last = length != 0 ? number.CharAt(length - 1) : '\0';
    const bool teen = length >= 2 && number.CharAt(length - 2) == '1';
    const char* suffix = "th";
    if (!teen && last == '1') {
        suffix = "st";
    } else if (!teen && last == '2') {
        suffix = "nd";
    } else if (!teen && last == '3') {
        suffix = "rd";
    }
    return number + suffix;
}

} // namespace

bool CEnglishGenerator::IsEnglishGenerator() const {
    return true;
}

bool CEnglishGenerator::StripReflexive(CDynString& text) {
    static const CDynString reflexive(" oneself");
    std::uint16_t position = 0;
    if (!text.Find(reflexive, position, CDynString::kExact, 0, -1, true)) {
        return false;
    }
    // The blank before "oneself" goes with it, so "wash oneself quickly" becomes "wash quickly"
    // with a single blank.
    text.Delete(position, reflexive.GetLength());
    return true;
}

CDynString CEnglishGenerator::InflectFinite(const CDynString& verb, const CEntryRef& entry,
                                            std::uint8_t tenseCode, std::uint8_t mood,
                                            std::uint8_t person) const {
    // Tested before the class, so an imperative comes back even from an entry without one.
    if (mood == kMoodImperative || mood == kMoodNegativeImperative) {
        return verb;
    }
    // Tag 0 means no class to inflect by. The empty text reaches the node as the verb if no
    // auxiliary has been put around it.
    if (entry.IsEmpty() || entry.GetTag() == 0) {
        return CDynString();
    }
    if (person == 0) {
        person = kThirdPersonSingular;
    }
    const CInflectorRef& inflector = GetInflectorRef();
    switch (tenseCode) {
    case kTensePresent:
        if (IsBe(verb)) {
            return PresentOfBe(person);
        }
        // The other persons use the infinitive: "want" gives "wants" for person 3 and stays "want"
        // for 1, 2 and 4 to 6.
        return person == kThirdPersonSingular ? Generate(inflector, verb, entry, kThirdPersonForm)
                                              : verb;
    // English has one simple past, so the three past tense codes meet in form 3.
    case kTensePast:
    case kTensePreterite:
    case kTenseImperfect:
        return IsBe(verb) ? PastOfBe(person) : Generate(inflector, verb, entry, kPastForm);
    case kTenseGerund:
        return Generate(inflector, verb, entry, kGerundForm);
    case kTensePastParticiple:
        return Generate(inflector, verb, entry, kParticipleForm);
    default:
        return verb;
    }
}

CDynString CEnglishGenerator::InflectNonFinite(const CDynString& verb, const CEntryRef& entry,
                                               std::uint8_t tenseCode) const {
    switch (tenseCode) {
    case kTensePastParticiple:
        return Generate(GetInflectorRef(), verb, entry, kParticipleForm);
    case kTenseGerund:
        return Generate(GetInflectorRef(), verb, entry, kGerundForm);
    default:
        return verb;
    }
}

void CEnglishGenerator::InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer*,
                                    const CWordAnalyzer*) {
    const CTransEntryRef entry = TargetEntry(node);
    if (entry.IsEmpty() || entry.GetPartOfSpeech() != kPosVerb) {
        return;
    }
    const CDynString preceding = PrecedingText(node);
    CNodeRef subject = ReferencedNode(node, base, kAttrVerbSubject);
    // Without a subject node the person and number are read from the verb's own node.
    if (subject.IsEmpty()) {
        subject = node;
    }

    // The chain grows from the main verb outwards; the copy's tag byte is
    // the class of the outermost word, which its finite form is made from.
    CVerbChain chain(entry.GetRoot(), kChainWords);
    // The steps below overwrite the tag, so they work on a copy; `entry` is still read for its
    // attributes.
    CLexEntryRef copy = CLexEntryRef::CopyOf(entry);
    // The word that was outermost takes its non-finite form by its own class, so the tag may
    // change only after that. For "see", passive and then perfect: "see" becomes "seen" inside
    // "be", then "be" becomes "been" inside "have", and the finite form later makes "has been
    // seen".
    const auto addAuxiliary = [&](const char* auxiliary, std::uint8_t auxiliaryClass,
                                  std::uint8_t innerTense) {
        chain.AddOuter(auxiliary, InflectNonFinite(chain.Outer(), copy, innerTense));
        copy.TagRef() = auxiliaryClass;
    };
    // Puts two words before the verb, which stays an infinitive. AddOuter rewrites the outermost
    // word and adds one outside it, so the verb is doubled first and its outer copy then turned
    // into "to": "come", "come come", "go to come".
    const auto addBefore = [&](const char* outer, const char* inner, std::uint8_t outerClass) {
        const CDynString verb = chain.Outer();
        chain.AddOuter(verb, verb);
        chain.AddOuter(outer, inner);
        copy.TagRef() = outerClass;
    };

    const std::int32_t voice = EntryNumber(entry, kAttrVoice);
    std::int32_t modal = EntryNumber(entry, kAttrModal);
    bool progressive = EntryNumber(entry, kAttrProgressive) == kValueTrue;
    // The order of the steps from here on is the word order read from the inside: passive, "going
    // to", progressive, "want to", perfect, modal, "not". Moving one changes the sentence.
    if (voice == kValuePassiveVoice || voice == kValueTruePassiveVoice) {
        addAuxiliary("be", kBeClass, kTensePastParticiple);
    }
    if (modal == kValueModalGoingTo) {
        // "go", "to" and the verb; the progressive makes it "be going to".
        addBefore("go", "to", kGoClass);
        // Cleared so that the modal step below does not add a second auxiliary for the same value.
        modal = 0;
        progressive = true;
    }
    if (progressive) {
        addAuxiliary("be", kBeClass, kTenseGerund);
    }
    const bool negative = EntryNumber(entry, kAttrNegative) == kValueTrue;
    const bool perfect = EntryNumber(entry, kAttrPerfect) == kValueTrue;
    if (modal == kValueModalWollen) {
        addBefore("want", "to", kWantClass);
        // Negated "want" needs "do", as in "does not want to come". In the perfect "have" takes
        // the "not" instead: "has not wanted to come".
        modal = negative && !perfect ? kValueModalDo : 0;
    }
    if (perfect) {
        addAuxiliary("have", kHaveClass, kTensePastParticiple);
    }

    const std::uint8_t tense = RomanceTenseCodeOf(EntryNumber(entry, kAttrTense), {});
    // True when the main verb is itself a modal and stands alone; class 255 then keeps it from
    // being inflected, and it gets no "do".
    const bool modalWord = modal == 0 && chain.GetCount() == 1 && IsModalWord(chain.Outer());
    if (modalWord) {
        copy.TagRef() = kUninflectedClass;
    }
    // Only a single finite verb other than "be" needs "do"; a longer chain already has an
    // auxiliary to carry the "not". "want" becomes "do want" here, then "do not want", and "does
    // not want" in the third person.
    if (negative && tense != kTenseGerund && tense != kTensePastParticiple &&
        tense != kTenseInfinitive && modal == 0 && chain.GetCount() == 1 && !IsBe(chain.Outer()) &&
        !modalWord) {
        modal = kValueModalDo;
    }
    // "must" has no past, so "had to" takes its place. It is past already and must not be
    // inflected again.
    if (modal == kValueModalMust && tense == kTenseImperfect) {
        chain.AddOuter("had to", chain.Outer());
        copy.TagRef() = kUninflectedClass;
    } else if (modal != 0) {
        chain.AddOuter(AuxiliaryVerbText(modal), chain.Outer());
        // The other auxiliaries get class 255 even where the table gives them one: "might" has 30
        // there but stays as it is.
        const bool inflected =
            modal == kValueModalBe || modal == kValueModalHave || modal == kValueModalDo;
        copy.TagRef() = inflected ? AuxiliaryInflectionClass(modal) : kUninflectedClass;
    }
    if (negative && tense != kTenseGerund) {
        // With the modal "to" the negative goes outside: "not to come". Otherwise it goes just
        // inside the outermost word, which stays outermost for the finite form: "has not seen".
        if (chain.Outer() == CDynString("to") && modal != 0) {
            chain.AddOuter("not", "to");
        } else {
            chain.AddOuter(chain.Outer(), "not");
        }
    }

    if (copy.GetTag() != kUninflectedClass) {
        chain.Outer() = InflectFinite(chain.Outer(), copy, tense,
                                      RomanceMoodOf(EntryNumber(entry, kAttrMood), negative),
                                      PersonNumberOf(subject));
    }
    // Added only now because the gerund had to be the outermost word while it was inflected:
    // "coming", then "not coming".
    if (negative && tense == kTenseGerund) {
        chain.AddOuter("not", chain.Outer());
    }
    // Follows the inflection because in a chain of one word the inner word is also the outer one,
    // and the text before it would be inflected with it.
    chain.Inner() = preceding + chain.Inner();

    CDynString aux;
    CDynString targetWord;
    // A single word is never negative here, since each negative path above has added "not". A lone
    // form of "be" or of a modal verb is written as the auxiliary, any other verb as the target
    // word.
    if (chain.GetCount() == 1) {
        const CAttrOperand rootBe(kAttrOperandRoot, kPosVerb, CAttrValue(CDynString("be")));
        (node.IsAttr(TargetPath(), rootBe) || modalWord ? aux : targetWord) = chain.Outer();
    } else if (chain.GetCount() == 2 && negative) {
        // The two words stay together as the target word, as in "is not" or "not coming", and the
        // auxiliary stays empty.
        targetWord = chain.JoinedWords(1);
    } else if (!negative) {
        // "has been seen" is split into "has" and "been seen".
        aux = chain.Outer();
        targetWord = chain.JoinedWords(2);
    } else {
        // The auxiliary takes "not" along: "does not want" is split into "does not" and "want".
        aux = chain.Outer() + " " + chain.At(2);
        targetWord = chain.JoinedWords(3);
    }
    // The blanks are trimmed first because the contraction matches only the exact whole text:
    // "does not" becomes "doesn't", while "has not" stays.
    WriteVerbResult(node, ContractNegative(TrimBlanks(aux)), TrimBlanks(targetWord));
}

CDynString CEnglishGenerator::InflectNominalWord(const CDynString& text, const CEntryRef& entry,
                                                 const CNodeRef& agreement) const {
    std::uint8_t form = 0;
    switch (entry.GetPartOfSpeech()) {
    case kPosNoun:
        form = TargetNumber(agreement, kAttrNumber) == kValueNumPlural ? 2 : 1;
        // The possessive forms follow the plain ones in the same order: 3 for the singular, 4 for
        // the plural.
        if (EntryNumber(entry, kAttrIsPossessive) == kValueTrue) {
            form += 2;
        }
        break;
    case kPosDemonstrative:
        // "this", "these": the number of the noun it goes with.
        form = TargetNumber(agreement, kAttrNumber) == kValueNumPlural ? 2 : 1;
        break;
    case kPosAdjective:
    case kPosAdverb:
        switch (EntryNumber(entry, kAttrComparison)) {
        case kValueComparative:
            form = 2;
            break;
        case kValueSuperlative:
            form = 3;
            break;
        default:
            form = 1;
            break;
        }
        break;
    case kPosPersonalPronoun:
        switch (EntryNumber(entry, kAttrCase)) {
        case kValueCaseNominative:
            form = 1;
            break;
        case kValueCaseReflexive:
            form = 4;
            break;
        // Any case other than nominative and reflexive, a missing one included, takes form 2.
        default:
            form = 2;
            break;
        }
        break;
    default:
        return text;
    }
    // The English inflector separates no particle from a form, so the
    // text it gives back is the whole word.
    return Generate(GetInflectorRef(), text, entry, form);
}

void CEnglishGenerator::InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                                    const CWordAnalyzer* context) {
    if (!IsWordNode(node)) {
        return;
    }
    // Numbers are dealt with before the entry is looked at, so an ordinal needs no target entry. A
    // number not marked as an ordinal is left as it stands.
    if (IsNumberNode(node)) {
        if (TargetNumber(node, kAttrSynthOrdinal) == 1) {
            WriteWordResult(node, OrdinalText(node.GetSynthAttr(TargetPath(), kAttrWord).ToText()));
        }
        return;
    }
    if (TargetEntry(node).IsEmpty()) {
        return;
    }
    // The shared step is given the node and its group; the function passed in supplies the English
    // form of a word.
    InflectNominalGroupWith(
        [this](const CDynString& text, const CEntryRef& entry, const CNodeRef& agreement) {
            return InflectNominalWord(text, entry, agreement);
        },
        node, base, analyzer, context);
}
