#pragma once

#include <QKeyEvent>

#include "platform/ui/key_event.h"

// The toolkit's key events as the layer's. Included by the layer's sources
// only.
namespace svl {

KeyEvent ToKeyEvent(const QKeyEvent& event);
// The layer's modifier bits of the toolkit's modifiers.
std::uint16_t ModifierBits(Qt::KeyboardModifiers modifiers);
// The toolkit's key and modifiers of a layer key code; Qt::Key_unknown for
// code 0.
Qt::Key ToQtKey(KeyCode code);
Qt::KeyboardModifiers ToQtModifiers(KeyCode code);

} // namespace svl
