#pragma once

#include "core/dyn_string.h"
#include "model/lex_entry_ref.h"

// The handle of the entries on either side of a translation candidate: its
// default body is a CTransEntry. The reference operations of the attribute
// value map and the two extra vectors copy a shared body first, like every
// change of CEntryRef.
class CTransEntryRef : public CLexEntryRef {
public:
    // Empty, status 0.
    CTransEntryRef() = default;
    // Shares the other's body and takes its status.
    CTransEntryRef(const CTransEntryRef& other) = default;
    CTransEntryRef& operator=(const CTransEntryRef& other) = default;

    // A new CTransEntry.
    void CreateBody() override;

    // The body's description of its attribute vector; the empty text
    // without a body.
    CDynString Describe() const { return Ask<&CLexEntryBase::Describe>({}); }
};
