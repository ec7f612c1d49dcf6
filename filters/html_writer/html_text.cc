/*
 * Makes the pieces of text the page is built from: unescaped document text, numeric character
 * references and tags. UnescapeMdfText runs first and EscapeHtmlText may follow it; the second
 * touches no byte below 0x80, so the entities made by the first pass through unchanged.
 */
#include "filters/html_writer/html_text.h"

#include "filters/html/html_tag_table.h"
#include "platform/system_name.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void UnescapeMdfText(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        // A backslash without three digits after it inside the text is copied as it stands.
        if (text[k] == '\\' && k + 3 < text.size() && IsDigit(text[k + 1]) &&
            IsDigit(text[k + 2]) && IsDigit(text[k + 3])) {
            // "\233" gives 2 * 100 + 3 * 10 + 3 = 233, the byte 0xE9; the remainder keeps numbers
            // above 255 within a byte.
            const int value =
                ((text[k + 1] - '0') * 100 + (text[k + 2] - '0') * 10 + (text[k + 3] - '0')) % 256;
            if (value == '<') {
                out += "&lt;";
            } else if (value == '>') {
                out += "&gt;";
            } else {
                out += static_cast<char>(value);
            }
            k += 3;
        } else {
            out += text[k];
        }
    }
    text = std::move(out);
}

std::string EscapeHtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 on would compare as negative without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += NumericReference(platform::CodePointOfWindows1252(byte));
        }
    }
    return out;
}

std::string NumericReference(std::uint32_t code_point) {
    return "&#" + std::to_string(code_point) + ";";
}

std::string MakeTagText(int character_code, bool opening) {
    const std::string_view name = TagNameOfCharacterCode(character_code);
    if (name.empty()) {
        return {};
    }
    return (opening ? "<" : "</") + std::string(name) + ">";
}
