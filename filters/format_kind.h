#pragma once

#include <cstdint>

// Format kinds of the filter selector: 0 to 19 are rows of the filter table
// (filters/filter_table.h), 0 to 9 imports of foreign formats into MDF and
// 10 + n the export back into the format that kind n imports.
constexpr std::int32_t kPlainTextKind = 0;
constexpr std::int32_t kRtfKind = 1;
constexpr std::int32_t kWordPerfect5Kind = 2;
constexpr std::int32_t kWord2Kind = 3;
constexpr std::int32_t kWriteKind = 4;
constexpr std::int32_t kAmiProKind = 5;
constexpr std::int32_t kWordPerfect6Kind = 6;
constexpr std::int32_t kWord6Kind = 7;
constexpr std::int32_t kHtmlKind = 8;
constexpr std::int32_t kWordPerfect7Kind = 9;
constexpr std::int32_t kFilterKinds = 20;
// An MDF document header was seen; its source format chooses the export.
constexpr std::int32_t kMdfHeaderKind = 99;
// The format was not recognised.
constexpr std::int32_t kUnrecognisedKind = 100;

constexpr bool IsFilterKind(std::int32_t kind) {
    return kind >= 0 && kind < kFilterKinds;
}
