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

EnginePage PageInEngineText(std::string page) {
    EnginePage engine_page;
    const bool marked = page.starts_with(kByteOrderMark);
    const bool multi_byte = std::any_of(
        page.begin(), page.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const std::string body = marked ? page.substr(kByteOrderMark.size()) : page;
    if ((marked || multi_byte) && platform::Windows1252TextKeeping(
                                      body, kLackingStandIn, engine_page.text, engine_page.runs)) {
        engine_page.utf8 = true;
        return engine_page;
    }
    engine_page.text = std::move(page);
    return engine_page;
}

std::string RunAsReferences(const std::string& run) {
    std::string references;
    // Every character of a run lacks a Windows-1252 form.
    platform::Windows1252TextReplacing(run, NumericReference, references);
    return references;
}
