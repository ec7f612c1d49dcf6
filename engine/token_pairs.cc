#include "engine/token_pairs.h"

#include "core/wide_string.h"
#include "surface/token_stream.h"
#include "surface/tokenizer.h"

namespace {

void AddTokenPairs(CStringPairList& list, const CDynString& token, int kind,
                   const CDynString& second, const AbbreviationTest& isAbbreviation) {
    const std::uint32_t length = token.GetLength();
    if (kind == kTokenWordPeriod && length > 0 && token.CharAt(length - 1) == '.' &&
        !isAbbreviation(token)) {
        list.AddPair(token.Mid(0, length - 1), second);
        list.AddPair(CDynString("."), second);
    } else {
        list.AddPair(token, second);
    }
}

} // namespace

AbbreviationTest EngineAbbreviations(MTApi& engine, std::int32_t session) {
    return [&engine, session](const CDynString& word) {
        return engine.IsAbbr(session, DynToWideString(word)) == 1;
    };
}

CDynString AddTextPairs(CStringPairList& list, const CDynString& text, bool markup,
                        const AbbreviationTest& isAbbreviation, const TokenCodes& secondOf) {
    CTokenStream tokens(&text, markup);
    CDynString extra;
    CDynString token;
    int kind = kTokenEnd;
    while (tokens.NextToken(extra, token, kind)) {
        AddTokenPairs(list, token, kind, secondOf(extra), isAbbreviation);
    }
    return extra;
}
