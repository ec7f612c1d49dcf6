#pragma once

#include <cstdint>
#include <string_view>

// The numbers of a LIF line's fields 3, 7 and 9.

// What the number rule read from a field.
struct LifNumber {
    // False when no digit came before the rule stopped; the value is then 0.
    bool hasDigits = false;
    // The signed value; held at +-kLifNumberCeiling once the digits go
    // beyond it, which is far outside every field's range.
    std::int64_t value = 0;
};

constexpr std::int64_t kLifNumberCeiling = 1'000'000'000'000;

// The number rule: an optional "-" or "+" as the first character, then
// bytes 1 to 32 skipped up to the first digit, then digits up to the first
// byte that is not one. A blank after the first digit ends the number, so
// "1 2" reads 1, never 12. Anything else before the first digit gives no
// number.
LifNumber ParseLifNumber(std::string_view field);

// True when `field` is empty or made of the digits "0" to "9" alone, after
// a leading "-" when `minusAllowed` (which then needs a digit after it).
bool IsLifDigitField(std::string_view field, bool minusAllowed);
