/*
 * Keeps a box's recent texts without repeats: an equal entry is erased before the insertion, so
 * adding a known text moves it to the front and pushes none out.
 */
#include "workbench/workspace/find_state.h"

#include <algorithm>

void FindHistory::Add(const svl::String& text) {
    if (text.IsEmpty())
        return;
    std::erase_if(entries_, [&](const svl::String& entry) { return entry == text; });
    entries_.insert(entries_.begin(), text);
    if (entries_.size() > kMaxEntries)
        entries_.resize(kMaxEntries);
}

svl::String FindHistory::GetLatest() const {
    return entries_.empty() ? svl::String() : entries_.front();
}
