/*
 * Computes the rows of one form of a reading and paints them under a header with the word, its
 * part of speech and its translation. SetSubject and SetForm refill rows_ and names_ through
 * ComputeRows and invalidate the view; Paint then has Draw lay out the texts and record in cells_
 * where each word landed. Selection works on cells_, so it follows the last painting, not the last
 * computation.
 */
#include "workbench/editing/inflection_view.h"

#include <algorithm>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/app_font.h"
#include "workbench/shell/font_sizes.h"

namespace {

// The fonts at the application font's size, measured on the view.
InflectionFonts FontsFor(svl::OutputDevice& device) {
    const svl::AppFont application = svl::GetAppFont();
    std::int32_t height = PixelsFromPoints(application.height, device.GetPixelsPerInch().height);
    // A size in points that comes to no pixels falls back on the height of the device's current
    // font, so the fonts are never made with height 0 from a missing setting.
    if (height <= 0) {
        const svl::FontMetric metric = device.GetFontMetric();
        height = metric.ascent + metric.descent;
    }
    InflectionFonts fonts = MakeInflectionFonts(application.face, height);
    MeasureInflectionFonts(device, fonts);
    return fonts;
}

svl::String UiText(const CDynString& text) {
    return svl::String(std::string(text.GetStr(), text.GetLength()));
}

} // namespace

InflectionView::InflectionView(svl::Window* parent, svl::ResId id)
    : ScrolledCanvas(parent, id, 1, false), fonts_(FontsFor(*this)) {}

// Keeps the pointer to the pair, which must stay valid as long as SetForm may be called, since
// ComputeRows reads through it again.
void InflectionView::SetSubject(InflectionSubject subject) {
    subject_ = std::move(subject);
    root_ = ReadingRoot(subject_.reading, 0);
    translation_ = ReadingRoot(subject_.reading, 1);
    ComputeRows();
    Invalidate();
}

void InflectionView::SetForm(std::int32_t form) {
    form_ = form;
    ComputeRows();
    Invalidate();
    Update();
}

void InflectionView::ComputeRows() {
    rows_.clear();
    names_.clear();
    if (subject_.pair == nullptr || subject_.pair->IsEmpty())
        return;
    const InflectionForms table(*subject_.pair, subject_.reading);
    const std::int32_t count = table.CountInflections(form_);
    // Every inflection's name is collected, even where no row results, so the name column's width
    // does not depend on which inflections produce a word.
    for (std::int32_t inflection = 0; inflection < count; ++inflection)
        names_.push_back(table.InflectionName(form_, inflection));
    rows_ = table.Rows(form_, subject_.searched);
}

CDynString InflectionView::GetSelectedForm() const {
    return cells_.GetAt(GetCurrentItem()).text;
}

void InflectionView::GetItemRect(std::uint8_t index, svl::Rectangle& rectangle) {
    rectangle = cells_.GetAt(index).rectangle;
}

void InflectionView::OnSelect() {
    if (select_)
        select_();
}

void InflectionView::Paint(const svl::Rectangle&) {
    const svl::Size before = GetExtent();
    Draw();
    // Draw sets the extent to zero and builds it anew, so the scroll bars are touched only if the
    // result differs from the last painting.
    if (!(GetExtent() == before))
        UpdateScrollBars();
}

// Leaves the name font selected; Draw calls it before choosing the header's font.
std::int32_t InflectionView::NameColumnWidth() {
    SetFont(fonts_.fonts[InflectionFonts::kName]);
    std::int32_t width = 0;
    for (const CDynString& name : names_)
        width = std::max(width, GetTextWidth(UiText(name)));
    return width;
}

void InflectionView::Draw() {
    cells_.Clear();
    const LineMetrics& header = fonts_.header;
    const LineMetrics& part_of_speech = fonts_.part_of_speech;
    const LineMetrics& row = fonts_.row;

    Push();
    SetPen({fonts_.background, svl::PenStyle::kNull});
    SetBrush({fonts_.background});
    const svl::Point offset = GetScrollOffset();
    const svl::Size size = GetOutputSizePixel();
    DrawRect({offset, size});
    Pop();

    const std::int32_t name_width = NameColumnWidth();
    SetLineStart({header.descent, header.descent});
    MoveToBaseline(header);
    SetExtent({0, 0});
    SetFont(fonts_.fonts[InflectionFonts::kHeader]);
    DrawText(root_);
    EndLine(header, part_of_speech.ascent);
    const svl::Point baseline = GetPos();

    SetFont(fonts_.fonts[InflectionFonts::kPartOfSpeech]);
    DrawText(CDynString("("));
    DrawText(subject_.part_of_speech_name);
    DrawText(CDynString(")  "));
    DrawText(translation_);
    EndLine(part_of_speech, row.ascent);

    const std::int32_t d1 = part_of_speech.descent;
    // With baseline 40, descent 4 and leading 1, band is 45 and the bar starts at 41, 5 pixels
    // high.
    const std::int32_t band = baseline.y + d1 + part_of_speech.leading;
    Push();
    SetPen({fonts_.separator, svl::PenStyle::kNull});
    SetBrush({fonts_.separator});
    DrawRect({{offset.x + d1, band - d1}, {size.width - 2 * d1, d1 + 1}});
    Pop();

    SetPos({baseline.x, baseline.y + d1});
    EndLine(part_of_speech, row.ascent);
    for (const InflectionRow& inflection : rows_) {
        SetFont(fonts_.fonts[InflectionFonts::kName]);
        DrawTextInCell(inflection.name, name_width, kCellLeft);
        SetPos({GetPos().x + row.height, GetPos().y});
        SetFont(fonts_.fonts[inflection.searched ? InflectionFonts::kSearchedForm
                                                 : InflectionFonts::kForm]);
        const svl::Rectangle covered = DrawTextBounds(inflection.text);
        EndLine(row, row.ascent);
        // One cell per row in the same order, so an item's index is also its row's index.
        cells_.Append({covered, inflection.text});
    }
    InvertCurrentItem();
}
