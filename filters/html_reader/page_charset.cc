#include "filters/html_reader/page_charset.h"

#include <algorithm>
#include <string_view>

#include "platform/system_name.h"
#include "platform/unicode_text.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
// The byte pairs looked at for a UTF-16 page without a mark.
constexpr std::size_t kUnmarkedUtf16Pairs = 4;

// Markup in ASCII, as a page begins ("<!DO", "<htm", blanks): each byte
// pair of the page's start (up to kUnmarkedUtf16Pairs, two at least) holds
// a zero byte at the same place and an ASCII character beside it.
bool BeginsAsUtf16(std::string_view page, bool big_endian) {
    const std::size_t pairs = std::min(page.size() / 2, kUnmarkedUtf16Pairs);
    if (pairs < 2) {
        return false;
    }
    for (std::size_t k = 0; k < pairs; ++k) {
        const auto high = static_cast<unsigned char>(page[2 * k + (big_endian ? 0 : 1)]);
        const auto low = static_cast<unsigned char>(page[2 * k + (big_endian ? 1 : 0)]);
        if (high != 0 || low == 0 || low >= 0x80) {
            return false;
        }
    }
    return true;
}

// The page's UTF-16 byte order and mark, when it is UTF-16.
bool IsUtf16(std::string_view page, PageEncoding& encoding, std::size_t& mark_length) {
    mark_length = 2;
    if (page.starts_with(kUtf16LittleEndianMark)) {
        encoding = PageEncoding::kUtf16LittleEndian;
        return true;
    }
    if (page.starts_with(kUtf16BigEndianMark)) {
        encoding = PageEncoding::kUtf16BigEndian;
        return true;
    }
    mark_length = 0;
    for (const bool big_endian : {false, true}) {
        if (BeginsAsUtf16(page, big_endian)) {
            encoding =
                big_endian ? PageEncoding::kUtf16BigEndian : PageEncoding::kUtf16LittleEndian;
            return true;
        }
    }
    return false;
}

// The bytes where a browser looks for the page's declared charset.
constexpr std::size_t kDeclarationBytes = 1024;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A "charset" among the first kDeclarationBytes bytes, followed by '=' and
// "utf-8" or "utf8" (blanks and quotes between them passed).
bool DeclaresUtf8(std::string_view page) {
    std::string start(page.substr(0, kDeclarationBytes));
    std::transform(start.begin(), start.end(), start.begin(), LowerAscii);
    for (std::size_t at = start.find("charset"); at != std::string::npos;
         at = start.find("charset", at + 1)) {
        std::size_t value = start.find_first_not_of(" \t\r\n", at + 7);
        if (value == std::string::npos || start[value] != '=') {
            continue;
        }
        value = start.find_first_not_of(" \t\r\n\"'", value + 1);
        if (value != std::string::npos &&
            (start.compare(value, 5, "utf-8") == 0 || start.compare(value, 4, "utf8") == 0)) {
            return true;
        }
    }
    return false;
}

} // namespace

EnginePage PageInEngineText(std::string page) {
    EnginePage engine_page;
    PageEncoding utf16 = PageEncoding::kWindows1252;
    std::size_t mark_length = 0;
    if (IsUtf16(page, utf16, mark_length)) {
        const std::string body = platform::Utf8OfUtf16(std::string_view(page).substr(mark_length),
                                                       utf16 == PageEncoding::kUtf16BigEndian);
        // Well-formed UTF-8 always converts.
        if (platform::Windows1252TextKeeping(body, kStandIn, engine_page.text, engine_page.runs)) {
            engine_page.encoding = utf16;
            engine_page.mark = mark_length != 0 ? std::string(kUtf8Mark) : std::string();
            return engine_page;
        }
    }
    const bool marked = page.starts_with(kUtf8Mark);
    const bool multi_byte = std::any_of(
        page.begin(), page.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const std::string body = marked ? page.substr(kUtf8Mark.size()) : page;
    if ((marked || multi_byte || DeclaresUtf8(page)) &&
        platform::Windows1252TextKeeping(body, kStandIn, engine_page.text, engine_page.runs)) {
        engine_page.encoding = PageEncoding::kUtf8;
        engine_page.mark = marked ? std::string(kUtf8Mark) : std::string();
        return engine_page;
    }
    engine_page.text = std::move(page);
    return engine_page;
}
