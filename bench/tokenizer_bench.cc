// Measures the main token scanner over a long marked-up text: the speed at
// which documents are split into sentences and tokens.
//
//   bench_tokenizer [kilobytes]    (default 4096)

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/dyn_string.h"
#include "surface/token_stream.h"

namespace {

// One paragraph of engine text: words, numbers, abbreviations, quotes,
// inline tags and escapes.
constexpr const char* kParagraph =
    "<p><b>The</b> committee met on 3.14 March, e.g. in Room 12-B; Mr. Smith "
    "said \"it's well-known\" that AT&T's <i>results</i> rose by $5.2 million "
    "(up 7%) -- a caf\\233 owner's view \\060sic\\062 ... and so on.</p> "
    "La Comisi\xF3n aprob\xF3 el informe \xBF\x63\xF3mo? \xA1S\xED! l'homme "
    "d'\xE9tat <u>arriva</u> \xE0 10h30.\r\n";

// Whole paragraphs are appended until the length reaches `bytes`, so the text may run over by less
// than one paragraph and no markup is cut in the middle.
CDynString BuildText(std::size_t bytes) {
    CDynString text;
    while (text.GetLength() < bytes) {
        text.Append(kParagraph);
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const long kilobytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 4096;
    // strtol answers 0 for a word that is no number, so such a word is refused here together with
    // zero and negative sizes.
    if (kilobytes <= 0) {
        std::fprintf(stderr, "usage: bench_tokenizer [kilobytes]\n");
        return 2;
    }
    const CDynString text = BuildText(static_cast<std::size_t>(kilobytes) * 1024);

    constexpr int kRounds = 5;
    double best = 0;
    long tokens = 0;
    // Each pass scans with a new stream, made before the clock starts, and counts afresh, so
    // `tokens` ends as the count of one pass and not the sum of five.
    for (int round = 0; round < kRounds; ++round) {
        CTokenStream stream(&text, true);
        CDynString extra;
        CDynString token;
        int kind = 0;
        tokens = 0;
        const auto start = std::chrono::steady_clock::now();
        while (stream.NextToken(extra, token, kind)) {
            ++tokens;
        }
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        const double rate = static_cast<double>(tokens) / seconds.count();
        if (rate > best) {
            best = rate;
        }
    }
    std::printf("text: %u bytes, %ld tokens per pass\n", text.GetLength(), tokens);
    // The best token rate times the bytes per token gives the byte rate: 2,000,000 tokens/s over
    // 4,000,000 bytes holding 1,000,000 tokens is 8 MB/s, a MB being 1,000,000 bytes.
    std::printf("NextToken, markup: %.0f tokens/s, %.1f MB/s (best of %d passes)\n", best,
                best * text.GetLength() / static_cast<double>(tokens) / 1e6, kRounds);
    return 0;
}
