#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The colour numbers of the window layer that text attributes use.
constexpr std::uint8_t kTextColourRed = 4;
constexpr std::uint8_t kTextColourWindowText = 20;
constexpr std::uint8_t kTextColourWindow = 21;

// The weights of a text font: 1 normal (read as the layer's normal), 3 bold.
constexpr std::uint8_t kTextWeightNormal = 1;
constexpr std::uint8_t kTextWeightBold = 3;

// The font that text attributes draw with, as the window layer's font
// describes it: the face name, the height in device units, the weight, the
// styles, the colour numbers, and what a drawing position stands for (0 top,
// 1 base line, 2 bottom). The workbench turns it into the layer's font.
struct TextFont {
    CDynString name;
    std::int32_t height = 0;
    std::uint8_t weight = kTextWeightNormal;
    bool italic = false;
    bool underline = false;
    std::uint8_t colour = kTextColourWindowText;
    std::uint8_t fill_colour = kTextColourWindow;
    bool transparent = false;
    std::uint8_t align = 1;

    bool operator==(const TextFont& other) const;
};
