/*
 * Builds the RTF font list from the MDF font table and finds font and style records by number.
 * BuildFontList goes through the table twice: fonts with a source text keep their numbers and
 * settle the highest one, then the others are numbered on from it. A single pass could hand out a
 * number that a later font's source already holds. The finders search from the front and return
 * copies, so changing a result does not change the list.
 */
#include "filters/rtf/rtf_records.h"

#include <cstring>

namespace {

// Fills what both passes share; `extra` and `rtfNumber` keep their defaults until the caller sets
// them.
RtfFontRecord RecordOf(const CMdfFontEntry& entry, std::uint16_t index) {
    RtfFontRecord record;
    record.name = entry.GetName();
    // A family "roman" becomes "froman"; without a family the word is "fnil".
    record.family = entry.GetFamily().GetLength() == 0 ? CDynString("fnil")
                                                       : CDynString("f") + entry.GetFamily();
    record.size = entry.GetSize();
    record.mdfIndex = static_cast<std::int16_t>(index);
    return record;
}

} // namespace

// The empty record has mdfIndex -1, so a caller that asked for 0 or more can tell a miss by it.
RtfFontRecord FindFontRecord(const RtfFontList& fonts, std::int16_t mdfIndex) {
    for (std::uint32_t k = 0; k < fonts.GetCount(); ++k) {
        if (fonts.GetAt(k).mdfIndex == mdfIndex) {
            return fonts.GetAt(k);
        }
    }
    return RtfFontRecord();
}

// The empty record has number 0, so its number alone does not show a miss when 0 was asked for.
RtfStyleRecord FindStyleRecord(const RtfStyleList& styles, std::uint16_t number) {
    for (std::uint32_t k = 0; k < styles.GetCount(); ++k) {
        if (styles.GetAt(k).number == number) {
            return styles.GetAt(k);
        }
    }
    return RtfStyleRecord();
}

bool BuildFontList(RtfFontList& fonts, const CMdfFontTable& table) {
    fonts.RemoveAll();
    std::int16_t highest = 0;
    bool stored = true;
    for (std::uint32_t position = 0; position < table.GetCount(); ++position) {
        const CMdfFontEntry entry = table.GetAt(position);
        const CDynString& source = entry.GetThird();
        if (source.GetLength() == 0) {
            continue;
        }
        RtfFontRecord record = RecordOf(entry, table.GetIndexAt(position));
        source.ToShortChecked(record.rtfNumber, 0);
        if (record.rtfNumber > highest) {
            highest = record.rtfNumber;
        }
        const char* backslash = std::strchr(source.GetStr(), '\\');
        if (backslash != nullptr) {
            const auto from = static_cast<std::uint32_t>(backslash - source.GetStr());
            // For the source "12\fcharset0;" of length 13, `from` is 2 and the piece is 13 - 1 - 2
            // = 10 characters long: "\fcharset0", without the last ";".
            record.extra = source.Mid(from, source.GetLength() - 1 - from);
        }
        // Add stands before && so that it runs even after an earlier failure; the other way round,
        // one failure would skip all later fonts.
        stored = fonts.Add(record) && stored;
    }
    for (std::uint32_t position = 0; position < table.GetCount(); ++position) {
        const CMdfFontEntry entry = table.GetAt(position);
        // The opposite of the first pass's test, so a font enters the list through one pass only.
        if (entry.GetThird().GetLength() != 0) {
            continue;
        }
        RtfFontRecord record = RecordOf(entry, table.GetIndexAt(position));
        highest = static_cast<std::int16_t>(highest + 1);
        record.rtfNumber = highest;
        stored = fonts.Add(record) && stored;
    }
    return stored;
}
