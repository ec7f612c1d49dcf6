/*
 * Lays out a sentence's words as selectable pieces and keeps track of which is chosen. SetWords
 * builds the items, Paint flows them over lines and stores each one's rectangle, and GetItemRects
 * and GetMarkedRects read those rectangles back, so they are current only after painting. Links
 * run parallel to the items, and a shared group number makes pieces light up together.
 */
#include "workbench/workspace/sentence_word_pane.h"

#include "workbench/shell/line_metrics.h"

SentenceWordPane::SentenceWordPane(svl::Window* parent, svl::ResId id, const CStringPairList& words,
                                   const CContractionMap& map)
    : ScrolledCanvas(parent, id, kRectsPerItem, false) {
    SetWords(words, map);
}

void SentenceWordPane::SetWords(const CStringPairList& words, const CContractionMap& map) {
    items_ = BuildWordStripItems(words, map);
    links_.assign(items_.size(), -1);
    ScrollTo({0, 0});
    // While this is set OnSelect skips the handler, so loading a sentence does not look like a
    // user's choice.
    filling_ = true;
    SelectItem(0, false);
    filling_ = false;
    Invalidate();
}

void SentenceWordPane::SetLinks(const std::vector<std::int32_t>& groups) {
    // Starts at 1 to leave the placeholder alone: with groups {5, 5}, items 1 and 2 are linked and
    // item 3 gets -1.
    for (std::size_t item = 1; item < links_.size(); ++item)
        links_[item] = item - 1 < groups.size() ? groups[item - 1] : -1;
}

void SentenceWordPane::SelectWord(std::int32_t entry) {
    // Item indexes are one byte, so the search stops at 255; a larger index would be cut to a
    // wrong item by the cast.
    for (std::size_t i = 0; i < items_.size() && i <= 0xFF; ++i) {
        if (items_[i].word == entry + 1) {
            SelectItem(static_cast<std::uint8_t>(i), false);
            return;
        }
    }
}

std::int32_t SentenceWordPane::GetSelectedWord() const {
    const std::uint8_t current = GetCurrentItem();
    return current < items_.size() ? items_[current].word - 1 : -1;
}

std::vector<svl::Rectangle> SentenceWordPane::GetMarkedRects() const {
    std::vector<svl::Rectangle> rects;
    for (const std::size_t item : MarkedItemsOf(links_, GetCurrentItem()))
        if (item < items_.size())
            rects.push_back(items_[item].rectangle);
    return rects;
}

std::uint16_t SentenceWordPane::GetItemCount() {
    return static_cast<std::uint16_t>(items_.size());
}

void SentenceWordPane::GetItemRects(std::uint8_t index, ItemRects& rects) {
    std::size_t slot = 0;
    for (const std::size_t item : MarkedItemsOf(links_, index))
        if (item < items_.size())
            rects[slot++].rectangle = items_[item].rectangle;
}

void SentenceWordPane::OnSelect() {
    if (!filling_ && select_)
        select_();
}

void SentenceWordPane::Paint(const svl::Rectangle&) {
    const svl::Size old_extent = GetExtent();
    LineMetrics line;
    line.Include(GetFontMetric());
    SetLineSizes(0, line.ascent);
    SetExtent({0, 0});
    SetLineStart({0, 0});
    SetPos({0, 0});
    MoveToBaseline(line);
    const std::int32_t width = GetOutputSizePixel().width;
    for (WordStripItem& item : items_) {
        if (item.blank_before)
            DrawText(CDynString(" "));
        const bool characters = !item.characters.empty();
        const std::int32_t piece = characters
                                       ? GetCharactersWidth(item.characters)
                                       : GetTextSize(item.text, 0, item.text.GetLength()).width;
        // The blank is already drawn, so it stays on the old line: at x 80 in a width of 100, a
        // piece of 20 wraps.
        if (GetPos().x + piece >= width)
            EndLine(line, line.ascent);
        item.rectangle =
            characters ? DrawCharactersBounds(item.characters) : DrawTextBounds(item.text);
    }
    EndLine(line, line.ascent);
    InvertCurrentItem();
    if (GetExtent() != old_extent)
        UpdateScrollBars();
}
