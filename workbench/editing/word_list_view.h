#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/link.h"
#include "workbench/editing/word_list_lines.h"

class LanguagePairRef;

// The alphabetical list of headwords beside the search box: the words of
// the pair's dictionaries around a current word, one a line, the current
// one inverted. The keys, the mouse (dragging past the edges scrolls) and
// the scroll bar, whose thumb stands for the first two letters of the
// middle line, move through the whole dictionary.
class WordListView : public svl::DrawingControl {
public:
    WordListView(svl::Window* parent, svl::ResId id);

    // The pair (not owned) and the bar the view drives, ranged 0..676.
    void SetLanguagePair(const LanguagePairRef* pair, svl::ScrollBar* bar);
    // Shows the lines around the word's headword, which becomes the
    // current word; true when the analysis knew the word.
    bool SetCurrent(const CDynString& word);
    const CDynString& GetCurrent() const { return current_; }
    const WordLines& GetLines() const { return lines_; }
    std::int32_t GetLineHeight() const { return line_height_; }
    // Whole lines of the output height, at least one.
    std::int32_t GetLineCount() const;

    // The headword the word positions on; sets the found flag.
    CDynString FindHeadword(const CDynString& word);
    CDynString ShowAround(const CDynString& word);
    void ShowFrom(const CDynString& word);
    void ShowUpTo(const CDynString& word);

    // After a selection by a key or a single click; after a double click.
    void SetSelectHdl(const svl::Link& handler) { select_ = handler; }
    void SetDoubleClickHdl(const svl::Link& handler) { double_click_ = handler; }

    void Paint(const svl::Rectangle& rectangle) override;
    void KeyInput(const svl::KeyEvent& event) override;
    void MouseButtonDown(const svl::MouseEvent& event) override;
    void MouseMove(const svl::MouseEvent& event) override;
    void MouseButtonUp(const svl::MouseEvent& event) override;

private:
    svl::Rectangle LineRect(std::int32_t index) const;
    void InvertCurrent();
    // k > 0 towards earlier words.
    void MoveSelection(std::int32_t k);
    // Scrolls by one word at the top (k = 1) or bottom (k = -1) edge and
    // makes the new edge line current; false at the dictionaries' end.
    bool ScrollAtEdge(std::int32_t k);
    void MakeCurrent(std::int32_t index);
    void SelectAt(std::int32_t y);
    // Moves the selection by k while the pointer stays beyond an edge.
    void AutoScroll(std::int32_t k);
    void UpdateThumb();
    void OnScroll();
    void CallSelect();

    const LanguagePairRef* pair_ = nullptr;
    svl::ScrollBar* bar_ = nullptr;
    WordLines lines_;
    std::int32_t line_height_ = 1;
    std::int32_t margin_ = 0;
    CDynString current_;
    svl::Link select_;
    svl::Link double_click_;
    bool dragging_ = false;
    bool scrolling_ = false;
    bool found_ = false;
};
