#include "rules/rule_ref.h"

#include "core/heap_seam.h"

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

bool CRuleBasePtrArray::AddKept(CRuleBase* ruleBase) {
    // Add grows to make the cell after the new one valid.
    if (GetCount() + 1 < GetCapacity()) {
        return Add(ruleBase);
    }
    // The larger block is made on its own first; only then does it replace
    // the array's.
    CRuleBasePtrArray grown;
    if (!grown.Grow(GetCount() + 1)) {
        SetStatus(kStatusOutOfMemory);
        return false;
    }
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        grown.Add(GetAt(i));
    }
    grown.Add(ruleBase);
    TakeOver(grown);
    return true;
}
