/*
 * Cuts 16-bit text down to one byte a character, position for position, and can tell beforehand
 * whether that would lose anything.
 */
#include "engine/narrowed_text.h"

#include <algorithm>

CDynString Narrowed(const CWideString& text) {
    CDynString narrow;
    const std::size_t length = text.GetLength();
    if (length == 0) {
        return narrow;
    }
    char* out = narrow.GetBuffer(static_cast<std::uint32_t>(length));
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t c = text.GetData()[i];
        // 0xE9 stays the byte 0xE9, while 0x20AC does not fit and becomes '.'.
        out[i] = c > 0xFF ? '.' : static_cast<char>(c);
    }
    narrow.SetLength(static_cast<std::uint32_t>(length));
    return narrow;
}

bool NarrowsWhole(const CWideString& text) {
    const char16_t* characters = text.GetData();
    return std::none_of(characters, characters + text.GetLength(),
                        [](char16_t c) { return c > 0xFF; });
}
