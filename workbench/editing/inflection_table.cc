/*
 * Shows a word with one part highlighted and lets the user drag the split between the parts.
 * SetWord prepares the split and a table of character edges, which Paint uses for drawing and
 * PositionAt for turning a mouse x into a position. The callback runs on dragging and release
 * only; changes through SetWord, SetPosition or the move methods are silent.
 */
#include "workbench/editing/inflection_table.h"

#include <algorithm>

#include "platform/ui/mouse_event.h"
#include "platform/ui/pointer.h"

InflectionTable::InflectionTable(svl::Window* parent, svl::ResId id)
    : svl::DrawingControl(parent, id) {}

// The split is kept from the start whichever end `value` counts from: 2 from the end of an
// 8-character word becomes 6.
void InflectionTable::SetWord(const CDynString& word, std::int32_t value, bool fromStart) {
    word_ = word;
    from_start_ = fromStart;
    position_ = std::clamp(fromStart ? value : Length() - value, 0, Length());
    // Entry i is the left edge of character i without the margin, and a final entry holds the
    // whole width, so there is one more entry than characters.
    widths_.assign(1, 0);
    for (std::int32_t i = 0; i < Length(); ++i) {
        const char character[2] = {word_.CharAt(static_cast<std::uint32_t>(i)), '\0'};
        widths_.push_back(widths_.back() + GetTextWidth(character));
    }
    // A text height of 16 gives a margin of 4 and a control height of 24: the text with a margin
    // above and below.
    margin_ = GetTextHeight() / 4;
    SetSizePixel({GetSizePixel().width, 6 * margin_});
    Invalidate();
}

void InflectionTable::MoveLeft() {
    SetPosition(std::max(position_ - 1, 0));
}

void InflectionTable::MoveRight() {
    SetPosition(std::min(position_ + 1, Length()));
}

void InflectionTable::SetPosition(std::int32_t position) {
    position = std::clamp(position, 0, Length());
    if (position != position_) {
        position_ = position;
        Invalidate();
    }
}

// Picks the nearer character edge. With edges 0, 10 and 16, an x of 5 past the margin gives 0 and
// 6 gives 1; the exact middle goes left. The two early returns ensure that the search finds an
// edge on both sides.
std::int32_t InflectionTable::PositionAt(std::int32_t x) const {
    x -= margin_;
    if (x < widths_.front()) {
        return 0;
    }
    if (x >= widths_.back()) {
        return Length();
    }
    const auto next = std::upper_bound(widths_.begin(), widths_.end(), x);
    const std::int32_t i = static_cast<std::int32_t>(next - widths_.begin()) - 1;
    return x > (widths_[i] + widths_[i + 1]) / 2 ? i + 1 : i;
}

void InflectionTable::Paint(const svl::Rectangle&) {
    DrawText({margin_, margin_}, svl::String(std::string(word_.View())));
    const std::int32_t from = from_start_ ? 0 : position_;
    const std::int32_t to = from_start_ ? position_ : Length();
    if (from >= to) {
        return;
    }
    // The band's edges leave the split's own pixel column on the side that
    // is not inverted.
    const std::int32_t left = widths_[from] + margin_ + (from_start_ ? 1 : 0);
    const std::int32_t right = widths_[to] + margin_ - (from_start_ ? 0 : 1);
    // Both edges are inclusive, hence the added 1 in the width.
    HighlightRect({{left, margin_}, {right - left + 1, 4 * margin_}});
}

void InflectionTable::MouseButtonDown(const svl::MouseEvent& event) {
    GrabFocus();
    if (!event.IsLeft()) {
        return;
    }
    // With the mouse captured, moves and the release still arrive when the pointer leaves the
    // control.
    svl::CaptureMouse(*this);
    dragging_ = true;
    SetPosition(PositionAt(event.GetPosPixel().x));
}

void InflectionTable::MouseMove(const svl::MouseEvent& event) {
    if (dragging_) {
        SetPosition(PositionAt(event.GetPosPixel().x));
        Moved();
    }
}

// Reports even if the split did not move, so a plain click also reaches the callback.
void InflectionTable::MouseButtonUp(const svl::MouseEvent& event) {
    if (!dragging_) {
        return;
    }
    SetPosition(PositionAt(event.GetPosPixel().x));
    svl::ReleaseMouse(*this);
    dragging_ = false;
    Moved();
}

void InflectionTable::Moved() {
    if (moved_) {
        moved_();
    }
}
