/*
 * Keeps a control-word table in byte order and searches it by halving. SortRtfKeywords has to run
 * before LookupRtfKeyword, and both must use the same comparison, or the search can miss words
 * that are in the table.
 */
#include "filters/rtf/rtf_keywords.h"

#include <algorithm>
#include <cstring>

namespace {

// strcmp compares bytes as unsigned characters.
bool Before(const RtfKeyword& a, const RtfKeyword& b) {
    return std::strcmp(a.word, b.word) < 0;
}

} // namespace

void SortRtfKeywords(std::span<RtfKeyword> table) {
    std::stable_sort(table.begin(), table.end(), Before);
}

std::int16_t LookupRtfKeyword(std::span<const RtfKeyword> table, const CDynString& word) {
    const RtfKeyword wanted{word.GetStr(), 0, ""};
    const auto found = std::lower_bound(table.begin(), table.end(), wanted, Before);
    // lower_bound gives the first entry not before the word, which may be another word: "pa" lands
    // on "par" when "pa" is not listed. The end test comes first because the end cannot be
    // dereferenced.
    if (found == table.end() || std::strcmp(found->word, word.GetStr()) != 0) {
        return 0;
    }
    return found->token;
}
