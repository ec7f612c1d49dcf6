/*
 * Builds a Romance verb group from the inside out and writes it to its node. The constructor
 * applies the modal rewrite and settles subject, objects, agreement and tense code. Each added
 * auxiliary then puts the previous outermost word into a non-finite form and takes its place, with
 * class_ following the outermost word. InflectOuter conjugates that word once the chain is
 * complete, and Finish adds the preceding text and stores the result.
 */
#include "generation/romance_verb.h"

#include "generation/generation_steps.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The word feature "ReflexiveVerb" of verbs.
constexpr std::uint32_t kReflexiveVerbMask = 0x80;

// 2 for a feminine node, 3 for a neuter one, else 1.
std::uint8_t GenderOf(const CNodeRef& node) {
    switch (TargetNumber(node, kAttrGender)) {
    case kValueGenFeminine:
        return 2;
    case kValueGenNeuter:
        return 3;
    default:
        return 1;
    }
}

// What the "Modal" value of a verb does to its "Tense": the tense it sets
// (0 for none), and whether "Modal" becomes 0.
struct ModalRewrite {
    std::int32_t tense = 0;
    bool clears_modal = false;
};

// A modal that only expresses a tense is turned into that tense and cleared, so that no auxiliary
// is added for it: "would" becomes the conditional. "Do" is cleared but leaves the tense alone,
// and other modals pass through unchanged.
ModalRewrite RewriteModal(std::int32_t modal, bool goingToIsFuture) {
    switch (modal) {
    case kValueModalWill:
        return {kValueTnsFuture, true};
    case kValueModalGoingTo:
        return goingToIsFuture ? ModalRewrite{kValueTnsFuture, true} : ModalRewrite{};
    case kValueModalWould:
        return {kValueTnsConditional, true};
    case kValueModalUsedTo:
        return {kValueTnsImperfect, true};
    case kValueModalDo:
        return {0, true};
    default:
        return {};
    }
}

// The target entry of the verb's node after the "Modal" rewrite: written
// into the candidate, or into an entry of its own.
CTransEntryRef RewrittenEntry(const CNodeRef& node, const RomanceVerbStyle& style) {
    const ModalRewrite rewrite =
        RewriteModal(TargetNumber(node, kAttrModal), style.going_to_is_future);
    // Here the rewrite goes into the node itself, so later readers of the node see the new tense
    // and modal. The other branch changes only the returned entry.
    if (style.rewrite_in_candidate) {
        if (rewrite.tense != 0) {
            node.SetSynthAttr(TargetPath(), kAttrTense, CAttrValue(rewrite.tense));
        }
        if (rewrite.clears_modal) {
            node.SetSynthAttr(TargetPath(), kAttrModal, CAttrValue(0));
        }
        return TargetEntry(node);
    }
    CTransEntryRef entry = TargetEntry(node);
    if (rewrite.tense != 0 || rewrite.clears_modal) {
        // The reference gives the entry a body of its own; without one (the
        // heap refused) the entry is read as the candidate has it.
        CAttrValueMap& values = entry.AttrValueMapRef();
        if (!entry.IsEmpty()) {
            if (rewrite.tense != 0) {
                values.Set(kAttrTense, CAttrValue(rewrite.tense));
            }
            if (rewrite.clears_modal) {
                values.Set(kAttrModal, CAttrValue(0));
            }
        }
    }
    return entry;
}

} // namespace

// Preceding words are set off by a blank, but the compound lead follows without one, since it
// joins directly onto the verb.
CDynString PrecedingText(const CNodeRef& node) {
    CDynString text = TargetText(node, kAttrPrecedingWords);
    if (text.GetLength() != 0) {
        text.AppendChar(' ');
    }
    text.Append(CompoundLead(node));
    return text;
}

// copy_, chain_ and class_ are initialized from entry_, so entry_ must be declared before them:
// members are initialized in declaration order, not in the order of this list.
CRomanceVerb::CRomanceVerb(const CNodeRef& node, const CNodeRef& base,
                           const RomanceLanguage& language, const RomanceVerbStyle& style)
    : node_(node), entry_(RewrittenEntry(node, style)), copy_(CLexEntryRef::CopyOf(entry_)),
      chain_(entry_.GetRoot()), class_(entry_.GetTag()), preceding_(PrecedingText(node)) {
    subject_ = ReferencedNode(node, base, kAttrVerbSubject);
    // Without a subject reference the verb's own node supplies person, number and gender.
    if (subject_.IsEmpty()) {
        subject_ = node;
    }
    direct_object_ = ReferencedNode(node, base, kAttrDOPron);
    indirect_object_ = ReferencedNode(node, base, kAttrIDOPron);

    const std::int32_t person = TargetNumber(subject_, kAttrPerson);
    agreement_.person = person == kValueFirstPerson ? 1 : person == kValueSecondPerson ? 2 : 3;
    tense_code_ = RomanceTenseCodeOf(EntryNumber(kAttrTense), language);
    if (tense_code_ == kTensePastParticiple) {
        const CNodeRef agreeing = ReferencedNode(node, base, kAttrAgreeWith);
        // The agreement reference replaces the subject only when no separate one was found. The
        // person has already been read, but number and gender below come from the replacement.
        if (subject_.IsSame(node) && !agreeing.IsEmpty()) {
            subject_ = agreeing;
        }
        agreement_.participle_agrees = true;
    }
    // Plural persons follow the singular ones, so the second person becomes 2 + 3 = 5.
    if (TargetNumber(subject_, kAttrNumber) == kValueNumPlural) {
        agreement_.person += 3;
        agreement_.number = 2;
    }
    // A passive verb is put in the third person and keeps its number: 2 becomes 3, and 5 becomes
    // 6.
    if (EntryNumber(kAttrVoice) == kValuePassiveVoice) {
        agreement_.person = agreement_.person <= 3 ? 3 : 6;
    }
    reflexive_ =
        (style.reflexive_feature_counts && HasWordFeature(node, kPosVerb, kReflexiveVerbMask)) ||
        TargetNumber(node, kAttrVerbReflexive) == kValueTrue;
    // The subject doubles as the indirect object. Its case is written into the node, so
    // PronounText picks the reflexive text for it. If the verb had no other subject, this changes
    // the verb's own node.
    if (reflexive_) {
        indirect_object_ = subject_;
        subject_.SetSynthAttr(TargetPath(), kAttrCase, CAttrValue(kValueCaseReflexive));
    }
    // Read last, because subject_ may have been replaced above.
    agreement_.gender = GenderOf(subject_);
}

// Reads entry_ rather than the node, because a modal rewrite may exist only in the entry.
std::int32_t CRomanceVerb::EntryNumber(std::int32_t attribute) const {
    return entry_.GetAttrValueMap().Get(attribute).AsNumber();
}

bool CRomanceVerb::EntryIsTrue(std::int32_t attribute) const {
    return EntryNumber(attribute) == kValueTrue;
}

// Overrides the participle's gender and number but leaves the person, so the finite verb still
// agrees with the subject.
void CRomanceVerb::AgreeWith(const CNodeRef& node) {
    agreement_.participle_agrees = true;
    agreement_.gender = GenderOf(node);
    agreement_.number = TargetNumber(node, kAttrNumber) == kValueNumPlural ? 2 : 1;
}

std::uint8_t CRomanceVerb::GetMood() const {
    return RomanceMoodOf(EntryNumber(kAttrMood), EntryIsTrue(kAttrNegative));
}

// copy_ is reused by each call: the reference returned shows the class set last. entry_ keeps its
// own tag.
const CEntryRef& CRomanceVerb::CopyWithClass() {
    copy_.TagRef() = class_;
    return copy_;
}

// `agrees` applies to this one participle only, through a local copy of the agreement. The old
// outermost word must be inflected before class_ changes, or it would be conjugated by the
// auxiliary's class. With "haver" and 53, the main verb becomes a participle by its own class,
// then 53 is kept for "haver".
void CRomanceVerb::AddAuxiliary(const CInflectorRef& inflector, const CDynString& auxiliary,
                                std::uint8_t auxiliaryClass, std::uint8_t tenseCode, bool agrees) {
    VerbAgreement agreement = agreement_;
    agreement.participle_agrees = agrees;
    const CDynString inner =
        InflectNonFinite(inflector, chain_.Outer(), CopyWithClass(), tenseCode, agreement);
    chain_.AddOuter(auxiliary, inner);
    class_ = auxiliaryClass;
}

void CRomanceVerb::AddAuxiliaryOverShortParticiple(const CInflectorRef& inflector,
                                                   const CDynString& auxiliary,
                                                   std::uint8_t auxiliaryClass,
                                                   std::uint8_t shortGroup) {
    VerbAgreement agreement = agreement_;
    agreement.participle_agrees = true;
    CDynString inner =
        InflectShortParticiple(inflector, chain_.Outer(), CopyWithClass(), shortGroup, agreement);
    // A verb without a short participle gets its ordinary one, with the same agreement.
    if (inner.GetLength() == 0) {
        inner = InflectNonFinite(inflector, chain_.Outer(), CopyWithClass(), kTensePastParticiple,
                                 agreement);
    }
    chain_.AddOuter(auxiliary, inner);
    class_ = auxiliaryClass;
}

// Unlike AddAuxiliary, this leaves the previous outermost word as it stands, as an infinitive
// after a modal verb requires.
void CRomanceVerb::AddOuterWord(const CDynString& word, std::uint8_t wordClass) {
    chain_.AddOuter(word, chain_.Outer());
    class_ = wordClass;
}

// The outermost word stays outermost, so class_ must not change; `word` takes the place just
// inside it.
void CRomanceVerb::InsertAfterOuter(const CDynString& word) {
    chain_.AddOuter(chain_.Outer(), word);
}

// Call this after the last auxiliary is added. The outermost word carries the tense of the whole
// group, and adding another auxiliary afterwards would inflect an already conjugated form.
void CRomanceVerb::InflectOuter(const CInflectorRef& inflector, const RomanceLanguage& language,
                                std::uint8_t mood) {
    chain_.Outer() = InflectFinite(inflector, language, chain_.Outer(), CopyWithClass(),
                                   tense_code_, mood, agreement_);
}

// The preceding text goes before the innermost word, not before the auxiliaries. Call this once
// and last, since a second call would add that text again.
void CRomanceVerb::Finish() {
    chain_.Inner() = preceding_ + chain_.Inner();
    WriteVerbResult(node_, chain_.AuxText(), chain_.TargetText());
}
