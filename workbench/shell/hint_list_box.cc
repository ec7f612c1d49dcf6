/*
 * Registers the list box as its own mouse handler while it exists and passes the events to the
 * hint tracker: pointer movement updates it, and a button press or release cancels it.
 */
#include "workbench/shell/hint_list_box.h"

#include <algorithm>

HintListBox::HintListBox(svl::Window* parent, svl::ResId id, const svl::String& hint,
                         svl::ListBoxKind kind)
    : svl::ListBox(parent, id, kind), hint_(*this) {
    hint_.SetHint(hint);
    hint_.EnableHint(true);
    svl::SetMouseHandler(*this, this);
}

HintListBox::~HintListBox() {
    // The registered handler is this object, so the registration must end with it.
    svl::SetMouseHandler(*this, nullptr);
}

void HintListBox::WidenToEntries() {
    const svl::Size size = GetSizePixel();
    SetSizePixel({std::max(size.width, CalcMinimumSize().width), size.height});
}

void HintListBox::MouseButtonDown(const svl::MouseEvent&) {
    hint_.Cancel();
}

void HintListBox::MouseButtonUp(const svl::MouseEvent&) {
    hint_.Cancel();
}

void HintListBox::MouseMove(const svl::MouseEvent& event) {
    hint_.MouseMove(event.GetPosPixel());
}
