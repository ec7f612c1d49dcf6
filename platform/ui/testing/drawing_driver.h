#pragma once

#include "platform/ui/drawing_control.h"
#include "platform/ui/geometry.h"

namespace svl::testing {

// Drives drawing controls in tests, beside the UiDriver: while it lives the
// layer measures and draws every font in the fixed-metrics mode (see
// DrawingDriver's constructor), so widths, lines and pixels are the same on
// every machine; it clicks and double-clicks a control at a pixel.
class DrawingDriver {
public:
    // Every character of a font of height h (0 standing for 16) is h / 2
    // pixels wide, h / 2 + h / 8 in bold; ascent h - h / 4, descent h / 4,
    // no leading; 96 pixels per inch. A character other than a blank is
    // drawn as a block of its colour from one pixel below the top of its
    // line to the base line, one pixel narrower than its cell.
    DrawingDriver();
    DrawingDriver(const DrawingDriver&) = delete;
    DrawingDriver& operator=(const DrawingDriver&) = delete;
    ~DrawingDriver();

    // A left click at a pixel of the control; the events it causes are
    // handled before it returns.
    void Click(DrawingControl& control, Point pixel);
    // A double click: press, release, the second press (a double click),
    // release.
    void DoubleClick(DrawingControl& control, Point pixel);
    // A double click and a third press and release at once after it.
    void TripleClick(DrawingControl& control, Point pixel);
};

} // namespace svl::testing
