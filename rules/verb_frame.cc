/*
 * Flattens one clause of the parse tree into a list of complement slots and answers lookups on it.
 * The constructor runs Build, which walks the Statement and its verb phrases in tree order and
 * hands complements to AddSlot, which also notes the verb's particle. FindSlot and FindAdverb then
 * set the current slot and the selected adverb, on which the editing operations of the class act,
 * so a lookup has to come before such an edit.
 */
#include "rules/verb_frame.h"

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/access_path.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

bool HasChildOfType(const CNodeRef& node, std::int32_t type) {
    for (CNodeRef child = node.GetFirstChild(); !child.IsEmpty(); child = child.GetNextSibling()) {
        if (child.GetNodeType() == type) {
            return true;
        }
    }
    return false;
}

bool IsPassiveVoice(const CNodeRef& verbBar) {
    const std::int32_t voice = verbBar.GetSynthAttr(CAccessPath(), kAttrVoice).AsNumber();
    return voice == kValuePassiveVoice || voice == kValueTruePassiveVoice;
}

} // namespace

void* CVerbFrame::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CVerbFrame::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

void CVerbFrame::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

CVerbFrame::CVerbFrame(const CNodeRef& verbNode, const CWordAnalyzer& sourceAnalyzer,
                       const CWordAnalyzer& targetAnalyzer)
    : verb_node_(verbNode), source_analyzer_(&sourceAnalyzer), target_analyzer_(&targetAnalyzer) {
    // A failed build is told only by the status; slots and nodes collected before the failure stay
    // in the frame.
    if (!Build()) {
        status_ = kStatusBuildFailed;
    }
}

bool CVerbFrame::Build() {
    if (verb_node_.GetNodeType() != kNodeStatement) {
        return false;
    }
    if (verb_node_.GetPrevSibling().GetNodeType() == kNodeRelativeBar) {
        const CNodeRef clause = verb_node_.GetParent();
        const CNodeRef antecedent = clause.GetParent();
        if (clause.GetNodeType() != kNodeRelativeClause ||
            antecedent.GetNodeType() != kNodeNounPhrase) {
            return false;
        }
        slots_.Append(CVerbFrameSlot(antecedent));
    }
    if (!HasChildOfType(verb_node_, kNodeVerbPhrase)) {
        return false;
    }

    // The Statement's children and, one level deeper, those of each of its
    // verb phrases, in the order of the tree.
    bool inside = false;
    // Set by a verb bar and cleared by the next Object or Particle; other nodes leave it alone. In
    // VerbBar, AdverbGroup, Object, Object the first Object gets true and the second false.
    bool afterVerb = false;
    CNodeRef node = verb_node_.GetFirstChild();
    for (;;) {
        if (node.IsEmpty()) {
            if (!inside) {
                return true;
            }
            // The children of the verb phrase are used up and the walk goes on beside
            // verb_phrase_, which is why that is stored before descending.
            inside = false;
            node = verb_phrase_.GetNextSibling();
            continue;
        }
        switch (node.GetNodeType()) {
        case kNodeVerbBar:
            verb_bar_ = node;
            afterVerb = true;
            // Never cleared again, so one passive bar makes the whole frame passive. AddSlot reads
            // the flag as it stands, so only bars met earlier count for a complement.
            if (IsPassiveVoice(node)) {
                passive_ = true;
            }
            break;
        case kNodeVerbPhrase:
            if (inside) {
                return false;
            }
            inside = true;
            verb_phrase_ = node;
            node = node.GetFirstChild();
            continue;
        case kNodeObject:
        case kNodeParticle:
            AddSlot(node, afterVerb);
            afterVerb = false;
            break;
        default:
            break;
        }
        node = node.GetNextSibling();
    }
}

void CVerbFrame::AddSlot(const CNodeRef& node, bool afterVerb) {
    if (!slots_.Append(CVerbFrameSlot(node))) {
        // The list let go of every slot, the particle's too.
        has_particle_ = false;
        return;
    }
    if (source_analyzer_->GetLanguage() != kLangEnglish) {
        return;
    }
    const std::uint32_t index = slots_.GetCount() - 1;
    const CVerbFrameSlot& slot = slots_.GetAt(index);
    // In "look at the picture" the "at" object comes first after an active verb and becomes the
    // particle slot; after a passive verb only a Particle node does. A later match overwrites an
    // earlier one, so the last qualifying slot wins.
    const bool phrasalObject = slot.kind == SLOT_PrepPhrase && afterVerb &&
                               (!passive_ || node.GetNodeType() == kNodeParticle);
    if (slot.kind == SLOT_Particle || phrasalObject) {
        has_particle_ = true;
        particle_slot_ = index;
    }
}

bool CVerbFrame::FindSlot(std::int32_t code, const CDynString& preposition, bool particle) {
    const bool noPreposition = preposition.GetLength() == 0;
    for (std::uint32_t i = 0; i < slots_.GetCount(); ++i) {
        const CVerbFrameSlot& slot = slots_.GetAt(i);
        const bool byRole = code != 0 && slot.code == code;
        const bool byPreposition = code == 0 && !noPreposition && slot.preposition == preposition &&
                                   slot.kind != SLOT_Particle;
        const bool phrasalObject = code == kValueSxDirect && noPreposition && particle &&
                                   has_particle_ && i == particle_slot_ &&
                                   slot.kind == SLOT_PrepPhrase;
        // The three tests are made slot by slot, so the order of the list decides between matches,
        // not the kind of match.
        if (byRole || byPreposition || phrasalObject) {
            current_slot_ = static_cast<std::int32_t>(i);
            return true;
        }
    }
    // The deep direct object of a passive verb is its subject.
    if (passive_ && code == kValueSxDirect) {
        // This goes one level deep at most, since the new code is no longer SX_Direct; a role
        // search ignores the preposition.
        return FindSlot(kValueSxSubject, preposition, false);
    }
    current_slot_ = kNoSlot;
    return false;
}

const CNodeRef& CVerbFrame::CurrentSlotNode() const {
    static const CNodeRef empty;
    if (current_slot_ < 0 || static_cast<std::uint32_t>(current_slot_) >= slots_.GetCount()) {
        return empty;
    }
    return slots_.GetAt(static_cast<std::uint32_t>(current_slot_)).node;
}

bool CVerbFrame::FindAdverb(const CDynString& text) {
    selected_adverb_.Release();
    const CNodeRef group = verb_bar_.GetNextSibling();
    if (group.GetNodeType() != kNodeAdverbGroup) {
        return false;
    }
    for (CNodeRef child = group.GetFirstChild(); !child.IsEmpty(); child = child.GetNextSibling()) {
        if (child.GetSynthAttr(CAccessPath(), kAttrWord).ToText() == text) {
            selected_adverb_ = child;
            return true;
        }
    }
    return false;
}

bool CVerbFrame::IsParticle(const CDynString& text) const {
    // The flag has to be tested first: particle_slot_ starts as 0, which without a particle would
    // name an ordinary slot or none.
    return has_particle_ && slots_.GetAt(particle_slot_).preposition == text;
}
