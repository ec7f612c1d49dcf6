#include "filters/html_reader/page_charset.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/system_name.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string NumericReference(std::uint32_t code_point) {
    return "&#" + std::to_string(code_point) + ";";
}

} // namespace

std::string PageInEngineText(std::string page, bool& utf8) {
    utf8 = false;
    const bool marked = page.starts_with(kByteOrderMark);
    const bool multi_byte = std::any_of(
        page.begin(), page.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!marked && !multi_byte) {
        return page;
    }
    const std::string body = marked ? page.substr(kByteOrderMark.size()) : page;
    std::string converted;
    if (!platform::Windows1252TextReplacing(body, NumericReference, converted)) {
        return page;
    }
    utf8 = true;
    return converted;
}
