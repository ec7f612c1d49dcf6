#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"

class CRuleBase;

// A ruleset named with a type: one member of a keyed rule's list. Copies
// share the name's buffer.
struct CRuleRef {
    CDynString name;
    // 16 bits in the rule file.
    std::int32_t type = 0;
};

// A keyed rule's list of rule references.
//
// Growth makes the needed index valid plus 5 slots. When memory runs out
// the list stores 3000 in its status and in the owner's error cell (when
// one is set) and is cleared. Copies take the other's elements, status and
// error cell; an assignment keeps its own error cell.
class CRuleRefList : public CDynArray<CRuleRef> {
public:
    // Makes index n valid: nothing when the array exists and n is below the
    // capacity, otherwise a new array of n + 5. True when the status is 0.
    bool Reserve(std::uint32_t n) {
        Grow(n);
        return GetStatus() == 0;
    }
    // Stores the reference at `index`, raising the count to index + 1 when
    // it was lower.
    bool SetAt(std::uint32_t index, const CRuleRef& ref) { return SetAtGrow(index, ref); }
    // Releases every element and the array.
    void Clear() { RemoveAll(); }

    // a's references followed by b's.
    static CRuleRefList Concat(const CRuleRefList& a, const CRuleRefList& b);
};

// The member rule bases of a layered rule base, in layer order. The array
// does not own them; GetAt past the count answers null.
class CRuleBasePtrArray : public CDynArray<CRuleBase*> {
public:
    // Frees the array, not the rule bases.
    void Clear() { RemoveAll(); }
    // Add that keeps what the array holds when the heap refuses a larger
    // block: status 3000 and the rule base not added, but the pointers
    // held, which may be all that leads to their rule bases, stay.
    bool AddKept(CRuleBase* ruleBase);
};
