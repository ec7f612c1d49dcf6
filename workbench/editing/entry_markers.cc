/*
 * Loads the three marker pictures and draws them standing on the text's base line, leaving the
 * position where the text is to follow.
 */
#include "workbench/editing/entry_markers.h"

#include "workbench/shell/canvas_control.h"

namespace {

constexpr std::uint16_t kSquare = 654;
constexpr std::uint16_t kDiamond = 655;
constexpr std::uint16_t kCircle = 656;

svl::Bitmap Picture(std::uint16_t id) {
    return svl::Bitmap(svl::ResId{svl::ResType::kBitmap, id});
}

} // namespace

void DrawTextOnBaseline(CanvasControl& pane) {
    svl::Font font = pane.GetFont();
    font.SetAlign(svl::FontAlign::kBaseline);
    pane.SetFont(font);
}

EntryMarkers::EntryMarkers() : bitmaps_{Picture(kSquare), Picture(kDiamond), Picture(kCircle)} {}

void EntryMarkers::Draw(CanvasControl& canvas, int marker, std::int32_t ascent) const {
    svl::Point position = canvas.GetPos();
    // With an ascent of 12, marker 3 is indented by 48 pixels. The marker must be 1 to 3, as it
    // also indexes the bitmaps.
    position.x += (marker - 1) * 2 * ascent;
    const svl::Bitmap& bitmap = bitmaps_[static_cast<std::size_t>(marker - 1)];
    const svl::Size size = bitmap.GetSizePixel();
    if (!bitmap.IsEmpty())
        canvas.DrawBitmap({position.x, position.y - ascent}, size, bitmap);
    position.x += size.width;
    canvas.SetPos(position);
}
