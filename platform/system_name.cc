#include "platform/system_name.h"

#include "platform/unicode_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace platform {

namespace {

// Unicode code points of the Windows-1252 bytes 0x80 to 0x9F. The five bytes
// that the code page leaves undefined map to the control characters of the
// same value, so that every byte converts and converts back.
constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::uint32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

// The Windows-1252 byte of a code point, or -1 when the code page lacks it;
// the control characters of the five undefined bytes have their bytes.
int ByteOf(std::uint32_t code_point) {
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
        return static_cast<int>(code_point);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code_point) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// Decodes one UTF-8 sequence at `pos`, advancing it; -1 for a malformed or
// overlong sequence, a surrogate, or a code point beyond Unicode.
std::int64_t DecodeUtf8(const std::string& text, std::size_t& pos) {
    const Utf8Step step = ReadUtf8(text, pos);
    pos += step.length;
    return step.kind == Utf8Step::Kind::kCharacter ? std::int64_t{step.code_point} : -1;
}

unsigned char FoldCase(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return static_cast<unsigned char>(c - 0x20);
    }
    switch (c) {
    case 0x9A: // š
        return 0x8A;
    case 0x9C: // œ
        return 0x8C;
    case 0x9E: // ž
        return 0x8E;
    case 0xFF: // ÿ
        return 0x9F;
    default:
        return c;
    }
}

// Converts UTF-8 to Windows-1252 into `out`; false at the first sequence
// that is malformed. A character without a byte goes to `lacking` with the
// bounds of its sequence, and the conversion stops unless it answers true.
// The control characters that stand for the five undefined bytes have no
// byte unless `undefined_bytes` is set.
template <typename Lacking>
bool ConvertFromUtf8(const std::string& utf8, bool undefined_bytes, std::string& out,
                     Lacking lacking) {
    out.clear();
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const std::int64_t code_point = DecodeUtf8(utf8, pos);
        if (code_point < 0) {
            return false;
        }
        const int byte = ByteOf(static_cast<std::uint32_t>(code_point));
        const bool undefined = code_point >= 0x80 && code_point < 0xA0;
        if (byte < 0 || (undefined && !undefined_bytes)) {
            if (!lacking(start, pos)) {
                return false;
            }
            continue;
        }
        out += static_cast<char>(byte);
    }
    return true;
}

bool RefuseLacking(std::size_t, std::size_t) {
    return false;
}

} // namespace

std::string SystemName(const std::string& name) {
    std::string slashed = name;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return SystemText(slashed);
}

std::string SystemText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string EngineName(const std::string& system_name) {
    std::string out;
    return ConvertFromUtf8(system_name, true, out, RefuseLacking) ? out : system_name;
}

bool Windows1252Text(const std::string& utf8, std::string& out) {
    std::string converted;
    if (!ConvertFromUtf8(utf8, false, converted, RefuseLacking)) {
        return false;
    }
    out = std::move(converted);
    return true;
}

bool Windows1252TextKeeping(const std::string& utf8, char stand_in, std::string& out,
                            std::vector<std::string>& runs) {
    std::string converted;
    std::vector<std::string> kept;
    // A run goes on while nothing was converted since its last character.
    std::size_t run_end = std::string::npos;
    const auto keep = [&](std::size_t start, std::size_t end) {
        if (start == run_end) {
            kept.back().append(utf8, start, end - start);
        } else {
            converted += stand_in;
            kept.emplace_back(utf8, start, end - start);
        }
        run_end = end;
        return true;
    };
    if (!ConvertFromUtf8(utf8, false, converted, keep)) {
        return false;
    }
    out = std::move(converted);
    runs = std::move(kept);
    return true;
}

bool Windows1252TextReplacing(const std::string& utf8,
                              const std::function<std::string(std::uint32_t)>& replacement,
                              std::string& out) {
    std::string converted;
    const auto replace = [&](std::size_t start, std::size_t) {
        std::size_t pos = start;
        converted += replacement(static_cast<std::uint32_t>(DecodeUtf8(utf8, pos)));
        return true;
    };
    if (!ConvertFromUtf8(utf8, false, converted, replace)) {
        return false;
    }
    out = std::move(converted);
    return true;
}

std::uint32_t CodePointOfWindows1252(unsigned char byte) {
    return CodePointOf(byte);
}

bool Utf8OrWindows1252(const std::string& text, std::string& utf8) {
    std::string out;
    out.reserve(text.size());
    bool valid = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        if (DecodeUtf8(text, pos) >= 0) {
            out.append(text, start, pos - start);
            continue;
        }
        valid = false;
        pos = start + 1;
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(text[start])));
    }
    utf8 = std::move(out);
    return valid;
}

std::string FoldedName(const std::string& name) {
    std::string folded = name;
    for (char& c : folded) {
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    }
    return folded;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(static_cast<unsigned char>(a[i])) !=
            FoldCase(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

int Windows1252ByteOf(std::uint32_t code_point) {
    return code_point >= 0x80 && code_point < 0xA0 ? -1 : ByteOf(code_point);
}

} // namespace platform
