// The operations of a verb frame on the verb's particle and on the adverbs
// that follow the verb.

#include "model/access_path.h"
#include "model/attr_operand.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rules/verb_frame.h"
#include "rules/verb_frame_words.h"

namespace {

// The verb bar's target verb carries the attribute specification `name`.
bool VerbHasSpec(const CNodeRef& verbBar, const char* name) {
    return verbBar.HasAttr(CAccessPath::PrimaryOnSide(1),
                           CAttrOperand(kAttrOperandAttrSpec, kPosVerb, CAttrValue(name)));
}

// Personal pronouns and other pronouns are separate parts of speech, so both are asked for.
bool IsPronounObject(const CNodeRef& object) {
    return object.HasAttr(CAccessPath::PrimaryOnSide(1),
                          CAttrOperand::PartOfSpeech(kPosPersonalPronoun)) ||
           object.HasAttr(CAccessPath::PrimaryOnSide(1), CAttrOperand::PartOfSpeech(kPosPronoun));
}

} // namespace

void CVerbFrame::DeleteParticle() {
    CVerbFrameSlot* slot = has_particle_ ? slots_.SlotAt(particle_slot_) : nullptr;
    if (slot == nullptr) {
        return;
    }
    if (slot->kind == SLOT_PrepPhrase) {
        // Has to run while the slot still has its old kind, which tells Remake to lift the
        // NounPhrase out of the PrepositionPhrase: "look at the picture" becomes "look the
        // picture".
        slot->Remake(kValueSxDirect, SLOT_NounPhrase, CDynString(), *source_analyzer_,
                     *target_analyzer_);
        // Remake leaves these three fields as they were. Once they are set, FindSlot finds the
        // slot by the role SX_Direct, and a second DeleteParticle does nothing.
        slot->code = kValueSxDirect;
        slot->kind = SLOT_NounPhrase;
        slot->preposition.Empty();
    } else if (slot->kind == SLOT_Particle) {
        slot->node.Delete();
    }
}

void CVerbFrame::AddParticle(const CDynString& text) {
    if (verb_bar_.IsEmpty()) {
        return;
    }
    const CNodeRef particle = GroupOf(
        kNodeObject, GroupOf(kNodePrepositionBar,
                             MakePrepositionWord(text, *source_analyzer_, *target_analyzer_)));
    CNodeRef place = AfterVerb();
    const CNodeRef next = place.GetNextSibling();
    // For a "Separable" verb such as "pick up" the object "it" gives "pick it up", while "the
    // book" gives "pick up the book" unless the verb is also "AlwaysSeparated".
    if (next.GetNodeType() == kNodeObject &&
        next.GetSynthAttr(CAccessPath(), kAttrObjectType).AsNumber() == kValueSxDirect &&
        VerbHasSpec(verb_bar_, "Separable") &&
        (VerbHasSpec(verb_bar_, "AlwaysSeparated") || IsPronounObject(next))) {
        place = next;
    }
    place.InsertAfter(particle);
}

void CVerbFrame::MakeAdverb(const CDynString& text) {
    const CNodeRef word = PrimaryWordOf(selected_adverb_);
    // Testing the word covers both cases, no selected adverb and an adverb without a word below
    // it.
    if (!word.IsEmpty()) {
        SetTargetWord(word, kPosAdverb, text, *source_analyzer_, *target_analyzer_);
    }
}

void CVerbFrame::DeleteAdverb() {
    if (!selected_adverb_.IsEmpty()) {
        selected_adverb_.Delete();
    }
}
