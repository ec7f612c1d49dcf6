/*
 * Derives file names from a chosen path by string work alone, without looking at the disk.
 * ConverterLifName starts from the result of WithExtension, and both find the extension with
 * ExtensionDot.
 */
#include "dicttools/tool_dialogs/companion_names.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace {

// The position after the last directory separator.
std::size_t NameStart(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

// The position of the dot before the file name's extension; npos without.
std::size_t ExtensionDot(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // A dot in a directory name does not count: in "a.b/base" the dot is at 1 and the name starts
    // at 4, so there is no extension.
    return dot == std::string::npos || dot < NameStart(path) ? std::string::npos : dot;
}

constexpr std::array<std::string_view, 8> kPairPrefixes = {"ES", "SE", "EF", "FE",
                                                           "EI", "IE", "EG", "GE"};

} // namespace

svl::String WithExtension(const svl::String& path, const char* extension) {
    const std::string& text = path.Bytes();
    const std::size_t dot = ExtensionDot(text);
    return svl::String((dot == std::string::npos ? text : text.substr(0, dot)) + "." + extension);
}

svl::String ConverterLifName(const svl::String& source) {
    const std::string lif = WithExtension(source, "LIF").Bytes();
    const std::size_t dot = ExtensionDot(source.Bytes());
    // Two letters must follow the dot: "base.E" has length 6 and its dot at 4, and 6 < 7 ends
    // here.
    if (dot == std::string::npos || source.Len() < dot + 3) {
        return svl::String(lif);
    }
    std::string letters = source.Bytes().substr(dot + 1, 2);
    for (char& letter : letters) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    for (std::string_view prefix : kPairPrefixes) {
        if (letters == prefix) {
            // The letters go after the directory: "d/base.ESA" gives "d/ESbase.LIF".
            const std::size_t start = NameStart(lif);
            return svl::String(lif.substr(0, start) + letters + lif.substr(start));
        }
    }
    return svl::String(lif);
}
