/*
 * Decodes the packed binary inflection tables from a stream into a CInflectionTables and tests
 * that the numbers in them stay in range. The raw header comes first: its version and counts are
 * checked, and the counts must be in tables.counts before ReadInflectionTables runs, because they
 * give the size of each table it reads. Reading does not judge the references it stores;
 * CheckInflectionTables does that afterwards, while the load tables are still present.
 * InflectionTableText then expands a packed reference into text, which works only until
 * FreeLoadTables empties the pool.
 */
#include "morphology/inflection/inflection_tables.h"

#include <algorithm>
#include <cstring>

#include "core/little_endian.h"
#include "morphology/inflection/table_file.h"

namespace {

// Tables are read through a buffer of this many bytes, a multiple of every
// record size that is read in runs.
constexpr std::uint32_t kPieceBytes = 4096;

// The narrowing cast restores the sign: bytes FF FF give -1, not 65535, which lets the header
// check recognise negative counts.
std::int32_t LoadInt16(const unsigned char* at) {
    return static_cast<std::int16_t>(LoadUInt16(at));
}

// Makes `table` hold `count` default elements (plus `margin` more), so that
// they can be stored in place; false when the memory cannot be had.
template <typename T>
bool SizeTable(CDynArray<T>& table, std::uint32_t count, std::uint32_t margin = 0) {
    table.RemoveAll();
    const std::uint32_t cells = count + margin;
    if (cells == 0) {
        // With no cells, cells - 1 would wrap to the largest index, so an empty table is judged by
        // its status alone.
        return table.GetStatus() == 0;
    }
    return table.SetAtGrow(cells - 1, T{});
}

// Reads `count` records of `size` bytes and hands each to `decode` with its
// index. False when the file ends or fails first.
template <typename Decode>
bool ReadRecords(CStream& file, std::uint32_t count, std::uint32_t size, Decode decode) {
    unsigned char piece[kPieceBytes];
    // Whole records only, so none straddles two pieces: 2-byte records go 2048 to a piece, and
    // 5000 of them are read as 2048, 2048 and 904.
    const std::uint32_t per_piece = kPieceBytes / size;
    for (std::uint32_t done = 0; done < count;) {
        const std::uint32_t n = std::min(per_piece, count - done);
        if (!CTableFile::ReadBlock(&file, piece, n * size)) {
            return false;
        }
        for (std::uint32_t i = 0; i < n; ++i) {
            decode(done + i, piece + i * size);
        }
        done += n;
    }
    return true;
}

// The reference refers to nothing, or to a number from 1 to `count`.
bool ReferenceWithin(std::uint32_t reference, std::int32_t count) {
    // The count must not be negative, since the cast would turn it into a huge limit that lets
    // every reference through.
    return reference == 0 || reference == kNoReference ||
           reference <= static_cast<std::uint32_t>(count);
}

// Reference 0x3005 means offset 5 and length 3, so the pool needs at least 8 bytes. An empty text
// may start exactly at the pool's end.
bool TextWithin(std::uint32_t reference, std::int32_t pool_bytes) {
    const std::uint32_t offset = reference & kTextOffsetMask;
    const std::uint32_t length = reference >> kTextLengthShift;
    return offset + length <= static_cast<std::uint32_t>(pool_bytes);
}

// Groups the spelling rules' numbers by part of speech, keeping table order.
// False when memory for the index cannot be had.
bool IndexSpellingRules(CInflectionTables& tables) {
    // A counting sort: the rules of part of speech p end up in spelling_rule_order from starts[p]
    // up to, but not including, starts[p + 1]. For rules with parts 2, 1, 2 the sums give
    // starts[1] = 0, starts[2] = 1, starts[3] = 3, and the order becomes 1, 0, 2.
    std::array<std::uint32_t, 257>& starts = tables.spelling_rule_starts;
    starts.fill(0);
    const std::uint32_t count = tables.spelling_rules.GetCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        // Counting one cell higher makes the running sum below yield starts rather than ends; part
        // 255 lands in cell 256, hence the 257 cells.
        ++starts[tables.spelling_rules.GetAt(i).part_of_speech + 1u];
    }
    for (std::uint32_t p = 0; p < 256; ++p) {
        starts[p + 1] += starts[p];
    }
    if (!SizeTable(tables.spelling_rule_order, count)) {
        return false;
    }
    // The write positions advance in a separate array because starts must keep the beginning of
    // each range.
    std::array<std::uint32_t, 256> next{};
    std::copy(starts.begin(), starts.begin() + 256, next.begin());
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t part_of_speech = tables.spelling_rules.GetAt(i).part_of_speech;
        tables.spelling_rule_order.SetAtGrow(next[part_of_speech]++, static_cast<std::uint16_t>(i));
    }
    return true;
}

} // namespace

// Zeroed starts make the range of every part of speech empty, matching the emptied order table.
// The counts keep their values.
void CInflectionTables::Free() {
    group_offsets.RemoveAll();
    group_table.RemoveAll();
    paradigms.RemoveAll();
    spelling_rules.RemoveAll();
    spelling_rule_order.RemoveAll();
    spelling_rule_starts.fill(0);
    FreeLoadTables();
}

// Drops the packed references and the pool they point into. Texts still needed must be expanded
// before this call, since InflectionTableText finds nothing in an empty pool.
void CInflectionTables::FreeLoadTables() {
    stem_rule_refs.RemoveAll();
    ending_refs.RemoveAll();
    text_pool.RemoveAll();
}

CInflectionCounts ReadInflectionCounts(const unsigned char* header) {
    CInflectionCounts counts;
    counts.classes = LoadInt16(header + kClassCountOffset);
    counts.group_entries = LoadInt16(header + kGroupEntryCountOffset);
    counts.paradigms = LoadInt16(header + kParadigmCountOffset);
    counts.stem_rules = LoadInt16(header + kStemRuleCountOffset);
    counts.endings = LoadInt16(header + kEndingCountOffset);
    counts.pool_bytes = LoadInt16(header + kTextPoolSizeOffset);
    counts.further_value = LoadInt16(header + kFurtherValueOffset);
    counts.spelling_rules = LoadInt16(header + kSpellingRuleCountOffset);
    return counts;
}

// The length byte is compared first, and the text is matched without a terminator, as the field
// does not promise one.
bool HasInflectionTableVersion(const unsigned char* header) {
    return header[0] == kInflectionTableVersionLength &&
           std::memcmp(header + 1, InflectionTableVersion, kInflectionTableVersionLength) == 0;
}

// Must pass before ReadInflectionTables, which casts the counts to unsigned: a count of -1 would
// ask for over four billion elements.
bool CheckInflectionHeader(const unsigned char* header) {
    const CInflectionCounts counts = ReadInflectionCounts(header);
    if (counts.classes < 0 || counts.group_entries < 0 || counts.paradigms < 0 ||
        counts.stem_rules < 0 || counts.endings < 0 || counts.pool_bytes < 0 ||
        counts.spelling_rules < 0) {
        return false;
    }
    // A longer list would run into the next row, and from the last row out
    // of the header.
    for (std::uint32_t row = 0; row < kHeaderRowCount; ++row) {
        // Within a row, 6 bytes before the list, its length byte and 125 characters make exactly
        // 132.
        if (header[kHeaderRowsOffset + row * kHeaderRowSize + kRowLabelOffset] >
            kLongestLabelList) {
            return false;
        }
    }
    return true;
}

// Expects the stream to stand just behind the header, as it reads on without seeking, and leaves
// it at the attribute-record count. On false the tables may be partly filled, and freeing them is
// left to the caller.
bool ReadInflectionTables(CStream& file, CInflectionTables& tables) {
    const CInflectionCounts& counts = tables.counts;
    const auto classes = static_cast<std::uint32_t>(counts.classes);
    const auto group_entries = static_cast<std::uint32_t>(counts.group_entries);
    const auto paradigm_slots = static_cast<std::uint32_t>(counts.paradigms) * kParadigmSlots;
    const auto stem_rules = static_cast<std::uint32_t>(counts.stem_rules);
    const auto endings = static_cast<std::uint32_t>(counts.endings);
    const auto pool_bytes = static_cast<std::uint32_t>(counts.pool_bytes);
    const auto spelling_rules = static_cast<std::uint32_t>(counts.spelling_rules);
    // Sizing everything first lets the decoders store by index into existing cells; the margin
    // cells behind the records keep their default value.
    if (!SizeTable(tables.group_offsets, classes) ||
        !SizeTable(tables.group_table, group_entries, CInflectionTables::kGroupMargin) ||
        !SizeTable(tables.paradigms, paradigm_slots) ||
        !SizeTable(tables.stem_rule_refs, stem_rules) ||
        !SizeTable(tables.ending_refs, endings, CInflectionTables::kEndingMargin) ||
        !SizeTable(tables.text_pool, pool_bytes, CInflectionTables::kPoolMargin) ||
        !SizeTable(tables.spelling_rules, spelling_rules)) {
        return false;
    }
    auto int16_into = [](CDynArray<std::int16_t>& table) {
        return [&table](std::uint32_t i, const unsigned char* at) {
            table.SetAtGrow(i, static_cast<std::int16_t>(LoadInt16(at)));
        };
    };
    auto uint16_into = [](CDynArray<std::uint16_t>& table) {
        return [&table](std::uint32_t i, const unsigned char* at) {
            table.SetAtGrow(i, static_cast<std::uint16_t>(LoadUInt16(at)));
        };
    };
    // The order of these calls is the order of the tables in the file, and the first failure stops
    // the rest.
    const bool read =
        ReadRecords(file, classes, 2, int16_into(tables.group_offsets)) &&
        ReadRecords(file, group_entries, 2, int16_into(tables.group_table)) &&
        ReadRecords(file, paradigm_slots, 2, uint16_into(tables.paradigms)) &&
        ReadRecords(file, stem_rules, 2, uint16_into(tables.stem_rule_refs)) &&
        ReadRecords(file, endings, kEndingReferenceSize,
                    [&tables](std::uint32_t i, const unsigned char* at) {
                        tables.ending_refs.SetAtGrow(
                            i, CEndingReference{at[0], at[1],
                                                static_cast<std::uint16_t>(LoadUInt16(at + 2))});
                    }) &&
        ReadRecords(file, pool_bytes, 1,
                    [&tables](std::uint32_t i, const unsigned char* at) {
                        tables.text_pool.SetAtGrow(i, static_cast<char>(at[0]));
                    }) &&
        ReadRecords(file, spelling_rules, kSpellingRuleSize,
                    [&tables](std::uint32_t i, const unsigned char* at) {
                        CSpellingRuleRecord rule;
                        // A length byte can claim up to 255 characters; the
                        // field holds 11.
                        const std::uint32_t kept =
                            std::min(static_cast<std::uint32_t>(at[0]), kLongestRuleText);
                        if (kept != 0) {
                            std::memcpy(rule.text.GetBuffer(kept), at + 1, kept);
                            rule.text.SetLength(kept);
                        }
                        // The 11-character field is always skipped whole, however short the text,
                        // so these bytes sit at 12, 13 and 14 of the record.
                        rule.part_of_speech = at[1 + kLongestRuleText];
                        rule.result = at[2 + kLongestRuleText];
                        rule.suffix_length = at[3 + kLongestRuleText];
                        tables.spelling_rules.SetAtGrow(i, rule);
                    });
    // The index is built from the part of speech of every rule, so it has to wait until all rules
    // are read.
    return read && IndexSpellingRules(tables);
}

// Tests each reference on its own, not the length of a parent chain, for which
// kLongestParadigmWalk gives the limit.
bool CheckInflectionTables(const CInflectionTables& tables) {
    const CInflectionCounts& counts = tables.counts;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(counts.classes); ++i) {
        const std::int32_t group_offset = tables.group_offsets.GetAt(i);
        // An offset equal to the entry count is accepted: it points just behind the last entry,
        // where the margin cells hold 0, meaning no paradigm.
        if (group_offset < 0 || group_offset > counts.group_entries) {
            return false;
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(counts.group_entries); ++i) {
        const std::int32_t paradigm = tables.group_table.GetAt(i);
        // The two special values are let through before the range test: with 10 paradigms, 255
        // passes but 11 does not.
        if (paradigm != kNoParadigm && paradigm != kAbsentForm &&
            (paradigm < 1 || paradigm > counts.paradigms)) {
            return false;
        }
    }
    for (std::uint32_t i = 0; i < tables.paradigms.GetCount(); ++i) {
        const std::uint32_t slot = i % kParadigmSlots;
        // The slot decides which table is meant: index 8 is slot 0 of the second paradigm, a stem
        // rule, and index 15 is its slot 7, a parent.
        const std::int32_t limit = slot == 0                     ? counts.stem_rules
                                   : slot == kParadigmParentSlot ? counts.paradigms
                                                                 : counts.endings;
        if (!ReferenceWithin(tables.paradigms.GetAt(i), limit)) {
            return false;
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(counts.stem_rules); ++i) {
        if (!TextWithin(tables.stem_rule_refs.GetAt(i), counts.pool_bytes)) {
            return false;
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(counts.endings); ++i) {
        const CEndingReference& ending = tables.ending_refs.GetAt(i);
        // Stem rules are numbered from 1, so a number equal to the count is the last rule, and 0
        // passes as none.
        if (ending.stem_rule > counts.stem_rules || !TextWithin(ending.text, counts.pool_bytes)) {
            return false;
        }
    }
    return true;
}

CDynString InflectionTableText(const CInflectionTables& tables, std::uint16_t reference) {
    const std::uint32_t offset = reference & kTextOffsetMask;
    const std::uint32_t length = reference >> kTextLengthShift;
    const std::uint32_t pool_bytes = tables.text_pool.GetCount();
    std::uint32_t end = offset;
    // Stops at the stated length, the end of the pool or a zero byte, whichever comes first. For
    // 0x3005 that is at most characters 5 to 7, and only character 5 if character 6 is zero.
    while (end < offset + length && end < pool_bytes && tables.text_pool.GetAt(end) != '\0') {
        ++end;
    }
    CDynString text;
    if (end > offset) {
        char* out = text.GetBuffer(end - offset);
        for (std::uint32_t i = offset; i < end; ++i) {
            out[i - offset] = tables.text_pool.GetAt(i);
        }
        text.SetLength(end - offset);
    }
    return text;
}
