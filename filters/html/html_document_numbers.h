#pragma once

#include <cstdint>

// Numbers by which the HTML writer finds what the HTML reader wrote.

// The first argument of the header's "ed" codes that carry an anchor tag.
inline constexpr std::int32_t kHtmlAnchorRecord = 909;
// The first argument of the header's "ed" code that names the page's
// encoding (filters/html/page_encoding.h) as bytes.
inline constexpr std::int32_t kHtmlEncodingRecord = 910;
// The first argument of the header's "ed" code that gives the page's line
// end as bytes: written for a page whose lines end with a line feed alone;
// a page without it ends its lines with a carriage return and line feed.
inline constexpr std::int32_t kHtmlLineEndRecord = 911;
// The output numbers of the reader's paragraph styles: its ordinary
// paragraphs and the break paragraphs (P, BR, a line of PRE), before which
// the writer writes a line break.
inline constexpr std::uint16_t kHtmlNormalOutput = 222;
inline constexpr std::uint16_t kHtmlBreakOutput = 223;
