#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The encodings of a plain text.
enum class TextEncoding {
    kWindows1252,
    kOem,
    kUtf8,
};

// What the pre-scan of a plain text learns from its lines, one after the
// other: whether the text is UTF-8, how its upper-half bytes are spread,
// and its longest line.
class TextScan {
public:
    void AddLine(const std::string& bytes);

    // UTF-8 for a text that began with a byte-order mark, or that is valid
    // UTF-8 (a text of ASCII alone too). Otherwise the upper-half bytes
    // decide: OEM text when the letters with accents of the OEM pages
    // (bytes 129 to 141, 147 to 152, 160 to 168; b of them) outweigh the
    // small letters with accents of Windows-1252 (bytes 191, 224 to 239,
    // 241 to 246, 249 to 253; c of them): b / 28 > c / 30 (whole numbers)
    // from 28 OEM bytes on, b > c below.
    TextEncoding Decide(bool byte_order_mark) const;
    // The length of the longest line in characters of `encoding`.
    std::size_t LongestLine(TextEncoding encoding) const;

private:
    // Index 0 counts the byte 128.
    std::array<std::uint32_t, 128> histogram_{};
    bool validUtf8_ = true;
    std::size_t longestBytes_ = 0;
    std::size_t longestUtf8_ = 0;
};
