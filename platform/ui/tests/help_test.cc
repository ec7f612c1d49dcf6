#include "platform/ui/help.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/registry_store.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/viewer_process.h"

namespace {

class HelpTest : public ::testing::Test {
protected:
    HelpTest() {
        ::setenv("XDG_CONFIG_HOME", (work_ / "config").c_str(), 1);
        work_.Write("viewer", "#!/bin/sh\nprintf '%s' \"$1\" > '" + (work_ / "shown.part") +
                                  "' && mv '" + (work_ / "shown.part") + "' '" + (work_ / "shown") +
                                  "'\n");
        ::chmod((work_ / "viewer").c_str(), 0755);
        platform::RegistryStore store;
        store.Write(platform::RegistryRoot::kCurrentUser, platform::kViewerSettingsKey,
                    platform::kReportViewerSetting, work_ / "viewer");
        EXPECT_EQ(store.Save(), platform::RegistryStatus::kOk);
        svl::Help::SetDocumentationDirectory(work_ / "doc");
    }
    ~HelpTest() override { svl::Help::SetDocumentationDirectory(""); }

    EnvironmentGuard environment_{"XDG_CONFIG_HOME"};
    TempDirectory work_;
    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(HelpTest, ContextsMapToPagesOfTheDocumentationDirectory) {
    EXPECT_EQ(svl::Help::PagePath("LEXCONV.HLP", 1), work_ / "doc/lexconv-import.html");
    EXPECT_EQ(svl::Help::PagePath("lexconv.hlp", 2), work_ / "doc/lexconv-export.html");
    EXPECT_EQ(svl::Help::PagePath("LVWIN.HLP", svl::kHelpIndex), work_ / "doc/lvwin-index.html");
    EXPECT_EQ(svl::Help::PagePath("LEXCONV.HLP", 3), "");
    EXPECT_EQ(svl::Help::PagePath("OTHER.HLP", 1), "");
}

TEST_F(HelpTest, APageIsShownByTheViewer) {
    work_.Write("doc/lexconv-export.html", "<html></html>");
    ASSERT_TRUE(svl::Help::Start(nullptr, "LEXCONV.HLP", 2));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(work_ / "shown") &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream shown(work_ / "shown");
    std::string page;
    std::getline(shown, page);
    EXPECT_EQ(page, work_ / "doc/lexconv-export.html");
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(HelpTest, AMissingPageOrContextSaysTheHelpWasNotShown) {
    EXPECT_FALSE(svl::Help::Start(nullptr, "LEXCONV.HLP", 1));
    EXPECT_FALSE(svl::Help::Start(nullptr, "LEXCONV.HLP", 7));
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_EQ(driver_.Boxes()[0].text, svl::HelpNotShownText(work_ / "doc/lexconv-import.html"));
    EXPECT_EQ(driver_.Boxes()[1].text, svl::HelpNotShownText("LEXCONV.HLP"));
    EXPECT_FALSE(std::filesystem::exists(work_ / "shown"));
}

} // namespace
