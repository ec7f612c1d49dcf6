/*
 * Drives the hovering button against windows on a test X server, then the whole program against a
 * second copy of itself. ButtonTest wires state, display, bridges and an action stub into one
 * UtilityWindow; a test changes which window is active or what type it has, pumps events through
 * ButtonBecomes and reads the outcome from the window and the shared `state_`. The program test
 * goes by the session bus: it waits until a started copy owns the single-instance name before it
 * calls RunUtility in this process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "office/hoverly/utility_app.h"
#include "office/hoverly/utility_strings.h"
#include "office/hoverly/utility_window.h"
#include "platform/dbus/bus_connection.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/viewer_process.h"
#include "platform/x11/testing/test_window.h"
#include "platform/x11/testing/xvfb_server.h"

namespace hoverly {
namespace {

using platform::x11::TestWindow;

// Stands in for the actions a UtilityWindow calls back; HostEditCommands answers a
// value-initialised HostOffer, so no real host exchange takes part.
class NoActions : public UtilityActions {
public:
    HostOffer HostEditCommands(platform::x11::WindowId) override { return {}; }
    void TranslateHostText(UtilityWindow&, platform::x11::WindowId, bool) override {}
    void ChooseDirection(UtilityWindow&) override {}
    void Release() override {}
};

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        // Options and texts, both for number 9, are in place before the window starts.
        state_.options = {9, false};
        state_.texts = LoadUtilityStrings(9);
        window_.Start();
    }

    // Lets the button's timer run for up to 300 ms, until the button shows
    // as `visible`.
    bool ButtonBecomes(bool visible) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < deadline) {
            application_.Reschedule();
            // Looked at after each round of events, so a change ends the wait early and a state
            // that already holds passes after the first round.
            if (window_.IsWindowVisible() == visible)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return window_.IsWindowVisible() == visible;
    }

    svl::Application application_;
    std::unique_ptr<platform::x11::Connection> display_ = platform::x11::Connection::Open();
    UtilityState state_;
    std::unique_ptr<OfficeBridges> bridges_ = std::unique_ptr<OfficeBridges>(
        new OfficeBridges{BridgeBinding(LV_RUN_DIRECTORY "/libdocbridge.so"),
                          BridgeBinding(LV_RUN_DIRECTORY "/libmailbridge.so")});
    NoActions actions_;
    // Declared last because it is built from members above it; it is therefore destroyed before
    // them.
    UtilityWindow window_{state_, display_.get(), *bridges_, actions_};
};

TEST_F(ButtonTest, TheButtonRidesOnTheTitleBarOfTheWindowInFront) {
    const TestWindow host(*display_, "Editor");
    host.MoveResize(200, 100, 400, 300);
    host.SetFrameExtents(4, 4, 24, 4);
    host.MakeActive();
    ASSERT_TRUE(ButtonBecomes(true));
    int x = 0, y = 0, width = 0, height = 0;
    window_.GetWindowRect(x, y, width, height);
    // The frame's right edge is 200 + 400 + 4 = 604 and its top 100 - 24 = 76; the button starts
    // `offset` left of the one and `frameHeight` below the other.
    EXPECT_EQ(x, 604 - state_.measures.offset);
    EXPECT_EQ(y, 76 + state_.measures.frameHeight);
    EXPECT_EQ(width, state_.measures.width);
    EXPECT_EQ(height, state_.measures.height);
    EXPECT_EQ(state_.host.window, host.Id());

    host.SetMinimised(true);
    EXPECT_TRUE(ButtonBecomes(false));
    host.SetMinimised(false);
    EXPECT_TRUE(ButtonBecomes(true));

    const TestWindow dock(*display_, "Panel");
    dock.SetType("_NET_WM_WINDOW_TYPE_DOCK");
    dock.MakeActive();
    EXPECT_TRUE(ButtonBecomes(false));
    // The host stays remembered while the button hides.
    EXPECT_EQ(state_.host.window, host.Id());

    platform::x11::ClearActiveWindow(*display_);
    EXPECT_TRUE(ButtonBecomes(false));
}

TEST_F(ButtonTest, ABridgeMakesAnOtherwiseUnfitWindowAHost) {
    const TestWindow splash(*display_, "Splash");
    splash.SetType("_NET_WM_WINDOW_TYPE_SPLASH");
    splash.MakeActive();
    EXPECT_TRUE(ButtonBecomes(false));

    // The type is the same as the splash window's, so only the name can make this one a host.
    const TestWindow word(*display_, "OpusApp");
    word.SetType("_NET_WM_WINDOW_TYPE_SPLASH");
    word.MakeActive();
    EXPECT_TRUE(ButtonBecomes(true));
    EXPECT_EQ(bridges_->word.Attempts() > 0, true);
    EXPECT_EQ(window_.CurrentMenu()[2].grayed, false);
}

bool NameIsOwned(BusConnection& bus, const char* name) {
    // Asks the bus daemon itself. A failed call counts as not owned, and `&&` then keeps the
    // missing result from being read. The name is widened char by char, which suits ASCII.
    const BusReply reply = bus.Call(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        {std::u16string(name, name + std::char_traits<char>::length(name))}, "b");
    return reply.ok() && std::get<bool>(reply.results.at(0));
}

TEST(HoverlyProgramTest, ASecondCopySaysTheFirstRunsAndEnds) {
    std::string error;
    const std::unique_ptr<BusConnection> bus = BusConnection::OpenSessionBus(error);
    ASSERT_NE(bus, nullptr) << error;
    int first = -1;
    ASSERT_EQ(platform::StartProgram(LV_HOVERLY, {"/SPANISH"}, first),
              platform::ViewerStatus::kStarted);
    // Waits up to 200 * 25 ms = 5 s; without it the RunUtility call below could come before the
    // first copy has its name.
    for (int attempt = 0; attempt < 200 && !NameIsOwned(*bus, kSingleInstanceBusName); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(NameIsOwned(*bus, kSingleInstanceBusName));

    svl::Application application;
    svl::testing::UiDriver driver;
    ::testing::internal::CaptureStderr();
    // The French answer follows this copy's own argument, although the running copy was started
    // with /SPANISH.
    EXPECT_EQ(RunUtility({"hoverly", "/FRENCH"}), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Hoverly est d\xC3\xA9j\xC3\xA0 en cours.\n");
    ASSERT_EQ(driver.Boxes().size(), 1u);
    // Same sentence, other encoding: the accented e is C3 A9 in the UTF-8 on stderr but the single
    // byte E9 here.
    EXPECT_EQ(driver.Boxes()[0].text.Bytes(), "Hoverly est d\xE9j\xE0 en cours.");
    EXPECT_EQ(driver.Boxes()[0].title.Bytes(), "Hoverly");
    // The second copy must leave the first one running; the test then ends it itself.
    EXPECT_TRUE(platform::IsProgramRunning(first));
    platform::EndProgram(first);
}

} // namespace
} // namespace hoverly

int main(int argc, char** argv) {
    return platform::x11::RunTestsUnderXvfb(argc, argv);
}
