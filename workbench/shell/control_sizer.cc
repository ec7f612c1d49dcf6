/*
 * Sizes controls from their texts and entries, and gives a group one common size. Measure lists a
 * control, refreshes the shared heights from its text and folds the wanted size into a running
 * maximum; Apply clamps that maximum and writes it to the listed controls. The three heights
 * belong to the whole file, so a Measure by one sizer changes what later height modes,
 * SizeStackWithTitle and SetHeightInLines work with, whichever sizer made the call.
 */
#include "workbench/shell/control_sizer.h"

#include <algorithm>

namespace {

std::int32_t text_height = 20;
std::int32_t edit_height = 26;
std::int32_t button_height = 26;

} // namespace

std::int32_t GetCurrentTextHeight() {
    return text_height;
}

std::int32_t GetCurrentEditHeight() {
    return edit_height;
}

std::int32_t GetCurrentButtonHeight() {
    return button_height;
}

void SetCurrentTextHeight(std::int32_t height) {
    text_height = height;
    edit_height = height + 9;
    button_height = height + 10;
}

ControlSizer::ControlSizer(std::int32_t, std::int32_t default_mode, LayoutMetrics& metrics)
    : metrics_(metrics), default_mode_(default_mode) {}

void ControlSizer::AddWindow(svl::Window* window) {
    windows_.push_back(window);
}

// The maximum is applied last and so wins a conflict: 2 entries with min_rows 5 and max_rows 3
// give 3. Apply goes the other way round, its minima winning.
std::int32_t ControlSizer::Rows(svl::Window* control) const {
    std::int32_t rows = metrics_.GetEntryCount(control);
    if (min_rows > 0)
        rows = std::max(rows, min_rows);
    if (max_rows > 0)
        rows = std::min(rows, max_rows);
    return rows;
}

void ControlSizer::Measure(svl::Window* control, std::int32_t width_mode,
                           std::int32_t height_mode) {
    if (width_mode == 0)
        width_mode = default_mode_;
    if (height_mode == 0)
        height_mode = default_mode_;
    AddWindow(control);
    svl::Size size = metrics_.GetTextSize(control);
    // Must come before the height switch, which reads the heights set here: a text 16 high makes
    // edits 25 and buttons 26.
    SetCurrentTextHeight(size.height);
    svl::Size control_size = metrics_.GetSize(control);
    // Kept to skip SetSize when nothing changed, and to include the old height in modes 6 and 7.
    const svl::Size before = control_size;
    svl::Size line = size;
    switch (width_mode) {
    case 3:
        // A text 20 wide gives 52, raised to 64; one 40 wide gives 72.
        size.width = std::max(size.width + 32, 64);
        break;
    case 4:
    case 5:
        size.width += 27;
        break;
    case 6:
    case 7:
    case 8: {
        std::int32_t widest = 0;
        const int count = metrics_.GetEntryCount(control);
        for (int index = 0; index < count; ++index) {
            svl::Size entry = metrics_.GetEntryTextSize(control, index);
            // Ends as the last entry's size, whose height is the line height of height mode 8;
            // without entries the control's own text height stays.
            line = entry;
            entry.width += 32;
            Include(entry);
            widest = std::max(widest, entry.width);
        }
        if (width_mode != 8)
            control_size.width = std::max(control_size.width, widest);
        break;
    }
    default:
        break;
    }
    switch (height_mode) {
    case 2:
        size.height = edit_height;
        break;
    case 3:
        size.height = button_height;
        break;
    case 6:
    case 7:
        // Four rows of text height 16 give 4 * 16 + 25 = 89.
        control_size.height = Rows(control) * text_height + edit_height;
        size.height = before.height;
        break;
    case 8:
        size.height = Rows(control) * line.height;
        break;
    default:
        break;
    }
    if (!(control_size == before))
        metrics_.SetSize(control, control_size);
    Include(size);
}

void ControlSizer::Include(svl::Size size) {
    accumulated_.width = std::max(accumulated_.width, size.width);
    accumulated_.height = std::max(accumulated_.height, size.height);
}

void ControlSizer::Apply() {
    svl::Size size = accumulated_;
    if (max_width > 0)
        size.width = std::min(size.width, max_width);
    if (max_height > 0)
        size.height = std::min(size.height, max_height);
    if (min_width > 0)
        size.width = std::max(size.width, min_width);
    if (min_height > 0)
        size.height = std::max(size.height, min_height);
    for (svl::Window* window : windows_)
        metrics_.SetSize(window, size);
}

void ControlSizer::IncludeWidthDifference(svl::Window* a, svl::Window* b) {
    const std::int32_t difference = metrics_.GetSize(a).width - metrics_.GetSize(b).width;
    if (difference > 0)
        min_width = std::max(min_width, difference);
}

void ControlSizer::SizeStack(svl::Window* window) {
    // Reads the windows' present sizes, so it belongs after Apply: two windows 26 high give 8 + 30
    // + 30 = 68.
    std::int32_t height = 8;
    for (svl::Window* listed : windows_)
        height += metrics_.GetSize(listed).height + 4;
    metrics_.SetSize(window, {accumulated_.width + 12, height});
}

void ControlSizer::SizeStackWithTitle(svl::Window* window) {
    SizeStack(window);
    const svl::Size size = metrics_.GetSize(window);
    metrics_.SetSize(window, {size.width, size.height + text_height});
}

void SizeControlToText(svl::Window* control, LayoutMetrics& metrics) {
    ControlSizer sizer(0, 3, metrics);
    // Keeps the control from getting narrower; the height of 0 leaves the height to Measure.
    sizer.Include({metrics.GetSize(control).width, 0});
    sizer.Measure(control);
    sizer.Apply();
}

void SetHeightInLines(svl::Window* window, std::int32_t lines, LayoutMetrics& metrics) {
    const svl::Size size = metrics.GetSize(window);
    // The quarter is rounded down before doubling: 3 lines of 18 give 54 + 2 * 4 = 62.
    metrics.SetSize(window, {size.width, lines * text_height + 2 * (text_height / 4)});
}
