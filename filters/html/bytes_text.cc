/*
 * Copies a view of bytes into an engine string by count, so a zero byte does not end the text.
 */
#include "filters/html/bytes_text.h"

#include <algorithm>
#include <cstdint>

CDynString BytesText(std::string_view bytes) {
    CDynString text;
    const auto length = static_cast<std::uint32_t>(bytes.size());
    if (length != 0) {
        std::copy(bytes.begin(), bytes.end(), text.GetBuffer(length));
        text.SetLength(length);
    }
    return text;
}
