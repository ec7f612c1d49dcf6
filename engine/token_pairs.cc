#include "engine/token_pairs.h"

#include "core/wide_string.h"
#include "surface/tokenizer.h"

void AddTokenPairs(CStringPairList& list, MTApi& engine, std::int32_t session,
                   const CDynString& token, int kind, const CDynString& second) {
    const std::uint32_t length = token.GetLength();
    if (kind == kTokenWordPeriod && length > 0 && token.CharAt(length - 1) == '.' &&
        engine.IsAbbr(session, DynToWideString(token)) != 1) {
        list.AddPair(token.Mid(0, length - 1), second);
        list.AddPair(CDynString("."), second);
    } else {
        list.AddPair(token, second);
    }
}
