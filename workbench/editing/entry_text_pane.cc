/*
 * Keeps the lines built from a result, draws them row by row and reports selections to the panel.
 * Fill replaces the contents and marks the current line; a later Paint stores the rectangle at
 * which each line was drawn. GetItemRect answers from those stored rectangles, so they are only as
 * recent as the last paint. The panel's HasEntries flag, set by Fill, decides whether Paint draws
 * entries or, if enabled, the not-found lines.
 */
#include "workbench/editing/entry_text_pane.h"

#include "workbench/editing/entry_panel.h"
#include "workbench/shell/line_metrics.h"
#include "workbench/shell/sv_strings.h"

namespace {

constexpr std::uint16_t kExpressionsText = 1298;
constexpr std::uint16_t kNotFoundText = 1301;
constexpr std::int32_t kMargin = 2;

} // namespace

EntryTextPane::EntryTextPane(EntryPanel& panel, svl::Window* parent, svl::ResId id)
    : ScrolledCanvas(parent, id, 1, false), panel_(panel) {
    DrawTextOnBaseline(*this);
    const svl::FontMetric font = GetFontMetric();
    SetOutputSizePixel({1, 5 * font.ascent});
}

void EntryTextPane::Fill(const CTransChoiceArray& result, const CAccessPath& path,
                         const CDynString& current_text, std::uint8_t current_part_of_speech) {
    ScrollTo({0, 0});
    contents_ = BuildEntryPanelContents(pair_, result, path, current_text, current_part_of_speech);
    panel_.SetMode(contents_.has_entries);
    // The flag keeps OnSelect quiet, so marking a line during a fill is not reported to the host
    // as a user's choice. The new contents must be in place first, since the index refers to them.
    filling_ = true;
    SelectItem(contents_.current, false);
    filling_ = false;
    Invalidate();
}

void EntryTextPane::Clear() {
    ScrollTo({0, 0});
    contents_ = EntryPanelContents();
    filling_ = true;
    SelectItem(kNoEntryLine, false);
    filling_ = false;
    Invalidate();
}

std::uint16_t EntryTextPane::GetItemCount() {
    return static_cast<std::uint16_t>(contents_.lines.size());
}

void EntryTextPane::GetItemRect(std::uint8_t index, svl::Rectangle& rectangle) {
    // An index out of range leaves the caller's rectangle untouched.
    if (index < contents_.lines.size())
        rectangle = contents_.lines[index].rectangle;
}

void EntryTextPane::OnSelect() {
    if (!filling_)
        panel_.OnTextSelect();
}

void EntryTextPane::OnActivate() {
    panel_.OnTextActivate();
}

void EntryTextPane::Paint(const svl::Rectangle&) {
    // The extent is measured anew by each paint, and the scroll bars are updated only when it
    // differs from the previous one.
    const svl::Size before = GetExtent();
    SetExtent({0, 0});
    SetLineStart({kMargin, kMargin});
    SetPos({kMargin, kMargin});
    if (panel_.HasEntries())
        DrawEntries();
    else if (show_not_found_)
        DrawNotFound();
    if (!(GetExtent() == before))
        UpdateScrollBars();
    // Comes last because the drawing above refreshes the line rectangles and would paint over an
    // earlier highlight.
    InvertCurrentItem();
}

void EntryTextPane::DrawNotFound() {
    LineMetrics line;
    line.Include(GetFontMetric());
    // After a fill without candidates, record 0 holds the text that was looked up. The list is
    // empty only before the first fill or after Clear.
    const CDynString& word =
        contents_.records.empty() ? CDynString() : contents_.records[0].headword;
    const CDynString not_found = ResourceText(kNotFoundText);
    const CDynString* texts[] = {&word, &not_found, &word};
    MoveToBaseline(line);
    for (int marker = 1; marker <= 3; ++marker) {
        markers_.Draw(*this, marker, line.ascent);
        DrawText(*texts[marker - 1]);
        EndLine(line, line.ascent);
    }
}

void EntryTextPane::DrawEntries() {
    LineMetrics line;
    line.Include(GetFontMetric());
    GetContext().SetRowHeight(0);
    SetLineSizes(line.ascent, line.ascent);
    std::uint8_t shown_part_of_speech = 0;
    bool second_of_pair = false;
    // Each line ends on the next one's baseline.
    MoveToBaseline(line);
    for (EntryLine& entry : contents_.lines) {
        const EntryPanelRecord& record = contents_.records[entry.record];
        // Cleared first, so that a line drawn without a selectable area does not keep the one from
        // an earlier paint.
        entry.rectangle = {};
        if (entry.kind == kHeadwordLine) {
            markers_.Draw(*this, 1, line.ascent);
            if (record.expression) {
                DrawText(ResourceText(kExpressionsText));
            } else {
                entry.rectangle = DrawTextBounds(record.source);
            }
            EndLine(line, line.ascent);
            continue;
        }
        // The part-of-speech row appears only when the value differs from the last one shown. It
        // cannot split an expression's pair, because both lines of a pair share one record.
        if (record.source_part_of_speech != shown_part_of_speech) {
            markers_.Draw(*this, 2, line.ascent);
            DrawText(record.part_of_speech_name);
            if (record.gender_label.GetLength() != 0) {
                DrawText(CDynString(" "));
                DrawText(record.gender_label);
            }
            EndLine(line, line.ascent);
            shown_part_of_speech = record.source_part_of_speech;
        }
        if (record.expression && second_of_pair) {
            DrawText(CDynString(" : "));
        } else {
            markers_.Draw(*this, 3, line.ascent);
        }
        const svl::Rectangle drawn = DrawTextBounds(entry.text);
        if (!record.expression || expressions_selectable_)
            entry.rectangle = drawn;
        // An expression takes two lines on one row, as "source : target". After the source the row
        // stays open, and the target line then adds the note and ends it.
        if (record.expression && !second_of_pair) {
            second_of_pair = true;
            continue;
        }
        second_of_pair = false;
        // A note shorter than two characters is not drawn.
        if (record.note.GetLength() >= 2) {
            DrawText(CDynString(" ("));
            DrawText(record.note);
            DrawText(CDynString(")"));
        }
        EndLine(line, line.ascent);
    }
}
