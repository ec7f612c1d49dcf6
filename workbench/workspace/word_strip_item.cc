#include "workbench/workspace/word_strip_item.h"

#include "engine/output_text.h"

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
            if (IsNoBlankBefore(whole))
                item.blank_before = false;
        } else {
            item.text = map.GetWordText(static_cast<std::int32_t>(k), words);
        }
        items.push_back(std::move(item));
        blank_allowed = !IsNoBlankAfter(whole);
    }
    return items;
}

std::vector<std::size_t> MarkedItemsOf(const std::vector<std::int32_t>& links, std::size_t item) {
    const std::int32_t group = item < links.size() ? links[item] : -1;
    if (group == -1)
        return {item};
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < links.size() && marked.size() < kMaxMarkedItems; ++i)
        if (links[i] == group)
            marked.push_back(i);
    return marked;
}
