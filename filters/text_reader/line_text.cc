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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the Windows-1252 `text` ends a sentence (LineText::endsSentence).
bool EndsSentence(std::string_view text) {
    std::size_t end = text.find_last_not_of(" \t");
    if (end == std::string_view::npos) {
        return false;
    }
    ++end;
    // A footnote's number follows the full stop of a word, never of a
    // number ("version 2.1").
    std::size_t digits = end;
    while (digits > 0 && IsDigit(text[digits - 1])) {
        --digits;
    }
    if (digits < end && digits >= 2 && text[digits - 1] == '.' && !IsDigit(text[digits - 2])) {
        end = digits;
    }
    constexpr std::string_view kClosing = "\"')]\x92\x94\xBB";
    while (end > 0 && kClosing.find(text[end - 1]) != std::string_view::npos) {
        --end;
    }
    constexpr std::string_view kSentenceEnds = ".!?\x85";
    return end > 0 && kSentenceEnds.find(text[end - 1]) != std::string_view::npos;
}

// Whether the Windows-1252 `text` begins a list item (LineText::startsItem).
bool StartsItem(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return false;
    }
    const std::string_view rest = text.substr(start);
    const auto blank_at = [&rest](std::size_t k) { return k < rest.size() && IsBlank(rest[k]); };
    constexpr std::string_view kBullets = "\x95-*\xB7";
    if (kBullets.find(rest.front()) != std::string_view::npos) {
        return blank_at(1);
    }
    std::size_t digits = 0;
    while (digits < rest.size() && digits < 3 && IsDigit(rest[digits])) {
        ++digits;
    }
    if (digits > 0 && digits < 3) {
        return digits < rest.size() && (rest[digits] == '.' || rest[digits] == ')') &&
               blank_at(digits + 1);
    }
    return IsAsciiLetter(rest.front()) && rest.size() > 1 && rest[1] == ')' && blank_at(2);
}

// The sentence and list marks of the MDF text of `line`, which are all
// ASCII or Windows-1252 and never need an escape.
void MarkSentences(LineText& line) {
    line.endsSentence = EndsSentence(line.mdf);
    line.startsItem = StartsItem(line.mdf);
}

} // namespace

LineText ConvertLine(const std::string& bytes, TextEncoding encoding, OemCodePage page) {
    LineText line;
    if (encoding != TextEncoding::kUtf8) {
        Measure(bytes, false, line);
        if (encoding == TextEncoding::kWindows1252) {
            AppendEscaped(bytes, line.mdf);
        } else {
            std::string windows = bytes;
            OemToWindowsInPlace(windows.data(), windows.size(), page);
            AppendEscaped(windows, line.mdf);
        }
        MarkSentences(line);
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
    MarkSentences(line);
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
