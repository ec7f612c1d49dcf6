#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/ui_string.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/tab_button.h"

class TabPage;

// A dialog with a row of tabs over a page frame, and up to ten pages whose
// controls (all of them the dialog's own, from its resource) show while
// their tab is selected. The page frame is a control of the resource whose
// rectangle is the pages' area.
class TabDialog : public DialogBase {
public:
    static constexpr std::int16_t kMaxPages = 10;

    // `constraints`: the room of the dialog's layout; `frameId`: the page
    // frame's number among the dialog's controls (kind Control).
    TabDialog(svl::Window* parent, svl::ResId id, std::uint8_t constraints, std::uint16_t frameId);

    // Appends the pair; ignored when ten are held. Neither is owned.
    void AddPage(TabPage* page, TabButton* tab);
    std::int16_t GetPageCount() const { return count_; }
    TabPage* GetPage(std::int16_t slot) const;
    TabButton* GetTab(std::int16_t slot) const;

    // Brings the tab's page to the front and hides the others; answers
    // null. A tab that is not one of the dialog's changes nothing and is
    // answered back.
    svl::Window* SelectPage(TabButton* tab);
    // The page index of the selected tab's page; without a selected tab the
    // first page's; -1 without pages.
    std::int16_t GetSelectedPageIndex() const;
    // The selected tab's slot; -1 when none is selected.
    std::int16_t GetSelectedSlot() const;

    // The pages' area in the dialog's pixels.
    svl::Point GetPagePos() const { return frame_.GetPosPixel(); }
    svl::Size GetPageSize() const { return frame_.GetSizePixel(); }
    svl::Rectangle GetPageArea() const { return {GetPagePos(), GetPageSize()}; }
    TabPageFrame& GetPageFrame() { return frame_; }
    // The dialog's title as its resource gives it.
    const svl::String& GetResourceTitle() const { return title_; }

protected:
    LayoutManager& Layout() { return layout_; }

private:
    struct Slot {
        TabPage* page = nullptr;
        TabButton* tab = nullptr;
    };

    // Made first, so that the pages' controls lie over it.
    TabPageFrame frame_;
    LayoutManager layout_;
    svl::String title_;
    std::array<Slot, kMaxPages> slots_{};
    std::int16_t count_ = 0;
};
