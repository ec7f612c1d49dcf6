#pragma once

#include <vector>

#include "core/dyn_string.h"
#include "model/node_ref.h"

// A compound that the dictionary lacks but whose words it holds ("Haustür":
// "Haus" and "Tür") as Portuguese says it: the head's text, then each word
// of the lead from the last to the first after "do" or "da" by that word's
// own gender ("porta da casa"; "Haustürschlüssel": "chave da porta da
// casa").

// One word of a compound's lead: the root of its Portuguese entry and
// whether that entry is feminine.
struct PortugueseLeadWord {
    CDynString root;
    bool feminine = false;
};

// `head` followed by the lead words, last first; `head` alone without them.
CDynString PortugueseCompoundPhrase(const CDynString& head,
                                    const std::vector<PortugueseLeadWord>& lead);

// The lead words, first to last, of the compound that `node` translates
// with; none when it translates with no compound, or when its lead
// (CompoundLead) is not the roots of those words, each followed by "-".
std::vector<PortugueseLeadWord> PortugueseLeadWords(const CNodeRef& node);
