/*
 * Converts between CDynString, CWideString and svl::String and fills markers in texts. Narrowed
 * and Widened form the bridge, one byte to one character, so lengths stay equal and only
 * characters up to 0xFF survive the way through bytes. The character set changes only in
 * ConvertedCopy; ConvertCharSet widens its result again.
 */
#include "workbench/shell/sv_strings.h"

#include <string>

#include "platform/ui/resource.h"

namespace {

std::string Narrowed(const CWideString& text) {
    std::string bytes;
    bytes.reserve(text.GetLength());
    for (std::size_t i = 0; i < text.GetLength(); ++i) {
        const char16_t character = text.GetAt(i);
        // 0xE9 stays byte 0xE9, while 0x20AC does not fit and becomes a dot.
        bytes += character > 0xFF ? '.' : static_cast<char>(character);
    }
    return bytes;
}

CWideString Widened(const std::string& bytes) {
    CWideString text;
    text.Reserve(bytes.size());
    // Going through unsigned char keeps byte 0xE9 at 0x00E9; where char is signed it would
    // otherwise become 0xFFE9.
    for (const char byte : bytes)
        text.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(byte)));
    return text;
}

std::string ReplacedMarker(std::string text, char marker, const std::string& argument) {
    // Only the first marker is replaced, and one inside the argument stays: "a#b#" with "x" gives
    // "axb#".
    const std::size_t at = text.find(marker);
    if (at != std::string::npos)
        text.replace(at, 1, argument);
    return text;
}

} // namespace

CDynString ResourceText(std::uint16_t id) {
    return CDynString(svl::GetResMgr().GetString(id).GetBuffer());
}

svl::String ToSvString(const CWideString& text) {
    return svl::String(Narrowed(text));
}

CWideString FromSvString(const svl::String& text) {
    return Widened(text.Bytes());
}

CDynString ConvertedCopy(const CWideString& text, int from, int to) {
    const std::string narrow = Narrowed(text);
    return CDynString(narrow.c_str()).Converted(from, to);
}

CWideString ConvertCharSet(const CWideString& text, int from, int to) {
    const CDynString converted = ConvertedCopy(text, from, to);
    return Widened(std::string(converted.GetStr(), converted.GetLength()));
}

CDynString ReplaceMarker(const CDynString& text, char marker, const CDynString& argument) {
    return CDynString(ReplacedMarker(std::string(text.GetStr(), text.GetLength()), marker,
                                     std::string(argument.GetStr(), argument.GetLength()))
                          .c_str());
}

svl::String ReplaceMarkerInSvString(const svl::String& text, char marker,
                                    const svl::String& argument) {
    return svl::String(ReplacedMarker(text.Bytes(), marker, argument.Bytes()));
}
