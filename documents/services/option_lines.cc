/*
 * Converts text lines between their plain and their scrambled form and trims blanks. Writing
 * escapes first and complements second, so reading must complement first and unescape second. The
 * functions share no state and work on one line at a time.
 */
#include "documents/services/option_lines.h"

namespace {

constexpr char kEscape = 0x7F;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// The characters whose complement is a carriage return, a line feed or the
// zero byte, and the escape character.
bool NeedsEscape(unsigned char byte) {
    // The complements are 0x0D for 0xF2, 0x0A for 0xF5 and 0x00 for 0xFF. The escape character is
    // included so that a literal 0x7F is not mistaken for the start of an escape.
    return byte == 0xF2 || byte == 0xF5 || byte == 0xFF || byte == kEscape;
}

// The byte of the two hexadecimal digits at `position`; false when there
// are not two.
bool HexByteAt(const CDynString& line, std::uint32_t position, unsigned char& byte) {
    const CDynString digits = line.Mid(position, 2);
    // The length test catches an escape cut off by the line end. Blanks are refused before the
    // conversion, so only two real digits can pass.
    return digits.GetLength() == 2 && digits.CharAt(0) != ' ' && digits.CharAt(1) != ' ' &&
           digits.ToHexByte(byte);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

void ComplementChars(CDynString& line) {
    for (std::uint32_t i = 0; i < line.GetLength(); ++i) {
        // Applying the complement twice restores the line, so the same function scrambles and
        // unscrambles.
        line.SetAt(i, static_cast<char>(~static_cast<unsigned char>(line.CharAt(i))));
    }
}

CDynString EscapeLineBytes(const CDynString& line) {
    CDynString out;
    for (std::uint32_t i = 0; i < line.GetLength(); ++i) {
        const auto byte = static_cast<unsigned char>(line.CharAt(i));
        if (NeedsEscape(byte)) {
            out.AppendChar(kEscape);
            out.AppendChar(kHexDigits[byte >> 4]);
            out.AppendChar(kHexDigits[byte & 0xF]);
        } else {
            out.AppendChar(static_cast<char>(byte));
        }
    }
    return out;
}

CDynString UnescapeLineBytes(const CDynString& line) {
    CDynString out;
    for (std::uint32_t i = 0; i < line.GetLength(); ++i) {
        unsigned char byte = 0;
        if (line.CharAt(i) == kEscape && HexByteAt(line, i + 1, byte)) {
            out.AppendChar(static_cast<char>(byte));
            // Skips the two digits; the loop's own step then passes the escape character.
            i += 2;
        } else {
            out.AppendChar(line.CharAt(i));
        }
    }
    return out;
}

CDynString ScrambledLine(const CDynString& line) {
    // Escaping must come first. A byte 0xF2 becomes 7F 46 32 and then 80 B9 CD, with no line end
    // in it.
    CDynString scrambled = EscapeLineBytes(line);
    ComplementChars(scrambled);
    return scrambled;
}

void StripBlanks(CDynString& text) {
    std::uint32_t end = text.GetLength();
    // The end is trimmed first, so for a line of blanks only, end reaches 0 and the result is
    // empty.
    while (end > 0 && IsBlank(text.CharAt(end - 1))) {
        --end;
    }
    std::uint32_t start = 0;
    while (start < end && IsBlank(text.CharAt(start))) {
        ++start;
    }
    text = text.Mid(start, end - start);
}
