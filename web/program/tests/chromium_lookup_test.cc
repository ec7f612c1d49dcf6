// The web-page translator's window with the Chromium bridge itself
// (CHROMIUM_BRIDGE) and the stand-in browser (FAKE_BROWSER): the browser is
// the program the setting "BrowserCommand" names, else "chromium" in PATH;
// with neither, one box says what to install. Each test sets the
// environment before the toolkit starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/tests/environment_guard.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"
#include "web/core/registry_key.h"
#include "web/program/options_dialogs.h"
#include "web/program/tests/chromium_program_home.h"
#include "web/program/translator_window.h"

namespace {

namespace fs = std::filesystem;

class ChromiumLookupTest : public ::testing::Test {
protected:
    // Sets the browser setting and PATH, then starts the toolkit and runs
    // the window until it shows; answers whether a bridge became current.
    bool Start(const std::string& setting, const std::string& path) {
        WriteProductSetting(platform::RegistryRoot::kCurrentUser, "BrowserCommand",
                            setting.c_str());
        ::setenv("PATH", path.c_str(), 1);
        svl::Application application;
        mfc::CWinApp app("Pagevox");
        driver_ = std::make_unique<svl::testing::UiDriver>();
        CTranslatorWindow window(home_.Paths());
        const svl::ResId dialog{svl::ResType::kModalDialog, kTranslatorDialog};
        bool current = false;
        driver_->WhenShown(dialog, [&] {
            current = window.CurrentBridge() != nullptr;
            driver_->Close(dialog);
        });
        window.DoModal();
        boxes_.clear();
        for (const auto& box : driver_->Boxes())
            boxes_.push_back(box.text.Bytes());
        driver_.reset();
        return current;
    }

    EnvironmentGuard environment_{"PATH", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "TMPDIR"};
    ChromiumProgramHome home_;
    std::unique_ptr<svl::testing::UiDriver> driver_;
    std::vector<std::string> boxes_;
};

TEST_F(ChromiumLookupTest, ChromiumInPathIsTheBrowserWithoutASetting) {
    EXPECT_TRUE(Start("", (home_.Path() / "bin").string() + ":/usr/bin:/bin"));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ChromiumLookupTest, TheSettingNamesTheBrowser) {
    EXPECT_TRUE(Start(FAKE_BROWSER, "/nowhere"));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ChromiumLookupTest, WithoutChromiumOneBoxNamesThePackageToInstall) {
    EXPECT_FALSE(Start("", "/nowhere"));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].find("paquete de Debian \"chromium\""), std::string::npos) << boxes_[0];
    EXPECT_NE(boxes_[0].find("sudo apt-get install chromium"), std::string::npos) << boxes_[0];
}

} // namespace
