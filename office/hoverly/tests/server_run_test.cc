// The whole way under a private session bus (dbus-run-session, with
// configuration and data directories of its own) and an Xvfb of the test's
// own: the built lexsrv installed for activation, a text field of another
// program (tests/test_host.cc) as the window in front, its text taken by
// the keyboard, translated by the server and put back with Replace.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "office/hoverly/clipboard_keeper.h"
#include "office/hoverly/run_dialogs.h"
#include "office/hoverly/utility_actions.h"
#include "office/hoverly/utility_strings.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/x11/key_chord.h"
#include "platform/x11/testing/test_window.h"
#include "platform/x11/testing/xvfb_server.h"

namespace hoverly {
namespace {

namespace fs = std::filesystem;
using svl::ResId;
using svl::ResType;

// The sentence goes into a single-quoted shell word further down, so it must hold no apostrophe.
constexpr char kSentence[] = "The black cat sleeps.";

// What lvtrans makes of the sentence, without its line end.
std::string EngineTranslation() {
    const fs::path input =
        fs::temp_directory_path() / ("hoverly_server_" + std::to_string(getpid()));
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the command reads it.
    std::ofstream(input) << kSentence << "\n";
    const std::string command = std::string(TEST_LVTRANS) + " --from en --to es " + input.string();
    std::string output;
    // If the program cannot run, the result stays empty, and the caller's ASSERT_FALSE stops the
    // test there.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        pclose(pipe);
    }
    fs::remove(input);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return output;
}

TEST(HoverlyServerTest, TheWindowInFrontIsTranslatedAndReplaced) {
    ASSERT_NE(getenv("XDG_CONFIG_HOME"), nullptr);
    // This wipes whatever XDG_CONFIG_HOME names, so the test must never run with a user's own
    // configuration directory.
    fs::remove_all(getenv("XDG_CONFIG_HOME"));
    fs::create_directories(getenv("XDG_CONFIG_HOME"));
    fs::create_directories(getenv("XDG_DATA_HOME"));
    ASSERT_EQ(std::system((std::string(TEST_SERVER) + " /install").c_str()), 0);
    const std::string expected = EngineTranslation();
    ASSERT_FALSE(expected.empty());

    svl::Application application;
    svl::testing::UiDriver driver;
    // Put there before the run so that the last checks can tell whether the user's clipboard
    // survived the keyboard copy and paste.
    svl::Clipboard::CopyString("keep me");
    const std::unique_ptr<platform::x11::Connection> display = platform::x11::Connection::Open();
    ASSERT_NE(display, nullptr);
    const fs::path dump =
        fs::temp_directory_path() / ("hoverly_host_dump_" + std::to_string(getpid()));
    FILE* hostProgram =
        popen((std::string(TEST_HOST) + " '" + kSentence + "' " + dump.string()).c_str(), "r");
    ASSERT_NE(hostProgram, nullptr);
    unsigned long long hostWindow = 0;
    int hostProcess = 0;
    // Reading blocks until the host has printed its line, which it does only after its window
    // shows, so the window id is usable from here on. The process id is needed because popen runs
    // the command through a shell.
    ASSERT_EQ(fscanf(hostProgram, "%llu %d", &hostWindow, &hostProcess), 2);
    const auto host = static_cast<platform::x11::WindowId>(hostWindow);
    platform::x11::SetActiveWindow(*display, host);
    platform::x11::SetInputFocus(*display, host);
    RunEventsFor(200);

    UtilityState state;
    state.options.language = 9;
    state.texts = LoadUtilityStrings(9);
    // Paths that do not exist leave both bridges without a library, so the text has to travel by
    // the keyboard.
    OfficeBridges bridges{BridgeBinding("/nonexistent/libdocbridge.so"),
                          BridgeBinding("/nonexistent/libmailbridge.so")};
    const std::unique_ptr<UtilityActions> actions =
        MakeUtilityActions(state, display.get(), bridges, InstalledServer());
    UtilityWindow owner(state, display.get(), bridges, *actions);

    const ResId direction{ResType::kModalDialog, kDirectionBoxDialog};
    const ResId result{ResType::kModalDialog, kTranslationBoxDialog};
    // Both handlers must be in place before TranslateHostText, which shows these dialogs and
    // returns after they close.
    driver.WhenShown(direction, [&] {
        const ResId list = ResId{ResType::kListBox, kDirectionList}.In(direction);
        const std::vector<svl::String> entries = driver.GetEntries(list);
        // The entry is looked up by its text because its position depends on which directions the
        // server offers.
        for (std::size_t at = 0; at < entries.size(); ++at) {
            if (entries[at].Bytes() == "English\\Spanish")
                driver.SelectEntry(list, static_cast<int>(at));
        }
        driver.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(direction));
    });
    std::string shown;
    driver.WhenShown(result, [&] {
        // Read before the click below, which ends the dialog.
        shown = driver.GetText(ResId{ResType::kMultiLineEdit, kResultText}.In(result)).Bytes();
        // What a window manager does when the host is brought to the front.
        platform::x11::SetInputFocus(*display, host);
        RunEventsFor(100);
        driver.Click(ResId{ResType::kPushButton, kReplaceButton}.In(result));
    });
    actions->TranslateHostText(owner, host, true);

    // The server translates the text and the blank after it.
    EXPECT_EQ(shown, expected + " ");
    std::string hostText;
    // The host writes the dump from its own process, so the new text may arrive late or be read
    // half written; the loop rereads it up to 50 times at 20 ms, about a second.
    for (int attempt = 0; attempt < 50 && hostText != expected + " "; ++attempt) {
        RunEventsFor(20);
        std::ifstream file(dump, std::ios::binary);
        hostText.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(hostText, expected + " ");
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "keep me");
    EXPECT_EQ(state.texts.directionCaption, "Direction: English\\Spanish");
    EXPECT_TRUE(driver.Boxes().empty());
    // The host runs until it is ended and pclose waits for it, so the signal has to come first.
    kill(hostProcess, SIGTERM);
    pclose(hostProgram);
    fs::remove(dump);
}

} // namespace
} // namespace hoverly

int main(int argc, char** argv) {
    return platform::x11::RunTestsUnderXvfb(argc, argv);
}
