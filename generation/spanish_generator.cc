#include "generation/spanish_generator.h"

#include "generation/attr_value_layout.h"
#include "generation/generation_steps.h"
#include "generation/nominal_group.h"
#include "generation/romance_auxiliary.h"
#include "generation/romance_compound.h"
#include "generation/romance_verb.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The fixed auxiliaries of the verb group and their inflection classes.
constexpr std::uint8_t kEstarClass = 49;
constexpr std::uint8_t kSerClass = 62;
constexpr std::uint8_t kHaberClass = 53;
constexpr std::uint8_t kIrClass = 64;

// The written accent that a word needs when pronouns are attached to it,
// each pronoun a syllable: the word whose stressed vowel comes to stand
// three syllables or more from the end takes it there ("compra":
// "cómpralo", "da": "dalo", "dámelo", "dad": "dádmelo", "den": "dénmelo").
// The stress is on the second vowel from the end of a word ending in a
// vowel, "n" or "s", else on its last vowel ("dad", "haz": "hazlo"). A
// word of several (a blank met on the way back) takes none, nor does one
// that has its accent already ("envía": "envíaselo").
void AccentForClitics(CDynString& word, bool twoPronouns) {
    static const CDynString vowels("aeiou");
    static const CDynString accented("áéíóú");
    std::uint16_t found = 0;
    for (std::uint32_t index = 0; index < word.GetLength(); ++index) {
        if (accented.FindChar(word.CharAt(index), found, CDynString::kExact, 0)) {
            return;
        }
    }
    const std::uint32_t length = word.GetLength();
    if (length == 0) {
        return;
    }
    const char last = word.CharAt(length - 1);
    std::uint16_t vowel = 0;
    const bool stressBeforeLast =
        vowels.FindChar(last, vowel, CDynString::kExact, 0) || last == 'n' || last == 's';
    const std::uint32_t pronouns = twoPronouns ? 2 : 1;
    std::uint32_t seen = 0;
    std::uint32_t stressed = length;
    for (std::uint32_t index = length; index > 0; --index) {
        const char character = word.CharAt(index - 1);
        if (character == ' ') {
            return;
        }
        if (vowels.FindChar(character, vowel, CDynString::kExact, 0)) {
            stressed = index - 1;
            if (++seen == (stressBeforeLast ? 2u : 1u)) {
                break;
            }
        }
    }
    if (stressed == length || (seen - 1) + pronouns < 2) {
        return;
    }
    vowels.FindChar(word.CharAt(stressed), vowel, CDynString::kExact, 0);
    word.SetAt(stressed, accented.CharAt(vowel));
}

// The accent of an infinitive that takes two pronouns: "comprármelo",
// "vendérselo", "escribírtela". An infinitive already accented ("reír",
// "oír") keeps its accent; one pronoun needs none ("comprarlo").
void AccentInfinitive(CDynString& word) {
    static const CDynString vowels("aei");
    static const CDynString accented("áéí");
    const std::uint32_t length = word.GetLength();
    std::uint16_t vowel = 0;
    if (length >= 2 && word.CharAt(length - 1) == 'r' &&
        vowels.FindChar(word.CharAt(length - 2), vowel, CDynString::kExact, 0)) {
        word.SetAt(length - 2, accented.CharAt(vowel));
    }
}

// The accent of a gerund that takes pronouns: "-ándo", "-éndo". The
// accented letters are written as their Windows-1252 codes, which every
// compiler of the project keeps as they stand in a character literal.
void AccentGerund(CDynString& word) {
    const std::uint32_t length = word.GetLength();
    if (word.EndsWith("ando", CDynString::kExact)) {
        word.SetAt(length - 4, '\xE1');
    } else if (word.EndsWith("endo", CDynString::kExact)) {
        word.SetAt(length - 4, '\xE9');
    }
}

} // namespace

void CSpanishGenerator::InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer*,
                                    const CWordAnalyzer*) {
    if (!IsWordNode(node) || TargetEntry(node).GetPartOfSpeech() != kPosVerb) {
        return;
    }
    const CInflectorRef& inflector = GetInflectorRef();
    CRomanceVerb verb(node, base, Language());
    const bool progressive = verb.EntryIsTrue(kAttrProgressive);
    const bool perfect = verb.EntryIsTrue(kAttrPerfect);
    const bool negative = verb.EntryIsTrue(kAttrNegative);
    const std::int32_t voice = verb.EntryNumber(kAttrVoice);
    std::int32_t modal = verb.EntryNumber(kAttrModal);

    // From the inside out: a progressive passive is "estar" over the gerund
    // of "ser" over the participle.
    if (voice == kValueTruePassiveVoice) {
        verb.AddAuxiliary(inflector, "ser", kSerClass, kTensePastParticiple, true);
    }
    if (progressive) {
        verb.AddAuxiliary(inflector, "estar", kEstarClass, kTenseGerund, false);
    }
    if (perfect) {
        verb.AddAuxiliary(inflector, "haber", kHaberClass, kTensePastParticiple,
                          verb.GetAgreement().participle_agrees);
    }
    if (modal == kValueModalGoingTo) {
        verb.AddOuterWord("ir", kIrClass);
        verb.InsertAfterOuter("a");
        modal = 0;
    }
    if (IsModalVerb(modal)) {
        verb.AddOuterWord(AuxiliaryVerbText(modal), AuxiliaryInflectionClass(modal));
        if (perfect && modal == kValueModalShould) {
            verb.SetTenseCode(kTenseConditional);
        }
        if (perfect && modal == kValueModalMust) {
            verb.InsertAfterOuter("de");
        }
    }

    const std::uint8_t mood = verb.GetMood();
    verb.InflectOuter(inflector, Language(), mood);

    CDynString indirect = PronounText(verb.GetIndirectObject(), Language().pronouns);
    const CDynString direct = PronounText(verb.GetDirectObject(), Language().pronouns);
    if (IsOneOf(direct, {"lo", "la", "los", "las"}) && IsOneOf(indirect, {"le", "les"})) {
        indirect = "se";
    }
    if (indirect.GetLength() != 0 || direct.GetLength() != 0) {
        CVerbChain& chain = verb.Chain();
        const std::uint8_t tense = verb.GetTenseCode();
        if (mood == kMoodImperative) {
            AccentForClitics(chain.Inner(), indirect.GetLength() != 0 && direct.GetLength() != 0);
            // The first person plural drops its "s" before "se" and "nos"
            // ("démoselo").
            const CDynString clitics = indirect + direct;
            if (chain.Inner().EndsWith("mos", CDynString::kExact) &&
                (clitics.StartsWith("se", CDynString::kExact) ||
                 clitics.StartsWith("nos", CDynString::kExact))) {
                chain.Inner().CutEnd(1);
            }
            chain.Inner() = chain.Inner() + clitics;
        } else if ((modal != 0 || tense == kTenseInfinitive) && !perfect) {
            if (indirect.GetLength() != 0 && direct.GetLength() != 0) {
                AccentInfinitive(chain.Inner());
            }
            chain.Inner() = chain.Inner() + indirect + direct;
        } else if ((tense == kTenseGerund && !perfect) || progressive) {
            AccentGerund(chain.Inner());
            chain.Inner() = chain.Inner() + indirect + direct;
        } else {
            chain.AddOuter(TrimBlanks(indirect + " " + direct), chain.Outer());
        }
    }
    if (voice == kValuePassiveVoice) {
        verb.Chain().AddOuter("se", verb.Chain().Outer());
    }
    if (negative) {
        verb.Chain().AddOuter("no", verb.Chain().Outer());
    }
    verb.Finish();
}

void CSpanishGenerator::InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                                    const CWordAnalyzer* context) {
    if (!IsWordNode(node) || TargetEntry(node).IsEmpty() || IsNumberNode(node)) {
        return;
    }
    NominalGroupStyle style;
    style.compound_text = [](const CNodeRef& compound, const CDynString& head) {
        return head + RomanceCompoundTail(CompoundLead(compound), CDynString("de"));
    };
    InflectNominalGroup(GetInflectorRef(), Language(), node, base, analyzer, context, style);
}

bool CSpanishGenerator::StripReflexive(CDynString& text) {
    const std::uint32_t length = text.GetLength();
    if (length < 4 || !text.EndsWith("rse", CDynString::kExact)) {
        return false;
    }
    const char vowel = text.CharAt(length - 4);
    if (vowel != 'a' && vowel != 'e' && vowel != 'i') {
        return false;
    }
    text.CutEnd(2);
    return true;
}

bool CSpanishGenerator::TestFeatureGroup(const CWordRef& word) {
    return TestLayoutFeatureGroup(SpanishAttrValueLayout(), word);
}

bool CSpanishGenerator::CheckAttribute(CWordRef&, std::uint8_t, std::uint8_t) {
    return true;
}

CDynString CSpanishGenerator::AttributeLabel(std::uint8_t partOfSpeech, std::uint8_t valueIndex) {
    return RomanceAttributeLabel(GetInflectorRef(), partOfSpeech, valueIndex);
}

bool CSpanishGenerator::HasFeaturePair(const CWordRef& word, std::uint8_t partOfSpeech,
                                       std::uint8_t valueIndex) {
    return HasLayoutFeaturePair(SpanishAttrValueLayout(), word, partOfSpeech, valueIndex);
}
