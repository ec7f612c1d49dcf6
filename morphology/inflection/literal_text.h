#pragma once

#include <cstring>

#include "core/dyn_string.h"

// True when `text` holds exactly the characters of `literal`; no string is
// made for the comparison.
inline bool EqualsLiteral(const CDynString& text, const char* literal) {
    const std::size_t length = std::strlen(literal);
    return text.GetLength() == length && std::memcmp(text.GetStr(), literal, length) == 0;
}

// True when `c` is one of `letters`; the character 0 never is.
inline bool IsOneOf(char c, const char* letters) {
    return c != '\0' && std::strchr(letters, c) != nullptr;
}
