/*
 * Counts each beep in the driver's records, then sounds it.
 */
#include "platform/ui/sound.h"

#include <QApplication>

#include "platform/ui/driver_records.h"

namespace svl {

void Sound::Beep() {
    ++GetDriverRecords().beeps;
    QApplication::beep();
}

} // namespace svl
