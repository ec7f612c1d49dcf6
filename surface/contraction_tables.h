#pragma once

#include <cstdint>

#include "surface/contraction_record.h"

// The contraction and elision tables of the six target languages, which the
// output assembly applies, row after row in table order, to the words of a
// finished sentence: English 8 records, Spanish 17, German 43, French 57,
// Italian 277, Portuguese 65. The tables are read-only; they are built on
// first use, after the language table, and freed before it at exit.

// The number of records of `language` (1000 to 1005); 0 for any other code.
std::uint32_t ContractionCount(std::int32_t language);

// Record `index` (from 0) of `language`'s table, in constant time. For a
// code other than 1000 to 1005, and for an index not below the count, the
// one shared empty record (language 999, kind 11, empty texts, conditions
// 0).
const CContractionRecord& ContractionAt(std::int32_t language, std::uint32_t index);

// Build the English, Spanish, French, German and Italian tables, and the
// Portuguese table, now rather than on first use; later calls do nothing.
void BuildContractionTables();
void BuildPortugueseContractionTable();
