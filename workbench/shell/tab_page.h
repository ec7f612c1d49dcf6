#pragma once

#include <cstdint>
#include <vector>

#include "workbench/shell/layout_manager.h"

class TabDialog;

// One page of a TabDialog: a group of the dialog's own controls, laid out
// by a layout manager of its own over the dialog, shown while its tab is
// selected.
class TabPage {
public:
    TabPage(TabDialog& dialog, std::int16_t index, std::uint8_t constraints);
    TabPage(const TabPage&) = delete;
    TabPage& operator=(const TabPage&) = delete;
    virtual ~TabPage() = default;

    // Shows (hides) every control of the page.
    virtual void Show();
    virtual void Hide();
    // Loads the controls from the data; called once after the page has
    // been added.
    virtual void Fill() = 0;

    std::int16_t GetIndex() const { return index_; }

protected:
    TabDialog& Dialog() const { return dialog_; }
    LayoutManager& Layout() { return layout_; }
    // The control joins the page and its layout.
    void AddControl(const LayoutConstraint& constraint);
    // The page frame joins the layout as it stands, so that the page's
    // controls can be placed inside it; it is no control of the page.
    void AddPageFrame();
    // Lays the page out within its frame.
    void Arrange();
    const std::vector<svl::Window*>& Controls() const { return controls_; }

private:
    TabDialog& dialog_;
    LayoutManager layout_;
    std::vector<svl::Window*> controls_;
    std::int16_t index_;
};

// A page of a TabDlgSheet: it prepares, checks and applies its input.
class OptionsPage : public TabPage {
public:
    using TabPage::TabPage;

    // Called once before the dialog is laid out.
    virtual void Prepare() {}
    // OK was pressed while the save-as-default flag is off (on).
    virtual void Apply() {}
    virtual void ApplyAsDefault() {}
    // The control to focus when the page's input is not acceptable; null
    // when it is.
    virtual svl::Window* Validate() { return nullptr; }
};
