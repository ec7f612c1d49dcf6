#include "filters/rtf_writer/rtf_writer.h"

#include "documents/mdf_text.h"

std::string RtfWriter::EscapeText(const CDynString& text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    const char* bytes = text.GetStr();
    const std::size_t length = text.GetLength();
    std::string escaped;
    escaped.reserve(length);
    for (std::size_t k = 0; k < length;) {
        const auto byte = static_cast<unsigned char>(bytes[k]);
        if (byte == '\\' && IsMdfEscapeAt(text, static_cast<std::uint32_t>(k))) {
            // The character an MDF escape stands for is written as it is.
            const int value =
                ((bytes[k + 1] - '0') * 100 + (bytes[k + 2] - '0') * 10 + (bytes[k + 3] - '0')) %
                256;
            if (value == '\\') {
                escaped += '\\';
            }
            escaped += static_cast<char>(value);
            k += kMdfEscapeLength;
            continue;
        }
        if (byte == '\t') {
            escaped += "\\tab ";
        } else if (byte == '{' || byte == '}') {
            escaped += '\\';
            escaped += static_cast<char>(byte);
        } else if (byte >= 128) {
            escaped += "\\'";
            escaped += kHexDigits[byte >> 4];
            escaped += kHexDigits[byte & 15];
        } else {
            escaped += static_cast<char>(byte);
        }
        ++k;
    }
    return escaped;
}
