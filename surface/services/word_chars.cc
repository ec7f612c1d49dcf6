/*
 * Reads single characters by index, with bounds taken from the word's own length.
 */
#include "surface/services/word_chars.h"

char CharFromEnd(const CDynString& word, unsigned fromEnd) {
    const std::uint32_t length = word.GetLength();
    if (length == 0) {
        return 0;
    }
    // Holding large counts at index 0 also keeps the unsigned subtraction from wrapping around.
    return fromEnd >= length ? word.CharAt(0) : word.CharAt(length - 1 - fromEnd);
}

bool IsAllDigits(const CDynString& text) {
    for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
        const char c = text.CharAt(i);
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}
