// The version viewer on an X server with a window manager, started as a
// user starts it: its window and the About box of its menu button are
// checked with the layout check, pictured, have their keys pressed and
// are closed, all in the Spanish interface's texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "buildpeek/buildpeek_app.h"
#include "buildpeek/buildpeek_dlg.h"
#include "buildpeek/tests/suite_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/key_event.h"
#include "platform/ui/mfc/testing/menu_items.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"
#include "platform/ui/testing/window_walk.h"

namespace {

using svl::KeyCode;
using svl::ResId;
using svl::ResType;

constexpr ResId kWindow{ResType::kModalDialog, kBuildpeekDialog};
constexpr ResId kAbout{ResType::kModalDialog, kAboutDialog};

TEST(BuildpeekDisplayTest, TheWindowAndItsAboutBoxOpenWholeAndCloseByTheirKeys) {
    ::setenv("LANG", "es_ES.UTF-8", 1);
    svl::Application application;
    svl::testing::UiDriver driver;
    buildpeek::testing::SuiteDirectory directory("buildpeek-display");
    svl::testing::WindowWalk walk("buildpeek", [](ResId id) { return id == kWindow; });
    walk.VisitWith(kAbout, [&driver](ResId id) {
        // Every text in Spanish, none left in English.
        std::vector<std::string> texts;
        for (const svl::String& text : svl::testing::ShownTexts(id))
            texts.push_back(text.Bytes());
        EXPECT_EQ(texts,
                  (std::vector<std::string>{"Acerca de Buildpeek", "Buildpeek versi\xF3n 1.0",
                                            "Copyright (C) Varnemont", "Aceptar"}));
        EXPECT_TRUE(driver.Activate(id));
        EXPECT_TRUE(driver.PressKeyAtFocus(id, KeyCode(svl::kKeyTab)));
    });
    driver.WhenShown(kWindow, [&] {
        EXPECT_EQ(svl::testing::FaultLines(svl::testing::LayoutFaults(kWindow)), "");
        svl::testing::SaveWindowPicture(kWindow, "buildpeek-window");
        walk.Start(driver);
        // Through the list and the buttons, and back.
        for (const std::uint16_t key :
             {svl::kKeyTab, svl::kKeyDown, svl::kKeyUp, svl::kKeyEnd, svl::kKeyHome,
              static_cast<std::uint16_t>(svl::kKeyShift | svl::kKeyTab)})
            EXPECT_TRUE(driver.PressKeyAtFocus(kWindow, KeyCode(key))) << key;
        EXPECT_TRUE(mfc::testing::ChooseMenuItem(
            ResId{ResType::kPushButton, static_cast<std::uint16_t>(kMenuButton)}.In(kWindow),
            kAboutCommand));
        walk.Stop();
        // Escape closes the window as its Cancel does.
        EXPECT_TRUE(driver.PressKeyAtFocus(kWindow, KeyCode(svl::kKeyEscape)));
    });
    const int status = buildpeek::RunBuildpeek({}, directory.Path().string(), "buildpeek");
    ::unsetenv("LANG");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(walk.Opened(), (std::vector<std::string>{svl::ResIdName(kAbout)}));
    for (const auto& [name, faults] : walk.Faults())
        ADD_FAILURE() << name << ":\n" << svl::testing::FaultLines(faults);
    EXPECT_FALSE(driver.IsVisible(kWindow));
}

} // namespace
