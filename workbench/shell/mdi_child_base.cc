/*
 * Places new document windows in a cascade and keeps track of those that are alive. The
 * constructor derives the offset from a counter shared by all windows, fits the window into the
 * frame and appends a node that the window owns. Lookups and enumeration walk that list.
 * Activation reports the window to the application and then applies its minimum size, which takes
 * effect only for listed windows.
 */
#include "workbench/shell/mdi_child_base.h"

#include <new>

#include "core/list_node.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/min_max_info_hook.h"

namespace {

// A node of the live list; the list hangs after a head node of its own.
class DocWindowNode : public CListNode {
public:
    explicit DocWindowNode(MdiChildBase& window) : window_(window) {}
    MdiChildBase& Window() const { return window_; }

private:
    MdiChildBase& window_;
};

// The head carries no window, so every walk starts at its GetNext and only the nodes after it are
// cast to DocWindowNode.
CListNode& LiveListHead() {
    static CListNode head;
    return head;
}

std::uint16_t cascade_counter = 0;

// One axis of the cascade: the offset, and the window's extent cut to the
// space; an offset that would carry the window past the space starts the
// cascade again.
void PlaceOnAxis(std::int32_t space, std::int32_t& offset, std::int32_t& extent) {
    // In a space of 600, an extent of 500 stays at offset 80, but at 120 the sum is 620 and the
    // offset returns to 0.
    if (offset + extent <= space)
        return;
    cascade_counter = 0;
    offset = 0;
    if (extent > space)
        extent = space;
}

} // namespace

MdiChildBase::MdiChildBase(svl::WorkWindow* frame, svl::ResId id) : svl::MDIWindow(frame, id) {
    const ApplicationBase* application = GetApplicationBase();
    // Without an application the step is 0 and the window starts in the corner; with a line height
    // of 20 and the counter at 3 it starts at 60, 60.
    const std::int32_t step = application == nullptr ? 0 : application->GetLineHeight();
    std::int32_t x = step * cascade_counter;
    std::int32_t y = x;
    ++cascade_counter;
    if (frame != nullptr) {
        svl::Size space = frame->GetOutputSizePixel();
        space.height -= kToolbarHeight;
        svl::Size size = GetSizePixel();
        PlaceOnAxis(space.width, x, size.width);
        PlaceOnAxis(space.height, y, size.height);
        SetPosSizePixel({x, y}, size);
        if (!IsVisible())
            Show();
        // When the allocation fails the window stays open and usable but unlisted, which
        // FailedToJoinList reports.
        entry_.reset(new (std::nothrow) DocWindowNode(*this));
        if (entry_ == nullptr) {
            not_listed_ = true;
        } else {
            LiveListHead().AppendToList(entry_.get());
        }
    }
    SetMinOutputSizePixel({1, 1});
}

// Defined here because the header only declares CListNode, and unique_ptr needs the complete type
// to delete the node.
MdiChildBase::~MdiChildBase() = default;

void MdiChildBase::Activate() {
    if (ApplicationBase* application = GetApplicationBase())
        application->SetActiveDocWindow(this);
    MinMaxInfoHook(*this);
}

// The result is a snapshot: windows opened or closed later do not change it, so a pointer kept
// from it can outlive its window.
std::vector<MdiChildBase*> LiveDocWindows() {
    std::vector<MdiChildBase*> windows;
    for (CListNode* node = LiveListHead().GetNext(); node != nullptr; node = node->GetNext())
        windows.push_back(&static_cast<DocWindowNode*>(node)->Window());
    return windows;
}

// Only addresses are compared and nothing is read through `window`, which is why a pointer to a
// destroyed window may be passed.
bool IsLiveDocWindow(const MdiChildBase* window) {
    if (window == nullptr)
        return false;
    for (CListNode* node = LiveListHead().GetNext(); node != nullptr; node = node->GetNext()) {
        if (&static_cast<DocWindowNode*>(node)->Window() == window)
            return true;
    }
    return false;
}

std::uint16_t GetCascadeCounter() {
    return cascade_counter;
}

void SetCascadeCounter(std::uint16_t counter) {
    cascade_counter = counter;
}
