// The web-page translator's window on an X server with a window manager,
// with stand-in bridge and core libraries (web/tests/stub_bridge.cc,
// stub_core.cc) copied under the names the program loads: the window, its
// options dialog (the cache's with one browser, the browsers' with two)
// and the About box of its menu button are checked with the layout check,
// pictured, have their keys pressed and are closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/key_event.h"
#include "platform/ui/mfc/testing/menu_items.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"
#include "platform/ui/testing/window_walk.h"
#include "web/program/options_dialogs.h"
#include "web/program/translator_window.h"

namespace {

namespace fs = std::filesystem;
using svl::KeyCode;
using svl::ResId;
using svl::ResType;

// Runs one test body twice over the same driver, first with one bridge library and then with two,
// since the bridges present decide which options dialog the window's button opens. Each round
// builds its own program directory, registers what is to happen when windows show, and then blocks
// in DoModal, so the checks run from inside the window's modal loop. A walk started there gathers
// the dialogs that the clicks open and their layout faults, and both are compared once DoModal has
// returned.
constexpr ResId kWindow{ResType::kModalDialog, kTranslatorDialog};

ResId Control(ResType type, int id) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(kWindow);
}

TEST(TranslatorWindowDisplayTest, TheWindowAndItsDialogsOpenWholeAndTakeTheirKeys) {
    struct Case {
        std::vector<const char*> bridges;
        int options;
    };
    const Case kCases[] = {
        {{"libPvIEs.so"}, kCacheOptionsDialog},
        {{"libPvIEs.so", "libPvNNs.so"}, kBrowserOptionsDialog},
    };
    // The process id keeps test programs that run at the same time out of each other's directory.
    const fs::path home =
        fs::temp_directory_path() / ("pv32e-display-test-" + std::to_string(::getpid()));
    svl::Application application;
    mfc::CWinApp app("Pagevox");
    svl::testing::UiDriver driver;
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.options);
        // The second round copies libPvSpa.so and libPvIEs.so again, and fs::copy_file throws when
        // its target exists, so the tree must go first. The settings directory starts empty again
        // too.
        fs::remove_all(home);
        fs::create_directories(home / "program" / "plugins");
        fs::create_directories(home / "config");
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        fs::copy_file(STUB_CORE, home / "program" / "libPvSpa.so");
        for (const char* bridge : test.bridges)
            fs::copy_file(STUB_BRIDGE, home / "program" / bridge);
        const ResId options{ResType::kModalDialog, static_cast<std::uint16_t>(test.options)};
        const ResId about{ResType::kModalDialog, kProgramAboutDialog};
        svl::testing::WindowWalk walk("pv32e", [](ResId id) { return id == kWindow; });
        for (const ResId id : {options, about})
            walk.VisitWith(id, [&driver](ResId shown) {
                // ASSERT_TRUE leaves this lambda only: a dialog that cannot be activated fails the
                // test, but the round goes on to its end.
                ASSERT_TRUE(driver.Activate(shown));
                EXPECT_TRUE(driver.PressKeyAtFocus(shown, KeyCode(svl::kKeyTab)));
                EXPECT_TRUE(driver.PressKeyAtFocus(shown, KeyCode(svl::kKeyShift | svl::kKeyTab)));
            });
        CTranslatorWindow window(ProgramPaths{(home / "program").string() + "/",
                                              (home / "program" / "plugins").string() + "/"});
        // Must be registered before DoModal, which does not return until the window has closed.
        driver.WhenShown(kWindow, [&] {
            EXPECT_EQ(svl::testing::FaultLines(svl::testing::LayoutFaults(kWindow)), "");
            svl::testing::SaveWindowPicture(
                kWindow, "pv32e-window-" + std::to_string(test.bridges.size()) + "-browsers");
            ASSERT_TRUE(driver.Activate(kWindow));
            for (const std::uint16_t key :
                 {svl::kKeyTab, svl::kKeyTab,
                  static_cast<std::uint16_t>(svl::kKeyShift | svl::kKeyTab)})
                EXPECT_TRUE(driver.PressKeyAtFocus(kWindow, KeyCode(key))) << key;
            // The walk spans just the two clicks. It is stopped before Escape, so closing the main
            // window is no part of it.
            walk.Start(driver);
            EXPECT_TRUE(driver.Click(Control(ResType::kPushButton, kOptionsButton)));
            EXPECT_TRUE(mfc::testing::ChooseMenuItem(Control(ResType::kPushButton, kMenuButton),
                                                     kAboutCommand));
            walk.Stop();
            // Escape closes the window as its close box does.
            EXPECT_TRUE(driver.PressKeyAtFocus(kWindow, KeyCode(svl::kKeyEscape)));
            // A window left open would keep DoModal from returning and hang the test. ADD_FAILURE
            // records the fault without leaving the lambda, so that Close still runs.
            if (driver.IsVisible(kWindow)) {
                ADD_FAILURE() << "Escape left the window open";
                driver.Close(kWindow);
            }
        });
        window.DoModal();
        // The order follows the clicks: options first, then About. A dialog that did not open, or
        // one too many, breaks the comparison.
        EXPECT_EQ(walk.Opened(),
                  (std::vector<std::string>{svl::ResIdName(options), svl::ResIdName(about)}));
        for (const auto& [name, faults] : walk.Faults())
            ADD_FAILURE() << name << ":\n" << svl::testing::FaultLines(faults);
    }
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(home);
}

} // namespace
