/*
 * Guesses from byte counts whether a text is in a DOS code page, and converts a copy for display
 * if so.
 */
#include "office/hoverly/oem_text.h"

#include "core/oem_code_page.h"

namespace hoverly {

bool LooksLikeOemText(const std::string& text) {
    int dos = 0;
    int windows = 0;
    for (const char c : text) {
        // Where char is signed, 0x81 would be negative and miss the ranges without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0x81 && byte <= 0x8D) || (byte >= 0x93 && byte <= 0x98) ||
            (byte >= 0xA0 && byte <= 0xA8))
            ++dos;
        if ((byte >= 0xE0 && byte <= 0xEF) || (byte >= 0xF1 && byte <= 0xF6) ||
            (byte >= 0xF9 && byte <= 0xFD) || byte == 0xBF)
            ++windows;
    }
    // Below 28 the quotient would be 0 and could not win, so the plain counts are compared. Above,
    // whole division decides: 28 against 29 gives 1 > 0, DOS text; 28 against 30 gives 1 > 1, not.
    if (dos < 28)
        return dos > windows;
    return dos / 28 > windows / 30;
}

std::string DisplayText(const std::string& text) {
    if (!LooksLikeOemText(text))
        return text;
    std::string shown = text;
    for (char& c : shown)
        c = static_cast<char>(OemToWindows(static_cast<unsigned char>(c), OemCodePage::Cp850));
    return shown;
}

} // namespace hoverly
