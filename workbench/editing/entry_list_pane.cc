/*
 * Keeps one row of source and target text for each word of a reading's first candidate and draws
 * the rows on three marked lines. Fill clears the pane and collects the texts. Paint then stores
 * in each row where its words were drawn, and GetItemRects hands out those rectangles, so they
 * describe the last paint. A selection is passed on to the panel, except while Clear resets it.
 */
#include "workbench/editing/entry_list_pane.h"

#include "model/attr_operand.h"
#include "model/trans_choice.h"
#include "workbench/editing/entry_labels.h"
#include "workbench/editing/entry_panel.h"
#include "workbench/editing/entry_panel_lines.h"
#include "workbench/shell/line_metrics.h"

namespace {

constexpr std::uint8_t kNoun = 1;
constexpr std::int32_t kMargin = 2;

// Word numbers start at 1; side 0 leads to the source entry and side 1 to the target entry.
CAccessPath WordPath(std::int32_t word, std::uint32_t side) {
    CAccessPath path;
    path.SetPairSelector(word);
    path.SetTransSelector(1);
    path.SetSide(side);
    return path;
}

} // namespace

EntryListPane::EntryListPane(EntryPanel& panel, svl::Window* parent, svl::ResId id)
    : ScrolledCanvas(parent, id, 2, false), panel_(panel) {
    DrawTextOnBaseline(*this);
    SetOutputSizePixel({1, 6 * GetFontMetric().ascent});
}

void EntryListPane::Clear() {
    rows_.clear();
    part_of_speech_line_ = CDynString();
    ScrollTo({0, 0});
    // The flag makes OnSelect ignore a call that comes from this reset, so the panel does not take
    // it for a choice by the user.
    filling_ = true;
    SelectItem(0, false);
    filling_ = false;
    Invalidate();
}

void EntryListPane::Fill(const CTransChoiceRef& reading) {
    Clear();
    const CTransChoice* body = reading.GetBody();
    // A reading without a body counts as zero words and leaves the pane as Clear made it.
    const std::int32_t words = body == nullptr ? 0 : body->GetCandidate(0).GetWordCount();
    for (std::int32_t i = 1; i <= words; ++i) {
        const CAccessPath source_path = WordPath(i, 0);
        const CTransEntryRef source = reading.GetEntry(source_path);
        rows_.push_back({{}, {}, source.GetRoot(), reading.GetEntry(WordPath(i, 1)).GetRoot()});
        // Only the last word sets the part-of-speech line: of three words, the first two go
        // straight on to the next turn.
        if (i < words)
            continue;
        const std::uint8_t part_of_speech = source.GetPartOfSpeech();
        part_of_speech_line_ = GetPofSNameText(pair_, part_of_speech);
        if (part_of_speech == kNoun) {
            part_of_speech_line_.Append(CDynString("  "));
            part_of_speech_line_.Append(GenderLabelOf(reading, source_path, kNoun, false));
        }
    }
    Invalidate();
}

std::uint16_t EntryListPane::GetItemCount() {
    return static_cast<std::uint16_t>(rows_.size());
}

void EntryListPane::GetItemRects(std::uint8_t index, ItemRects& rects) {
    // An index past the last row leaves the rectangles as the caller passed them.
    if (index >= rows_.size())
        return;
    rects[0].rectangle = rows_[index].source_rectangle;
    rects[1].rectangle = rows_[index].target_rectangle;
}

void EntryListPane::OnSelect() {
    if (!filling_)
        panel_.OnListSelect();
}

void EntryListPane::Paint(const svl::Rectangle&) {
    LineMetrics line;
    line.Include(GetFontMetric());
    // Each paint measures the contents anew, so the scroll bars are updated only after all three
    // lines are drawn.
    SetExtent({0, 0});
    SetLineStart({kMargin, kMargin});
    SetPos({kMargin, kMargin});
    MoveToBaseline(line);
    markers_.Draw(*this, 1, line.ascent);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i > 0)
            DrawText(CDynString("-"));
        rows_[i].source_rectangle = DrawTextBounds(rows_[i].source);
    }
    EndLine(line, line.ascent);
    markers_.Draw(*this, 2, line.ascent);
    DrawText(part_of_speech_line_);
    EndLine(line, line.ascent);
    markers_.Draw(*this, 3, line.ascent);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i > 0)
            DrawText(CDynString("-"));
        rows_[i].target_rectangle = DrawTextBounds(rows_[i].target);
    }
    EndLine(line, line.ascent);
    UpdateScrollBars();
    // This comes last because the current item's rectangles are those stored by the loops above.
    InvertCurrentItem();
}
