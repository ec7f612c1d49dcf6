// The host's Edit menu read and carried out through the accessibility bus:
// under a private session bus (dbus-run-session) with the accessibility
// bus of at-spi2-core started by the test, an Xvfb of its own, and a text
// field of another program (tests/test_host.cc) with an Edit menu. Skipped
// (77) without Xvfb or at-spi2-core.
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "office/hoverly/atspi_host_menus.h"
#include "office/hoverly/clipboard_keeper.h"
#include "office/hoverly/host_exchange.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/x11/key_chord.h"
#include "platform/x11/testing/test_window.h"
#include "platform/x11/testing/xvfb_server.h"

extern char** environ;

namespace hoverly {
namespace {

namespace fs = std::filesystem;
constexpr char kBusLauncher[] = "/usr/libexec/at-spi-bus-launcher";

// A test host program, started for one test with its menus and ended with it.
class TestHost {
public:
    TestHost(const std::string& text, const char* menus)
        : dump_(fs::temp_directory_path() / ("hoverly_atspi_dump_" + std::to_string(getpid()))) {
        setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
        program_ = popen(
            (std::string(TEST_HOST) + " '" + text + "' " + dump_.string() + " " + menus).c_str(),
            "r");
        unsigned long long window = 0;
        if (program_ != nullptr && fscanf(program_, "%llu %d", &window, &process_) == 2)
            window_ = static_cast<platform::x11::WindowId>(window);
    }
    ~TestHost() {
        if (process_ > 0)
            kill(process_, SIGTERM);
        if (program_ != nullptr)
            pclose(program_);
        fs::remove(dump_);
    }
    platform::x11::WindowId Window() const { return window_; }
    // The field's text once it is `expected`, or what it holds after a
    // second.
    std::string Text(const std::string& expected) const {
        std::string text;
        for (int attempt = 0; attempt < 50 && text != expected; ++attempt) {
            RunEventsFor(20);
            std::ifstream file(dump_, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return text;
    }

private:
    fs::path dump_;
    FILE* program_ = nullptr;
    int process_ = 0;
    platform::x11::WindowId window_ = 0;
};

class AtspiMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(display_, nullptr);
        svl::Clipboard::CopyString("keep me");
    }
    // The accessibility bus takes a moment to list a program that starts.
    std::optional<HostMenuBar> MenuBarOf(platform::x11::WindowId host) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (std::optional<HostMenuBar> bar = menus_.MenuBar(host))
                return bar;
            RunEventsFor(100);
        }
        return std::nullopt;
    }
    void MakeInFront(platform::x11::WindowId host) {
        platform::x11::SetActiveWindow(*display_, host);
        platform::x11::SetInputFocus(*display_, host);
        RunEventsFor(100);
    }
    UtilityMessage Noting() {
        return [this](int n) { messages_.push_back(n); };
    }

    svl::Application application_;
    std::unique_ptr<platform::x11::Connection> display_ = platform::x11::Connection::Open();
    std::unique_ptr<OfficeBridges> bridges_ = std::unique_ptr<OfficeBridges>(
        new OfficeBridges{BridgeBinding("/nonexistent/libdocbridge.so"),
                          BridgeBinding("/nonexistent/libmailbridge.so")});
    AtspiHostMenus menus_{display_.get()};
    std::vector<int> messages_;
};

TEST_F(AtspiMenusTest, TheEditMenuCopiesTheTextAndPastesTheTranslation) {
    const TestHost host("The house is red.", "full");
    ASSERT_NE(host.Window(), 0u);
    const std::optional<HostMenuBar> bar = MenuBarOf(host.Window());
    ASSERT_TRUE(bar.has_value());
    const std::optional<EditCommands> commands = FindHostEditCommands(*bar);
    ASSERT_TRUE(commands.has_value());
    EXPECT_NE(commands->selectAll, 0);
    EXPECT_NE(FindPasteCommand(*bar), 0);

    MakeInFront(host.Window());
    HostExchange exchange(display_.get(), *bridges_, menus_);
    EXPECT_EQ(exchange.CaptureHostText(host.Window(), true, Noting()), "The house is red.");
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "keep me");
    EXPECT_TRUE(exchange.ReplaceHostText("La casa es roja.", Noting()));
    EXPECT_EQ(host.Text("La casa es roja."), "La casa es roja.");
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "keep me");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(AtspiMenusTest, ACopyOnlyMenuCopiesTheSelection) {
    const TestHost host("The house is red.", "copy");
    ASSERT_NE(host.Window(), 0u);
    ASSERT_TRUE(MenuBarOf(host.Window()).has_value());
    MakeInFront(host.Window());
    // Without Select All the whole text cannot be taken; the selection
    // can, with Copy alone.
    HostExchange exchange(display_.get(), *bridges_, menus_);
    EXPECT_EQ(exchange.Offer(host.Window()).selectAllCommand, false);
    EXPECT_EQ(exchange.Offer(host.Window()).copyCommand, true);
    const std::optional<std::string> copied =
        exchange.CaptureHostText(host.Window(), false, Noting());
    EXPECT_TRUE(copied.has_value());
    EXPECT_EQ(exchange.CaptureHostText(host.Window(), true, Noting()), std::nullopt);
}

// Starts the accessibility bus on the private session bus for the tests.
int RunWithAccessibilityBus(int argc, char** argv) {
    if (access(kBusLauncher, X_OK) != 0) {
        std::fprintf(stderr, "skipped: at-spi2-core is not installed\n");
        return 77;
    }
    pid_t launcher = -1;
    char* arguments[] = {const_cast<char*>(kBusLauncher), const_cast<char*>("--launch-immediately"),
                         nullptr};
    if (posix_spawn(&launcher, kBusLauncher, nullptr, nullptr, arguments, environ) != 0) {
        std::fprintf(stderr, "skipped: the accessibility bus cannot start\n");
        return 77;
    }
    const int status = platform::x11::RunTestsUnderXvfb(argc, argv);
    kill(launcher, SIGTERM);
    waitpid(launcher, nullptr, 0);
    return status;
}

} // namespace
} // namespace hoverly

int main(int argc, char** argv) {
    return hoverly::RunWithAccessibilityBus(argc, argv);
}
