#pragma once

#include <string>

#include "core/wide_string.h"
#include "engine/interface/kept_text.h"

// The server's texts on their way between the engine and the automation
// clients. The engine's text is Windows-1252, widened into a wide string
// one byte a character; the clients' texts (an automation string, a text
// on the bus) are Unicode, in UTF-16.

// `text` as engine text (Windows-1252), as the registry store and the
// settings keep it; characters above 255 become '.'.
std::string EngineText(const CWideString& text);

// A client's text as the engine takes it (ToEngineLine): each character
// that Windows-1252 has becomes its byte, a NUL a blank, and each run of
// characters that it lacks one stand-in byte, kept apart with the line.
EngineLine EngineLineOfClient(const CWideString& text);

// The engine line's text alone, widened: its stand-ins are no word,
// abbreviation, option or value the engine knows.
CWideString EngineTextOfClient(const CWideString& text);

// A client's name of a file in the engine's text; false when a character
// of it is one that Windows-1252 lacks or a NUL, since the name would then
// lead to another file.
bool EngineNameOfClient(const CWideString& name, std::string& engineName);

// A text of the engine as the clients read it: each byte the Unicode
// character it stands for in Windows-1252 ("€" for 0x80).
CWideString ClientTextOfEngine(const CWideString& text);
