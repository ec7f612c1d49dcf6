/*
 * Builds the part of a German compound that stands before the head's own form. It walks back from
 * the head over the hidden parts to find the first, then forward again, turning each root into a
 * stem and joining it to what has been gathered. The nodes are only read; the caller writes the
 * result.
 */
#include "generation/german_compound.h"

#include "core/char_tables.h"
#include "generation/generation_steps.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The endings after which a compound's first part takes "s".
constexpr const char* kEndingsTakingS[] = {"ung", "heit", "keit", "schaft",
                                           "ion", "tät",  "ling", "tum"};

bool EndsWith(const CDynString& text, const char* ending) {
    return text.EndsWith(CDynString(ending), CDynString::kExact);
}

// The empty test comes first because the walk back also asks about the sibling before the first
// node.
bool IsCompoundPart(const CNodeRef& node) {
    return !node.IsEmpty() && IsWordNode(node) &&
           TargetNumber(node, kAttrIsFromCompound) == kValueTrue &&
           TargetNumber(node, kAttrHidden) == kValueTrue;
}

} // namespace

CDynString GermanCompoundStem(const CDynString& root, const CDynString& link, bool neuter) {
    CDynString stem = root;
    // "Bare" and "Cut" are instructions and must be handled before the general case, which would
    // append them as letters.
    if (link == CDynString("Bare")) {
        return stem;
    }
    if (link == CDynString("Cut")) {
        if (EndsWith(stem, "e")) {
            stem.CutEnd(1);
        }
        return stem;
    }
    if (link.GetLength() != 0) {
        stem.Append(link);
        return stem;
    }
    for (const char* ending : kEndingsTakingS) {
        if (EndsWith(stem, ending)) {
            stem.AppendChar('s');
            return stem;
        }
    }
    // A neuter such as "Gebäude" keeps its bare "-e".
    if (!neuter && EndsWith(stem, "e") && !EndsWith(stem, "ie")) {
        stem.AppendChar('n');
    }
    return stem;
}

CNodeRef GermanCompoundFirstPart(const CNodeRef& head) {
    CNodeRef first = head;
    while (IsCompoundPart(first.GetPrevSibling())) {
        first = first.GetPrevSibling();
    }
    return first.GetNode() == head.GetNode() ? CNodeRef() : first;
}

CDynString GermanCompoundLead(const CNodeRef& head) {
    const CNodeRef firstPart = GermanCompoundFirstPart(head);
    // Without parts the walk starts at the head itself, so the loop does not run and the lead
    // stays empty.
    const CNodeRef first = firstPart.IsEmpty() ? head : firstPart;
    CDynString lead;
    for (CNodeRef part = first; part.GetNode() != head.GetNode(); part = part.GetNextSibling()) {
        const CTransEntryRef entry = TargetEntry(part);
        const CDynString link = entry.GetAttrSpecs().GetValue(CDynString("GerLink")).ToText();
        const bool neuter = TargetNumber(part, kAttrGender) == kValueGenNeuter;
        // With the parts "Küche" and "Tür" and no links, the lead grows from "Küchen" to
        // "Küchentür". A link of "0" counts as none.
        lead = JoinGermanCompound(
            lead, GermanCompoundStem(entry.GetRoot(), link == CDynString("0") ? CDynString() : link,
                                     neuter));
    }
    return lead;
}

CDynString JoinGermanCompound(const CDynString& lead, const CDynString& form) {
    // With one side empty there is no seam, so the form keeps its capital and its first character
    // is not read.
    if (lead.GetLength() == 0 || form.GetLength() == 0) {
        return lead + form;
    }
    CDynString joined = lead;
    joined.Append(form);
    // The old length of the lead is the index of the form's first letter. The unsigned cast keeps
    // a letter such as "Ö" from becoming a negative code.
    joined.SetAt(lead.GetLength(),
                 static_cast<char>(LowerCaseOf(static_cast<unsigned char>(form.CharAt(0)))));
    return joined;
}
