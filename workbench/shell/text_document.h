#pragma once

#include <cstdint>

#include "platform/ui/ui_string.h"

// What the find and replace logic and the word explorer exchange with a
// document window; the windows that have text define the requests.
struct FindRequest;
struct SearchAreaNames;
struct TextRange;
struct WordCheckRequest;

// The character format at a caret, and a format to apply to a selection:
// the font (face name, height in pixels, weight 2 normal and 3 bold,
// italic) and the character attributes.
struct CharacterFormat {
    // The fields a format to apply sets (`changes`); the others stay as
    // the text has them.
    static constexpr std::uint16_t kChangeName = 1;
    static constexpr std::uint16_t kChangeSize = 2;
    static constexpr std::uint16_t kChangeWeight = 4;
    static constexpr std::uint16_t kChangeItalic = 8;

    svl::String face_name;
    std::int16_t height = 0;
    std::uint16_t weight = 0;
    bool italic = false;
    std::uint32_t attributes = 0;
    std::uint16_t changes = 0;
    bool operator==(const CharacterFormat&) const = default;
};
