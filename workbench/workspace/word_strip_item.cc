/*
 * Turns a sentence's words and contraction map into the pieces of a word strip, and finds the
 * pieces marked together with a selected one. A single pass over the map settles each piece's text
 * and blank, carrying over only whether the last word lets a blank follow.
 */
#include "workbench/workspace/word_strip_item.h"

#include "core/code_pages.h"
#include "documents/mdf_code.h"
#include "documents/mdf_unicode_char.h"
#include "engine/output_text.h"
#include "engine/token_pairs.h"

namespace {

// The characters of the run a stand-in's second text carries the codes of.
std::u32string KeptCharacters(const CDynString& second) {
    CDynString rest = second;
    const CDynString kept = TakeTokenMarks(rest).kept;
    std::u32string characters;
    const std::string codes(kept.GetStr(), kept.GetLength());
    // Each code ends at '>': for "<eu0v+00008594>" end is 14, 15 characters go to Parse and the
    // next search starts at 15. A tail without '>' is dropped, as is a code that yields no
    // character.
    for (std::size_t at = 0; at < codes.size();) {
        const std::size_t end = codes.find('>', at);
        if (end == std::string::npos)
            break;
        CMdfCode code;
        if (code.Parse(CDynString(codes.substr(at, end + 1 - at).c_str())))
            if (const std::uint32_t point = UnicodeCharOf(code); point != 0)
                characters += static_cast<char32_t>(point);
        at = end + 1;
    }
    return characters;
}

} // namespace

std::vector<WordStripItem> BuildWordStripItems(const CStringPairList& words,
                                               const CContractionMap& map) {
    std::vector<WordStripItem> items(1);
    const std::uint32_t count = map.GetEntryCount();
    items.reserve(count + 1);
    bool blank_allowed = false;
    for (std::uint32_t k = 0; k < count; ++k) {
        const CContractionEntry& entry = map.GetEntry(k);
        const CDynString whole = words.GetFirst(static_cast<std::uint32_t>(entry.word));
        WordStripItem item;
        item.word = static_cast<std::int32_t>(k) + 1;
        item.blank_before = blank_allowed && entry.start == 0;
        if (map.CountEntries(entry.word) == 1) {
            item.text = whole;
            if (whole == CDynString::FromChar(kStandIn))
                item.characters =
                    KeptCharacters(words.GetSecond(static_cast<std::uint32_t>(entry.word)));
            if (IsNoBlankBefore(whole))
                item.blank_before = false;
        } else {
            item.text = map.GetWordText(static_cast<std::int32_t>(k), words);
        }
        items.push_back(std::move(item));
        // For "(", "casa", "," no item gets a blank: the first has nothing before it, "(" forbids
        // one after it, and "," refuses the one "casa" allows.
        blank_allowed = !IsNoBlankAfter(whole);
    }
    return items;
}

std::vector<std::size_t> MarkedItemsOf(const std::vector<std::int32_t>& links, std::size_t item) {
    const std::int32_t group = item < links.size() ? links[item] : -1;
    if (group == -1)
        return {item};
    std::vector<std::size_t> marked;
    // With links {-1, 2, 2, -1, 2}, item 2 gives {1, 2, 4}. Counting starts at the group's first
    // item, so a selected item past the sixth is not in the result.
    for (std::size_t i = 0; i < links.size() && marked.size() < kMaxMarkedItems; ++i)
        if (links[i] == group)
            marked.push_back(i);
    return marked;
}
