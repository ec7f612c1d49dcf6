#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "engine/interface/mt_api.h"
#include "model/string_pair_list.h"

// Adds a token of the tokenizer (surface/tokenizer.h) to a sentence's input
// as the pair (token, `second`). A word with its full stop (kind
// kTokenWordPeriod) stays whole when the engine's IsAbbr accepts it for
// `session`; otherwise it becomes the word and a separate "." pair.
void AddTokenPairs(CStringPairList& list, MTApi& engine, std::int32_t session,
                   const CDynString& token, int kind, const CDynString& second);
