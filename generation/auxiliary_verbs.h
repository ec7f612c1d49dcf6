#pragma once

#include <cstdint>
#include <span>

#include "core/dyn_string.h"

// A row of a language's table of auxiliary verbs: the infinitive and the
// inflection class of the verb that a "Modal" value adds to a verb group.
struct AuxiliaryVerb {
    std::int32_t modal;
    const char* infinitive;
    std::uint8_t inflection_class;
};

// The infinitive of the row of `modal` in `table`; empty without a row.
CDynString AuxiliaryTextOf(std::span<const AuxiliaryVerb> table, std::int32_t modal);
// The inflection class of the row of `modal` in `table`; 255 without a row.
std::uint8_t AuxiliaryClassOf(std::span<const AuxiliaryVerb> table, std::int32_t modal);
