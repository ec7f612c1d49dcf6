/*
 * Reads the numeric fields of a LIF line: one function parses leniently and gives a bounded value
 * for whatever bytes come, the other checks strictly that a field is made of digits. Neither
 * reports an error by itself.
 */
#include "dicttools/lif_number.h"

namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsLowByte(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 1 && byte <= 32;
}

} // namespace

std::int64_t ParseLifNumber(std::string_view field) {
    std::size_t position = 0;
    bool negative = false;
    if (!field.empty() && (field[0] == '-' || field[0] == '+')) {
        negative = field[0] == '-';
        position = 1;
    }
    while (position < field.size() && IsLowByte(field[position])) {
        ++position;
    }
    std::int64_t value = 0;
    for (; position < field.size() && IsDigit(field[position]); ++position) {
        // Stopping at the ceiling keeps the product in 64 bits: the largest value multiplied is
        // 999999999999, giving at most 9999999999999. Further digits are passed over, and the
        // clamp below cuts the excess.
        if (value < kLifNumberCeiling) {
            value = value * 10 + (field[position] - '0');
        }
    }
    if (value > kLifNumberCeiling) {
        value = kLifNumberCeiling;
    }
    return negative ? -value : value;
}

bool IsLifDigitField(std::string_view field, bool minusAllowed) {
    if (minusAllowed && !field.empty() && field[0] == '-') {
        field.remove_prefix(1);
        if (field.empty()) {
            return false;
        }
    }
    for (const char character : field) {
        if (!IsDigit(character)) {
            return false;
        }
    }
    return true;
}
