// The options command in the offscreen workbench, over the run directory the
// build made (read only).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/ui/testing/ui_driver.h"
#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/shell/language_pair_dialog.h"
#include "workbench/shell/options_dialog.h"

namespace {

using svl::ResId;
using svl::ResType;

// Sends the options command twice to the main window, before and after a dictionary window is
// opened, and tells from the dialog's title which settings it is editing. A step for a dialog is
// registered with WhenShown before the command that opens it, and that step has to close the
// dialog. What the steps read is copied into locals and checked once Run has returned.
constexpr std::uint16_t kDictionariesItem = 1701;
constexpr std::uint16_t kOptionsItem = 1710;
constexpr ResId kPairDialog{ResType::kModalDialog, LanguagePairDialog::kResource};
constexpr ResId kOptions{ResType::kModalDialog, OptionsDialog::kResource};

class OptionsCommandTest : public ProjectWindowFixture {};

TEST_F(OptionsCommandTest, TheOptionsItemEditsTheDefaultsOrTheDictionariesOfTheWindowInFront) {
    std::string defaults;
    std::string for_window;
    // Starts as true, the opposite of what is expected, so the check at the end fails if the
    // second dialog's step never runs.
    bool translate_enabled = true;
    Run([&](WorkbenchApplication&, MainWindow& main) {
        driver_->WhenShown(kOptions, [&] {
            defaults = driver_->GetTitle(kOptions).Bytes();
            driver_->Click(ResId{ResType::kCancelButton, 2}.In(kOptions));
        });
        main.Command(kOptionsItem);
        driver_->WhenShown(kPairDialog, [&] {
            driver_->Click(ResId{ResType::kOKButton, 1}.In(kPairDialog));
        });
        main.Command(kDictionariesItem);
        driver_->WhenShown(kOptions, [&] {
            for_window = driver_->GetTitle(kOptions).Bytes();
            translate_enabled = driver_->IsEnabled(ResId{ResType::kControl, 7}.In(kOptions));
            driver_->Click(ResId{ResType::kPushButton, 3}.In(kOptions));
        });
        main.Command(kOptionsItem);
    });
    EXPECT_EQ(defaults, "Opciones predeterminadas para la aplicación");
    EXPECT_TRUE(for_window.starts_with("Opciones para ")) << for_window;
    EXPECT_FALSE(translate_enabled);
    EXPECT_EQ(boxes_, 0u);
}

} // namespace
