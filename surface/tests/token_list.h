#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "surface/tokenizer.h"

// One token as a scanner gave it.
struct Token {
    int kind = 0;
    std::string text;
    std::string extra;

    friend bool operator==(const Token&, const Token&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Token& token) {
        return out << "{" << token.kind << " '" << token.text << "' '" << token.extra << "'}";
    }
};

inline std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The tokens of `text` by one scanner of a tokenizer of the given variant,
// up to and including the first token of `endKind`. Extras are kept for
// NextToken only.
template <typename Scanner>
std::vector<Token> Scan(const char* text, bool markup, int endKind, Scanner scan) {
    const CDynString source(text);
    CMarkupTokenizer markupTokenizer(&source);
    CPlainTokenizer plainTokenizer(&source);
    CTokenizer& tokenizer = markup ? static_cast<CTokenizer&>(markupTokenizer) : plainTokenizer;
    std::vector<Token> tokens;
    for (int guard = 0; guard < 100; ++guard) {
        const int kind = scan(tokenizer);
        tokens.push_back({kind, Text(tokenizer.GetTokenText()), Text(tokenizer.GetExtra())});
        if (kind == endKind) {
            break;
        }
    }
    return tokens;
}

inline std::vector<Token> NextTokens(const char* text, bool markup) {
    return Scan(text, markup, kTokenEnd, [](CTokenizer& t) { return t.NextToken(); });
}
