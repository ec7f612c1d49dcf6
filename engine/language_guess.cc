/*
 * Guesses a text's language by counting how many sampled words each candidate direction's analyzer
 * knows. The text is cut into words, the directions are thinned to one per source language, and
 * the hits are compared at the end. The cheap exits come first, so analyzers are requested only
 * when there is something to test.
 */
#include "engine/language_guess.h"

#include <algorithm>
#include <vector>

#include "surface/token_stream.h"
#include "surface/tokenizer.h"

namespace {

constexpr std::int32_t kMaxTokens = 256;
constexpr std::uint32_t kMaxSamples = 8;
constexpr std::uint32_t kStride = 20113;

CDynStringArray WordsOf(const CDynString& text) {
    CDynStringArray words;
    CTokenStream tokens(&text, false);
    CDynString extra;
    CDynString token;
    int kind = kTokenEnd;
    // The limit counts tokens of all kinds, not just words, and is tested before reading, so a
    // 257th token is never fetched.
    for (std::int32_t read = 0; read < kMaxTokens && tokens.NextToken(extra, token, kind); ++read) {
        if (kind == kTokenWord) {
            words.Add(token);
        }
    }
    return words;
}

// Which directions take part: the first of each source language, and with
// a pair of languages given only those from one of them.
std::vector<bool> Excluded(const CDirectionList& directions, std::int32_t firstLangId,
                           std::int32_t secondLangId) {
    const std::uint32_t count = directions.GetCount();
    std::vector<bool> excluded(count, false);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::int32_t source = directions.GetAt(i).source_lang_id;
        // Later directions with the same source are marked even if this one is ruled out below;
        // they fail the same language test anyway.
        for (std::uint32_t later = i + 1; later < count; ++later) {
            if (directions.GetAt(later).source_lang_id == source) {
                excluded[later] = true;
            }
        }
        if (firstLangId != 0 && secondLangId != 0 && source != firstLangId &&
            source != secondLangId) {
            excluded[i] = true;
        }
    }
    return excluded;
}

} // namespace

std::int32_t GuessLanguage(const CDirectionList& directions, const CDynString& text,
                           std::int32_t firstLangId, std::int32_t secondLangId,
                           const SourceAnalyzerOf& sourceAnalyzer) {
    const CDynStringArray words = WordsOf(text);
    const std::uint32_t wordCount = words.GetCount();
    if (wordCount == 0) {
        return 0;
    }
    const std::vector<bool> excluded = Excluded(directions, firstLangId, secondLangId);
    // Also true for an empty direction list, where both iterators are the end.
    if (std::find(excluded.begin(), excluded.end(), false) == excluded.end()) {
        return 0;
    }
    const std::uint32_t count = directions.GetCount();
    std::vector<std::int32_t> hits(count, 0);
    const std::uint32_t samples = std::min(kMaxSamples, wordCount);
    // With 10 words the step is 20113 % 10 = 3, giving positions 3, 6, 9, 2, 5, 8, 1, 4. As 20113
    // is prime and larger than the word count, no position repeats within the samples.
    std::uint32_t position = kStride % wordCount;
    for (std::uint32_t sample = 0; sample < samples; ++sample) {
        for (std::uint32_t i = 0; i < count; ++i) {
            if (excluded[i]) {
                continue;
            }
            const CWordAnalyzer* analyzer = sourceAnalyzer(i);
            if (analyzer != nullptr && analyzer->IsKnownWord(words.GetAt(position), 1, 0)) {
                ++hits[i];
            }
        }
        position = (position + kStride) % wordCount;
    }
    std::int32_t best = -1;
    std::int32_t bestHits = 0;
    std::int32_t secondHits = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The strict comparison keeps the earlier direction on a tie, and the old best moves to
        // second before it is overwritten. Hits of 3, 5, 4 end with best 5 and second 4.
        if (hits[i] > bestHits) {
            best = static_cast<std::int32_t>(i);
            secondHits = bestHits;
            bestHits = hits[i];
        } else if (hits[i] > secondHits) {
            secondHits = hits[i];
        }
    }
    // With 8 samples, 5 against 4 is undecided and gives 0; with 3 samples, 2 against 1 is enough.
    const bool decided = bestHits >= secondHits + 2 || (samples < 4 && bestHits > secondHits);
    return best >= 0 && decided ? directions.GetAt(static_cast<std::uint32_t>(best)).source_lang_id
                                : 0;
}
