#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/ui_string.h"
#include "workbench/shell/find_request.h"

// The recent texts of one box of the find dialog: the most recent first,
// each once, at most 10.
class FindHistory {
public:
    static constexpr std::size_t kMaxEntries = 10;

    // Puts `text` at the top, removing an equal entry below; an empty text
    // changes nothing.
    void Add(const svl::String& text);
    const std::vector<svl::String>& GetEntries() const { return entries_; }
    // The most recent text; empty for none.
    svl::String GetLatest() const;

private:
    std::vector<svl::String> entries_;
};

// The request of every step, and what the last step reported.
using FindOptions = FindRequest;
using FindReport = SearchAreaNames;

// What the application keeps of finding and replacing while it runs.
struct FindState {
    FindHistory find_history;
    FindHistory replace_history;
    FindOptions options;
    FindReport report;
};
