#include "platform/ui/sound.h"

#include <QApplication>

namespace svl {

void Sound::Beep() {
    QApplication::beep();
}

} // namespace svl
