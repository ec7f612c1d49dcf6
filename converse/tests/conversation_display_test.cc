// The conversation program on an X server with a window manager, used as
// a user uses it: the pair dialog at its start and from its button, the
// conversation window, its help and its About box are checked with the
// layout check and pictured; each is active as it shows and is driven by
// its keys alone, as a user at the keyboard does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converse/conversation_app.h"
#include "converse/conversation_strings.h"
#include "converse/tests/directory_fixture.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/help_window.h"
#include "platform/ui/key_event.h"
#include "platform/ui/mfc/testing/menu_items.h"
#include "platform/ui/mfc/win32_codes.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"
#include "platform/ui/testing/window_walk.h"

namespace {

using svl::KeyCode;
using svl::ResId;
using svl::ResType;

const ResId kWindow{ResType::kModalDialog, kConversationDialog};
const ResId kPairs{ResType::kModalDialog, kPairDialog};
const ResId kAbout{ResType::kModalDialog, kAboutDialog};

ResId Control(ResType type, int id) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(kWindow);
}

TEST(ConversationDisplayTest, EveryWindowOpensWholeAndTakesItsKeys) {
    svl::Application application;
    TempDirectory program;
    program.Write("phrases.dat", "GROUP\r\nE:Thank you.\r\nS:Gracias.\r\n");
    program.Write("help/converse/index.html",
                  "<html><head><meta charset=\"utf-8\"><title>Conversaci\xC3\xB3n</title></head>"
                  "<body><p>Escriba y pulse Traducir.</p></body></html>");
    DirectoryFixture fixture(
        TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "10to9", "9to12", "12to9"}));
    ConversationApp app(program.Path() + "/", fixture.Services());
    svl::testing::UiDriver driver;
    svl::testing::WindowWalk walk("converse", [](ResId id) { return id == kWindow; });
    // Each dialog is active when it shows, its focus control has the keys
    // with no click first, and they answer: Return takes the pair at the
    // start, Escape closes the dialog opened from the window's button,
    // Tab moves on in the About box and Return closes it.
    const auto focus_in = [&driver] {
        ResId focus;
        return driver.GetFocus(focus) ? svl::ResIdName(focus) : std::string("no control");
    };
    int pair_visits = 0;
    walk.VisitWith(kPairs, [&](ResId id) {
        ASSERT_TRUE(driver.IsActive(id)) << "visit " << pair_visits;
        EXPECT_EQ(focus_in(), svl::ResIdName(ResId{ResType::kListBox, kPairList}.In(id)));
        EXPECT_TRUE(driver.PressKeyAtFocus(
            id, KeyCode(pair_visits++ == 0 ? svl::kKeyReturn : svl::kKeyEscape)));
    });
    walk.VisitWith(kAbout, [&](ResId id) {
        ASSERT_TRUE(driver.IsActive(id));
        const std::string ok = svl::ResIdName(ResId{ResType::kPushButton, mfc::IDOK}.In(id));
        EXPECT_EQ(focus_in(), ok);
        EXPECT_TRUE(driver.PressKeyAtFocus(id, KeyCode(svl::kKeyTab)));
        EXPECT_EQ(focus_in(), ok);
        EXPECT_TRUE(driver.PressKeyAtFocus(id, KeyCode(svl::kKeyReturn)));
        EXPECT_FALSE(driver.IsVisible(id));
    });
    std::string help_title;
    walk.VisitWith(svl::kHelpWindow,
                   [&driver, &help_title](ResId id) { help_title = driver.GetTitle(id).Bytes(); });
    std::string log;
    driver.WhenShown(kWindow, [&] {
        EXPECT_EQ(svl::testing::FaultLines(svl::testing::LayoutFaults(kWindow)), "");
        svl::testing::SaveWindowPicture(kWindow, "converse-window");
        ASSERT_TRUE(driver.Activate(kWindow));
        // Typed and Return: the phrase book answers; Ctrl+A accents.
        ASSERT_TRUE(driver.TypeAtFocus(kWindow, svl::String("thank you.")));
        EXPECT_TRUE(driver.PressKeyAtFocus(kWindow, KeyCode(svl::kKeyReturn)));
        log = driver.GetText(Control(ResType::kMultiLineEdit, kLogBox)).Bytes();
        ASSERT_TRUE(driver.TypeAtFocus(kWindow, svl::String("a")));
        EXPECT_TRUE(driver.PressKeyAtFocus(kWindow, KeyCode(svl::kKeyMod1 | svl::LetterKey('A'))));
        EXPECT_EQ(driver.GetText(Control(ResType::kEdit, kInputBox)).Bytes(), "\xE1");
        EXPECT_TRUE(driver.PressKeyAtFocus(kWindow, KeyCode(svl::kKeyTab)));
        EXPECT_TRUE(driver.PressKeyAtFocus(kWindow, KeyCode(svl::kKeyShift | svl::kKeyTab)));
        ASSERT_TRUE(driver.Click(Control(ResType::kPushButton, kHelpButton)));
        for (int tries = 0; tries < 50 && help_title.empty(); ++tries)
            application.Reschedule();
        ASSERT_TRUE(driver.Click(Control(ResType::kPushButton, kPairsButton)));
        EXPECT_TRUE(mfc::testing::ChooseMenuItem(Control(ResType::kPushButton, kMenuButton),
                                                 kAboutCommand));
        walk.Stop();
        driver.Close(kWindow);
    });
    walk.Start(driver);
    EXPECT_EQ(app.InitInstance(), 0);
    walk.Stop();
    EXPECT_EQ(log, "1: thank you.\n1: Gracias. ");
    EXPECT_EQ(help_title, "Conversaci\xF3n");
    EXPECT_EQ(walk.Opened(),
              (std::vector<std::string>{svl::ResIdName(kPairs), svl::ResIdName(svl::kHelpWindow),
                                        svl::ResIdName(kPairs), svl::ResIdName(kAbout)}));
    for (const auto& [name, faults] : walk.Faults())
        ADD_FAILURE() << name << ":\n" << svl::testing::FaultLines(faults);
    EXPECT_TRUE(driver.Boxes().empty());
}

} // namespace
