#include "filters/format_sniffing.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/char_tables.h"
#include "documents/mdf_status.h"
#include "filters/format_kind.h"

namespace {

constexpr std::uint16_t kFewestForAllTests = 12;
// A sniffer's answer that ends recognition without a format.
constexpr std::int32_t kNotADocument = -1;

// The first bytes of the document, and for the Write test its length.
struct SniffBuffer {
    const std::uint8_t* bytes;
    std::uint16_t count;
    std::int64_t length;

    bool StartsWith(const char* text) const {
        const std::size_t size = std::strlen(text);
        return count >= size && std::memcmp(bytes, text, size) == 0;
    }
    bool HasAt(std::size_t offset, std::initializer_list<std::uint8_t> expected) const {
        if (offset + expected.size() > count) {
            return false;
        }
        return std::equal(expected.begin(), expected.end(), bytes + offset);
    }
    std::uint16_t WordAt(std::size_t offset) const {
        return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
    }
};

std::int32_t SniffWordPerfect(const SniffBuffer& buffer) {
    if (!buffer.HasAt(0, {0xFF, 0x57, 0x50, 0x43})) {
        return kUnrecognisedKind;
    }
    if (buffer.HasAt(8, {0x01, 0x0A, 0x00, 0x00}) || buffer.HasAt(8, {0x01, 0x0A, 0x00, 0x01})) {
        return kWordPerfect5Kind;
    }
    if (buffer.HasAt(8, {0x01, 0x0A, 0x02})) {
        return kWordPerfect6Kind;
    }
    return kUnrecognisedKind;
}

// The header's first 22 bytes; the two source-format letters follow, so a
// document of fewer than 24 bytes is never taken for MDF. One that begins
// with the header but ends before the letters is a cut-off MDF document,
// not a text: it is taken for no format.
constexpr char kMdfHeaderStart[] = "<dx0s\"MDF file\"><da0s\"";
constexpr std::size_t kMdfLettersOffset = sizeof kMdfHeaderStart - 1;

std::int32_t SniffMdfHeader(const SniffBuffer& buffer) {
    if (!buffer.StartsWith(kMdfHeaderStart)) {
        return kUnrecognisedKind;
    }
    return buffer.count < kMdfLettersOffset + 2 ? kNotADocument : kMdfHeaderKind;
}

std::int32_t SniffRtf(const SniffBuffer& buffer) {
    return buffer.StartsWith("{\\rtf") ? kRtfKind : kUnrecognisedKind;
}

std::int32_t SniffWord2(const SniffBuffer& buffer) {
    const std::uint16_t magic = buffer.WordAt(0);
    const std::uint16_t version = buffer.WordAt(2);
    if ((magic == 0xA59B || magic == 0xA5DB) && (version == 0x0021 || version == 0x002D)) {
        return kWord2Kind;
    }
    return kUnrecognisedKind;
}

// A Write document is whole 128-byte pages, and the word at 96 counts them.
std::int32_t SniffWrite(const SniffBuffer& buffer) {
    constexpr std::int64_t kPage = 128;
    if (buffer.length % kPage != 0 || (buffer.bytes[0] != '1' && buffer.bytes[0] != '2') ||
        !buffer.HasAt(1, {0xBE, 0x00, 0x00, 0x00, 0xAB}) || buffer.count < 100 ||
        buffer.WordAt(96) != buffer.length / kPage) {
        return kUnrecognisedKind;
    }
    return kWriteKind;
}

std::int32_t SniffAmiPro(const SniffBuffer& buffer) {
    if (buffer.StartsWith("[ver]\r\n\t") || buffer.StartsWith("[encrypt]\r\n")) {
        return kAmiProKind;
    }
    return kUnrecognisedKind;
}

// The tag's name is the text up to its first blank, so that a tag with
// attributes ("<html lang=en>") counts as well as a bare one.
bool IsHtmlTag(const std::string& tag) {
    std::string name = tag.substr(0, tag.find_first_of(" \t\r\n"));
    for (char& c : name) {
        c = static_cast<char>(UpperCaseOf(static_cast<unsigned char>(c)));
    }
    return name == "HTML" || name == "HEAD" || name == "BODY" || name == "TITLE";
}

// Scans every byte read but the last: a '>' outside a tag or a '<' inside
// one ends the scan, as does the first tag that names an HTML element.
std::int32_t SniffHtml(const SniffBuffer& buffer) {
    bool inside = false;
    std::string tag;
    for (std::size_t i = 0; i + 1 < buffer.count; ++i) {
        const std::uint8_t c = buffer.bytes[i];
        if (!inside) {
            if (c == '>') {
                break;
            }
            inside = c == '<';
        } else if (c == '<') {
            break;
        } else if (c == '>') {
            if (IsHtmlTag(tag)) {
                return kHtmlKind;
            }
            tag.clear();
            inside = false;
        } else if (c != 0) {
            tag += static_cast<char>(c);
        }
    }
    return kUnrecognisedKind;
}

// The first bytes of files that no filter reads, some of which hold no
// control byte early enough for the plain-text test to refuse them: PDF
// and PostScript, pictures, archives (office documents of the ZIP kind
// too), programs.
using std::string_view_literals::operator""sv;
constexpr std::string_view kNonDocumentSignatures[] = {
    "%PDF-"sv,
    "%!PS"sv,
    "\x89PNG\r\n\x1a\n"sv,
    "GIF87a"sv,
    "GIF89a"sv,
    "\xFF\xD8\xFF"sv,
    "II*\0"sv,
    "MM\0*"sv,
    "\x1F\x8B"sv,
    "PK\x03\x04"sv,
    "PK\x05\x06"sv,
    "PK\x07\x08"sv,
    "\xFD"
    "7zXZ\0"sv,
    "7z\xBC\xAF\x27\x1C"sv,
    "\x7F"
    "ELF"sv,
};

// A file that starts as one of the formats above is no document of a
// filter, whatever bytes follow.
std::int32_t SniffNonDocument(const SniffBuffer& buffer) {
    for (const std::string_view signature : kNonDocumentSignatures) {
        if (buffer.count >= signature.size() &&
            std::equal(signature.begin(), signature.end(), buffer.bytes,
                       [](char expected, std::uint8_t found) {
                           return static_cast<std::uint8_t>(expected) == found;
                       })) {
            return kNotADocument;
        }
    }
    return kUnrecognisedKind;
}

// Whether the character `c` may stand in a plain text: any but the control
// codes other than bell, backspace, tab, line feed, form feed, carriage
// return and Ctrl-Z.
bool IsTextCharacter(std::uint32_t c) {
    return c >= 32 || c == 7 || c == 8 || c == 9 || c == 10 || c == 12 || c == 13 || c == 26;
}

// A text after the UTF-16 byte-order mark: no control code among its
// units, the last whole one excepted.
std::int32_t SniffUtf16Text(const SniffBuffer& buffer, bool big_endian) {
    for (std::size_t i = 2; i + 3 < buffer.count; i += 2) {
        const std::uint32_t high = buffer.bytes[big_endian ? i : i + 1];
        const std::uint32_t low = buffer.bytes[big_endian ? i + 1 : i];
        if (!IsTextCharacter((high << 8) | low)) {
            return kUnrecognisedKind;
        }
    }
    return kPlainTextKind;
}

// No control code (IsTextCharacter) among all bytes but the last two; a
// text in UTF-16 after its byte-order mark.
std::int32_t SniffPlainText(const SniffBuffer& buffer) {
    if (buffer.StartsWith("\xFF\xFE") || buffer.StartsWith("\xFE\xFF")) {
        return SniffUtf16Text(buffer, buffer.bytes[0] == 0xFE);
    }
    for (std::size_t i = 0; i + 2 < buffer.count; ++i) {
        if (!IsTextCharacter(buffer.bytes[i])) {
            return kUnrecognisedKind;
        }
    }
    return kPlainTextKind;
}

constexpr struct {
    char letters[3];
    std::int32_t kind;
} kSourceFormats[] = {
    {"AS", 10}, {"RT", 11}, {"P5", 12}, {"W2", 13}, {"WR", 14},
    {"AM", 15}, {"P6", 16}, {"P7", 19}, {"W6", 17}, {"HT", 18},
};

} // namespace

std::int32_t MdfSourceFormatKind(const std::uint8_t* letters) {
    for (const auto& format : kSourceFormats) {
        if (letters[0] == static_cast<std::uint8_t>(format.letters[0]) &&
            letters[1] == static_cast<std::uint8_t>(format.letters[1])) {
            return format.kind;
        }
    }
    return kUnrecognisedKind;
}

std::int32_t SniffFormat(const std::uint8_t* bytes, std::uint16_t count, std::int64_t length) {
    const SniffBuffer buffer{bytes, std::min(count, kSniffBytes), length};
    if (buffer.count < kFewestForAllTests) {
        return SniffPlainText(buffer);
    }

    using Sniffer = std::int32_t (*)(const SniffBuffer&);
    constexpr Sniffer kSniffers[] = {SniffWordPerfect, SniffMdfHeader,   SniffRtf,
                                     SniffWord2,       SniffWrite,       SniffAmiPro,
                                     SniffHtml,        SniffNonDocument, SniffPlainText};
    for (const Sniffer sniffer : kSniffers) {
        const std::int32_t kind = sniffer(buffer);
        if (kind == kNotADocument) {
            return kUnrecognisedKind;
        }
        if (kind == kMdfHeaderKind) {
            const std::int32_t export_kind = MdfSourceFormatKind(buffer.bytes + kMdfLettersOffset);
            return export_kind == kUnrecognisedKind ? MDF_UNKNOWNSOURCEFORMAT : export_kind;
        }
        if (kind != kUnrecognisedKind) {
            return kind;
        }
    }
    return kUnrecognisedKind;
}
