#include "filters/text_reader/text_scan.h"

#include <algorithm>

#include "filters/text_reader/line_text.h"
#include "platform/system_name.h"

void TextScan::AddLine(const std::string& bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 128) {
            ++histogram_[byte - 128];
        }
    }
    longestBytes_ = std::max(longestBytes_, bytes.size());
    // Bytes that are not UTF-8 count as the Windows-1252 characters they are
    // read as in a text with a byte-order mark.
    std::string utf8;
    if (!platform::Utf8OrWindows1252(bytes, utf8)) {
        validUtf8_ = false;
    }
    longestUtf8_ = std::max(longestUtf8_, CharacterCount(utf8, true));
}

TextEncoding TextScan::Decide(bool byte_order_mark) const {
    // A text of ASCII alone is UTF-8 as well: a translation of it, whose
    // letters go past ASCII, is written as the system writes text.
    if (byte_order_mark || validUtf8_) {
        return TextEncoding::kUtf8;
    }
    const auto count = [this](int from, int to) {
        std::uint32_t total = 0;
        for (int byte = from; byte <= to; ++byte) {
            total += histogram_[byte - 128];
        }
        return total;
    };
    const std::uint32_t oem = count(129, 141) + count(147, 152) + count(160, 168);
    const std::uint32_t windows =
        count(191, 191) + count(224, 239) + count(241, 246) + count(249, 253);
    const bool oem_text = oem >= 28 ? oem / 28 > windows / 30 : oem > windows;
    return oem_text ? TextEncoding::kOem : TextEncoding::kWindows1252;
}

std::size_t TextScan::LongestLine(TextEncoding encoding) const {
    return encoding == TextEncoding::kUtf8 ? longestUtf8_ : longestBytes_;
}
