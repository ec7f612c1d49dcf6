#pragma once

#include "model/simple_word_ref.h"
#include "model/word_ref.h"

// Gives `target` the entries of `source`, a word a dictionary has just read:
// a CSimpleWordRef shares `source`'s body and takes its status; any other
// handle keeps a body of its own class, emptied and then given the same
// entries (the entries are shared), so that its status tells whether that
// worked.
void HandOverEntries(const CSimpleWordRef& source, CWordRef& target);

// HandOverEntries of a word that a cache keeps: `target` shares the cached
// entries, whose tagged text lists (which whoever used the entries last may
// have filled) are emptied in place.
void HandOverCachedEntries(const CSimpleWordRef& cached, CWordRef& target);
