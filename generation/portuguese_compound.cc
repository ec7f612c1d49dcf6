/*
 * Rebuilds a compound's lead from the dictionary roots of its words, then uses those words, with
 * their genders, to build a phrase after the head.
 */
#include "generation/portuguese_compound.h"

#include <cstdint>

#include "generation/generation_steps.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"

CDynString PortugueseCompoundPhrase(const CDynString& head,
                                    const std::vector<PortugueseLeadWord>& lead) {
    CDynString text = head;
    for (auto word = lead.rbegin(); word != lead.rend(); ++word) {
        text.Append(word->feminine ? " da " : " do ");
        text.Append(word->root);
    }
    return text;
}

std::vector<PortugueseLeadWord> PortugueseLeadWords(const CNodeRef& node) {
    const CDynString lead = CompoundLead(node);
    std::vector<PortugueseLeadWord> words;
    CDynString walked;
    // Ends once the roots cover the whole lead: for "casa-porta-", "casa-" (5) continues and
    // "casa-porta-" (11) stops; an empty lead gives no words.
    for (std::int32_t selector = 1; walked.GetLength() < lead.GetLength(); ++selector) {
        CAccessPath path = TargetPath();
        path.SetPairSelector(selector);
        const CTransEntryRef entry = node.GetEntry(path);
        const CDynString root = entry.IsEmpty() ? CDynString() : entry.GetRoot();
        walked.Append(root);
        // The hyphen makes whole words match: root "casa" gives "casa-", which does not begin
        // "casaco-".
        walked.AppendChar('-');
        if (root.GetLength() == 0 || !lead.StartsWith(walked, CDynString::kExact)) {
            // Words already gathered are dropped too, so the caller joins the unsplit lead before
            // the head.
            return {};
        }
        const bool feminine =
            entry.TestOperand(CAttrOperand(kAttrOperandAttrSpec, kPosNoun, CAttrValue("Feminine")));
        words.push_back({root, feminine});
    }
    return words;
}
