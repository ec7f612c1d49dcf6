#include "generation/french_generator.h"

#include <initializer_list>
#include <span>
#include <vector>

#include "core/char_tables.h"
#include "core/language_table.h"
#include "generation/attr_value_layout.h"
#include "generation/generation_steps.h"
#include "generation/romance_auxiliary.h"
#include "generation/romance_verb.h"
#include "model/attr_operand.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The auxiliaries of the perfect and of the passive, and their inflection
// classes.
constexpr std::uint8_t kEtreClass = 6;
constexpr std::uint8_t kAvoirClass = 5;

// Word features of verbs, and the aspirated h of verbs, nouns and
// adjectives.
constexpr std::uint32_t kReflexiveVerbMask = 0x80;
constexpr std::uint32_t kSecondAuxMask = 0x400;
constexpr std::uint32_t kVerbAspiratedHMask = 0x200;
constexpr std::uint32_t kNounAspiratedHMask = 0x4000000;
constexpr std::uint32_t kAdjectiveAspiratedHMask = 0x100;

// In front of a word that begins with a mute h, the output rules elide the
// word before it as before a vowel, then take the marker away.
constexpr char kMuteHMarker = '`';

bool IsAspirated(const CNodeRef& node) {
    return HasWordFeature(node, kPosVerb, kVerbAspiratedHMask) ||
           HasWordFeature(node, kPosNoun, kNounAspiratedHMask) ||
           HasWordFeature(node, kPosAdjective, kAdjectiveAspiratedHMask) ||
           node.IsAttr(TargetPath(), CAttrOperand(kAttrOperandAttrSpec, kPosQuantifier,
                                                  CAttrValue(CDynString("AspiratedH"))));
}

CDynString WithMuteHMarker(const CNodeRef& node, const CDynString& text) {
    if (text.GetLength() == 0 || text.CharAt(0) != 'h' || IsAspirated(node)) {
        return text;
    }
    return kMuteHMarker + text;
}

// The source side of a German-French direction marks reflexive verbs
// itself: there the word feature of the French entry does not decide.
bool IsGermanSource(const CWordAnalyzer* context) {
    return context != nullptr && context->GetLanguage() == kLangGerman;
}

// "être" makes the perfect of the verbs of movement and of the reflexive
// verbs; every other verb takes "avoir".
bool PerfectTakesEtre(const CNodeRef& node, bool germanSource) {
    return HasWordFeature(node, kPosVerb, kSecondAuxMask) ||
           HasWordFeature(node, kPosVerb, kReflexiveVerbMask) ||
           TargetNumber(node, kAttrVerbReflexive) == kValueTrue ||
           (germanSource && node.GetSynthAttr(CAccessPath(), kAttrVerbReflexive).AsNumber() == 1);
}

bool StartsWithL(const CDynString& text) {
    return text.GetLength() != 0 && text.CharAt(0) == 'l';
}

// The clitics in front of a verb, each followed by a blank: "le lui" when
// both objects begin with 'l', else "me le"; the special pronoun ("y",
// "en") last.
CDynString CliticsBefore(const CDynString& indirect, const CDynString& direct,
                         const CDynString& special) {
    const bool directFirst = StartsWithL(indirect) && StartsWithL(direct);
    CDynString clitics;
    for (const CDynString* pronoun :
         {directFirst ? &direct : &indirect, directFirst ? &indirect : &direct, &special}) {
        if (pronoun->GetLength() != 0) {
            clitics.Append(*pronoun);
            clitics.AppendChar(' ');
        }
    }
    return clitics;
}

// The value of "SpecialPronoun" when the rules set a text there.
CDynString SpecialPronoun(const CNodeRef& node) {
    const CAttrValue value = node.GetSynthAttr(TargetPath(), kAttrSpecialPronoun);
    return value.GetKind() == CAttrValue::kKindText ? value.ToText() : CDynString();
}

// A participle agrees with the direct object when there is one, unless the
// rules gave that object a text of alternatives.
void AgreeWithDirectObject(CRomanceVerb& verb) {
    const CNodeRef& directObject = verb.GetDirectObject();
    if (directObject.IsEmpty() ||
        TargetText(directObject, kAttrTargetWord).ContainsChar('/', CDynString::kExact, 0)) {
        return;
    }
    verb.AgreeWith(directObject);
}

bool SpeaksOrIsSpokenTo(const CNodeRef& pronoun) {
    const std::int32_t person = TargetNumber(pronoun, kAttrPerson);
    return person == kValueFirstPerson || person == kValueSecondPerson;
}

// The text of a pronoun of the first or second person in its stressed
// form ("moi", "toi").
CDynString StressedPronounText(const CNodeRef& pronoun) {
    pronoun.SetSynthAttr(TargetPath(), kAttrCase, CAttrValue(kValueCaseObjOfPrep));
    return CFrenchGenerator::PronounText(pronoun);
}

// Puts the clitic pronouns of the verb group in place: in front of the
// finite word, or of the infinitive under a modal verb (`modal`, as the
// perfect left it); after a positive imperative, hyphenated, the first and
// second person in their stressed form where they come last
// ("donne-le-moi", "attends-moi").
void PlaceClitics(const CNodeRef& node, CRomanceVerb& verb, std::uint8_t mood, std::int32_t modal) {
    CVerbChain& chain = verb.Chain();
    const CDynString special = SpecialPronoun(node);
    CDynString indirect = CFrenchGenerator::PronounText(verb.GetIndirectObject());
    CDynString direct = CFrenchGenerator::PronounText(verb.GetDirectObject());
    if (mood != kMoodImperative) {
        CDynString& placement = IsModalVerb(modal) ? chain.Inner() : chain.Outer();
        placement = CliticsBefore(indirect, direct, special) + placement;
        return;
    }
    if (SpeaksOrIsSpokenTo(verb.GetIndirectObject())) {
        indirect = StressedPronounText(verb.GetIndirectObject());
    } else if (indirect.GetLength() == 0 && SpeaksOrIsSpokenTo(verb.GetDirectObject())) {
        direct = StressedPronounText(verb.GetDirectObject());
    }
    for (const CDynString* pronoun :
         std::initializer_list<const CDynString*>{&special, &direct, &indirect}) {
        if (pronoun->GetLength() != 0) {
            chain.Inner() = chain.Inner() + "-" + *pronoun;
        }
    }
}

// The parts of speech that the source entry's "SelectPofs" gives the
// marked words of a multi-word translation.
std::vector<std::uint8_t> SelectedPartsOfSpeech(const CNodeRef& node) {
    const CAttrSpecList specs = node.GetEntry(CAccessPath()).GetAttrSpecs();
    const CAttrValueList& values = specs.FindValues(CDynString("SelectPofs"));
    std::vector<std::uint8_t> selected;
    for (std::uint32_t index = 0; index < values.GetCount(); ++index) {
        selected.push_back(static_cast<std::uint8_t>(values.GetAt(index).AsNumber()));
    }
    return selected;
}

// An ordinal number: "1er", "1ère" agreeing with a feminine word; every
// other number takes "e" ("2e", "21e", "101e").
CDynString OrdinalText(const CNodeRef& node, const CNodeRef& base) {
    CNodeRef agreement = ReferencedNode(node, base, kAttrAgreeWith);
    if (agreement.IsEmpty()) {
        agreement = node;
    }
    const CDynString number = TargetText(node, kAttrWord);
    if (number != CDynString("1")) {
        return number + "e";
    }
    return number + (TargetNumber(agreement, kAttrGender) == kValueGenFeminine ? "ère" : "er");
}

} // namespace

void CFrenchGenerator::InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer*,
                                   const CWordAnalyzer* context) {
    if (!IsWordNode(node) || TargetEntry(node).GetPartOfSpeech() != kPosVerb) {
        return;
    }
    const CInflectorRef& inflector = GetInflectorRef();
    const bool germanSource = IsGermanSource(context);
    RomanceVerbStyle style;
    style.going_to_is_future = true;
    style.reflexive_feature_counts = !germanSource;
    CRomanceVerb verb(node, base, Language(), style);
    AgreeWithDirectObject(verb);
    const bool perfect = verb.EntryIsTrue(kAttrPerfect);
    const bool negative = verb.EntryIsTrue(kAttrNegative);
    const std::uint8_t mood = verb.GetMood();
    std::int32_t modal = verb.EntryNumber(kAttrModal);

    // From the inside out: "avoir" over the participle of "pouvoir" over
    // "être" over the participle of the verb.
    if (verb.EntryNumber(kAttrVoice) == kValueTruePassiveVoice) {
        verb.AddAuxiliary(inflector, AuxiliaryVerbText(kValueModalBe), kEtreClass,
                          kTensePastParticiple, true);
    }
    // The future of a modal is the future of the verb itself.
    const bool underModalVerb = IsModalVerb(modal) && verb.GetTenseCode() != kTenseFuture;
    if (underModalVerb) {
        verb.AddOuterWord(AuxiliaryVerbText(modal), AuxiliaryInflectionClass(modal));
        if (perfect && modal == kValueModalShould) {
            verb.SetTenseCode(kTenseConditional);
        }
    }
    // The perfect of a modal verb takes "avoir" whatever the verb under it
    // takes ("aurait pu venir"), and its clitics stay with the infinitive
    // ("aurait dû m'appeler").
    const std::int32_t cliticModal = modal;
    const bool modalVerbWritten = underModalVerb && AuxiliaryVerbText(modal).GetLength() != 0;
    if (perfect && mood != kMoodImperative) {
        if (!modalVerbWritten && PerfectTakesEtre(node, germanSource)) {
            modal = kValueModalBe;
            verb.MakeParticipleAgree();
        } else {
            modal = kValueModalHave;
        }
        verb.AddAuxiliary(inflector, AuxiliaryVerbText(modal), AuxiliaryInflectionClass(modal),
                          kTensePastParticiple, verb.GetAgreement().participle_agrees);
    }
    verb.InflectOuter(inflector, Language(), mood);
    CVerbChain& chain = verb.Chain();
    chain.Outer() = WithMuteHMarker(node, chain.Outer());

    PlaceClitics(node, verb, mood, modalVerbWritten ? cliticModal : modal);
    if (negative) {
        chain.Outer() =
            TrimBlanks("ne " + chain.Outer() + " " + TargetText(node, kAttrNegationForm));
    }

    chain.Inner() = verb.GetPrecedingText() + chain.Inner();
    CDynString aux = chain.AuxText();
    CDynString target = chain.TargetText();
    ApplyElision(aux);
    ApplyElision(target);
    WriteVerbResult(node, aux, target);
}

void CFrenchGenerator::InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                                   const CWordAnalyzer* context) {
    if (!IsWordNode(node)) {
        return;
    }
    if (IsNumberNode(node)) {
        if (TargetNumber(node, kAttrSynthOrdinal) == 1) {
            WriteWordResult(node, OrdinalText(node, base));
        }
        return;
    }
    if (TargetEntry(node).IsEmpty()) {
        return;
    }
    NominalGroupStyle style;
    style.marked_parts_of_speech = SelectedPartsOfSpeech(node);
    style.surface_for_modal2 = true;
    style.hyphen_separates = true;
    InflectNominalGroup(GetInflectorRef(), Language(), node, base, analyzer, context, style);
    const CDynString written = node.GetSynthAttr(TargetPath(), kAttrTargetWord).ToText();
    const CDynString marked = WithMuteHMarker(node, written);
    if (marked.GetLength() != written.GetLength()) {
        WriteWordResult(node, marked);
    }
}

CDynString CFrenchGenerator::PronounText(const CNodeRef& node) {
    if (!node.IsEmpty()) {
        const CDynString written = TargetText(node, kAttrTargetWord);
        if (written.ContainsChar('/', CDynString::kExact, 0)) {
            return written;
        }
    }
    return ::PronounText(node, Language().pronouns);
}

void CFrenchGenerator::ApplyElision(CDynString& text) {
    // The copy that the patterns are looked for in: every character after a
    // blank as its lower-case base letter, so that "me Écoute" matches
    // "me e". The first character of the text stays as it is.
    CDynString search = text;
    if (search.GetLength() >= 3) {
        for (std::uint32_t index = 1; index < search.GetLength(); ++index) {
            if (search.CharAt(index - 1) == ' ') {
                const auto character = static_cast<unsigned char>(search.CharAt(index));
                search.SetAt(index, static_cast<char>(LowerCaseOf(BaseLetterOf(character))));
            }
        }
    }
    const std::span<const CDynString> patterns = ElisionPatterns();
    for (std::size_t entry = 1; entry < patterns.size(); ++entry) {
        const CDynString& pattern = patterns[entry];
        std::uint16_t blank = 0;
        pattern.FindChar(' ', blank, CDynString::kExact, 0);
        std::uint32_t start = 0;
        std::uint16_t offset = 0;
        while (search.Find(pattern, offset, CDynString::kExact, start, -1, true)) {
            const std::uint32_t found = start + offset;
            if (found != 0 && search.CharAt(found - 1) != ' ') {
                start = found + 1;
                continue;
            }
            // "le aime": the blank becomes the apostrophe, the letter before
            // it goes.
            for (CDynString* changed : {&text, &search}) {
                changed->SetAt(found + blank, '\'');
                changed->Delete(found + blank - 1, 1);
            }
            start = found + blank;
        }
    }
}

bool CFrenchGenerator::StripReflexive(CDynString& text) {
    if (!text.StartsWith("se ", CDynString::kExact)) {
        return false;
    }
    text.Delete(0, 3);
    return true;
}

bool CFrenchGenerator::TestFeatureGroup(const CWordRef& word) {
    return TestLayoutFeatureGroup(FrenchAttrValueLayout(), word);
}

bool CFrenchGenerator::CheckAttribute(CWordRef&, std::uint8_t, std::uint8_t) {
    return true;
}

CDynString CFrenchGenerator::AttributeLabel(std::uint8_t partOfSpeech, std::uint8_t valueIndex) {
    return RomanceAttributeLabel(GetInflectorRef(), partOfSpeech, valueIndex);
}

bool CFrenchGenerator::HasFeaturePair(const CWordRef& word, std::uint8_t partOfSpeech,
                                      std::uint8_t valueIndex) {
    return HasLayoutFeaturePair(FrenchAttrValueLayout(), word, partOfSpeech, valueIndex);
}
