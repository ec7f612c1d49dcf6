#pragma once

#include <string_view>

// The encoding of an HTML page, which the reader records in the document
// it makes and the writer writes the page back in. A page of Windows-1252
// carries no record: documents made before the record existed are read as
// such pages.
enum class PageEncoding {
    kWindows1252,
    kUtf8,
    kUtf16LittleEndian,
    kUtf16BigEndian,
};

// The name under which the encoding is recorded: "UTF-8", "UTF-16LE",
// "UTF-16BE"; empty for Windows-1252.
std::string_view PageEncodingName(PageEncoding encoding);

// The encoding a recorded name stands for; Windows-1252 for any name that
// is none of them.
PageEncoding PageEncodingNamed(std::string_view name);

// True for the encodings in which the markup is kept in UTF-8.
inline bool IsUnicodePage(PageEncoding encoding) {
    return encoding != PageEncoding::kWindows1252;
}
