/*
 * Translates between a page encoding and its recorded name through one table. Windows-1252 has no
 * entry: it yields an empty name, and a name not found, the empty one included, yields
 * Windows-1252 again.
 */
#include "filters/html/page_encoding.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<PageEncoding, std::string_view>, 3> kNames = {{
    {PageEncoding::kUtf8, "UTF-8"},
    {PageEncoding::kUtf16LittleEndian, "UTF-16LE"},
    {PageEncoding::kUtf16BigEndian, "UTF-16BE"},
}};

} // namespace

std::string_view PageEncodingName(PageEncoding encoding) {
    for (const auto& [named, name] : kNames) {
        if (named == encoding) {
            return name;
        }
    }
    return {};
}

PageEncoding PageEncodingNamed(std::string_view name) {
    for (const auto& [encoding, known] : kNames) {
        // The match is exact, so "utf-8" in lower case falls through to Windows-1252.
        if (known == name) {
            return encoding;
        }
    }
    return PageEncoding::kWindows1252;
}
