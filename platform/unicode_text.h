#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Unicode characters as bytes: UTF-8, the system's text and the form in
// which documents keep what they cannot say in Windows-1252, and UTF-16,
// the form of some pages.

namespace platform {

// The character that stands for bytes that name none.
inline constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

// Appends the UTF-8 bytes of `code_point`, a Unicode scalar value.
void AppendUtf8(std::string& out, std::uint32_t code_point);

// Appends the UTF-16 bytes of `code_point`, a Unicode scalar value, in the
// byte order given (a surrogate pair beyond U+FFFF).
void AppendUtf16(std::string& out, std::uint32_t code_point, bool big_endian);

// One step over UTF-8 text.
struct Utf8Step {
    enum class Kind {
        kCharacter, // a well-formed sequence; `code_point` is its character
        kMalformed, // a byte that begins no well-formed sequence
        kCutOff,    // the beginning of a sequence that the text ends inside
    };
    Kind kind = Kind::kCharacter;
    std::uint32_t code_point = 0;
    // The bytes taken: the sequence's, 1 for a malformed byte, the rest of
    // the text for a cut-off sequence.
    std::size_t length = 0;
};

// The step at `position` (below the text's size). Overlong forms,
// surrogates and values beyond U+10FFFF are malformed.
Utf8Step ReadUtf8(std::string_view text, std::size_t position);

// UTF-16 `bytes` in the byte order given, as UTF-8. A surrogate without its
// partner and an odd last byte become the replacement character, so the
// result is always well-formed UTF-8.
std::string Utf8OfUtf16(std::string_view bytes, bool big_endian);

} // namespace platform
