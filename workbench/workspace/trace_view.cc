/*
 * Draws the lines computed from the tree state and turns clicks into a selection in that same
 * state. The setters store a node and invalidate the control, and Paint later draws from what is
 * stored. The scroll positions are not stored: they are fetched through the owner's functions at
 * each use, so painting and hit testing follow the bars as they stand.
 */
#include "workbench/workspace/trace_view.h"

#include "platform/ui/resource.h"

namespace {

constexpr std::uint16_t kNoTreeString = 15590;
// The address column is as wide as this text, a cell as wide as "XX".
constexpr const char* kAddressColumn = "X.X.X.X.X.X.X.X.X.X";
constexpr const char* kCell = "XX";

} // namespace

TraceView::TraceView(svl::Window* parent, svl::ResId id) : svl::DrawingControl(parent, id) {
    SetFont(ViewFont());
}

void TraceView::SetThumbs(std::function<std::int32_t()> horizontal,
                          std::function<std::int32_t()> vertical) {
    horizontal_ = std::move(horizontal);
    vertical_ = std::move(vertical);
}

svl::Font TraceView::ViewFont() const {
    svl::Font font(kFontName, kFontHeight);
    // Top alignment makes a line's y the top of its text, which the bands measured down from y
    // rely on.
    font.SetAlign(svl::FontAlign::kTop);
    font.SetColor(svl::Color(svl::kColBlack));
    font.SetTransparent(true);
    return font;
}

void TraceView::SetTree(const CNodeRef& root) {
    state_.root = root;
    // The topmost roots are compared, so a selection survives when another part of the same tree
    // is shown.
    if (!state_.selected.IsEmpty() &&
        (root.IsEmpty() || !state_.selected.GetRoot().IsSame(root.GetRoot())))
        state_.selected = CNodeRef();
    Invalidate();
    // Runs even if the selection was kept.
    if (on_select_)
        on_select_();
}

void TraceView::SetCurrentNode(const CNodeRef& node) {
    state_.current = node;
    Invalidate();
}

void TraceView::SetMarkedNode(const CNodeRef& node) {
    state_.marked = node;
    Invalidate();
}

TraceMeasures TraceView::Measures() const {
    const svl::Size cell = GetTextSize(kCell);
    return {GetTextWidth(kAddressColumn), cell.width, cell.height};
}

TraceState TraceView::Scrolled() const {
    TraceState state = state_;
    // Without a function for a bar, its thumb counts as 0.
    state.horizontal_thumb = horizontal_ ? horizontal_() : 0;
    state.vertical_thumb = vertical_ ? vertical_() : 0;
    return state;
}

std::vector<TraceLine> TraceView::Lines() const {
    return TraceLinesOf(Scrolled(), Measures());
}

void TraceView::Paint(const svl::Rectangle&) {
    const svl::Font font = ViewFont();
    // Measures reads text sizes in the control's current font, so the plain font must be set
    // first.
    SetFont(font);
    const TraceMeasures measures = Measures();
    const TraceState state = Scrolled();
    const std::int32_t x0 = TraceLeft(measures, state.horizontal_thumb);
    if (state.root.IsEmpty()) {
        DrawText({x0, measures.cell_height / 8}, svl::GetResMgr().GetString(kNoTreeString));
        return;
    }
    svl::Font emphasised = font;
    emphasised.SetWeight(svl::kWeightBold);
    emphasised.SetUnderline(true);
    emphasised.SetColor(svl::Color(svl::kColBlue));
    for (const TraceLine& line : TraceLinesOf(state, measures)) {
        DrawText({x0, line.y}, svl::String(line.address));
        // The plain font has to come back before the next line, or its address would be emphasised
        // too.
        if (line.current)
            SetFont(emphasised);
        DrawText({line.text_x, line.y}, svl::String(line.text));
        if (line.current)
            SetFont(font);
        // Subtracting x0 holds the band's right edge at kTraceBandRight: with x0 at -20 the width
        // is 32020. It comes after the text so that the text is inverted with it.
        if (line.selected)
            HighlightRect({{x0, line.y}, {kTraceBandRight - x0, measures.cell_height}});
    }
}

void TraceView::MouseButtonDown(const svl::MouseEvent& event) {
    // The state and thumbs are read after this handler, so a change it makes to them counts for
    // the hit test.
    if (on_click_)
        on_click_();
    const svl::Point point = event.GetPosPixel();
    const CNodeRef node = TraceNodeAt(Scrolled(), Measures(), point.x, point.y);
    // A click beside the lines keeps the old selection and does not call on_select_.
    if (node.IsEmpty())
        return;
    state_.selected = node;
    Invalidate();
    if (on_select_)
        on_select_();
}
