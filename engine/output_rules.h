#pragma once

#include <array>

#include "surface/contraction_record.h"

// The joins of doubled punctuation that every target language gets before
// its own contraction records: "." "." and "," "." become ".", "," ","
// becomes ",", "," before "?" or "!" gives way to it. Six records of
// language 999, the first and the last the same.
std::array<CContractionRecord, 6> BuildPunctuationJoinTable();

// The table above, built on first use.
const std::array<CContractionRecord, 6>& PunctuationJoinTable();
