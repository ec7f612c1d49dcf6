#pragma once

#include <cstdint>
#include <functional>

#include "core/dyn_string.h"
#include "engine/interface/mt_api.h"
#include "model/string_pair_list.h"

// Whether a word with its full stop ("Mr.") is an abbreviation.
using AbbreviationTest = std::function<bool(const CDynString& word)>;
// The second text of a token from the inline codes that stood before it.
using TokenCodes = std::function<CDynString(const CDynString& codes)>;

// The engine's IsAbbr for `session` as an abbreviation test; the engine
// must outlive the test.
AbbreviationTest EngineAbbreviations(MTApi& engine, std::int32_t session);

// Adds a pair for every token of `text` (CTokenStream; a markup text, its
// escapes decoded and its codes given apart, when `markup` is set): the
// token and `secondOf` of the codes before it, called once per token in
// order. A word with its full stop (kind kTokenWordPeriod) stays whole
// when `isAbbreviation`, asked about such words only, accepts it;
// otherwise it becomes the word and a separate "." pair with the same
// second text. Answers the codes that follow the last token.
CDynString AddTextPairs(CStringPairList& list, const CDynString& text, bool markup,
                        const AbbreviationTest& isAbbreviation, const TokenCodes& secondOf);
