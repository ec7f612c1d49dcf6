// Painting of PaneLayout: on the screen and on a printed page.

#include <algorithm>

#include "workbench/workspace/pane_layout.h"

// Right and bottom are exclusive: left 10 and right 50 paint 40 units. With show_areas_ off,
// whatever colour the caller names gives way to the workspace colour.
void PaneLayout::FillBand(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom, svl::ColorName area_colour) {
    // Callers pass computed edges unchecked, so empty bands are normal: two runs that touch give
    // left equal to right.
    if (right <= left || bottom <= top)
        return;
    const svl::Color colour(show_areas_ ? area_colour : svl::kColWindowWorkspace);
    // The saved state keeps the band's pen and brush from leaking into the drawing that follows,
    // such as the black pen PaintPage sets once for its page.
    device_.Push();
    device_.SetRasterOp(svl::RasterOp::kOverpaint);
    device_.SetPen({colour, svl::PenStyle::kNull});
    device_.SetBrush({colour});
    device_.DrawRect({{left, top}, {right - left, bottom - top}});
    device_.Pop();
}

void PaneLayout::ClearBelowText() {
    if (!IsLastLine(bottom_))
        return;
    const LayoutLine& last = *lines_[bottom_];
    const std::int32_t left = context_.GetScrollOffset().x;
    FillBand(left, last.y + last.metrics.height, left + OutputSize().width, OutputSize().height,
             svl::kColWindowWorkspace);
}

void PaneLayout::DrawLine(std::size_t index) {
    if (index >= lines_.size())
        return;
    const LayoutLine& line = *lines_[index];
    const std::int32_t top = line.y;
    const std::int32_t bottom = line.y + line.metrics.height;
    const std::int32_t baseline = line.y + line.metrics.ascent;
    std::int32_t previous_end = context_.GetScrollOffset().x;
    for (const PoolPtr<LayoutRun>& run : line.runs) {
        // previous_end stays put, so the next band covers the tab too: text ending at 100, a tab,
        // then text at 160 fills 100 to 160.
        if (run->IsTab())
            continue;
        FillBand(previous_end, top, run->x, bottom, svl::kColBrown);
        svl::Font font = run->font;
        if (window_ == nullptr) {
            // On paper: black text on white.
            font.SetColor(svl::Color(svl::kColBlack));
            font.SetFillColor(svl::Color(svl::kColWhite));
        }
        font.SetAlign(svl::FontAlign::kBaseline);
        device_.SetFont(font);
        if (run->kind == LayoutRunKind::kCharacter)
            device_.DrawCharacter({run->x, baseline}, run->character);
        else
            device_.DrawText({run->x, baseline}, run->text);
        // Measured after SetFont, as it must describe this run's font. A small font in a tall line
        // leaves strips above and below: top 20, baseline 32 and font ascent 9 fill 20 to 23
        // above.
        const svl::FontMetric metric = device_.GetFontMetric();
        FillBand(run->x, top, run->end_x, baseline - metric.ascent, svl::kColYellow);
        FillBand(run->x, baseline + metric.descent, run->end_x, bottom, svl::kColYellow);
        previous_end = run->end_x;
    }
    FillBand(previous_end, top, context_.GetScrollOffset().x + OutputSize().width, bottom,
             svl::kColRed);
}

void PaneLayout::Paint(const svl::Rectangle& damaged) {
    HideCaret();
    PlaceLines();
    const std::int32_t damaged_bottom = damaged.position.y + damaged.size.height;
    for (std::size_t k = top_; k <= bottom_ && k < lines_.size(); ++k) {
        const LayoutLine& line = *lines_[k];
        // Lines that merely touch the damage are skipped: for damage from 40 to 60, a line ending
        // at 40 or starting at 60 stays as it is.
        if (line.y + line.metrics.height > damaged.position.y && line.y < damaged_bottom)
            DrawLine(k);
    }
    ClearBelowText();
    PlaceCaret();
    ShowSelection();
}

// True means another page is needed; top_ then names the first line not drawn, where the next call
// starts. False means the text has ended.
bool PaneLayout::PaintPage() {
    device_.SetPen({svl::Color(svl::kColBlack)});
    const std::int32_t limit = OutputSize().height - bottom_margin_;
    std::int32_t y = top_margin_;
    for (std::size_t k = top_; EnsureFormatted(k); ++k) {
        LayoutLine& line = *lines_[k];
        // A line ending exactly on the limit still fits: with limit 950 and height 12, y 938 is
        // drawn and y 939 starts a new page.
        if (y + line.metrics.height > limit) {
            top_ = k;
            return true;
        }
        // DrawLine takes its position from the line itself, so y must be stored first.
        line.y = y;
        DrawLine(k);
        y += line.metrics.height;
        if (line.last)
            return false;
    }
    return false;
}
