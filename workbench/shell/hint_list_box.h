#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/mouse.h"
#include "workbench/shell/bubble_help.h"

// A list box (a list or a drop-down list) with a hint (a String
// resource's text) shown as bubble help when the pointer rests on it; a
// press or release of a button hides the bubble before the list handles it.
class HintListBox : public svl::ListBox, public svl::MouseHandler {
public:
    HintListBox(svl::Window* parent, svl::ResId id, const svl::String& hint,
                svl::ListBoxKind kind = svl::ListBoxKind::kList);
    ~HintListBox() override;

    // A drop-down list becomes as wide as its widest entry needs, never
    // narrower than its resource makes it.
    void WidenToEntries();

    const svl::String& GetHint() const { return hint_.GetHint(); }
    void EnableHint(bool enable) { hint_.EnableHint(enable); }

    void MouseButtonDown(const svl::MouseEvent& event) override;
    void MouseButtonUp(const svl::MouseEvent& event) override;
    void MouseMove(const svl::MouseEvent& event) override;

private:
    HintTracker hint_;
};
