#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/geometry.h"
#include "workbench/shell/layout_metrics.h"

// The heights every sizer shares: the text height of the control measured
// last (20 before the first), the edit height (text height + 9, 26 before)
// and the button height (text height + 10, 26 before).
std::int32_t GetCurrentTextHeight();
std::int32_t GetCurrentEditHeight();
std::int32_t GetCurrentButtonHeight();
// Sets the text height and the two others from it.
void SetCurrentTextHeight(std::int32_t height);

// Sizes controls to their texts and makes a group of controls equally
// large: each measured control joins the list and its size is included in
// the accumulated size, which Apply gives to every listed control.
//
// Width modes: 3 text + 32, at least 64 (buttons); 4 and 5 text + 27
// (check and radio boxes); 6 and 7 (combo and list boxes) each entry's
// width + 32 included and the control widened to the widest; 8 each
// entry's width + 32 included, the control not resized. Height modes: 2 the
// edit height; 3 the button height; 6 and 7 the control becomes rows × text
// height + edit height tall (rows: the entry count within the row limits;
// the height included is the one from before); 8 rows × the line height.
class ControlSizer {
public:
    // `unused` is kept for the callers' sake; `default_mode` stands for a
    // mode of 0.
    ControlSizer(std::int32_t unused, std::int32_t default_mode,
                 LayoutMetrics& metrics = WindowMetrics());

    void AddWindow(svl::Window* window);
    void Measure(svl::Window* control, std::int32_t width_mode = 0, std::int32_t height_mode = 0);
    void Include(svl::Size size);
    // Clamps the accumulated size (maxima first, then minima; limits of 0
    // or less ignored) and gives it to every listed window.
    void Apply();
    // When `a` is wider than `b`, the minimum width becomes at least the
    // difference.
    void IncludeWidthDifference(svl::Window* a, svl::Window* b);
    // `window` becomes (accumulated width + 12, the listed windows' heights
    // + 4 each + 8); with a title, the text height more.
    void SizeStack(svl::Window* window);
    void SizeStackWithTitle(svl::Window* window);

    svl::Size GetSize() const { return accumulated_; }

    std::int32_t max_rows = 0;
    std::int32_t min_rows = 0;
    std::int32_t max_width = 0;
    std::int32_t max_height = 0;
    std::int32_t min_width = 0;
    std::int32_t min_height = 0;

private:
    std::int32_t Rows(svl::Window* control) const;

    LayoutMetrics& metrics_;
    std::vector<svl::Window*> windows_;
    std::int32_t default_mode_;
    svl::Size accumulated_;
};

// The control at least as wide as before, at least 64 and its text + 32
// wide, and the button height tall.
void SizeControlToText(svl::Window* control, LayoutMetrics& metrics = WindowMetrics());
// The window's height becomes n text heights and a quarter of one above
// and below; its width stays.
void SetHeightInLines(svl::Window* window, std::int32_t lines,
                      LayoutMetrics& metrics = WindowMetrics());
