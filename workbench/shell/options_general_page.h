#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "workbench/shell/tab_page.h"

class ConfigFile;
class OptionsDialog;

// The message for initials that are not 1 to 3 letters.
constexpr std::uint16_t kBadInitialsString = 15574;

// The options dialog's "Gene~ral" page: the user's initials (1 to 3
// letters; a fourth character is cut at once), the bell at the end of a
// translation and whether translation details are kept. These are the
// application's settings, whatever options the dialog edits: while the
// page is shown for a project or a pair, the save-as-default box is
// checked and locked.
class OptionsGeneralPage : public OptionsPage {
public:
    static constexpr std::uint16_t kInitialsLabelId = 80;
    static constexpr std::uint16_t kInitialsId = 81;
    static constexpr std::uint16_t kDetailId = 82;
    static constexpr std::uint16_t kBellId = 83;

    explicit OptionsGeneralPage(OptionsDialog& dialog);

    void Prepare() override;
    void Fill() override;
    void Show() override;
    void Hide() override;
    void Apply() override;
    void ApplyAsDefault() override;
    svl::Window* Validate() override;

    svl::Edit& GetInitials() { return initials_; }

private:
    void OnInitialsModified();
    void OnCheck();
    // The working options when they are the application's defaults.
    ConfigFile* WorkingSettings() const;

    OptionsDialog& options_;
    svl::FixedText initials_label_;
    svl::Edit initials_;
    svl::CheckBox detail_;
    svl::CheckBox bell_;
};
