/*
 * Reads the toolkit's default font; pointSize gives -1 for a font sized in pixels.
 */
#include "platform/ui/app_font.h"

#include <QApplication>
#include <QFont>

#include "platform/ui/qt_text.h"

namespace svl {

AppFont GetAppFont() {
    const QFont font = QApplication::font();
    return {FromQString(font.family()), font.pointSize()};
}

} // namespace svl
