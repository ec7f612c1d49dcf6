/*
 * Measures and draws text for a Font in one of two modes, chosen by a process-wide flag. Normally
 * ToolkitFont supplies a toolkit font and its metrics; in the fixed mode plain arithmetic on the
 * height replaces both. A FontFace keeps the mode it was built in, so after a switch IsFor rejects
 * it and a new one is needed.
 */
#include "platform/ui/font_face.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/ui/color_value.h"
#include "platform/ui/device_fonts.h"
#include "platform/ui/qt_text.h"

namespace svl {
namespace {

constexpr std::int32_t kFixedDefaultHeight = 16;

bool& FixedMode() {
    static bool fixed = false;
    return fixed;
}

} // namespace

QFont ToolkitFont(const Font& font) {
    // Starts from the desktop's font, so whatever is not set below remains: an empty name or
    // "System" keeps its family, and a height of 0 its size.
    QFont qt_font = QApplication::font();
    const std::string& name = font.GetName().Bytes();
    if (name == "Arial") {
        qt_font.setFamily(QStringLiteral("Arial"));
        qt_font.setStyleHint(QFont::SansSerif);
    } else if (name == "Tms Rmn") {
        qt_font.setFamily(QStringLiteral("Times New Roman"));
        qt_font.setStyleHint(QFont::Serif);
    } else if (name == "Nuevo Courier" || name == "Courier New") {
        // The installed monospace family, whatever it is called.
        qt_font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        qt_font.setStyleHint(QFont::Monospace);
        qt_font.setFixedPitch(true);
    } else if (!name.empty() && name != "System") {
        qt_font.setFamily(ToQString(font.GetName()));
    }
    if (font.GetHeight() > 0)
        qt_font.setPixelSize(font.GetHeight());
    qt_font.setBold(font.IsBold());
    qt_font.setItalic(font.IsItalic());
    qt_font.setUnderline(font.IsUnderline());
    qt_font.setStrikeOut(font.IsStrikeout());
    return qt_font;
}

void SetFixedFontMetrics(bool on) {
    FixedMode() = on;
}

bool FixedFontMetrics() {
    return FixedMode();
}

std::vector<String> DeviceFontNames() {
    static const std::vector<String> logical = {"Arial", "Tms Rmn", "System"};
    // Tested on each call, ahead of the cached list, so the answer follows a change of mode.
    if (FixedFontMetrics())
        return logical;
    // The installed families are asked once.
    static const std::vector<String> all = [] {
        std::vector<String> names = logical;
        for (String& name : GetDeviceFontNames()) {
            // An installed "Arial" is thus not listed a second time.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(std::move(name));
        }
        return names;
    }();
    return all;
}

FontFace::FontFace(const Font& font) : font_(font), fixed_(FixedFontMetrics()) {
    if (fixed_) {
        const std::int32_t height = font.GetHeight() > 0 ? font.GetHeight() : kFixedDefaultHeight;
        // The ascent is what the descent leaves, so both add up to the height despite the
        // rounding: 15 gives 12 and 3. In bold, 16 gives a width of 8 + 2 = 10.
        metric_ = {height - height / 4, height / 4, 0, true};
        fixed_width_ = height / 2 + (font.IsBold() ? height / 8 : 0);
        // The toolkit metrics stay empty in this mode, so the other methods must test fixed_
        // before using them.
        return;
    }
    qt_font_ = ToolkitFont(font);
    qt_metrics_.emplace(qt_font_);
    metric_ = {qt_metrics_->ascent(), qt_metrics_->descent(), qt_metrics_->leading(),
               QFontDatabase::isSmoothlyScalable(qt_font_.family())};
}

std::int32_t FontFace::GetTextWidth(const QString& text) const {
    // Counts UTF-16 units, as DrawText does when it advances, so measured and drawn widths agree.
    if (fixed_)
        return fixed_width_ * static_cast<std::int32_t>(text.size());
    return qt_metrics_->horizontalAdvance(text);
}

void FontFace::DrawText(QPainter& painter, std::int32_t x, std::int32_t baseline,
                        const QString& text) const {
    const QColor color = ToQColor(font_.GetColor(), kColWindowText);
    if (!fixed_) {
        painter.setFont(qt_font_);
        painter.setPen(color);
        painter.drawText(x, baseline, text);
        return;
    }
    // With height 16 and the base line at 20, the ascent is 12 and top is 9: the block fills rows
    // 9 to 19.
    const std::int32_t top = baseline - metric_.ascent + 1;
    for (const QChar character : text) {
        if (!character.isSpace() && fixed_width_ > 1)
            painter.fillRect(x, top, fixed_width_ - 1, baseline - top, color);
        x += fixed_width_;
    }
}

} // namespace svl
