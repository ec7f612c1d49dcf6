// Every dialog of the web-page translator's resources and of the web
// core's, opened offscreen from its template with each layout font: no
// controls over one another, every text whole. The program speaks Spanish
// only; a dialog that either table gains is checked at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "web/core/web_core_dialogs.h"
#include "web/program/program_dialogs.h"

namespace {

using svl::ResType;

TEST(WebDialogLayoutTest, EveryDialogOfTheProgramAndTheCoreFitsItsTexts) {
    svl::Application application;
    mfc::CWinApp app("Pagevox");
    svl::testing::UiDriver driver;
    std::vector<const mfc::DialogTemplate*> dialogs = ProgramDialogTemplates();
    for (const mfc::DialogTemplate* dialog : WebCoreDialogTemplates())
        dialogs.push_back(dialog);
    std::vector<std::string> faults;
    for (const svl::testing::LayoutFont font : svl::testing::kLayoutFonts) {
        const svl::testing::ScopedLayoutFont scoped(font);
        for (const mfc::DialogTemplate* dialog : dialogs) {
            mfc::CDialog shown(*dialog, nullptr);
            ASSERT_TRUE(shown.Create());
            for (const std::string& fault : svl::testing::LayoutFaults(
                     {ResType::kModelessDialog, static_cast<std::uint16_t>(dialog->id)}))
                faults.push_back(std::string(svl::testing::LayoutFontName(font)) + ": " + fault);
            shown.DestroyWindow();
        }
    }
    EXPECT_EQ(dialogs.size(), 10u);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

} // namespace
