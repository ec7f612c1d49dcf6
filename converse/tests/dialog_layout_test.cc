// Every dialog of the conversation program opened offscreen with each
// layout font: no controls over one another, every text whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converse/conversation_dialogs.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

// Creates each dialog template of the program under each layout font and gathers the layout faults
// found. The font is set before the dialogs of its pass are created, and each dialog is destroyed
// before the next one opens.
TEST(ConversationDialogLayoutTest, EveryDialogFitsItsTexts) {
    svl::Application application;
    mfc::CWinApp app("Conversaci\xF3n");
    svl::testing::UiDriver driver;
    std::vector<std::string> faults;
    for (const svl::testing::LayoutFont font : svl::testing::kLayoutFonts) {
        const svl::testing::ScopedLayoutFont scoped(font);
        for (const mfc::DialogTemplate* dialog : ConversationDialogTemplates()) {
            mfc::CDialog shown(*dialog, nullptr);
            ASSERT_TRUE(shown.Create());
            // The dialog is looked up as modeless because Create, not DoModal, opened it.
            for (const std::string& fault : svl::testing::LayoutFaults(
                     {svl::ResType::kModelessDialog, static_cast<std::uint16_t>(dialog->id)}))
                faults.push_back(std::string(svl::testing::LayoutFontName(font)) + ": " + fault);
            shown.DestroyWindow();
        }
    }
    // Faults are collected rather than asserted one by one, so a single run names them all with
    // their fonts.
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

} // namespace
