#pragma once

#include <cstdint>

// The status words of the MDF classes. A status, once set, stays: later
// operations of the object answer false or empty results until the owner
// makes a new object.
enum MdfStatus : std::int32_t {
    MDF_OK = 0,
    // Memory could not be had, or a count or number would pass what the
    // file format or the object can hold.
    MDF_MEMORYALLOCERROR = 501,
    // An input file could not be opened.
    MDF_FILEOPENFAILED = 504,
    // The MDF text is malformed: a code cut off or without its letters or
    // flag digit, or a style definition without its end.
    MDF_BADMDFFORMAT = 510,
    // An input file reported an error while it was read.
    MDF_READERROR = 511,
    // A temporary file could not be created.
    MDF_ERRORCREATINGOUTPUTFILE = 568,
};

// A short English text for a status; "unknown MDF status" for any other value.
const char* MdfStatusText(std::int32_t status);

// The largest number an 'n' argument holds (four decimal digits): style
// numbers and font indexes above it could not be written back.
constexpr std::uint16_t kMdfLargestNumber = 9999;

// The most items a code list, font table or style table holds: their counts
// are 16-bit.
constexpr std::uint32_t kMdfMostItems = 0xffff;
