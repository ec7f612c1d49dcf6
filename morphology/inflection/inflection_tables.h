#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/stream.h"
#include "morphology/inflection/inflection_table_format.h"

// One ending reference of an inflection-table file.
struct CEndingReference {
    std::uint8_t flags = 0;
    // The number, from 1, of the stem rule that analysis puts back; 0 none.
    std::uint8_t stem_rule = 0;
    std::uint16_t text = 0;
};

// One 16-byte spelling rule of an inflection-table file, its fields decoded.
struct CSpellingRuleRecord {
    // At most kLongestRuleText characters.
    CDynString text;
    std::uint8_t part_of_speech = 0;
    // The tag that the rule gives.
    std::uint8_t result = 0;
    // The number of final characters of a word that the rule covers.
    std::uint8_t suffix_length = 0;
};

// The tables of an inflection-table file (format in
// morphology/inflection/inflection_table_format.h), decoded field by field.
// The inflector keeps the group offsets, the group table, the paradigms and
// the spelling rules; the stem-rule and ending references and the text pool
// serve only while the inflector builds its text lists.
struct CInflectionTables {
    // The group table holds this many zero entries after its last one, so
    // that any group 1 to 24 after the last group offset lies inside it.
    static constexpr std::uint32_t kGroupMargin = kFormGroupLimit;
    // Spare zero entries after the ending references and zero bytes after
    // the text pool.
    static constexpr std::uint32_t kEndingMargin = 4;
    static constexpr std::uint32_t kPoolMargin = 16;

    CInflectionCounts counts;
    // Per class, class 1 first.
    CDynArray<std::int16_t> group_offsets;
    // G entries, then kGroupMargin zeros.
    CDynArray<std::int16_t> group_table;
    // kParadigmSlots references per paradigm, paradigm 1 first.
    CDynArray<std::uint16_t> paradigms;
    CDynArray<CSpellingRuleRecord> spelling_rules;
    // The spelling rules' numbers grouped by part of speech, in table order
    // within a part of speech: those of part of speech p stand from
    // spelling_rule_starts[p] up to spelling_rule_starts[p + 1].
    CDynArray<std::uint16_t> spelling_rule_order;
    std::array<std::uint32_t, 257> spelling_rule_starts{};
    CDynArray<std::uint16_t> stem_rule_refs;
    CDynArray<CEndingReference> ending_refs;
    CDynArray<char> text_pool;

    // Empties every table; the counts stay.
    void Free();
    // Empties the stem-rule references, the ending references and the pool.
    void FreeLoadTables();
};

// The counts of a header block of kInflectionHeaderSize bytes.
CInflectionCounts ReadInflectionCounts(const unsigned char* header);

// True when the header's version field holds InflectionTableVersion: the
// same length byte and the same characters.
bool HasInflectionTableVersion(const unsigned char* header);

// True when the header can be trusted: no count is negative and no label
// list is longer than kLongestLabelList.
bool CheckInflectionHeader(const unsigned char* header);

// Reads the seven tables of `tables.counts` from the file's position, in
// file order, decoding each field; a table that is already there is
// replaced. False when memory for a table cannot be had, the file ends or
// fails first. A spelling rule's length byte above its field's 11
// characters reads as 11.
bool ReadInflectionTables(CStream& file, CInflectionTables& tables);

// True when every reference of the tables stays within what was read: form
// codes such that groups 1 to 24 lie within the group table and its margin,
// group entries of 0, 255 or a paradigm number, paradigm slots and ending
// stem-rule numbers within their counts, text references within the pool
// (the spelling-rule texts were cut to their field when read).
bool CheckInflectionTables(const CInflectionTables& tables);

// The text of a text reference into the tables' pool: its bytes, ending
// early at a zero byte or at the end of the pool.
CDynString InflectionTableText(const CInflectionTables& tables, std::uint16_t reference);
