#pragma once

#include "core/dyn_string.h"

// The keys of a rule file's tables: a name's first 40 characters without
// blanks at either end (RuleBaseKey, and the leading blanks that the table
// layer drops from every key it reads back). Every name that reaches a rule
// file's table goes through it, so that a name is found as itself.
CDynString RuleFileKey(const CDynString& name);

// The order of the keys in a rule file's index: the first 40 bytes of each
// name, padded with blanks to 40, compared as unsigned bytes. Negative when
// `a` sorts before `b`, 0 when they are the same key, positive after.
int CompareRuleKeys(const CDynString& a, const CDynString& b);
