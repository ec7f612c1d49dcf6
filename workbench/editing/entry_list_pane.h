#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "model/trans_choice_ref.h"
#include "workbench/editing/entry_markers.h"
#include "workbench/shell/scrolled_canvas.h"

class EntryPanel;

// One word of an expression: where its source and target words were drawn
// and their texts.
struct EntryListRow {
    svl::Rectangle source_rectangle;
    svl::Rectangle target_rectangle;
    CDynString source;
    CDynString target;
};

// The words of a multi-word expression: their sources on the first line,
// the last word's part of speech on the second, the targets on the third;
// a word is selected by its source or its target.
class EntryListPane : public ScrolledCanvas {
public:
    EntryListPane(EntryPanel& panel, svl::Window* parent, svl::ResId id);

    void SetLanguagePair(const LanguagePairRef& pair) { pair_ = pair; }
    // The rows of the expression that is the reading's first candidate.
    void Fill(const CTransChoiceRef& reading);
    void Clear();
    const std::vector<EntryListRow>& GetRows() const { return rows_; }
    const CDynString& GetPartOfSpeechLine() const { return part_of_speech_line_; }

    void Paint(const svl::Rectangle& rectangle) override;

protected:
    std::uint16_t GetItemCount() override;
    void GetItemRects(std::uint8_t index, ItemRects& rects) override;
    void OnSelect() override;

private:
    EntryPanel& panel_;
    LanguagePairRef pair_;
    std::vector<EntryListRow> rows_;
    CDynString part_of_speech_line_;
    EntryMarkers markers_;
    bool filling_ = false;
};
