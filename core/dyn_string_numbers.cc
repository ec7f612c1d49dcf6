/*
 * Turns integers into padded decimal or hexadecimal text and parses text back into integers. The
 * From* functions widen their value to 64 bits and meet in NumberText, which picks sign and radix,
 * lets Digits write the bare number and then pads it. In the other direction the To* number
 * conversions rest on ParseDecimal and differ in how they narrow and test its result, while
 * ToHexByte reads its two digits itself.
 */
#include "core/dyn_string.h"

#include <array>
#include <cstdint>

namespace {

// Digits of `magnitude` in radix 10 or 16 (lower case), with an optional
// minus sign, before padding.
CDynString Digits(std::uint32_t magnitude, bool negative, unsigned radix) {
    // Twelve cells hold the longest case: a minus sign, the ten digits of a 32-bit number and the
    // terminator.
    std::array<char, 12> text{};
    std::size_t at = text.size() - 1; // the last cell stays the terminator
    // Digits come out lowest first, so they are written from the right: 305 in radix 10 puts 5, 0
    // and 3 in cells 10, 9 and 8. Testing after the body makes 0 give "0".
    do {
        text[--at] = "0123456789abcdef"[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);
    if (negative) {
        text[--at] = '-';
    }
    return CDynString(text.data() + at);
}

CDynString NumberText(std::int64_t value, bool is_signed, std::uint8_t width, int hex, char fill) {
    CDynString text;
    if (hex != 0) {
        // The 32-bit two's-complement pattern, so -1 gives "ffffffff".
        text = Digits(static_cast<std::uint32_t>(value), false, 16);
    } else if (is_signed && value < 0) {
        // Negating in 64 bits keeps the lowest 32-bit value in range: -2147483648 becomes
        // 2147483648, which fits the unsigned magnitude.
        text = Digits(static_cast<std::uint32_t>(-value), true, 10);
    } else {
        text = Digits(static_cast<std::uint32_t>(value), false, 10);
    }
    // Padding comes before the upper-casing, so a letter used as fill is upper-cased too when hex
    // is 1.
    text.Pad(width, fill, 1);
    if (hex == 1) {
        text.MakeUpper();
    }
    return text;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Needs a character that IsHexDigit accepts, so letters must already be upper case: 'C' gives 12.
unsigned HexValue(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

// The text parsed for the To*Checked conversions; 0 when `flag` is nonzero
// or the text is empty.
std::int32_t CheckedParse(const CDynString& text, int flag) {
    return flag != 0 || text.GetLength() == 0 ? 0 : ParseDecimal(text.GetStr());
}

} // namespace

CDynString CDynString::FromShort(std::int16_t value, std::uint8_t width, int hex, char fill) {
    return NumberText(value, true, width, hex, fill);
}

CDynString CDynString::FromUShort(std::uint16_t value, std::uint8_t width, int hex, char fill) {
    return NumberText(value, false, width, hex, fill);
}

CDynString CDynString::FromLong(std::int32_t value, std::uint8_t width, int hex, char fill) {
    return NumberText(value, true, width, hex, fill);
}

CDynString CDynString::FromULong(std::uint32_t value, std::uint8_t width, int hex, char fill) {
    return NumberText(value, false, width, hex, fill);
}

std::int32_t ParseDecimal(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    bool negative = false;
    if (*text == '-' || *text == '+') {
        negative = *text == '-';
        ++text;
    }
    // Unsigned arithmetic: long digit runs wrap instead of overflowing.
    std::uint32_t value = 0;
    for (; *text != '\0'; ++text) {
        // As signed char, bytes from 0x80 up are negative and fall under the skipped ones. Thus "1
        // 234" gives 1234 and "12a3" gives 12, while " -5" gives 0, because a sign counts only as
        // the very first character.
        const auto c = static_cast<signed char>(*text);
        if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
        } else if (c > 0x20) {
            break;
        }
    }
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

std::int32_t CDynString::ToInt() const {
    return GetLength() == 0 ? 0 : ParseDecimal(GetStr());
}

bool CDynString::ToShortChecked(std::int16_t& value, int flag) const {
    const std::int32_t parsed = CheckedParse(*this, flag);
    value = static_cast<std::int16_t>(parsed);
    return parsed != 0;
}

bool CDynString::ToUShortChecked(std::uint16_t& value, int flag) const {
    value = static_cast<std::uint16_t>(CheckedParse(*this, flag));
    return value != 0;
}

bool CDynString::ToLongChecked(std::int32_t& value, int flag) const {
    value = CheckedParse(*this, flag);
    return value != 0;
}

bool CDynString::ToULongChecked(std::uint32_t& value, int flag) const {
    value = static_cast<std::uint32_t>(CheckedParse(*this, flag));
    return value != 0;
}

bool CDynString::ToHexByte(unsigned char& value) const {
    CDynString text(*this);
    text.TrimLeft(' ');
    text.TrimRight(' ');
    // A single digit gets a leading zero, so "7" is read as "07".
    if (text.GetLength() == 1) {
        text = '0' + text;
    }
    text.MakeUpper();
    const char high = text.CharAt(0);
    const char low = text.CharAt(1);
    // CharAt gives 0 past the end, so an empty text fails here too, and value is left untouched.
    // Characters after the second are not looked at.
    if (!IsHexDigit(high) || !IsHexDigit(low)) {
        return false;
    }
    value = static_cast<unsigned char>(HexValue(high) * 16 + HexValue(low));
    return true;
}
