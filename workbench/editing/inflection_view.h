#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/dyn_string.h"
#include "workbench/editing/inflection_cells.h"
#include "workbench/editing/inflection_fonts.h"
#include "workbench/editing/inflection_forms.h"
#include "workbench/shell/scrolled_canvas.h"

class LanguagePairRef;

// What the inflection view shows: a reading of the pair, its part of
// speech's name, and the word searched for, which is drawn bold.
struct InflectionSubject {
    const LanguagePairRef* pair = nullptr;
    WordReading reading;
    CDynString part_of_speech_name;
    CDynString searched;
};

// The right-hand pane of the word search window: a header (the word, its
// part of speech and translation, a red band) and one row per inflection of
// the current form that produces a word, its name and the word; each word
// is a selectable item, the searched word bold wherever it shows.
class InflectionView : public ScrolledCanvas {
public:
    InflectionView(svl::Window* parent, svl::ResId id);

    // The reading to show; the rows of the current form are computed anew
    // and the view repainted.
    void SetSubject(InflectionSubject subject);
    // The form to show; computed and repainted at once.
    void SetForm(std::int32_t form);
    std::int32_t GetForm() const { return form_; }
    // The current row's word; empty without rows.
    CDynString GetSelectedForm() const;
    // The translation the header shows.
    const CDynString& GetTranslation() const { return translation_; }
    const InflectionCellList& GetCells() const { return cells_; }
    const std::vector<InflectionRow>& GetRows() const { return rows_; }
    const InflectionFonts& GetFonts() const { return fonts_; }
    // Run when the user moves to a row.
    void SetSelectLink(std::function<void()> link) { select_ = std::move(link); }

    void Paint(const svl::Rectangle& rectangle) override;

protected:
    std::uint16_t GetItemCount() override { return cells_.GetCount(); }
    void GetItemRect(std::uint8_t index, svl::Rectangle& rectangle) override;
    void OnSelect() override;
    void OnActivate() override {}

private:
    void ComputeRows();
    void Draw();
    std::int32_t NameColumnWidth();

    InflectionSubject subject_;
    std::int32_t form_ = 0;
    std::vector<InflectionRow> rows_;
    std::vector<CDynString> names_;
    InflectionCellList cells_;
    CDynString root_;
    CDynString translation_;
    InflectionFonts fonts_;
    std::function<void()> select_;
};
