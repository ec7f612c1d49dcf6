/*
 * Asks Qt's font database and primary screen about the fonts and resolution on offer, converting
 * names between String and QString on the way; nothing is kept here between calls.
 */
#include "platform/ui/device_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/ui/qt_text.h"

namespace svl {

std::vector<String> GetDeviceFontNames() {
    std::vector<String> names;
    for (QString family : QFontDatabase::families()) {
        // A family that several foundries make comes once for each, as
        // "C059 [UKWN]": the user picks the family.
        if (const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
            foundry > 0 && family.endsWith(u']'))
            family.truncate(foundry);
        String name = FromQString(family);
        // The linear search keeps the system's order, so a family left by several foundries stays
        // where it first came.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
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
    // Adding 0.5 rounds to the nearest, so 95.6 gives 96; without a screen, or with a result of 0
    // or less, the answer is 96.
    const int dpi = screen == nullptr ? 96 : static_cast<int>(screen->logicalDotsPerInch() + 0.5);
    return dpi > 0 ? dpi : 96;
}

} // namespace svl
