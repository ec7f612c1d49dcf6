/*
 * Converts text between the Windows-1252 of the bridges and the UTF-16 of the bus, one character
 * at a time each way.
 */
#include "office/bridges/office_host_bus.h"

#include "platform/system_name.h"

namespace office {

std::u16string BusTextOf(const std::string& windows1252) {
    std::u16string text;
    text.reserve(windows1252.size());
    // The cast through unsigned char keeps a byte such as 0xF1 from turning negative where char is
    // signed.
    for (const char byte : windows1252)
        text += static_cast<char16_t>(
            platform::CodePointOfWindows1252(static_cast<unsigned char>(byte)));
    return text;
}

std::string Windows1252OfBusText(const std::u16string& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t unit : text) {
        // A character beyond the first plane is one '?', at its high half.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            continue;
        const int byte = platform::Windows1252ByteOf(unit);
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

} // namespace office
