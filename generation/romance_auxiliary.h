#pragma once

#include <cstdint>
#include <span>

#include "core/dyn_string.h"

// The auxiliary verb that a "Modal" value brings into a Romance verb group:
// its infinitive and the inflection class the inflector conjugates it by.
struct RomanceAuxiliary {
    std::int32_t modal;
    const char* infinitive;
    std::uint8_t inflection_class;
};

// The class of a "Modal" value without an auxiliary.
constexpr std::uint8_t kNoAuxiliaryClass = 255;

// The infinitive and the class of the first row of `table` for `modal`;
// empty and kNoAuxiliaryClass when the table has none.
CDynString AuxiliaryTextOf(std::span<const RomanceAuxiliary> table, std::int32_t modal);
std::uint8_t AuxiliaryClassOf(std::span<const RomanceAuxiliary> table, std::int32_t modal);
