/*
 * Turns a client's text into an engine line, has it translated with the session's own unfound-word
 * marker, and converts the UTF-8 result back to UTF-16.
 */
#include "server/text_translation.h"

#include <string>

#include "engine/interface/line_translation.h"
#include "platform/dbus/bus_text.h"
#include "server/engine_text.h"

CWideString TranslateClientText(MTApi& engine, std::int32_t session, const CWideString& text) {
    const std::string translation = TranslateEngineLine(engine, session, EngineLineOfClient(text),
                                                        SessionUnfoundMarker(engine, session));
    return CWideString(Utf16FromUtf8(translation).c_str());
}
