#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <optional>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/geometry.h"

class QPainter;

// How the layer measures and draws a Font. Included by the layer's sources
// and its test driver only.
namespace svl {

// The fixed-metrics mode of tests: every character of a font of height h
// (0 standing for 16) is h / 2 pixels wide, h / 2 + h / 8 in bold; the
// ascent is h - h / 4, the descent h / 4, no leading; a character other
// than a blank is drawn as a block of its colour from one pixel below the
// line's top to the base line, one pixel narrower than its cell. Line
// breaking, cells and extents are then the same on every machine.
void SetFixedFontMetrics(bool on);
bool FixedFontMetrics();

// The device font names: "Arial", "Tms Rmn" and "System" (the sans-serif,
// serif and the desktop's own font), then the installed families; only the
// three in the fixed-metrics mode. A font named "Courier New" or "Nuevo
// Courier" is drawn in the installed monospace family.
std::vector<String> DeviceFontNames();

// The toolkit's font for a Font: the desktop's font with the Font's
// family (by the names above), pixel height and styles.
QFont ToolkitFont(const Font& font);

// A Font made ready for measuring and drawing.
class FontFace {
public:
    explicit FontFace(const Font& font);

    // Whether it is made for this font in the present metrics mode.
    bool IsFor(const Font& font) const { return fixed_ == FixedFontMetrics() && font_ == font; }
    FontMetric GetMetric() const { return metric_; }
    std::int32_t GetTextWidth(const QString& text) const;
    // Draws `text` with its left end at x and its base line at `baseline`
    // in the font's colour (`painter` keeps its other state).
    void DrawText(QPainter& painter, std::int32_t x, std::int32_t baseline,
                  const QString& text) const;

private:
    Font font_;
    QFont qt_font_;
    std::optional<QFontMetrics> qt_metrics_;
    FontMetric metric_;
    std::int32_t fixed_width_ = 0;
    bool fixed_ = false;
};

} // namespace svl
