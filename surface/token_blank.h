#pragma once

#include "surface/char_class.h"

// The characters that the tokenizer reads as space between tokens: blanks,
// tabs and control characters.
inline bool IsTokenBlank(char c) {
    const CharClass kind = CharClassOf(static_cast<unsigned char>(c));
    return kind == kClassBlank || kind == kClassTab || kind == kClassControl;
}
