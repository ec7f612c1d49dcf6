/*
 * Converts text between the clients' Unicode and the engine's one-byte characters. Client text
 * goes through UTF-8 first, the form the platform's converters take, while engine text is mapped
 * back character by character.
 */
#include "server/engine_text.h"

#include "core/ansi_string.h"
#include "platform/dbus/bus_text.h"
#include "platform/system_name.h"

namespace {

std::string Utf8Of(const CWideString& text) {
    return Utf8FromUtf16(std::u16string(text.GetData(), text.GetLength()));
}

} // namespace

std::string EngineText(const CWideString& text) {
    const CAnsiString narrow(text);
    return std::string(narrow.GetData(), narrow.GetLength());
}

EngineLine EngineLineOfClient(const CWideString& text) {
    EngineLine line;
    ToEngineLine(Utf8Of(text), line);
    return line;
}

CWideString EngineTextOfClient(const CWideString& text) {
    return CWideString(EngineLineOfClient(text).text.c_str());
}

bool EngineNameOfClient(const CWideString& name, std::string& engineName) {
    const std::string utf8 = Utf8Of(name);
    // The NUL test comes first, so a name with a NUL is refused without any conversion.
    return utf8.find('\0') == std::string::npos && platform::Windows1252Text(utf8, engineName);
}

CWideString ClientTextOfEngine(const CWideString& text) {
    std::u16string client(text.GetData(), text.GetLength());
    for (char16_t& c : client) {
        // Values above 0xFF cannot be engine bytes and stay unchanged; 0x80 becomes 0x20AC.
        if (c <= 0xFF) {
            c = static_cast<char16_t>(
                platform::CodePointOfWindows1252(static_cast<unsigned char>(c)));
        }
    }
    return CWideString(client.c_str());
}
