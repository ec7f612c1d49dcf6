#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "workbench/shell/plain_button.h"
#include "workbench/shell/tab_dialog.h"

class OptionsPage;

// A TabDialog whose pages are OptionsPages, with OK (3), Cancel (2), Help
// (4) and a save-as-default check box (1); the page frame is control 5.
// OK checks the pages of the enabled tabs and applies every page; the
// check box has no handler here.
class TabDlgSheet : public TabDialog {
public:
    static constexpr std::uint8_t kConstraints = 15;
    static constexpr std::uint16_t kCheckBoxId = 1;
    static constexpr std::uint16_t kCancelId = 2;
    static constexpr std::uint16_t kOkId = 3;
    static constexpr std::uint16_t kHelpId = 4;
    static constexpr std::uint16_t kFrameId = 5;

    TabDlgSheet(svl::Window* parent, svl::ResId id);

    // The pages of enabled tabs validate in order; the first that refuses
    // comes to the front with its control focused and the dialog stays.
    // Otherwise every page applies (as default while the flag is set) and
    // the dialog ends with 0.
    virtual void OK();
    // Shows the help page of HelpContext in the workbench's help file.
    virtual void Help();

    bool IsSaveAsDefault() const { return save_as_default_; }
    svl::CheckBox& GetDefaultBox() { return default_box_; }
    svl::CancelButton& GetCancelButton() { return cancel_; }

protected:
    // The help context of the page in front; the help index here.
    virtual std::int32_t HelpContext() const;
    // False after bringing a refusing page to the front.
    bool ValidatePages();
    OptionsPage* OptionsPageAt(std::int16_t slot) const;
    void SetSaveAsDefault(bool on) { save_as_default_ = on; }

    svl::CheckBox default_box_;
    svl::HelpButton help_;
    svl::CancelButton cancel_;
    PlainButton ok_;

private:
    bool save_as_default_ = false;
};
