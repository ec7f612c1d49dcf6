#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "model/access_path.h"
#include "model/trans_choice_array.h"
#include "workbench/editing/entry_markers.h"
#include "workbench/editing/entry_panel_lines.h"
#include "workbench/shell/scrolled_canvas.h"

class EntryPanel;

// The headword, part-of-speech and translation lines of the entries of a
// word; each headword and translation line can be selected.
class EntryTextPane : public ScrolledCanvas {
public:
    EntryTextPane(EntryPanel& panel, svl::Window* parent, svl::ResId id);

    void SetLanguagePair(const LanguagePairRef& pair) { pair_ = pair; }
    // Cleared by the interactive dialog: expression lines drawn without a
    // rectangle, so that they cannot be clicked.
    void SetExpressionsSelectable(bool selectable) { expressions_selectable_ = selectable; }
    // Set by the interactive dialog: without entries, the not-found lines.
    void SetShowNotFound(bool show) { show_not_found_ = show; }
    bool GetShowNotFound() const { return show_not_found_; }

    // Builds the records and lines of the result and marks the current one.
    void Fill(const CTransChoiceArray& result, const CAccessPath& path,
              const CDynString& current_text, std::uint8_t current_part_of_speech);
    void Clear();
    const EntryPanelContents& GetContents() const { return contents_; }

    void Paint(const svl::Rectangle& rectangle) override;

protected:
    std::uint16_t GetItemCount() override;
    void GetItemRect(std::uint8_t index, svl::Rectangle& rectangle) override;
    void OnSelect() override;
    void OnActivate() override;

private:
    void DrawEntries();
    void DrawNotFound();

    EntryPanel& panel_;
    LanguagePairRef pair_;
    EntryPanelContents contents_;
    EntryMarkers markers_;
    bool expressions_selectable_ = true;
    bool show_not_found_ = false;
    bool filling_ = false;
};
