#include "rules/rule_ref.h"

CRuleRefList CRuleRefList::Concat(const CRuleRefList& a, const CRuleRefList& b) {
    CRuleRefList joined;
    joined.Reserve(a.GetCount() + b.GetCount());
    for (const CRuleRefList* part : {&a, &b}) {
        for (std::uint32_t i = 0; i < part->GetCount(); ++i) {
            joined.Add(part->GetAt(i));
        }
    }
    return joined;
}
