/*
 * Makes CTransEntry the default body; TakeBody receives null if allocation fails.
 */
#include "model/trans_entry_ref.h"

#include "model/trans_entry.h"

void CTransEntryRef::CreateBody() {
    TakeBody(new (std::nothrow) CTransEntry);
}
