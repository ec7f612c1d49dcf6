#include "platform/ui/device_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/qt_text.h"

namespace svl {

std::vector<String> GetDeviceFontNames() {
    std::vector<String> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(FromQString(family));
    return names;
}

bool IsScalableFont(const String& name) {
    return QFontDatabase::isScalable(ToQString(name));
}

std::vector<std::int32_t> GetDeviceFontSizes(const String& name) {
    std::vector<std::int32_t> sizes;
    for (int size : QFontDatabase::pointSizes(ToQString(name)))
        sizes.push_back(size);
    return sizes;
}

std::int32_t GetScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen == nullptr ? 96 : static_cast<int>(screen->logicalDotsPerInch() + 0.5);
    return dpi > 0 ? dpi : 96;
}

} // namespace svl
