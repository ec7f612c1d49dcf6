#include "filters/rtf_writer/rtf_writer.h"

#include "documents/mdf_text.h"

namespace {

// One byte of text as RTF: the bytes that would open or close a group or
// start a control word behind a backslash, a tab as its word, a control
// byte or a byte of 128 or more as "\'" and two upper-case hexadecimal
// digits (a raw line end would be lost: RTF readers drop it).
void AppendRtfByte(std::string& out, unsigned char byte) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    if (byte == '\t') {
        out += "\\tab ";
    } else if (byte == '{' || byte == '}' || byte == '\\') {
        out += '\\';
        out += static_cast<char>(byte);
    } else if (byte < 0x20 || byte >= 0x80) {
        out += "\\'";
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 15];
    } else {
        out += static_cast<char>(byte);
    }
}

} // namespace

std::string RtfWriter::EscapeText(const CDynString& text) {
    const char* bytes = text.GetStr();
    const std::size_t length = text.GetLength();
    std::string escaped;
    escaped.reserve(length);
    for (std::size_t k = 0; k < length;) {
        auto byte = static_cast<unsigned char>(bytes[k]);
        if (byte == '\\' && IsMdfEscapeAt(text, static_cast<std::uint32_t>(k))) {
            // An MDF escape stands for its character, which is then
            // written as any other.
            byte = static_cast<unsigned char>(
                ((bytes[k + 1] - '0') * 100 + (bytes[k + 2] - '0') * 10 + (bytes[k + 3] - '0')) %
                256);
            k += kMdfEscapeLength;
        } else {
            ++k;
        }
        AppendRtfByte(escaped, byte);
    }
    return escaped;
}
