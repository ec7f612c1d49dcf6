#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/dyn_string.h"
#include "platform/ui/drawing_control.h"

// A word drawn with a split point between two of its characters, which the
// user moves with the mouse (a click or a drag) or the program one
// character at a time. The part of the word on one side of the split is
// inverted: before it when the split counts from the word's start, after
// it when it counts from the end. The position is always the number of
// characters before the split, 0 to the word's length.
class InflectionTable : public svl::DrawingControl {
public:
    InflectionTable(svl::Window* parent, svl::ResId id);

    // Shows `word` with the split `value` characters from its start, or
    // from its end without `fromStart`; the control becomes six quarters of
    // a text line high.
    void SetWord(const CDynString& word, std::int32_t value, bool fromStart);
    const CDynString& GetWord() const { return word_; }
    std::int32_t GetPosition() const { return position_; }
    // The split one character to the left or right, within the word.
    void MoveLeft();
    void MoveRight();
    // The split at `position`, held within the word.
    void SetPosition(std::int32_t position);
    // The split that a point at `x` (pixels of the control) gives: 0 left
    // of the first character, the length right of the last, else the
    // character boundary nearest to it.
    std::int32_t PositionAt(std::int32_t x) const;
    // Called when the user moved the split with the mouse.
    void SetMovedHdl(std::function<void()> handler) { moved_ = std::move(handler); }

    void Paint(const svl::Rectangle& rectangle) override;
    void MouseButtonDown(const svl::MouseEvent& event) override;
    void MouseMove(const svl::MouseEvent& event) override;
    void MouseButtonUp(const svl::MouseEvent& event) override;

private:
    std::int32_t Length() const { return static_cast<std::int32_t>(word_.GetLength()); }
    void Moved();

    CDynString word_;
    std::int32_t position_ = 0;
    bool from_start_ = true;
    std::int32_t margin_ = 0;
    // widths_[i]: the width of the word's first i characters.
    std::vector<std::int32_t> widths_{0};
    bool dragging_ = false;
    std::function<void()> moved_;
};
