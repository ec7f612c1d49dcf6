#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "rulelang/vocabulary/lang_attr_tables.h"
#include "rulelang/vocabulary/part_of_speech.h"

// The tables behind CLangAttrTables, one set per language. Only the
// attribute-table sources include this header.

// The entry that makes a form always possible.
constexpr CAttrTableEntry AnyFormEntry(std::uint8_t key) {
    return {key, kAttrAnyForm, kAttrAnyForm};
}

struct CLangAttrTableSet {
    std::array<CAttrTable, kAttrTableSlots> byPartOfSpeech;
    // Read on the number, gender and case vector of CLangAttrTables::Derive.
    CAttrTable language;
};

const CLangAttrTableSet& EnglishAttrTables();
const CLangAttrTableSet& GermanAttrTables();
// Spanish, French, Italian and Portuguese share every table but the verb
// table. REQUIRES: `languageCode` is one of those four languages.
const CLangAttrTableSet& RomanceAttrTables(std::int32_t languageCode);

// Cell i of a vector, 0 beyond its end.
inline std::uint8_t AttrCellAt(std::span<const std::uint8_t> cells, std::size_t i) {
    return i < cells.size() ? cells[i] : 0;
}
