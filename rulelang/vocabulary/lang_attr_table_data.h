#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/language_table.h"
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

// The languages that share the Romance tables.
inline constexpr std::int32_t kRomanceLanguages[] = {kLangSpanish, kLangFrench, kLangItalian,
                                                     kLangPortuguese};

constexpr bool IsRomanceLanguage(std::int32_t languageCode) {
    return std::ranges::find(kRomanceLanguages, languageCode) !=
           std::ranges::end(kRomanceLanguages);
}

const CLangAttrTableSet& EnglishAttrTables();
const CLangAttrTableSet& GermanAttrTables();
// The Romance languages share every table but the verb table. REQUIRES:
// IsRomanceLanguage(languageCode).
const CLangAttrTableSet& RomanceAttrTables(std::int32_t languageCode);

// Cell i of a vector, 0 beyond its end.
inline std::uint8_t AttrCellAt(std::span<const std::uint8_t> cells, std::size_t i) {
    return i < cells.size() ? cells[i] : 0;
}
