#pragma once

#include <map>
#include <string>

#include "office/word_link/word_processor_link.h"

// The add-in's string table: the interface texts of the six string blocks
// (2000 English, 3000 Spanish, 4000 French, 6000 Italian, 7000 German, 8000
// Portuguese; text n of a block under block + n) in Windows-1252.
class AddinStrings final : public word::LinkStrings {
public:
    AddinStrings();

    bool Load(int number, std::string& text) const override;
    // Takes a text out of the table (a damaged table, in tests).
    void Remove(int number) { texts_.erase(number); }

private:
    std::map<int, std::string> texts_;
};
