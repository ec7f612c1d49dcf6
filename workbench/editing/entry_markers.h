#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/bitmap.h"

class CanvasControl;

// The pictures in front of the entry panel's lines: a square before a
// headword (marker 1), a diamond before a part of speech (2, indented by
// two ascents) and a circle before a translation (3, by four).
class EntryMarkers {
public:
    EntryMarkers();
    // Draws the marker at the canvas's position (on the base line) and
    // moves the position past it.
    void Draw(CanvasControl& canvas, int marker, std::int32_t ascent) const;

private:
    std::array<svl::Bitmap, 3> bitmaps_;
};

// Makes the pane draw its texts on the base line, beside the markers that
// stand on it.
void DrawTextOnBaseline(CanvasControl& pane);
