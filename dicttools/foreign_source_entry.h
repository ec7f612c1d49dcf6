#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

// One entry of a Parlomate dictionary as ForeignEntryReader reads it, its
// texts already in Windows-1252.

// The separable-prefix indices of a German verb, or the plural classes of a
// German noun (members 0 to 127).
using GermanSet = std::bitset<128>;

// One sense line of the source.
struct ForeignSense {
    std::uint8_t partOfSpeech = 0;
    std::uint8_t tag = 0;
    std::uint32_t mask = 0; // the source's attribute bits (ForeignAttributeTable)
    GermanSet german;
    std::string text; // ParseSenseText's result
};

// Why a sense line was not taken.
enum class ForeignLineFault {
    kNoTag,  // no blank after the abbreviation or after the tag: the line lacks a token
    kBadTag, // the tag is not one or two hexadecimal digits
};

// A sense line that was not taken, for the exception report.
struct ForeignRejectedLine {
    std::uint32_t lineNumber = 0; // counted from 1 over the whole file
    std::string text;             // the line as read, in Windows-1252
    ForeignLineFault fault = ForeignLineFault::kNoTag;
};

// What ForeignEntryReader::ReadEntry left in the entry's status word.
enum class ForeignEntryStatus : std::int32_t {
    kGood = 0,      // every sense line was taken
    kReadError = 1, // the file ended, or failed, before the entry was complete
    kNoMemory = 3,  // a sense could not be stored
    kBadTag = 7,    // the entry is complete, but lines of it were rejected
};

struct ForeignSourceEntry {
    std::string headword;
    std::vector<ForeignSense> senses;
    std::vector<ForeignRejectedLine> rejected;
    ForeignEntryStatus status = ForeignEntryStatus::kGood;

    void Clear() {
        headword.clear();
        senses.clear();
        rejected.clear();
        status = ForeignEntryStatus::kGood;
    }
};
