/*
 * Turns raw characters into MDF text and back, so that '\', '<' and '>' in content are not taken
 * for parts of a code or an escape. The escaping functions share one lookup of these three
 * characters, and the decoding ones share one test for a complete escape. Decoding is a single
 * pass from left to right, so its own output is not decoded again.
 */
#include "documents/mdf_text.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The escape of a character that may not stand in text; null for others.
const char* EscapeOf(char c) {
    switch (c) {
    case '\\':
        return "\\092";
    case '<':
        return "\\060";
    case '>':
        return "\\062";
    default:
        return nullptr;
    }
}

// True when a backslash and three decimal digits stand at `position`;
// `value` is then their number modulo 256. Characters past the end of the
// text are never read as digits, so a cut escape is no escape.
bool EscapeAt(const CDynString& text, std::uint32_t position, int& value) {
    if (text.CharAt(position) != '\\') {
        return false;
    }
    value = 0;
    for (std::uint32_t k = 1; k <= 3; ++k) {
        const char c = text.CharAt(position + k);
        if (!IsDigit(c)) {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    // Three digits can reach 999, so "\321" becomes 321 - 256 = 65, the letter A.
    value %= 256;
    return true;
}

} // namespace

bool IsMdfEscapeAt(const CDynString& text, std::uint32_t position) {
    int value = 0;
    return EscapeAt(text, position, value);
}

CDynString EscapeMdfText(const CDynString& text) {
    CDynString escaped;
    const std::uint32_t length = text.GetLength();
    for (std::uint32_t i = 0; i < length; ++i) {
        const char c = text.CharAt(i);
        if (const char* escape = EscapeOf(c); escape != nullptr) {
            escaped.Append(escape);
        } else {
            AppendByte(escaped, c);
        }
    }
    return escaped;
}

CDynString EscapeMdfBytes(const char* data, std::uint32_t count) {
    CDynString escaped;
    for (std::uint32_t i = 0; i < count; ++i) {
        const char c = data[i];
        if (const char* escape = EscapeOf(c); escape != nullptr) {
            escaped.Append(escape);
        } else if (c == '\0' || c == '\n' || c == '\r') {
            AppendByte(escaped, '\\');
            // Padding to three digits gives the escape its fixed length: a line feed becomes
            // "\010".
            escaped.Append(CDynString::FromUShort(static_cast<unsigned char>(c), 3, 0, '0'));
        } else {
            AppendByte(escaped, c);
        }
    }
    return escaped;
}

// Meant for raw text, once: a second pass would turn "\060" into "\092060".
void EscapeMarkup(CDynString& text) {
    text = EscapeMdfText(text);
}

void UnescapeText(CDynString& text) {
    text = UnescapeMdfText(text);
}

CDynString UnescapeMdfText(const CDynString& text) {
    const std::uint32_t length = text.GetLength();
    if (length == 0) {
        return text;
    }
    CDynString plain;
    // Decoding does not lengthen a text, so its own length is room enough; "\065B" fills 2 of 5
    // characters and SetLength cuts the rest.
    char* out = plain.GetBuffer(length);
    std::uint32_t written = 0;
    for (std::uint32_t i = 0; i < length; ++i) {
        int value = 0;
        if (EscapeAt(text, i, value)) {
            out[written++] = static_cast<char>(value);
            // Together with the loop's own step this passes all four characters, so "\092060"
            // gives "\060" and not '<'.
            i += 3;
        } else {
            out[written++] = text.CharAt(i);
        }
    }
    plain.SetLength(written);
    return plain;
}

void UnescapeTextKeepMarkup(CDynString& text) {
    std::uint32_t position = 0;
    // The length is read again on each round because decoding shortens the text.
    while (position < text.GetLength()) {
        int value = 0;
        // The value is compared after the modulo, so "\348" (92) stays written out too. A kept
        // escape is then passed one character at a time, as its digits cannot begin another.
        if (EscapeAt(text, position, value) && value != '\\' && value != '<' && value != '>') {
            // One of the four places remains and takes the decoded character.
            text.Delete(position, 3);
            text.SetAt(position, static_cast<char>(value));
        }
        ++position;
    }
}

CDynString MdfSlice(const CDynString& text, std::uint32_t start, std::uint32_t count) {
    const std::uint32_t length = text.GetLength();
    if (start >= length || count == 0) {
        return CDynString();
    }
    // Written as a subtraction because start + count could overflow. For 10 characters, start 7
    // and count 5 give 3.
    if (count > length - start) {
        count = length - start;
    }
    CDynString slice;
    char* out = slice.GetBuffer(count);
    std::memcpy(out, text.GetStr() + start, count);
    slice.SetLength(count);
    return slice;
}

void AppendByte(CDynString& text, char byte) {
    text.Append(CDynString::FromChar(byte));
}
