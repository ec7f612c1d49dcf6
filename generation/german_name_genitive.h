#pragma once

#include "core/dyn_string.h"

// The genitive of a name before what it owns ("Peters Auto"): the name and
// "s", or an apostrophe after a final "s", "ß", "x" or "z" ("Hans' Buch",
// "Max' Hund"); an empty name stays empty.
CDynString GermanNameGenitive(const CDynString& name);
