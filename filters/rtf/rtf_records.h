#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_font_table.h"

// The records and lists that the RTF reader and writer share. The lists are
// the core library's growable arrays: status 3000 (and the owner's error
// cell) when the heap refuses, and a shared empty element for an index past
// the count.

// One font as the RTF output numbers it.
struct RtfFontRecord {
    CDynString name;
    // The family word after '\': "f" and the MDF family, or "fnil".
    CDynString family;
    std::int32_t size = 24; // half-points
    // Control words kept from the font's source, written after the family.
    CDynString extra;
    std::int16_t mdfIndex = -1; // the index in the MDF font table
    std::int16_t rtfNumber = 0; // the number written after "\f"
};

// One style of the RTF reader's style sheet; what the reader keeps in
// `second`, `third` and `flag` is the reader's.
struct RtfStyleRecord {
    std::uint16_t number = 0; // the look-up key
    std::uint16_t second = 0;
    CDynString name;
    CDynString kind = CDynString("s");
    std::uint16_t third = 0;
    std::uint8_t flag = 0;
    CMdfCodeList codes;
};

struct RtfPosition {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

struct RtfShortPair {
    std::int32_t value = 0;
    std::int16_t code = 0;
};

using RtfFontList = CDynArray<RtfFontRecord>;
using RtfStyleList = CDynArray<RtfStyleRecord>;
using RtfPositionList = CDynArray<RtfPosition>;
using RtfShortPairList = CDynArray<RtfShortPair>;
using RtfCodeListList = CDynArray<CMdfCodeList>;

// A copy of the first record with that MDF index, or an empty record.
RtfFontRecord FindFontRecord(const RtfFontList& fonts, std::int16_t mdfIndex);

// A copy of the first record with that style number, or an empty record.
RtfStyleRecord FindStyleRecord(const RtfStyleList& styles, std::uint16_t number);

// Rebuilds `fonts` from the document's font table, in the table's order:
// first the fonts with a source text (an RTF source's "\f" number at its
// start, and any control words from its first '\' up to its last
// character, which is left out), keeping their numbers; then the others,
// numbered on from the highest of those (1, 2, 3 ... when none has one).
// False when the list could not grow (its status 3000).
bool BuildFontList(RtfFontList& fonts, const CMdfFontTable& table);
