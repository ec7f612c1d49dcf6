// The operations of a verb frame that remake, add and delete complements.

#include "core/language_table.h"
#include "model/access_path.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rules/verb_frame.h"

namespace {

// The kind of complement that a role with (or without) a preposition asks
// for.
std::int32_t ComplementKind(std::int32_t code, const CDynString& preposition) {
    // For code 0, SX_Indirect and SX_Time the preposition decides: SX_Indirect with "to" gives
    // SLOT_PrepPhrase, without a preposition SLOT_NounPhrase. The other roles fix the kind and
    // ignore the preposition.
    switch (code) {
    case 0:
    case kValueSxIndirect:
    case kValueSxTime:
        return preposition.GetLength() != 0 ? SLOT_PrepPhrase : SLOT_NounPhrase;
    case kValueSxDirect:
    case kValueSxSubject:
    case kValueSxPredicateNominative:
        return SLOT_NounPhrase;
    case kValueSxPredicateAdjective:
        return SLOT_AdjPhrase;
    case kValueSxParticle:
        return SLOT_Particle;
    default:
        return SLOT_Other;
    }
}

// The English reflexive pronoun that agrees with the subject, read on the
// target side; "oneself" for a person it does not know.
const char* ReflexivePronoun(const CNodeRef& subject) {
    const CAccessPath target = CAccessPath::OnSide(1);
    const std::int32_t person = subject.GetSynthAttr(target, kAttrPerson).AsNumber();
    // Every number other than plural counts as singular. Gender is read only for the third person
    // singular, where anything but masculine and feminine gives "itself".
    const bool plural = subject.GetSynthAttr(target, kAttrNumber).AsNumber() == kValueNumPlural;
    switch (person) {
    case kValueFirstPerson:
        return plural ? "ourselves" : "myself";
    case kValueSecondPerson:
        return plural ? "yourselves" : "yourself";
    case kValueThirdPerson: {
        if (plural) {
            return "themselves";
        }
        const std::int32_t gender = subject.GetSynthAttr(target, kAttrGender).AsNumber();
        return gender == kValueGenMasculine  ? "himself"
               : gender == kValueGenFeminine ? "herself"
                                             : "itself";
    }
    default:
        return "oneself";
    }
}

} // namespace

CVerbFrameSlot* CVerbFrame::CurrentSlot() {
    // Tested before the cast, since -1 as an unsigned index would be 4294967295.
    return current_slot_ == kNoSlot ? nullptr
                                    : slots_.SlotAt(static_cast<std::uint32_t>(current_slot_));
}

CNodeRef CVerbFrame::AfterVerb() const {
    const CNodeRef next = verb_bar_.GetNextSibling();
    return next.GetNodeType() == kNodeAdverbGroup ? next : verb_bar_;
}

void CVerbFrame::Make(std::int32_t code, const CDynString& preposition) {
    CVerbFrameSlot* slot = CurrentSlot();
    if (slot != nullptr) {
        slot->Remake(code, ComplementKind(code, preposition), preposition, *source_analyzer_,
                     *target_analyzer_);
    }
}

void CVerbFrame::AddObj(std::int32_t code, const CDynString& preposition,
                        const CDynString& determiner, const CDynString& headWord) {
    const std::int32_t kind = ComplementKind(code, preposition);
    CDynString head = headWord;
    // The order of the tests matters: FindSlot moves the current slot, so it runs only for
    // "oneself" with an English target. A subject in the first person singular turns the head into
    // "myself"; without a subject slot it stays "oneself".
    if (head == CDynString("oneself") && target_analyzer_->GetLanguage() == kLangEnglish &&
        FindSlot(kValueSxSubject, CDynString(), false)) {
        head = ReflexivePronoun(CurrentSlotNode());
    }
    const CVerbFrameSlot object = CVerbFrameSlot::BuildObject(
        code, kind, preposition, determiner, head, *source_analyzer_, *target_analyzer_);
    if (object.node.IsEmpty()) {
        return;
    }
    switch (code) {
    case kValueSxDirect:
    case kValueSxPredicateNominative:
    case kValueSxPredicateAdjective:
    case kValueSxParticle:
        // The new node goes ahead of complements already there, so of two direct objects added in
        // turn the second stands nearer the verb.
        AfterVerb().InsertAfter(object.node);
        break;
    case kValueSxIndirect: {
        // A prepositional indirect object follows a direct object.
        CNodeRef place = AfterVerb();
        // Only the node right behind the verb or its adverbs is looked at. With a direct object
        // there, "to her" follows it, as in "give the book to her"; a bare "her" goes before it,
        // as in "give her the book".
        const CNodeRef next = place.GetNextSibling();
        if (preposition.GetLength() != 0 && next.GetNodeType() == kNodeObject &&
            next.GetSynthAttr(CAccessPath(), kAttrObjectType).AsNumber() == kValueSxDirect) {
            place = next;
        }
        place.InsertAfter(object.node);
        break;
    }
    case kValueSxSubject:
        verb_phrase_.InsertBefore(object.node);
        break;
    default:
        // Only code 0 and SX_Time get here, since the remaining roles have kind SLOT_Other and so
        // no node.
        verb_phrase_.AppendChild(object.node);
        break;
    }
}

void CVerbFrame::DeleteCurrentObject() {
    const CVerbFrameSlot* slot = CurrentSlot();
    // The node of a relativized slot is the noun phrase around the whole relative clause, so
    // deleting it would take the verb's own clause along.
    if (slot != nullptr && !slot->relativized) {
        slot->node.Delete();
    }
}
