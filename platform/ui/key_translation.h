#pragma once

#include <QKeyEvent>
#include <string>

#include "platform/ui/key_event.h"

// The toolkit's key events as the layer's. Included by the layer's sources
// only.
namespace svl {

KeyEvent ToKeyEvent(const QKeyEvent& event);
// The character of a key event: a printable Windows-1252 character as
// typed; '\r', '\t', '\b' and 0x1B for Return, Tab, Backspace and Escape;
// for a letter with Ctrl but not Alt, the letter (upper case with Shift); 0 for the
// rest (Delete, the arrows, a character Windows-1252 lacks).
char TypedCharacter(const QKeyEvent& event);
// The layer's modifier bits of the toolkit's modifiers.
std::uint16_t ModifierBits(Qt::KeyboardModifiers modifiers);
// The toolkit's key and modifiers of a layer key code; Qt::Key_unknown for
// code 0.
Qt::Key ToQtKey(KeyCode code);
Qt::KeyboardModifiers ToQtModifiers(KeyCode code);
// The layer's key code of a key written as a menu shows it ("Ctrl+D",
// "Shift+Ctrl+Up", "Del"); code 0 for a text that names no key of the
// layer's.
KeyCode KeyOfText(const std::string& keys);

} // namespace svl
