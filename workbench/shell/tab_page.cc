/*
 * Groups some of a dialog's controls into a page that is shown, hidden and laid out as one.
 */
#include "workbench/shell/tab_page.h"

#include "workbench/shell/tab_dialog.h"

TabPage::TabPage(TabDialog& dialog, std::int16_t index, std::uint8_t constraints)
    : dialog_(dialog), layout_(&dialog, constraints), index_(index) {}

void TabPage::Show() {
    for (svl::Window* control : controls_) {
        control->Show();
    }
}

void TabPage::Hide() {
    for (svl::Window* control : controls_) {
        control->Hide();
    }
}

void TabPage::AddControl(const LayoutConstraint& constraint) {
    // Both lists are needed: a control only in the layout would be placed, but Show and Hide would
    // pass it by.
    layout_.Add(constraint);
    controls_.push_back(constraint.control);
}

void TabPage::AddPageFrame() {
    using A = LayoutAttachment;
    layout_.Add({&dialog_.GetPageFrame(), 0, A::Init(AttachFree), A::Init(AttachFree),
                 A::Init(AttachFree), A::Init(AttachFree)});
}

void TabPage::Arrange() {
    // Links are resolved before the arranging, so call this once the page's controls have been
    // added.
    layout_.ResolveLinks();
    layout_.Arrange();
}
