// The viewer's window and its About box in every interface language,
// opened offscreen with each layout font: no controls over one another,
// every text whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildpeek/buildpeek_dlg.h"
#include "buildpeek/buildpeek_strings.h"
#include "buildpeek/tests/suite_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

TEST(BuildpeekDialogLayoutTest, EveryLanguagesWindowAndTheAboutBoxFitTheirTexts) {
    svl::Application application;
    mfc::CWinApp app("Buildpeek");
    svl::testing::UiDriver driver;
    buildpeek::testing::SuiteDirectory directory("buildpeek-layout");
    // Faults are gathered over all fonts and languages and reported together at the end, so one
    // run shows every text that does not fit.
    std::vector<std::string> faults;
    // The dialogs are created modeless, so no loop has to be ended. ASSERT_TRUE leaves only this
    // lambda: a dialog that cannot be created fails the test, but the remaining combinations are
    // still checked.
    auto check = [&](mfc::CDialog& dialog, int id, const std::string& what) {
        ASSERT_TRUE(dialog.Create());
        for (const std::string& fault :
             svl::testing::LayoutFaults({ResType::kModelessDialog, static_cast<std::uint16_t>(id)}))
            faults.push_back(what + ": " + fault);
        dialog.DestroyWindow();
    };
    for (const svl::testing::LayoutFont font : svl::testing::kLayoutFonts) {
        // Has to stand before the dialogs are built, and lasts until the end of the round, so both
        // are laid out in this font.
        const svl::testing::ScopedLayoutFont scoped(font);
        const std::string font_name = svl::testing::LayoutFontName(font);
        // One language for each block of texts; 9 stands for the English fallback.
        for (const int language : {7, 9, 10, 12, 16, 22}) {
            CBuildpeekDlg dialog(directory.Path().string(), language);
            check(dialog, kBuildpeekDialog, font_name + " " + std::to_string(language));
            // The About box takes the base of the block, not the language.
            CAboutDlg about(nullptr, buildpeek::LanguageBase(language));
            check(about, kAboutDialog, font_name + " " + std::to_string(language) + " about");
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

} // namespace
