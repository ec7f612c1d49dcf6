#pragma once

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
// other: whether the text is UTF-8, which of its upper-half bytes speak for
// the OEM code page and which for Windows-1252, and its longest line.
class TextScan {
public:
    void AddLine(const std::string& bytes);

    // UTF-8 for a text that began with a byte-order mark (of UTF-8 or
    // UTF-16), or that is valid UTF-8 with characters beyond ASCII. A text
    // of ASCII alone names no encoding and is a text of the Windows page,
    // as any other text without a mark: Windows-1252, so that its
    // translation is written in the page of the programs that wrote it.
    // Otherwise Windows-1252, unless the
    // bytes say OEM without doubt: a byte that Windows-1252 leaves undefined
    // (0x81, 0x8D, 0x8F, 0x90, 0x9D), or letters with accents of the OEM
    // pages (bytes 129 to 141, 147 to 152, 160 to 168) inside words, b of
    // them, that outweigh the small letters with accents of Windows-1252
    // (bytes 191, 224 to 239, 241 to 246, 249 to 253), c of them:
    // b / 28 > c / 30 (whole numbers) from 28 OEM bytes on, b > c below.
    // Inside a word means in a run of letters and upper-half bytes that
    // begins and ends with an ASCII letter ("m\x82dico"): a bullet (0x95),
    // a quotation mark (0x93, 0x94) or an ellipsis (0x85) of Windows-1252
    // stands beside blanks or at a word's edge. The dashes 0x96 and 0x97
    // never count, as Windows-1252 text sets them between words.
    TextEncoding Decide(bool byte_order_mark) const;
    // The length of the longest line in characters of `encoding`.
    std::size_t LongestLine(TextEncoding encoding) const;

private:
    std::uint32_t oemInWords_ = 0;
    std::uint32_t windowsLetters_ = 0;
    bool undefinedInWindows_ = false;
    bool validUtf8_ = true;
    bool beyondAscii_ = false;
    std::size_t longestBytes_ = 0;
    std::size_t longestUtf8_ = 0;
};
