// The tokenizer: the input is a text in Windows-1252, split by every scanner
// of both variants, and by a clone and a saved state halfway through. Each
// scanner reaches the end within a number of tokens bounded by the text's
// length, and no token is longer than the text.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "surface/tokenizer.h"

namespace {

// Scans to the end kind `end`, checking the bounds; answers the tokens.
template <typename Scan>
std::size_t ScanToEnd(CTokenizer& tokenizer, const CDynString& text, int end, Scan scan) {
    const std::size_t limit = 2 * static_cast<std::size_t>(text.GetLength()) + 2;
    std::size_t tokens = 0;
    for (;;) {
        const int kind = scan(tokenizer);
        if (++tokens > limit || tokenizer.GetTokenText().GetLength() > text.GetLength() + 1) {
            __builtin_trap();
        }
        if (kind == end) {
            return tokens;
        }
    }
}

void ScanAll(CTokenizer& tokenizer, const CDynString& text) {
    ScanToEnd(tokenizer, text, kTokenEnd, [](CTokenizer& t) { return t.NextToken(); });
    tokenizer.Reset(&text, 0);
    ScanToEnd(tokenizer, text, kTokenEnd, [](CTokenizer& t) { return t.ScanToken(); });
    tokenizer.Reset(&text, 0);
    ScanToEnd(tokenizer, text, kRunEnd, [](CTokenizer& t) { return t.ScanRun(); });
    tokenizer.Reset(&text, 0);
    ScanToEnd(tokenizer, text, kLineTextEnd, [](CTokenizer& t) { return t.ScanWithLineEnds(); });

    // A clone and a restored state go on as the tokenizer would.
    tokenizer.Reset(&text, 0);
    const std::size_t half =
        ScanToEnd(tokenizer, text, kTokenEnd, [](CTokenizer& t) { return t.NextToken(); }) / 2;
    tokenizer.Reset(&text, 0);
    for (std::size_t i = 0; i < half; ++i) {
        tokenizer.NextToken();
    }
    CTokenizerState state;
    tokenizer.SaveState(state);
    CTokenizer* clone = tokenizer.Clone();
    const int next = tokenizer.NextToken();
    const CDynString token = tokenizer.GetTokenText();
    if (clone != nullptr) {
        if (clone->NextToken() != next || !(clone->GetTokenText() == token)) {
            __builtin_trap();
        }
        delete clone;
    }
    tokenizer.RestoreState(state);
    ScanToEnd(tokenizer, text, kTokenEnd, [](CTokenizer& t) { return t.NextToken(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDynString text = InputText(data, size);
    CMarkupTokenizer markup(&text);
    ScanAll(markup, text);
    CPlainTokenizer plain(&text);
    ScanAll(plain, text);
    return 0;
}
