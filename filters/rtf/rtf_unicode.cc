#include "filters/rtf/rtf_unicode.h"

#include "platform/system_name.h"

namespace {

constexpr std::uint32_t kFirstSupplementary = 0x10000;
constexpr std::int32_t kCodeUnits = 0x10000;

void AppendCodeUnit(std::string& out, std::uint32_t unit) {
    const auto value = static_cast<std::int32_t>(unit);
    out += "\\u" + std::to_string(value >= kCodeUnits / 2 ? value - kCodeUnits : value) + "?";
}

} // namespace

int Windows1252ByteOf(std::uint32_t code_point) {
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
        return static_cast<int>(code_point);
    }
    // The bytes 0x80 to 0x9F stand for characters elsewhere in Unicode;
    // the undefined ones for their own control characters, which the code
    // page does not hold.
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        const std::uint32_t mapped =
            platform::CodePointOfWindows1252(static_cast<unsigned char>(byte));
        if (mapped == code_point && mapped >= 0x100) {
            return byte;
        }
    }
    return -1;
}

std::int32_t RtfCodeUnit(std::int32_t parameter) {
    if (parameter < -kCodeUnits / 2 || parameter >= kCodeUnits) {
        return -1;
    }
    return parameter < 0 ? parameter + kCodeUnits : parameter;
}

std::string RtfUnicodeWord(std::uint32_t code_point) {
    std::string out;
    if (code_point < kFirstSupplementary) {
        AppendCodeUnit(out, code_point);
        return out;
    }
    const std::uint32_t offset = code_point - kFirstSupplementary;
    AppendCodeUnit(out, kFirstHighSurrogate + (offset >> 10));
    AppendCodeUnit(out, kFirstLowSurrogate + (offset & 0x3FF));
    return out;
}
