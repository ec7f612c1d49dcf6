#pragma once

#include "platform/ui/mfc/wnd.h"

namespace mfc {

// A bar that shows how far a task went, drawn by the program: the
// percentage ("%2d%") centred on one line, the done part yellow with the
// text in black, the rest inverted (blue with the text in white), the
// whole framed in black. It draws itself again at each new percentage.
// The test driver finds it as (Control, id) in its dialog; its text is
// the percentage it shows.
class CProgressBar : public CWnd {
public:
    // At `x`, `y` in the pixels of the parent's client area, `width` by
    // `height` pixels, at 0 percent.
    CProgressBar(CWnd& parent, int id, int x, int y, int width, int height);

    // Shows `percent`, kept within 0 to 100.
    void SetPercent(int percent);
    int GetPercent() const { return percent_; }

private:
    class Widget;
    int percent_ = 0;
};

} // namespace mfc
