#pragma once

#include <cstdint>

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"

// The options of an engine session and their values found by name, as
// hosts and the automation clients name them: letters 'A' to 'Z' match
// their lower case, every other character only itself.

// The first option of `session` whose name equals `name`; -1 when none.
std::int32_t FindOptionByName(MTApi& engine, std::int32_t session, const CWideString& name);

// The first value of `option` whose name equals `name`; -1 when none,
// also when the session has no such option.
std::int32_t FindOptionValueByName(MTApi& engine, std::int32_t session, std::int32_t option,
                                   const CWideString& name);
