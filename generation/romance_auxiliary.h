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

// The class of a "Modal" value without an auxiliary: the inflector leaves a
// word of it as it stands.
constexpr std::uint8_t kNoAuxiliaryClass = 255;

// The infinitive and the class of the first row of `table` for `modal`;
// empty and kNoAuxiliaryClass when the table has none.
CDynString AuxiliaryInfinitive(std::span<const RomanceAuxiliary> table, std::int32_t modal);
std::uint8_t AuxiliaryClass(std::span<const RomanceAuxiliary> table, std::int32_t modal);

// Whether a "Modal" value adds a modal verb to the group: any value but 0
// and those of the auxiliaries of the passive and the perfect.
bool IsModalVerb(std::int32_t modal);
