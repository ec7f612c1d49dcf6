#include "filters/text_reader/line_text.h"

#include <algorithm>
#include <cstdint>

#include "documents/mdf_code.h"
#include "documents/mdf_unicode_char.h"
#include "platform/system_name.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// `text` with '\', '<' and '>' written as their escapes, onto `out`.
void AppendEscaped(std::string_view text, std::string& out) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\092";
            break;
        case '<':
            out += "\\060";
            break;
        case '>':
            out += "\\062";
            break;
        default:
            out += c;
            break;
        }
    }
}

std::string CodeText(std::uint32_t code_point) {
    const CDynString text = UnicodeCharCode(code_point).GetText();
    return std::string(text.GetStr(), text.GetLength());
}

// Measures `text` (bytes, or valid UTF-8 when `utf8`) into `line`.
void Measure(std::string_view text, bool utf8, LineText& line) {
    line.characters = CharacterCount(text, utf8);
    line.firstWord = CharacterCount(text.substr(0, text.find(' ')), utf8);
    line.startsWithBlank = !text.empty() && IsBlank(text.front());
    line.hasText = std::any_of(text.begin(), text.end(), [](char c) { return !IsBlank(c); });
}

} // namespace

LineText ConvertLine(const std::string& bytes, TextEncoding encoding, OemCodePage page) {
    LineText line;
    if (encoding != TextEncoding::kUtf8) {
        Measure(bytes, false, line);
        if (encoding == TextEncoding::kWindows1252) {
            AppendEscaped(bytes, line.mdf);
            return line;
        }
        std::string windows = bytes;
        OemToWindowsInPlace(windows.data(), windows.size(), page);
        AppendEscaped(windows, line.mdf);
        return line;
    }
    std::string utf8;
    platform::Utf8OrWindows1252(bytes, utf8);
    Measure(utf8, true, line);
    // The escapes are ASCII, so the text stays UTF-8 for the conversion,
    // and the codes it puts in are not escaped.
    std::string escaped;
    AppendEscaped(utf8, escaped);
    platform::Windows1252TextReplacing(escaped, CodeText, line.mdf);
    return line;
}

std::size_t CharacterCount(std::string_view text, bool utf8) {
    if (!utf8) {
        return text.size();
    }
    // Every code point has one byte that is no continuation byte.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
