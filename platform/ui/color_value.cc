/*
 * Turns a layer colour into a toolkit colour: parts pass straight through, numbers below 16 come
 * from a fixed table, and the rest are read from the application's palette on each call, so a
 * changed style shows at the next lookup.
 */
#include "platform/ui/color_value.h"

#include <QApplication>
#include <QPalette>
#include <array>

namespace svl {
namespace {

// The sixteen fixed colours, numbers 0 to 15.
constexpr std::array<QRgb, 16> kFixed = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

QColor SystemColor(ColorName name) {
    const QPalette palette = QApplication::palette();
    switch (name) {
    case kColMenuBar:
    case kColPopupMenu:
    case kCol3DFace:
        return palette.color(QPalette::Button);
    case kColMenuBarText:
    case kColPopupMenuText:
    case kCol3DText:
        return palette.color(QPalette::ButtonText);
    case kColWindowWorkspace:
        return palette.color(QPalette::Base);
    case kColHighlight:
        return palette.color(QPalette::Highlight);
    case kColHighlightText:
        return palette.color(QPalette::HighlightedText);
    case kCol3DLight:
        return palette.color(QPalette::Light);
    case kCol3DShadow:
        return palette.color(QPalette::Shadow);
    default:
        return palette.color(QPalette::Text);
    }
}

} // namespace

QColor ToQColor(const Color& color, ColorName fallback) {
    // GetRgbValue calls ToQColor only for numbered colours, so this branch cannot recurse.
    if (color.IsRgb())
        return QColor(QRgb(color.GetRgbValue()));
    ColorName name = color.GetColorName();
    // kColDefault is 29, past 27, so it takes the fallback before the table is tried: kColBlack
    // (0) then ends in kFixed, kColWindowText (20) in the palette.
    if (name > kCol3DShadow)
        name = fallback;
    if (name < kFixed.size())
        return QColor(kFixed[name]);
    return SystemColor(name);
}

} // namespace svl
