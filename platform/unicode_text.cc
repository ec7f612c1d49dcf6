/*
 * Converts between code points and their UTF-8 or UTF-16 bytes. The append functions trust their
 * caller to pass a scalar value and check nothing, while ReadUtf8 validates one sequence and
 * reports how far to advance. Utf8OfUtf16 joins surrogate pairs itself and hands AppendUtf8 only
 * scalar values, which keeps its output well formed.
 */
#include "platform/unicode_text.h"

namespace platform {

namespace {

constexpr std::uint32_t kFirstSurrogate = 0xD800;
constexpr std::uint32_t kFirstLowSurrogate = 0xDC00;
constexpr std::uint32_t kLastSurrogate = 0xDFFF;
constexpr std::uint32_t kFirstSupplementary = 0x10000;
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

// `unit` must fit in 16 bits. 0x20AC is appended as 20 AC in big-endian order and as AC 20
// otherwise.
void AppendUnit(std::string& out, std::uint32_t unit, bool big_endian) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += big_endian ? high : low;
    out += big_endian ? low : high;
}

bool IsHighSurrogate(std::uint32_t unit) {
    return unit >= kFirstSurrogate && unit < kFirstLowSurrogate;
}

bool IsLowSurrogate(std::uint32_t unit) {
    return unit >= kFirstLowSurrogate && unit <= kLastSurrogate;
}

} // namespace

// The lead byte carries the length and the top bits, each later byte six more bits: U+20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < kFirstSupplementary) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

void AppendUtf16(std::string& out, std::uint32_t code_point, bool big_endian) {
    if (code_point < kFirstSupplementary) {
        AppendUnit(out, code_point, big_endian);
        return;
    }
    // The offset has 20 bits, ten for each surrogate. U+1F600 gives 0xF600, split into 0x3D and
    // 0x200, so the pair is D83D DE00.
    const std::uint32_t offset = code_point - kFirstSupplementary;
    AppendUnit(out, kFirstSurrogate + (offset >> 10), big_endian);
    AppendUnit(out, kFirstLowSurrogate + (offset & 0x3FF), big_endian);
}

Utf8Step ReadUtf8(std::string_view text, std::size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    Utf8Step step;
    if (lead < 0x80) {
        step.code_point = lead;
        step.length = 1;
        return step;
    }
    std::size_t length = 0;
    // The smallest code point that needs this length. C0 80 would decode to 0, below 0x80, and is
    // refused as overlong.
    std::uint32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        step.code_point = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        step.code_point = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        step.code_point = lead & 0x07;
        minimum = kFirstSupplementary;
    } else {
        return Utf8Step{Utf8Step::Kind::kMalformed, 0, 1};
    }
    for (std::size_t k = 1; k < length; ++k) {
        // Tested byte by byte, so a wrong byte before the end counts as malformed: a final E2 82
        // is cut off with length 2, but E2 41 is malformed.
        if (position + k >= text.size()) {
            return Utf8Step{Utf8Step::Kind::kCutOff, 0, text.size() - position};
        }
        const auto byte = static_cast<unsigned char>(text[position + k]);
        if ((byte & 0xC0) != 0x80) {
            // Only the lead byte is taken, since the byte that broke the sequence may begin a
            // character of its own.
            return Utf8Step{Utf8Step::Kind::kMalformed, 0, 1};
        }
        step.code_point = (step.code_point << 6) | (byte & 0x3F);
    }
    const bool surrogate = step.code_point >= kFirstSurrogate && step.code_point <= kLastSurrogate;
    if (step.code_point < minimum || surrogate || step.code_point > kLastCodePoint) {
        return Utf8Step{Utf8Step::Kind::kMalformed, 0, 1};
    }
    step.length = length;
    return step;
}

std::string Utf8OfUtf16(std::string_view bytes, bool big_endian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit_at = [&](std::size_t k) {
        const auto first = static_cast<unsigned char>(bytes[k]);
        const auto second = static_cast<unsigned char>(bytes[k + 1]);
        return big_endian ? (std::uint32_t{first} << 8) | second
                          : (std::uint32_t{second} << 8) | first;
    };
    std::size_t k = 0;
    for (; k + 1 < bytes.size(); k += 2) {
        const std::uint32_t unit = unit_at(k);
        // k + 3 must be inside the bytes, as the low surrogate takes two of them.
        if (IsHighSurrogate(unit) && k + 3 < bytes.size() && IsLowSurrogate(unit_at(k + 2))) {
            const std::uint32_t low = unit_at(k + 2);
            // Reverses the split in AppendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which
            // is U+1F600.
            AppendUtf8(out, kFirstSupplementary + ((unit - kFirstSurrogate) << 10) +
                                (low - kFirstLowSurrogate));
            // Skips the low surrogate; the loop's own step skips the high one.
            k += 2;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, kReplacementCharacter);
        } else {
            AppendUtf8(out, unit);
        }
    }
    // With an odd size the loop stops at the last byte, which has no partner.
    if (k < bytes.size()) {
        AppendUtf8(out, kReplacementCharacter);
    }
    return out;
}

} // namespace platform
