// The program's run: no translator, and one translator of one pair whose
// window answers from the phrase book of the program's directory.
#include <gtest/gtest.h>

#include <string>

#include "converse/conversation_app.h"
#include "converse/conversation_strings.h"
#include "converse/tests/directory_fixture.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/help_table.h"
#include "platform/ui/mfc/testing/menu_items.h"
#include "platform/ui/mfc/win32_codes.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

// Runs the whole program object over fake services and checks what InitInstance returns and what
// it shows. The steps for each window are registered with the driver before InitInstance, which
// stays in the modal window until those steps close it. What they see is copied into locals and
// mostly compared after the return. The directory fixture supplies the translators and records
// which of them was connected to.
const ResId kWindow{ResType::kModalDialog, kConversationDialog};

TEST(ConversationAppTest, WithoutATranslatorItSaysSoAndEnds) {
    svl::Application application;
    DirectoryFixture fixture({});
    ConversationApp app("/nowhere/", fixture.Services());
    svl::testing::UiDriver driver;
    EXPECT_EQ(app.InitInstance(), 1);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].text, ConversationString(kNoServerString));
    EXPECT_EQ(driver.Boxes()[0].title, ConversationString(kCaptionString));
    EXPECT_FALSE(driver.Exists(kWindow));
}

TEST(ConversationAppTest, OneTranslatorOfOnePairOpensTheWindowWithThePhraseBookBesideIt) {
    svl::Application application;
    TempDirectory program;
    program.Write("phrases.dat", "GROUP\r\nE:Thank you.\r\nS:Gracias.\r\n");
    // "9to10" and "10to9" are the two directions of one pair, so there is nothing to choose and
    // the conversation window opens at once.
    DirectoryFixture fixture(TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "10to9"}));
    ConversationApp app(program.Path() + "/", fixture.Services());
    svl::testing::UiDriver driver;
    std::vector<std::string> pages;
    mfc::SetHelpViewer([&pages](const std::string& page) {
        pages.push_back(page);
        return true;
    });
    std::string log;
    bool about_shown = false;
    const ResId about{ResType::kModalDialog, kAboutDialog};
    driver.WhenShown(about, [&] {
        about_shown = true;
        driver.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(about));
    });
    driver.WhenShown(kWindow, [&] {
        const auto control = [](ResType type, int id) {
            return ResId{type, static_cast<std::uint16_t>(id)}.In(kWindow);
        };
        driver.TypeText(control(ResType::kEdit, kInputBox), "thank you.");
        driver.Click(control(ResType::kPushButton, kTranslateButton));
        log = driver.GetText(control(ResType::kMultiLineEdit, kLogBox)).Bytes();
        driver.Click(control(ResType::kPushButton, kHelpButton));
        // The steps for the About box are registered by now: it is modal, and only their click on
        // OK ends it.
        EXPECT_TRUE(mfc::testing::ChooseMenuItem(control(ResType::kPushButton, kMenuButton),
                                                 kAboutCommand));
        driver.Close(kWindow);
    });
    EXPECT_EQ(app.InitInstance(), 0);
    // The viewer refers to the local `pages`, so it is taken out before the test ends.
    mfc::SetHelpViewer({});
    // The lower-case text finds the book's "Thank you."; the fake client would have answered
    // "S[thank you.]".
    EXPECT_EQ(log, "1: thank you.\n1: Gracias. ");
    EXPECT_EQ(fixture.connected, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(pages, std::vector<std::string>{program.Path() + "/help/converse/index.html"});
    EXPECT_TRUE(about_shown);
}

} // namespace
