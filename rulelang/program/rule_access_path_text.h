#pragma once

#include "core/dyn_string.h"
#include "model/access_path.h"

// An access path as the rule tools print it (disassembly, listings, the
// debugger's trace): the object model's text without its final "Source"
// and the "." before it, since the source side is the rule language's
// default. So the default path prints as the empty text, the primary
// referent on the source side as "Primary" and on the target side as
// "Primary.Target".
CDynString RuleAccessPathText(const CAccessPath& path);
