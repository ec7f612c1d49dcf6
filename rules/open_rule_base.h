#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "rules/rule_base.h"

// The rule base a language pair works with. The general rule file is named
// by the two languages' file letters and "GEN" ("ESGEN" for English to
// Spanish). When it may be changed, it is the rule base alone; otherwise a
// layered rule base (CRuleBaseList) answers from it and from the user's rule
// file (the letters and "USER"), which joins even while it is still to be
// created and comes into being with the first group added. A user rule file
// that cannot be opened is left out, and the general one works alone.
//
// Null when the general rule file is found in neither directory, cannot be
// opened, or reports a status.
std::unique_ptr<CRuleBase> OpenRuleBase(std::int32_t sourceLanguage, std::int32_t targetLanguage);

// The name, without directory, of the general rule file of the direction:
// "ESGEN.RUL" for English to Spanish.
CDynString RuleBaseFileName(std::int32_t sourceLanguage, std::int32_t targetLanguage);

// Whether the general rule file of the direction lies in the home directory
// or in the shared directory (when one is set), where OpenRuleBase looks for
// it. Nothing is opened.
bool RuleBaseExists(std::int32_t sourceLanguage, std::int32_t targetLanguage);
