/*
 * Puts the rulesets listed under a base node's key words on top of the chain of activations, where
 * `*current` is left pointing at the last one added; one type is handed to the token rules
 * instead. All names are collected before the first activation is made, so running out of memory
 * while collecting leaves the chain unchanged.
 */
#include "rules/keyed_calls.h"

#include <new>

#include "core/heap_seam.h"
#include "model/string_array.h"
#include "rules/rule_activation.h"
#include "rules/rule_base.h"
#include "rules/rule_session.h"

namespace {

// The names of the rulesets of `type` listed under the key words of
// `base`, in key and list order; false when memory ran out.
bool CollectKeyedRulesets(CRuleBase& ruleBase, const CNodeRef& base, std::int32_t type,
                          CStringArray& names) {
    CAccessPath side;
    side.SetSide(type == kKeyedTypeTargetKeys ? 1 : 0);
    CStringArray keys(true);
    base.CollectKeyWords(side, keys);
    for (std::uint32_t k = 0; k < keys.GetCount(); ++k) {
        const CRuleRefList refs = ruleBase.GetKeyedRules(keys.GetAt(k));
        for (std::uint32_t r = 0; r < refs.GetCount(); ++r) {
            const CRuleRef& ref = refs.GetAt(r);
            if (ref.type == type && !names.Add(ref.name)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void CallKeyedRules(CRuleSession& session, std::int32_t type, CRuleActivation** current) {
    if (type == kKeyedTypePhrases) {
        CallKeyedTokenRules(session, session.GetTokens());
        return;
    }
    CRuleBase* ruleBase = session.GetRuleBase();
    if (ruleBase == nullptr || current == nullptr || *current == nullptr) {
        return;
    }
    CStringArray names(false);
    if (!CollectKeyedRulesets(*ruleBase, (*current)->GetBaseNode(), type, names)) {
        session.SetStatus(kStatusOutOfMemory);
        return;
    }
    for (std::uint32_t i = 0; i < names.GetCount(); ++i) {
        // Tested anew for each name, because every link deepens the chain by one. Starting two
        // below the limit, two rulesets are linked and a third sets the status.
        if ((*current)->call_depth >= CRuleSession::kCallDepthLimit) {
            session.SetStatus(CRuleSession::kStatusOutgrown);
            return;
        }
        auto* keyed = new (std::nothrow)
            CRuleActivation(ruleBase, names.GetAt(i), nullptr, (*current)->GetBaseNode(),
                            session.GetRulesetTable());
        if (keyed == nullptr) {
            session.SetStatus(kStatusOutOfMemory);
            return;
        }
        if (keyed->status != 0) {
            // The binding has reported why; the other rulesets still run.
            delete keyed;
            continue;
        }
        // For the names A and B, A gets the calling activation as its caller and B gets A, so B is
        // on top. The caller must be stored before `*current` moves on; from then on only the
        // chain holds the new activation.
        keyed->caller = *current;
        keyed->call_depth = (*current)->call_depth + 1;
        *current = keyed;
    }
}
