#include "filters/text_reader/text_scan.h"

#include <algorithm>

#include "filters/text_reader/line_text.h"
#include "platform/system_name.h"

namespace {

bool IsWordByte(unsigned char byte) {
    return byte >= 128 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// A letter with an accent in the OEM pages that Windows-1252 text hardly
// holds inside a word.
bool IsOemLetter(unsigned char byte) {
    return ((byte >= 129 && byte <= 141) || (byte >= 147 && byte <= 152) ||
            (byte >= 160 && byte <= 168)) &&
           byte != 0x96 && byte != 0x97;
}

bool IsWindowsLetter(unsigned char byte) {
    return byte == 191 || (byte >= 224 && byte <= 239) || (byte >= 241 && byte <= 246) ||
           (byte >= 249 && byte <= 253);
}

bool IsUndefinedInWindows(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

} // namespace

void TextScan::AddLine(const std::string& bytes) {
    const auto at = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    std::size_t k = 0;
    while (k < bytes.size()) {
        if (!IsWordByte(at(k))) {
            ++k;
            continue;
        }
        // A word: letters and upper-half bytes. Its OEM letters count when
        // it begins and ends with ASCII letters.
        const std::size_t start = k;
        std::uint32_t oem = 0;
        for (; k < bytes.size() && IsWordByte(at(k)); ++k) {
            const unsigned char byte = at(k);
            undefinedInWindows_ = undefinedInWindows_ || IsUndefinedInWindows(byte);
            beyondAscii_ = beyondAscii_ || byte >= 128;
            if (IsWindowsLetter(byte)) {
                ++windowsLetters_;
            } else if (IsOemLetter(byte)) {
                ++oem;
            }
        }
        if (at(start) < 128 && at(k - 1) < 128) {
            oemInWords_ += oem;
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
    if (byte_order_mark || (validUtf8_ && beyondAscii_)) {
        return TextEncoding::kUtf8;
    }
    const std::uint32_t oem = oemInWords_;
    const std::uint32_t windows = windowsLetters_;
    const bool oem_text =
        undefinedInWindows_ || (oem >= 28 ? oem / 28 > windows / 30 : oem > windows);
    return oem_text ? TextEncoding::kOem : TextEncoding::kWindows1252;
}

std::size_t TextScan::LongestLine(TextEncoding encoding) const {
    return encoding == TextEncoding::kUtf8 ? longestUtf8_ : longestBytes_;
}
