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

std::int32_t RtfCodeUnit(std::int32_t parameter) {
    // Accepts -32768 to 65535, so a unit written unsigned is read too: 65533 and -3 both give
    // 65533.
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
