#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/ui_string.h"

class QImage;
class QPainter;
class QRegion;
class QString;

namespace svl {

class Bitmap;
class FontFace;

// How lines are drawn: solid in a colour, or not at all.
enum class PenStyle : std::uint8_t { kSolid = 0, kNull = 1 };
struct Pen {
    Color color{kColDefault};
    PenStyle style = PenStyle::kSolid;
    bool operator==(const Pen&) const = default;
};

// How areas are filled: solid in a colour, or not at all.
enum class BrushStyle : std::uint8_t { kSolid = 0, kNull = 1 };
struct Brush {
    Color color{kColDefault};
    BrushStyle style = BrushStyle::kSolid;
    bool operator==(const Brush&) const = default;
};

// How lines and areas meet what is there: painted over, combined with it by
// exclusive or (the same drawing twice leaves the pixels as they were), or
// inverting it whatever the colour.
enum class RasterOp : std::uint8_t { kOverpaint = 0, kXor = 1, kInvert = 4 };

// The mapping of logical coordinates to pixels: the unit is one pixel, and
// the logical point (0, 0) is at the pixel `origin`.
struct MapMode {
    Point origin;
    bool operator==(const MapMode&) const = default;
};

// A surface that is drawn on in logical coordinates: text in the current
// font, lines with the current pen, areas with the current brush, in the
// current raster operation. A window's surface is its backing image
// (DrawingControl): drawing reaches it at once, whether or not a Paint is
// running. Texts are Windows-1252.
class OutputDevice {
public:
    OutputDevice();
    OutputDevice(const OutputDevice&) = delete;
    OutputDevice& operator=(const OutputDevice&) = delete;
    virtual ~OutputDevice();

    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    // The current font's ascent, descent, leading and type.
    FontMetric GetFontMetric() const;
    // Width and height (ascent + descent) of a line of `text`.
    Size GetTextSize(const String& text) const;
    std::int32_t GetTextWidth(const String& text) const;
    std::int32_t GetTextHeight() const;
    // Draws `text` with its left end at `position`, which stands for the
    // top, base line or bottom of the line as the font is aligned; unless
    // the font is transparent its cell is filled with the font's fill
    // colour first.
    void DrawText(Point position, const String& text);
    // A character that Windows-1252 lacks (a Unicode code point), measured
    // and drawn as the two above do a text.
    std::int32_t GetCharacterWidth(char32_t character) const;
    void DrawCharacter(Point position, char32_t character);

    void SetPen(const Pen& pen) { pen_ = pen; }
    const Pen& GetPen() const { return pen_; }
    void SetBrush(const Brush& brush) { brush_ = brush; }
    const Brush& GetBrush() const { return brush_; }
    void SetRasterOp(RasterOp op) { raster_op_ = op; }
    RasterOp GetRasterOp() const { return raster_op_; }
    // Saves the font, pen, brush, raster operation and map mode; Pop puts
    // back the last saved.
    void Push();
    void Pop();

    // The rectangle's outline with the pen, its inside with the brush.
    void DrawRect(const Rectangle& rectangle);
    // A line from `from` to `to`, both ends included.
    void DrawLine(Point from, Point to);
    // Lines through the points in order.
    void DrawPolyLine(const std::vector<Point>& points);
    // The bitmap scaled to `size` with its top-left corner at `position`.
    void DrawBitmap(Point position, Size size, const Bitmap& bitmap);
    // Inverts the rectangle's pixels; doing it twice leaves them as they
    // were.
    void HighlightRect(const Rectangle& rectangle);
    // The colour of the pixel at a logical point; black outside the surface.
    Color GetPixel(Point point) const;

    void SetMapMode(const MapMode& mode) { map_mode_ = mode; }
    const MapMode& GetMapMode() const { return map_mode_; }
    Point LogicToPixel(Point point) const;
    Point PixelToLogic(Point point) const;
    Rectangle LogicToPixel(const Rectangle& rectangle) const;
    Rectangle PixelToLogic(const Rectangle& rectangle) const;
    // Pixels per inch across and down.
    Size GetPixelsPerInch() const;

    // The device's font names (see font_face.h): "Arial", "Tms Rmn",
    // "System" and the installed families.
    std::uint16_t GetDevFontCount() const;
    String GetDevFontName(std::uint16_t index) const;

protected:
    // The image drawn on; null while there is none.
    virtual QImage* GetDrawingImage() const = 0;
    // Where drawing may reach while a Paint runs, in pixels; null for the
    // whole image.
    virtual const QRegion* GetDrawingClip() const { return nullptr; }

private:
    struct Saved {
        Font font;
        Pen pen;
        Brush brush;
        RasterOp raster_op;
        MapMode map_mode;
    };
    // A painter on the image, with the clip and the raster operation set;
    // false when there is no image.
    bool BeginPainting(QPainter& painter) const;
    // The pen's toolkit pen for lines.
    void ApplyPen(QPainter& painter) const;
    // The current font made ready, kept until the font or the metrics mode
    // changes.
    const FontFace& Face() const;
    // DrawText of the toolkit's text.
    void DrawToolkitText(Point position, const QString& text);

    Font font_;
    Pen pen_;
    Brush brush_;
    RasterOp raster_op_ = RasterOp::kOverpaint;
    MapMode map_mode_;
    std::vector<Saved> saved_;
    mutable std::unique_ptr<FontFace> face_;
};

} // namespace svl
