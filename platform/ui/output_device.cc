/*
 * Draws text, shapes and bitmaps on the image that a subclass supplies through GetDrawingImage.
 * Each drawing call makes a local QPainter and hands it to BeginPainting, which applies clip,
 * origin and raster operation; the painter ends as it leaves scope, so none stays active on the
 * image between calls. Measuring and text drawing share one lazily built FontFace for the current
 * font. Font, pen, brush, raster operation and map mode are plain state that takes effect at the
 * next drawing call, and Push and Pop keep copies of them on a stack.
 */
#include "platform/ui/output_device.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <cmath>

#include "platform/ui/bitmap.h"
#include "platform/ui/color_value.h"
#include "platform/ui/font_face.h"
#include "platform/ui/qt_text.h"

namespace svl {
namespace {

// Used in fixed metrics mode, and also when the toolkit reports no primary screen.
constexpr std::int32_t kFixedPixelsPerInch = 96;

QRect ToQRect(const Rectangle& rectangle) {
    return {rectangle.position.x, rectangle.position.y, rectangle.size.width,
            rectangle.size.height};
}

// A negative width or height counts as empty too, so such rectangles are skipped rather than
// turned inside out.
bool IsEmpty(const Rectangle& rectangle) {
    return rectangle.size.width <= 0 || rectangle.size.height <= 0;
}

QPainter::CompositionMode ToCompositionMode(RasterOp op) {
    switch (op) {
    case RasterOp::kXor:
        return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::kInvert:
        return QPainter::RasterOp_NotDestination;
    case RasterOp::kOverpaint:
        break;
    }
    // Reached by kOverpaint, and by a value outside the enumeration.
    return QPainter::CompositionMode_SourceOver;
}

} // namespace

OutputDevice::OutputDevice() = default;
OutputDevice::~OutputDevice() = default;

// When this returns false nothing may be drawn, and the callers return at once. The clip is set
// before the translation because it is given in image pixels; set afterwards, it would be shifted
// by the origin. With the origin at (10, 20), a later drawing call at (0, 0) lands on pixel (10,
// 20), while the clip stays put.
bool OutputDevice::BeginPainting(QPainter& painter) const {
    QImage* image = GetDrawingImage();
    if (image == nullptr || image->isNull() || !painter.begin(image))
        return false;
    if (const QRegion* clip = GetDrawingClip())
        painter.setClipRegion(*clip);
    painter.translate(map_mode_.origin.x, map_mode_.origin.y);
    painter.setCompositionMode(ToCompositionMode(raster_op_));
    return true;
}

void OutputDevice::ApplyPen(QPainter& painter) const {
    if (pen_.style == PenStyle::kNull) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(pen_.color, kColWindowText));
    // Width 0 is the toolkit's cosmetic pen: one pixel wide whatever the painter's transformation.
    pen.setWidth(0);
    painter.setPen(pen);
}

void OutputDevice::SetFont(const Font& font) {
    font_ = font;
}

// SetFont and Pop only change font_; the stale face is noticed here, at the next use. A rebuild
// destroys the old face, so a returned reference must not be kept across a change of font.
const FontFace& OutputDevice::Face() const {
    if (face_ == nullptr || !face_->IsFor(font_))
        face_ = std::make_unique<FontFace>(font_);
    return *face_;
}

FontMetric OutputDevice::GetFontMetric() const {
    return Face().GetMetric();
}

Size OutputDevice::GetTextSize(const String& text) const {
    const FontFace& face = Face();
    const FontMetric metric = face.GetMetric();
    return {face.GetTextWidth(ToQString(text)), metric.ascent + metric.descent};
}

std::int32_t OutputDevice::GetTextWidth(const String& text) const {
    return Face().GetTextWidth(ToQString(text));
}

std::int32_t OutputDevice::GetTextHeight() const {
    const FontMetric metric = GetFontMetric();
    return metric.ascent + metric.descent;
}

void OutputDevice::DrawText(Point position, const String& text) {
    if (!text.IsEmpty())
        DrawToolkitText(position, ToQString(text));
}

// A code point above U+FFFF becomes two UTF-16 units in the QString, but is still measured as one
// text.
std::int32_t OutputDevice::GetCharacterWidth(char32_t character) const {
    return Face().GetTextWidth(QString::fromUcs4(&character, 1));
}

void OutputDevice::DrawCharacter(Point position, char32_t character) {
    DrawToolkitText(position, QString::fromUcs4(&character, 1));
}

// Both text calls end here. The alignment is first turned into the top of the line, from which the
// fill and the base line follow. With ascent 12, descent 3 and position.y 100, the top is 100, 88
// or 85 for top, base line or bottom alignment, and the base line is then 112, 100 or 97.
void OutputDevice::DrawToolkitText(Point position, const QString& qt_text) {
    QPainter painter;
    if (!BeginPainting(painter))
        return;
    const FontFace& face = Face();
    const FontMetric metric = face.GetMetric();
    std::int32_t top = position.y;
    if (font_.GetAlign() == FontAlign::kBaseline)
        top -= metric.ascent;
    else if (font_.GetAlign() == FontAlign::kBottom)
        top -= metric.ascent + metric.descent;
    // The fill must come before the glyphs, or it would cover them. It goes through the same
    // painter, so the current raster operation applies to it as well.
    if (!font_.IsTransparent()) {
        painter.fillRect(position.x, top, face.GetTextWidth(qt_text),
                         metric.ascent + metric.descent,
                         ToQColor(font_.GetFillColor(), kColWindowWorkspace));
    }
    face.DrawText(painter, position.x, top + metric.ascent, qt_text);
}

// The face is not saved: after a Pop that brings back another font, Face rebuilds it when next
// needed.
void OutputDevice::Push() {
    saved_.push_back({font_, pen_, brush_, raster_op_, map_mode_});
}

void OutputDevice::Pop() {
    // A Pop without a matching Push leaves the state as it is.
    if (saved_.empty())
        return;
    // This refers into the stack, so the entry may be removed only after its members have been
    // copied.
    const Saved& saved = saved_.back();
    font_ = saved.font;
    pen_ = saved.pen;
    brush_ = saved.brush;
    raster_op_ = saved.raster_op;
    map_mode_ = saved.map_mode;
    saved_.pop_back();
}

// The outline is painted over the edge of the filled area, so under kXor the edge pixels are
// combined twice, once with each colour. A width of 10 at x = 5 fills columns 5 to 14; the outline
// is asked for with width 9 and so ends on column 14 too.
void OutputDevice::DrawRect(const Rectangle& rectangle) {
    QPainter painter;
    if (IsEmpty(rectangle) || !BeginPainting(painter))
        return;
    if (brush_.style != BrushStyle::kNull)
        painter.fillRect(ToQRect(rectangle), ToQColor(brush_.color, kColWindowWorkspace));
    if (pen_.style == PenStyle::kNull)
        return;
    ApplyPen(painter);
    painter.setBrush(Qt::NoBrush);
    // The toolkit's outline of a w × h rectangle covers w + 1 × h + 1 pixels.
    painter.drawRect(rectangle.position.x, rectangle.position.y, rectangle.size.width - 1,
                     rectangle.size.height - 1);
}

void OutputDevice::DrawLine(Point from, Point to) {
    QPainter painter;
    if (!BeginPainting(painter))
        return;
    ApplyPen(painter);
    painter.drawLine(from.x, from.y, to.x, to.y);
}

void OutputDevice::DrawPolyLine(const std::vector<Point>& points) {
    QPainter painter;
    // A single point makes no line, so nothing is drawn for it.
    if (points.size() < 2 || !BeginPainting(painter))
        return;
    ApplyPen(painter);
    QPolygon polygon;
    for (const Point& point : points)
        polygon << QPoint(point.x, point.y);
    painter.drawPolyline(polygon);
}

void OutputDevice::DrawBitmap(Point position, Size size, const Bitmap& bitmap) {
    QPainter painter;
    if (bitmap.IsEmpty() || size.width <= 0 || size.height <= 0 || !BeginPainting(painter))
        return;
    painter.drawPixmap(QRect(position.x, position.y, size.width, size.height), bitmap.GetPixmap());
}

void OutputDevice::HighlightRect(const Rectangle& rectangle) {
    QPainter painter;
    if (IsEmpty(rectangle) || !BeginPainting(painter))
        return;
    // Replaces the raster operation that BeginPainting has just set, so it has to follow that
    // call. The mode ignores the source, so the black below has no effect on the result.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(ToQRect(rectangle), Qt::black);
}

// Reads the image without a painter, so the origin has to be added here by hand and the drawing
// clip plays no part. The pixel's alpha is dropped.
Color OutputDevice::GetPixel(Point point) const {
    const QImage* image = GetDrawingImage();
    const Point pixel = LogicToPixel(point);
    if (image == nullptr || !image->valid(pixel.x, pixel.y))
        return Color(kColBlack);
    const QRgb value = image->pixel(pixel.x, pixel.y);
    return Color::Rgb(static_cast<std::uint8_t>(qRed(value)),
                      static_cast<std::uint8_t>(qGreen(value)),
                      static_cast<std::uint8_t>(qBlue(value)));
}

// With the origin at (10, 20), the logical point (3, 4) is pixel (13, 24); PixelToLogic subtracts
// the origin again.
Point OutputDevice::LogicToPixel(Point point) const {
    return {point.x + map_mode_.origin.x, point.y + map_mode_.origin.y};
}

Point OutputDevice::PixelToLogic(Point point) const {
    return {point.x - map_mode_.origin.x, point.y - map_mode_.origin.y};
}

// Only the position moves: a logical unit is one pixel, so sizes are the same on both sides.
Rectangle OutputDevice::LogicToPixel(const Rectangle& rectangle) const {
    return {LogicToPixel(rectangle.position), rectangle.size};
}

Rectangle OutputDevice::PixelToLogic(const Rectangle& rectangle) const {
    return {PixelToLogic(rectangle.position), rectangle.size};
}

Size OutputDevice::GetPixelsPerInch() const {
    if (FixedFontMetrics())
        return {kFixedPixelsPerInch, kFixedPixelsPerInch};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {kFixedPixelsPerInch, kFixedPixelsPerInch};
    // The toolkit's values may be fractional; they are rounded to the nearest whole number, not
    // cut off.
    return {static_cast<std::int32_t>(std::lround(screen->logicalDotsPerInchX())),
            static_cast<std::int32_t>(std::lround(screen->logicalDotsPerInchY()))};
}

std::uint16_t OutputDevice::GetDevFontCount() const {
    return static_cast<std::uint16_t>(DeviceFontNames().size());
}

// The names are fetched anew at each call, so an index holds only as long as that list stays the
// same. One past the end gives an empty String.
String OutputDevice::GetDevFontName(std::uint16_t index) const {
    const std::vector<String> names = DeviceFontNames();
    return index < names.size() ? names[index] : String();
}

} // namespace svl
