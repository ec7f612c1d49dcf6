/*
 * Converts between a Unicode code point and the "eu0" code that carries it, refusing in both
 * directions what is not a scalar value, which leaves 0 free to mean none.
 */
#include "documents/mdf_unicode_char.h"

#include "documents/mdf_value.h"

namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;
constexpr std::uint32_t kFirstSurrogate = 0xD800;
constexpr std::uint32_t kLastSurrogate = 0xDFFF;

} // namespace

bool IsUnicodeScalar(std::uint32_t code_point) {
    return code_point != 0 && code_point <= kLastCodePoint &&
           (code_point < kFirstSurrogate || code_point > kLastSurrogate);
}

CMdfCode UnicodeCharCode(std::uint32_t code_point) {
    if (!IsUnicodeScalar(code_point)) {
        return CMdfCode();
    }
    // A signed value is written with eight digits, enough for the largest code point, 1114111; a
    // plain number has only four.
    return CMdfCode("eu0", CMdfValue(kMdfValueSigned, static_cast<std::int32_t>(code_point)));
}

std::uint32_t UnicodeCharOf(const CMdfCode& code) {
    if (!code.Is('e', 'u')) {
        return 0;
    }
    const CMdfValue value = code.GetArg(0);
    // The sign is tested before the cast, which would turn a negative number into a huge one.
    if (value.GetKind() != kMdfValueSigned || value.GetNumber() < 0) {
        return 0;
    }
    const auto code_point = static_cast<std::uint32_t>(value.GetNumber());
    return IsUnicodeScalar(code_point) ? code_point : 0;
}
