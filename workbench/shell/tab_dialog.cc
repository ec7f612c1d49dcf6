/*
 * Keeps the pairs of page and tab in slots filled from the front and brings one page forward at a
 * time. The selected state lives in the tabs themselves, so the queries search the slots for it.
 * Selecting a tab updates the pages, the tabs and the frame together; setting a tab's flag alone
 * would leave the other two behind.
 */
#include "workbench/shell/tab_dialog.h"

#include "workbench/shell/tab_page.h"

TabDialog::TabDialog(svl::Window* parent, svl::ResId id, std::uint8_t constraints,
                     std::uint16_t frameId)
    : DialogBase(parent, id), frame_(this, {svl::ResType::kControl, frameId}),
      layout_(this, constraints), title_(GetText()) {}

void TabDialog::AddPage(TabPage* page, TabButton* tab) {
    if (count_ >= kMaxPages) {
        return;
    }
    slots_[count_] = {page, tab};
    ++count_;
}

TabPage* TabDialog::GetPage(std::int16_t slot) const {
    // Slots run from 0 to count_ - 1; others answer null.
    return slot >= 0 && slot < count_ ? slots_[slot].page : nullptr;
}

TabButton* TabDialog::GetTab(std::int16_t slot) const {
    return slot >= 0 && slot < count_ ? slots_[slot].tab : nullptr;
}

svl::Window* TabDialog::SelectPage(TabButton* tab) {
    Slot* chosen = nullptr;
    for (std::int16_t i = 0; i < count_; ++i) {
        if (slots_[i].tab == tab) {
            chosen = &slots_[i];
        }
    }
    if (chosen == nullptr) {
        return tab;
    }
    for (std::int16_t i = 0; i < count_; ++i) {
        Slot& other = slots_[i];
        if (&other == chosen) {
            continue;
        }
        // The page of a disabled tab is left as it stands, though its tab still loses the
        // selection below.
        if (other.tab->IsEnabled()) {
            other.page->Hide();
        }
        if (other.tab->IsSelected()) {
            other.tab->SetSelected(false);
            other.tab->Invalidate();
        }
    }
    // Shown after the others are hidden, so a control that two pages share ends up visible.
    chosen->page->Show();
    chosen->tab->SetSelected(true);
    chosen->tab->Invalidate();
    frame_.JoinTo(chosen->tab);
    return nullptr;
}

std::int16_t TabDialog::GetSelectedSlot() const {
    for (std::int16_t i = 0; i < count_; ++i) {
        if (slots_[i].tab->IsSelected()) {
            return i;
        }
    }
    return -1;
}

std::int16_t TabDialog::GetSelectedPageIndex() const {
    if (count_ == 0) {
        return -1;
    }
    const std::int16_t slot = GetSelectedSlot();
    // A page's own index may differ from its slot, so the slot only finds the page.
    return slots_[slot < 0 ? 0 : slot].page->GetIndex();
}
