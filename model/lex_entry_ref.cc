/*
 * Supplies entry handles with a new CLexEntry body or a share in another's.
 */
#include "model/lex_entry_ref.h"

#include "model/lex_entry.h"

void CLexEntryRef::CreateBody() {
    TakeBody(new (std::nothrow) CLexEntry);
}

CLexEntryRef CLexEntryRef::CopyOf(const CEntryRef& entry) {
    CLexEntryRef copy;
    copy.CEntryRef::operator=(entry);
    return copy;
}
