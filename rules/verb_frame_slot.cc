/*
 * Reads the shape of a complement off its subtree and stores it as role, kind, preposition and
 * node links. The constructor stores the node and calls Analyze, which chooses by node type
 * between a complement of the verb and the antecedent of a relative clause. Fields are filled on
 * the way down, so an analysis that breaks off leaves what it had found. PhraseText turns a
 * preposition bar into the text that lookups compare.
 */
#include "rules/verb_frame_slot.h"

#include "model/access_path.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

std::int32_t ObjectTypeOf(const CNodeRef& node) {
    return node.GetSynthAttr(CAccessPath(), kAttrObjectType).AsNumber();
}

} // namespace

CVerbFrameSlot::CVerbFrameSlot(const CNodeRef& slotNode) : node(slotNode) {
    Analyze();
}

bool CVerbFrameSlot::Analyze() {
    if (node.IsEmpty()) {
        return false;
    }
    switch (node.GetNodeType()) {
    case kNodeObject:
    case kNodeParticle:
        return AnalyzeComplement();
    case kNodeNounPhrase:
        return AnalyzeAntecedent();
    default:
        kind = SLOT_Other;
        code = 0;
        return true;
    }
}

bool CVerbFrameSlot::AnalyzeComplement() {
    code = ObjectTypeOf(node);
    const CNodeRef first = node.GetFirstChild();
    switch (first.GetNodeType()) {
    case kNodeNounPhrase:
        kind = SLOT_NounPhrase;
        phrase = first;
        return true;
    case kNodeAdjectivePhrase:
        kind = SLOT_AdjPhrase;
        phrase = first;
        preposition = CDynString();
        return true;
    case kNodePrepositionPhrase: {
        // Kind and PrepositionPhrase are set before the checks, so a slot without a NounPhrase
        // still counts as SLOT_PrepPhrase; its preposition stays empty, and no lookup by
        // preposition finds it.
        kind = SLOT_PrepPhrase;
        preposition_phrase = first;
        const CNodeRef bar = first.GetFirstChild();
        if (bar.GetNodeType() != kNodePrepositionBar) {
            return false;
        }
        preposition_bar = bar;
        const CNodeRef object = bar.GetNextSibling();
        if (object.GetNodeType() != kNodeNounPhrase) {
            return false;
        }
        phrase = object;
        preposition = PhraseText(bar);
        return true;
    }
    case kNodePrepositionBar:
        kind = SLOT_Particle;
        preposition_bar = first;
        preposition = PhraseText(first);
        return true;
    default:
        kind = SLOT_Other;
        return true;
    }
}

bool CVerbFrameSlot::AnalyzeAntecedent() {
    const CNodeRef antecedent = node.GetFirstChild();
    if (antecedent.GetNodeType() != kNodeNounPhrase) {
        return false;
    }
    phrase = antecedent;
    const CNodeRef clause = antecedent.GetNextSibling();
    if (clause.GetNodeType() != kNodeRelativeClause) {
        return false;
    }
    kind = SLOT_Relativized;
    code = ObjectTypeOf(clause);
    CNodeRef bar = clause.GetFirstChild();
    // At most one punctuation node is passed over.
    if (bar.GetNodeType() == kNodePunct) {
        bar = bar.GetNextSibling();
    }
    if (bar.GetNodeType() != kNodeRelativeBar) {
        return false;
    }
    // The clause's own ObjectType wins; the bar's is asked only when the clause gives 0.
    if (code == 0) {
        code = ObjectTypeOf(bar);
    }
    relative_bar = bar;
    const CNodeRef first = bar.GetFirstChild();
    if (first.GetNodeType() == kNodePrepositionBar) {
        preposition_bar = first;
        preposition = PhraseText(first);
    } else {
        preposition = CDynString();
    }
    // Reached only when the antecedent, the clause and its bar were all found; DeleteCurrentObject
    // spares the slot by this flag.
    relativized = true;
    return true;
}

CDynString CVerbFrameSlot::PhraseText(const CNodeRef& node) {
    CDynString text;
    for (CNodeRef child = node.GetFirstChild(); !child.IsEmpty(); child = child.GetNextSibling()) {
        text.AppendChar(' ');
        text.Append(child.GetNodeType() == kNodeWord
                        ? child.GetSynthAttr(CAccessPath(), kAttrWord).ToText()
                        : child.GetText());
        // Trimming after each child keeps an empty text from leaving a stray blank: "in", "" and
        // "front" give "in", "in" and then "in front".
        text.TrimLeft(' ');
        text.TrimRight(' ');
    }
    return text;
}
