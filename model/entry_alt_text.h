#pragma once

#include "core/dyn_string.h"
#include "model/dict_entry_ref.h"

// Gives the entry of `entry` the alternative text `text`. The handle then
// holds a body of its own, of the same class, with every other field of the
// entry interface as before; the body it held before is left to the other
// handles that share it. An entry whose body is no CDictEntry has no
// alternative text and is left alone, as is `entry` when the new body cannot
// be made whole (memory ran out). True when the text was set.
bool ReplaceEntryAltText(CDictEntryRef& entry, const CDynString& text);
