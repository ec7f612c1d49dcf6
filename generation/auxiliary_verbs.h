#pragma once

#include <cstdint>
#include <span>

#include "core/dyn_string.h"

// A language's auxiliary verb of a "Modal" value: its text and the
// inflection class the inflector makes its forms from.
struct AuxiliaryVerb {
    std::int32_t modal;
    const char* text;
    std::uint8_t inflection_class;
};

// The class of a "Modal" value without an auxiliary: no forms.
inline constexpr std::uint8_t kNoAuxiliaryClass = 255;

// The text and the class of the auxiliary of `modal` in `verbs`; empty and
// kNoAuxiliaryClass for a value without one.
CDynString AuxiliaryTextOf(std::span<const AuxiliaryVerb> verbs, std::int32_t modal);
std::uint8_t AuxiliaryClassOf(std::span<const AuxiliaryVerb> verbs, std::int32_t modal);
