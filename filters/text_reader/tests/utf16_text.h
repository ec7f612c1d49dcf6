#pragma once

#include <string>
#include <string_view>

#include "platform/unicode_text.h"

// `text` as a UTF-16 file holds it in the byte order given: its byte-order
// mark, then its units.
inline std::string Utf16Text(std::u16string_view text, bool big_endian) {
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        platform::AppendUtf16(bytes, unit, big_endian);
    }
    return bytes;
}
