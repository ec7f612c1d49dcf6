#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// A local date and time to the millisecond (month 1 to 12, day 1 to 31).
struct CLocalTime {
    int year = 1601;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The local date and time of the clock now.
CLocalTime CurrentLocalTime();

// The time stamp of a journal key: `time` counted in 100-nanosecond units
// since 1 January 1601 (T), formed in double precision as its high 32 bits x
// 4294967296.0 + its low 32 bits, less 1196026560.0, truncated to a 64-bit
// integer, of which the low 32 bits are the stamp. Stamps of one millisecond
// differ by 10000, rounding of the double aside, and repeat after 2^32
// units (about seven minutes and nine seconds).
std::uint32_t JournalStamp(const CLocalTime& time);

// The stamp's 10 characters in a key: decimal, padded on the left with
// blanks.
CDynString JournalStampText(std::uint32_t stamp);

// The number of characters of a stamp text.
constexpr std::uint32_t kJournalStampLength = 10;
