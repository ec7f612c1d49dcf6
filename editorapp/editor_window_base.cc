/*
 * Places the editor's windows and hands them back when they close. The constructor gives a window
 * a provisional cascaded position and starts its events; a derived class can then call OpeningSize
 * and PlaceWithin from its own constructor, where GetMinimumSize already reaches its override. One
 * static cascade index serves all windows.
 */
#include "editorapp/editor_window_base.h"

#include <algorithm>

#include "editorapp/editor_application.h"
#include "editorapp/window_placement.h"
#include "platform/ui/application.h"

namespace {

// The parent's output area less this much of its height is what a child
// cascades within.
constexpr std::int32_t kParentMargin = 24;

std::uint16_t& CascadeIndex() {
    static std::uint16_t index = 0;
    return index;
}

} // namespace

EditorWindowBase::EditorWindowBase(EditorApplication& application, svl::Window* parent,
                                   svl::ResId id)
    : svl::WorkWindow(parent, id), application_(application) {
    const svl::FontMetric metric = GetFontMetric();
    application_.SetLineHeight(metric.ascent + metric.descent);
    // With a line height of 16 and an index of 2, the window starts at 32, 32.
    std::int32_t offset_x = application_.GetLineHeight() * CascadeIndex();
    std::int32_t offset_y = offset_x;
    ++CascadeIndex();
    svl::Size size = GetOutputSizePixel();
    designed_ = size;
    if (parent != nullptr) {
        svl::Size room = parent->GetOutputSizePixel();
        room.height -= kParentMargin;
        // In a room 800 wide, a window of 780 at offset 32 would reach 812, so it goes back to 0
        // and keeps its width; it is narrowed only when wider than the room itself.
        if (size.width + offset_x > room.width) {
            CascadeIndex() = 0;
            offset_x = 0;
            size.width = std::min(size.width, room.width);
        }
        if (size.height + offset_y > room.height) {
            CascadeIndex() = 0;
            offset_y = 0;
            size.height = std::min(size.height, room.height);
        }
    }
    SetPosSizePixel({offset_x, offset_y}, size);
    // Only the 1 x 1 minimum is available here, since a derived override can't be reached during
    // base construction; PlaceWithin sets the real one.
    SetMinOutputSizePixel(EditorWindowBase::GetMinimumSize());
    svl::SetWindowEventHandler(*this, this);
}

EditorWindowBase::~EditorWindowBase() {
    svl::SetWindowEventHandler(*this, nullptr);
}

bool EditorWindowBase::Close() {
    // The application deletes the window it is handed, so nothing of the window may be used after
    // this call.
    application_.ReleaseWindow(this);
    return true;
}

std::uint16_t EditorWindowBase::GetCascadeIndex() {
    return CascadeIndex();
}

void EditorWindowBase::ResetCascade() {
    CascadeIndex() = 0;
}

bool EditorWindowBase::IsRestored() const {
    return !svl::IsWindowMinimized(*this) && !svl::IsWindowMaximized(*this);
}

svl::Size EditorWindowBase::OpeningSize(svl::Size stored) const {
    if (stored.width > 0 && stored.height > 0)
        return stored;
    const svl::Size needed = GetMinimumSize();
    // Each dimension is chosen by itself: a design of 600 x 420 with controls needing 640 x 300
    // opens at 640 x 420.
    return {std::max(designed_.width, needed.width), std::max(designed_.height, needed.height)};
}

void EditorWindowBase::PlaceWithin(svl::Point position, svl::Size size) {
    const svl::Rectangle placed =
        ReachablePlacement(position, size, GetMinimumSize(), svl::GetScreenAreas());
    SetMinOutputSizePixel(GetMinimumSize());
    SetPosPixel(placed.position);
    SetOutputSizePixel(placed.size);
}
