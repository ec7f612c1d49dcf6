#pragma once

#include <cstdint>

#include "platform/ui/ui_string.h"

namespace svl {

// The system clipboard's text, exchanged as the layer's Windows-1252 text:
// what goes on it becomes Unicode text for other programs, and Unicode text
// put there by others comes back with the characters Windows-1252 lacks as
// '?'. Needs the application object.
class Clipboard {
public:
    // Replaces the clipboard's whole content by the text.
    static void CopyString(const String& text);
    // The clipboard's text; empty when it holds none.
    static String PasteString();
    // The length in bytes of the text PasteString would answer; 0 when the
    // clipboard holds no text.
    static std::uint32_t GetDataLen();
};

} // namespace svl
