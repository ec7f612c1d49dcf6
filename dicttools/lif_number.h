#pragma once

#include <cstdint>
#include <string_view>

// The numbers of a LIF line's fields 3, 7 and 9.

// Numbers beyond this are held at it (or its negative): far outside every
// field's range, and no overflow however many digits come.
constexpr std::int64_t kLifNumberCeiling = 1'000'000'000'000;

// The signed value of the number rule: an optional "-" or "+" as the first
// character, then bytes 1 to 32 skipped up to the first digit, then digits
// up to the first byte that is not one. A blank after the first digit ends
// the number, so "1 2" reads 1, never 12. Anything else before the first
// digit gives no number, and so does an empty field: the value is then 0.
std::int64_t ParseLifNumber(std::string_view field);

// True when `field` is empty or made of the digits "0" to "9" alone, after
// a leading "-" when `minusAllowed` (which then needs a digit after it).
bool IsLifDigitField(std::string_view field, bool minusAllowed);
