/*
 * Keeps the program's font list and maps document font names onto it. Read fills the list and
 * picks the default once; MapFontName then tries an exact match, two prefix matches and the
 * default, in that order.
 */
#include "documents/installed_fonts.h"

#include <cctype>

namespace {

// Whether `prefix` begins `text`, without regard to case.
bool BeginsWithIgnoringCase(const CDynString& text, const CDynString& prefix) {
    if (prefix.GetLength() > text.GetLength())
        return false;
    for (std::uint32_t k = 0; k < prefix.GetLength(); ++k) {
        // std::tolower needs a value in the range of unsigned char; a plain char above 127 could
        // be negative.
        const auto a = static_cast<unsigned char>(text.CharAt(k));
        const auto b = static_cast<unsigned char>(prefix.CharAt(k));
        if (std::tolower(a) != std::tolower(b))
            return false;
    }
    return true;
}

} // namespace

InstalledFonts& InstalledFonts::Program() {
    static InstalledFonts fonts;
    return fonts;
}

void InstalledFonts::Read(std::vector<CDynString> names) {
    if (read_)
        return;
    // Set even when the list is empty, so a later call cannot replace it. Without a preferred
    // font, default_index_ stays 0.
    read_ = true;
    names_ = std::move(names);
    for (const char* preferred : {"Arial", "Tms Rmn", "System"}) {
        for (std::size_t k = 0; k < names_.size(); ++k) {
            if (names_[k] == CDynString(preferred)) {
                default_index_ = k;
                return;
            }
        }
    }
}

void MapFontName(CDynString& name, const InstalledFonts& fonts) {
    const std::vector<CDynString>& names = fonts.GetNames();
    if (names.empty())
        return;
    for (const CDynString& installed : names) {
        if (installed == name)
            return;
    }
    // List order decides, not the longest match: with "Arial" listed before "Arial Narrow", the
    // name "Arial Narrow Bold" becomes "Arial".
    for (const CDynString& installed : names) {
        if (BeginsWithIgnoringCase(name, installed)) {
            name = installed;
            return;
        }
    }
    for (const CDynString& installed : names) {
        if (BeginsWithIgnoringCase(installed, name)) {
            name = installed;
            return;
        }
    }
    // The index is in range: the list is not empty here, and Read takes the index from the same
    // list or leaves it at 0.
    name = names[fonts.GetDefaultIndex()];
}
