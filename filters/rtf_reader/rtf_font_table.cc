// The font table: its entries become fonts of the document.

#include "filters/rtf_reader/rtf_reader.h"

#include <algorithm>
#include <limits>

#include "documents/mdf_status.h"
#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf/rtf_units.h"
#include "filters/rtf_reader/code_values.h"
#include "filters/rtf_reader/name_text.h"

// Every read of a table goes through the input check here: a read error sets the status and
// replaces the token that came with it, so the table loops need to test only for RTF_STOP.
std::int16_t RtfReader::NextTableToken() {
    const std::int16_t token = NextToken();
    previousToken_ = token;
    return TakeInputError() ? std::int16_t{RTF_STOP} : token;
}

// `start` is the depth inside the table's group. In "{\rtf1{\fonttbl{\f0 Arial;}}" it is 2: the
// entry's "}" takes depth_ from 3 to 2 and gives 0, the table's own takes it to 1 and gives
// CLOSE_BRACE.
std::int16_t RtfReader::TableGroupClosed(std::int32_t start) const {
    if (depth_ < start) {
        return CLOSE_BRACE;
    }
    return depth_ < 1 ? RTF_END : 0;
}

void RtfReader::HandleFontTable() {
    WriteHeaderCode(CMdfCode("ed0", CMdfValue(tokenText_), FlagValue(hasParameter_),
                             SignedValue(parameter_), FlagValue(persistFlag_)));
    inFontTable_ = true;
    token_ = ReadFontTable();
    inFontTable_ = false;
    // The indexes are found again by the font words of the body. The first
    // font the document cannot hold ends the reading, whatever the number
    // of fonts after it.
    for (std::uint32_t k = 0; k < fonts_.GetCount() && status_ == 0; ++k) {
        // The returned code is not used; the call matters for what it does to the document and to
        // status_, which the loop tests before the next font.
        FontCode(FontEntryOf(fonts_.GetAt(k).mdfIndex));
    }
}

std::int16_t RtfReader::ReadFontTable() {
    // The record being built; its look-up number is the font's RTF number.
    RtfFontRecord record;
    // Runs at each ";" and each "}", so an entry without its ";" is still kept. The record starts
    // afresh each time, and one with a negative font number is dropped.
    const auto complete = [&] {
        bool kept = true;
        if (record.mdfIndex >= 0) {
            kept = fonts_.Add(record);
            if (kept) {
                // try_emplace leaves an existing position alone: when a font number is defined
                // twice, both records stay in fonts_ but look-ups go to the first.
                fontPositions_.try_emplace(record.mdfIndex, fonts_.GetCount() - 1);
            }
        }
        record = RtfFontRecord();
        if (!kept) {
            Fail(MDF_MEMORYALLOCERROR);
        }
        return kept;
    };
    const std::int32_t start = depth_;
    for (;;) {
        const std::int16_t token = NextTableToken();
        switch (token) {
        case RTF_STOP:
        case RTF_END:
            return token;
        case RTF_SEPARATOR:
            if (!complete()) {
                return RTF_STOP;
            }
            break;
        case OPEN_BRACE:
            if (!RaiseDepth()) {
                return RTF_STOP;
            }
            // A group inside an entry (a font's other names, its panose)
            // is passed over.
            if (record.mdfIndex >= 0) {
                // SkipGroup consumes the inner "}" and lowers depth_ itself, so the CLOSE_BRACE
                // case does not see that brace and cannot complete the record before its name is
                // read.
                const std::int16_t skipped = SkipGroup();
                if (skipped != CLOSE_BRACE) {
                    return skipped;
                }
            }
            break;
        case CLOSE_BRACE:
            --depth_;
            if (!complete()) {
                return RTF_STOP;
            }
            if (TableGroupClosed(start) != 0) {
                return TableGroupClosed(start);
            }
            break;
        case FONT_FAMILY:
            // Drops the leading "f" of the word: "froman" is kept as "roman".
            record.family = tokenText_.Mid(1, tokenText_.GetLength() - 1);
            break;
        case FONT:
            // Clamped rather than cut to 16 bits, which could turn a large number into another
            // font's: 65537 becomes 32767, not 1. `extra` keeps the number as it was read.
            record.mdfIndex = static_cast<std::int16_t>(
                std::clamp<std::int32_t>(parameter_, std::numeric_limits<std::int16_t>::min(),
                                         std::numeric_limits<std::int16_t>::max()));
            record.extra = FormatNumber(parameter_);
            break;
        case FONT_SIZE:
            record.size = parameter_;
            break;
        case RTF_TEXT:
        case HEX_VALUE:
            AppendNameCharacter(record.name, tokenText_);
            break;
        default:
            record.extra.Append("\\" + tokenText_);
            if (hasParameter_) {
                record.extra.Append(FormatNumber(parameter_));
            }
            record.extra.AppendChar(' ');
            break;
        }
    }
}
