/*
 * Copies an entry body on the heap, answering null rather than an incomplete copy.
 */
#include "model/dict_entry_ex.h"

CLexEntryBase* CDictEntryEx::Clone() const {
    auto* clone = new (std::nothrow) CDictEntryEx(*this);
    if (clone != nullptr && !clone->IsWholeCopyOf(*this)) {
        delete clone;
        return nullptr;
    }
    return clone;
}
