#include "web/file_uri.h"

#include <string>

#include "core/hex_digit.h"
#include "platform/system_name.h"
#include "web/ascii_text.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// '%', '?' and '#' are left out, so in a file name they are escaped and not read back as an
// escape, query or fragment.
bool StandsAsItIs(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
           byte == '~' || byte == '/';
}

// The bytes that `text` percent-encodes; false for a bad or zero escape.
bool PercentDecoded(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie within the text, so a trailing "%4" is refused. "%20" gives 2 * 16
        // + 0 = 32, a blank.
        const int high = i + 2 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        const int low = high < 0 ? -1 : HexDigitValue(text[i + 2]);
        if (low < 0 || (high == 0 && low == 0)) {
            return false;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

} // namespace

CDynString FileUriFromPath(const CDynString& path) {
    const std::string system = platform::SystemName(std::string(path.GetStr(), path.GetLength()));
    if (system.empty() || system.front() != '/') {
        return {};
    }
    std::string uri = "file://";
    for (const char c : system) {
        // A signed char could give a negative index into the digits; as unsigned, 0xC3 gives 'C'
        // and '3'.
        const auto byte = static_cast<unsigned char>(c);
        if (StandsAsItIs(byte)) {
            uri += c;
        } else {
            uri += '%';
            uri += kHexDigits[byte >> 4];
            uri += kHexDigits[byte & 0xF];
        }
    }
    return CDynString(uri.c_str());
}

bool PathFromFileUri(const CDynString& uri, CDynString& path) {
    // Cleared first so that each failure leaves it empty; `uri` must therefore not be the same
    // object.
    path.Empty();
    std::string text(uri.GetStr(), uri.GetLength());
    const std::size_t scheme_end = text.find("://");
    if (scheme_end == std::string::npos ||
        !EqualsIgnoringCase(text.substr(0, scheme_end), "file")) {
        return false;
    }
    text.erase(0, scheme_end + 3);
    // Cut before decoding, so an escaped "%3F" or "%23" stays part of the file name.
    const std::size_t query = text.find_first_of("?#");
    if (query != std::string::npos) {
        text.erase(query);
    }
    if (EqualsIgnoringCase(text.substr(0, 9), "localhost")) {
        text.erase(0, 9);
    }
    std::string decoded;
    if (text.empty() || text.front() != '/' || !PercentDecoded(text, decoded) ||
        decoded.find('\0') != std::string::npos) {
        return false;
    }
    path = CDynString(platform::EngineName(decoded).c_str());
    return true;
}
