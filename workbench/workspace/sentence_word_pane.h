#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/contraction_map.h"
#include "model/string_pair_list.h"
#include "workbench/shell/scrolled_canvas.h"
#include "workbench/workspace/word_strip_item.h"

// One sentence as a flowing row of selectable pieces (WordStripItem): the
// words of the engine's word list cut by a contraction map, wrapped at the
// pane's width. Item 0 is an empty placeholder, current when nothing is
// chosen. Pieces linked into one group are marked together. Every change
// of the current item, by mouse or keyboard, calls the select handler.
class SentenceWordPane : public ScrolledCanvas {
public:
    static constexpr std::uint8_t kRectsPerItem = 6;

    SentenceWordPane(svl::Window* parent, svl::ResId id, const CStringPairList& words,
                     const CContractionMap& map);

    void SetSelectHdl(std::function<void()> handler) { select_ = std::move(handler); }

    // New words and pieces: every item alone, the placeholder current, the
    // view at the origin. The select handler does not run.
    void SetWords(const CStringPairList& words, const CContractionMap& map);
    // Group number k goes to map entry k (item k + 1); items beyond the
    // numbers given stand alone.
    void SetLinks(const std::vector<std::int32_t>& groups);
    // Makes the item of map entry `entry` current as a keyboard move does
    // (-1: the placeholder); nothing when there is no such item.
    void SelectWord(std::int32_t entry);
    // The map entry of the current item; -1 for the placeholder.
    std::int32_t GetSelectedWord() const;

    const std::vector<WordStripItem>& GetItems() const { return items_; }
    // The rectangles the current item's selection marks.
    std::vector<svl::Rectangle> GetMarkedRects() const;

    void Paint(const svl::Rectangle& rectangle) override;

protected:
    std::uint16_t GetItemCount() override;
    void GetItemRects(std::uint8_t index, ItemRects& rects) override;
    void OnSelect() override;

private:
    std::vector<WordStripItem> items_;
    std::vector<std::int32_t> links_;
    std::function<void()> select_;
    bool filling_ = false;
};
