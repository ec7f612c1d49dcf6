/*
 * Tests the bridge through its exported calls, with a fake browser program in place of Chromium
 * and a loopback server in place of the web. The fixture gives each test its own directories and
 * settings and collects the notifications in a vector, whose order the tests compare. The exports
 * share one bridge object for the life of the process, so TearDown has to end its browser and take
 * the vector away from it. Fetches move only while a test calls WBProcessEvents, which the tests
 * do in loops with a bound, so a lost notification fails a test instead of hanging it.
 */
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "platform/registry_store.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/loopback_http_server.h"
#include "platform/tests/temp_directory.h"
#include "web/bridge/browser_bridge.h"
#include "web/pvies/chromium_bridge.h"

namespace {

using namespace std::chrono_literals;

// A missing file reads as an empty string, so a test that cares about the difference has to ask
// Exists as well.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Exists(const std::string& path) {
    return std::ifstream(path).good();
}

// The bridge with the fake browser as "BrowserCommand", every directory of
// the suite in a directory of the test's own.
class ChromiumBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        InitFileAreas(dir_.Path().c_str());
        ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
        ::setenv("FAKE_BROWSER_LOG", (dir_ / "browser.log").c_str(), 1);
        // The settings are written after the directories above are set, so that they land in the
        // test's own directory.
        SetSetting("BrowserCommand", TEST_PROGRAM);
        // Half a second keeps the test of a silent server short; that test also expects "500 ms"
        // in the reason.
        SetSetting("FetchTimeout", "500");
        // The lambda captures nothing, so that it can serve as a plain function pointer; the
        // vector reaches it through the context. The parameter is dropped, so the tests compare
        // the kind and order of notifications, not byte counts.
        const WBNotifyTarget target{[](void* context, std::int32_t notification, std::intptr_t) {
                                        static_cast<std::vector<std::int32_t>*>(context)->push_back(
                                            notification);
                                    },
                                    &notifications_};
        WBSetDocHandle(&target);
    }

    // The bridge is ended before the target is withdrawn, and both happen before notifications_ is
    // destroyed, so no notification can reach a vector that is gone.
    void TearDown() override {
        WBUninitialize();
        WBSetDocHandle(nullptr);
    }

    static void SetSetting(const char* name, const std::string& value) {
        platform::RegistryStore store;
        // Loading first keeps the other setting: saving a store with only the new value would lose
        // it.
        store.Load();
        store.Write(platform::RegistryRoot::kCurrentUser, CChromiumBridge::kSettingsKey, name,
                    value);
        // A failed ASSERT returns from this helper only; the test that called it runs on and is
        // reported as failed.
        ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);
    }

    // The bridge numbers its windows from 1, so the default 0 matches none and gives the first
    // page. Without a page the answer is empty.
    static std::string Url(std::uint32_t window = 0) {
        char address[256];
        char title[256];
        WBGetURL(address, sizeof address, title, sizeof title, window);
        return address;
    }

    // Names the variables that a test may change, so that one test's FAKE_BROWSER_PAGES does not
    // reach the next. A test that sets another one needs it here or, as with PATH below, in a
    // guard of its own.
    EnvironmentGuard environment_{"XDG_CONFIG_HOME", "XDG_DATA_HOME", "FAKE_BROWSER_LOG",
                                  "FAKE_BROWSER_PAGES", "FAKE_BROWSER_URL"};
    TempDirectory dir_;
    std::vector<std::int32_t> notifications_;
};

TEST_F(ChromiumBridgeTest, ABrowserThatCannotRunIsErrorThreeHundredOne) {
    SetSetting("BrowserCommand", dir_ / "no-such-browser");
    EXPECT_EQ(WBInitialize(), 1);
    // Starts at a value that is no expected answer, so a call that wrote nothing would show.
    std::int32_t error = -1;
    EXPECT_EQ(WBGetLastError(&error), 0);
    EXPECT_EQ(error, 301);
    EXPECT_EQ(WBIsRunning(), 1);
    EXPECT_EQ(Url(), "");
}

TEST_F(ChromiumBridgeTest, TheBrowserIsTheSettingsProgramOrChromiumInPath) {
    EnvironmentGuard path({"PATH"});
    std::filesystem::create_directories(dir_ / "bin");
    std::filesystem::create_symlink(TEST_PROGRAM, dir_ / "bin/chromium");
    std::filesystem::create_symlink(TEST_PROGRAM, dir_ / "bin/my-browser");
    // Each row is one start of the bridge: the setting, whether the test's bin directory is in
    // PATH, and the answer of WBInitialize. "bin/chromium" fails although bin holds that link,
    // since it is neither an absolute path nor a bare name.
    struct Case {
        const char* setting; // empty: none
        bool bin_in_path;
        int answer;
    };
    // The successes come first: the last error, once set, stays.
    const Case cases[] = {
        {"", true, 0},           {"my-browser", true, 0}, {"", false, 1}, {"bin/chromium", true, 1},
        {"no-browser", true, 1},
    };
    for (const Case& row : cases) {
        // An empty value counts as no setting, so the first and third rows look for "chromium":
        // found in bin at first, then not found with PATH set to /nowhere.
        SetSetting("BrowserCommand", row.setting);
        ::setenv("PATH", row.bin_in_path ? (dir_ / "bin:/usr/bin:/bin").c_str() : "/nowhere", 1);
        EXPECT_EQ(WBInitialize(), row.answer) << row.setting << " " << row.bin_in_path;
        std::int32_t error = -1;
        WBGetLastError(&error);
        EXPECT_EQ(error, row.answer == 0 ? 0 : 301) << row.setting;
        std::uint32_t windows[kMaxBridgeWindows];
        std::int32_t count = 0;
        WBListWindows(windows, &count);
        EXPECT_EQ(count, row.answer == 0 ? 1 : 0) << row.setting;
        // Without this the next WBInitialize would find the browser still running and answer 0
        // without reading the new setting.
        WBUninitialize();
    }
}

TEST_F(ChromiumBridgeTest, TheBrowsersPagesAreItsWindows) {
    ASSERT_EQ(WBInitialize(), 0);
    std::int32_t error = -1;
    WBGetLastError(&error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(WBIsRunning(), 0);
    std::uint32_t windows[kMaxBridgeWindows];
    std::int32_t count = 0;
    WBListWindows(windows, &count);
    ASSERT_EQ(count, 1) << "the service worker is no window";

    char address[64];
    char title[64];
    WBGetURL(address, sizeof address, title, sizeof title, windows[0]);
    EXPECT_EQ(std::string(address), "http://fake.test/page.htm");
    EXPECT_EQ(std::string(title), "Page 1");
    char tiny[1] = {'x'};
    char rest[4] = {'x', 'x', 'x', 'x'};
    // A size of 4 holds three letters and the closing zero, so "Page 1" is cut to "Pag".
    WBGetURL(tiny, 1, rest, 4, windows[0]);
    EXPECT_EQ(tiny[0], '\0') << "a buffer of 1 gets only the zero";
    EXPECT_EQ(std::string(rest), "Pag");

    const std::string log = ReadAll(dir_ / "browser.log");
    // The log has one argument to a line; the line end in the search makes sure that the argument
    // stops there and is not the start of a longer one.
    EXPECT_NE(log.find("--remote-debugging-pipe\n"), std::string::npos) << log;
    EXPECT_NE(log.find("--user-data-dir=" + (dir_ / "data/varnemont/browser-profile") + "\n"),
              std::string::npos)
        << log;
}

TEST_F(ChromiumBridgeTest, ShowAndSaveTheShownPage) {
    ASSERT_EQ(WBInitialize(), 0);
    dir_.Write("my page.htm", "<html>on disk</html>");
    WBShowFile((dir_ / "my page.htm").c_str(), 0);
    const std::string shown = Url();
    EXPECT_EQ(shown, "file://" + dir_.Path() + "/my%20page.htm");
    // The save uses the address as the browser reports it, with %20 for the space, because the
    // bridge compares addresses exactly.
    EXPECT_EQ(WBSaveFile(shown.c_str(), (dir_ / "saved.htm").c_str()), 0);
    EXPECT_EQ(notifications_, (std::vector<std::int32_t>{kBridgeBegin, kBridgeEnd}));
    // The fake browser builds its DOM from the address, so this text cannot be mistaken for the
    // "on disk" content of the file.
    EXPECT_EQ(ReadAll(dir_ / "saved.htm"),
              "<html><head><title>my%20page.htm</title></head><body>" + shown + "</body></html>")
        << "the DOM the browser holds, not the file";

    notifications_.clear();
    dir_.Write("other.htm", "secret");
    const std::string other = "file://" + dir_.Path() + "/other.htm";
    // No page has this address, so there is no DOM to take and the copy is refused before the file
    // is read. Nothing was begun, hence no notification either.
    EXPECT_EQ(WBSaveFile(other.c_str(), (dir_ / "copy.htm").c_str()), 1)
        << "a local file that no page of ours shows";
    EXPECT_FALSE(Exists(dir_ / "copy.htm"));
    EXPECT_TRUE(notifications_.empty());
}

TEST_F(ChromiumBridgeTest, AtMostSixtyFourWindowsAreListed) {
    ::setenv("FAKE_BROWSER_PAGES", "70", 1);
    ASSERT_EQ(WBInitialize(), 0);
    std::uint32_t windows[kMaxBridgeWindows];
    std::int32_t count = 0;
    WBListWindows(windows, &count);
    EXPECT_EQ(count, kMaxBridgeWindows);
    // Index 63 is the 64th of 70 pages: the list keeps the browser's order and loses its end, not
    // its beginning.
    EXPECT_EQ(Url(windows[63]), "http://fake.test/page64.htm");
}

TEST_F(ChromiumBridgeTest, AKilledBrowserDoesNotRun) {
    ASSERT_EQ(WBInitialize(), 0);
    std::string log;
    // The browser writes its pid in its own time, perhaps after WBInitialize has returned, so the
    // log is read again for about two seconds.
    for (int i = 0; i < 200 && log.find("pid ") == std::string::npos; ++i) {
        std::this_thread::sleep_for(10ms);
        log = ReadAll(dir_ / "browser.log");
    }
    const pid_t pid = std::stoi(log.substr(log.find("pid ") + 4));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    // The kill takes effect a little later than the call returns. WBIsRunning answers 0 for a
    // living browser, so the loop goes on while it is 0.
    for (int i = 0; i < 200 && WBIsRunning() == 0; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(WBIsRunning(), 1);
    EXPECT_EQ(Url(), "");
}

// The save's reason in words, as WBGetSaveError gives it.
std::string SaveError() {
    char text[512];
    WBGetSaveError(text, sizeof text);
    return text;
}

TEST_F(ChromiumBridgeTest, PagesNoTargetShowsAreFetchedWhileTheProgramServesTheBridge) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    ASSERT_EQ(WBInitialize(), 0);
    const std::string target = dir_ / "fetched.htm";
    struct Case {
        const char* path;
        std::vector<std::int32_t> notifications;
        const char* content; // null: no file
        const char* error;   // a part of the reason in words
    };
    // The rows share one target file, and their order matters: /three leaves a page there, which
    // the failed fetch of /missing must then remove.
    const Case cases[] = {
        {"/three",
         {kBridgeBegin, kBridgeProgress, kBridgeProgress, kBridgeProgress, kBridgeEnd},
         "onetwosix",
         ""},
        {"/missing",
         {kBridgeBegin, kBridgeEnd},
         nullptr,
         "el servidor respondi\xF3 con el estado HTTP 404 (Not Found)"},
        {"/to-file", {kBridgeBegin, kBridgeEnd}, nullptr, "no es http ni https"},
        {"/silent", {kBridgeBegin, kBridgeEnd}, nullptr, "el servidor no ha respondido en 500 ms"},
        {"/big", {}, nullptr, "la p\xE1gina pasa de 16 MiB"},
    };
    for (const Case& c : cases) {
        notifications_.clear();
        // The page too large is cut off by its size, however long a loaded
        // machine takes to send it; the others answer within the short limit
        // or never.
        SetSetting("FetchTimeout", std::string(c.path) == "/big" ? "60000" : "500");
        // 0 says only that the fetch has started, so the rows that fail later get it too; their
        // reason comes through WBGetSaveError.
        ASSERT_EQ(WBSaveFile(server.Url(c.path).c_str(), target.c_str()), 0) << c.path;
        // The fetch has only begun when the call returns.
        ASSERT_EQ(notifications_, std::vector<std::int32_t>{kBridgeBegin}) << c.path;
        for (int round = 0; round < 20000 && notifications_.back() != kBridgeEnd; ++round) {
            WBProcessEvents();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(notifications_.back(), kBridgeEnd) << c.path;
        // /big lists no notifications, because the number of pieces before the cap depends on how
        // the data arrives. Its end and its reason are still checked.
        if (!c.notifications.empty())
            EXPECT_EQ(notifications_, c.notifications) << c.path;
        if (c.content == nullptr) {
            EXPECT_FALSE(Exists(target)) << c.path;
        } else {
            EXPECT_EQ(ReadAll(target), c.content);
        }
        // An empty part is found in any text, so for /three this line proves nothing; the next one
        // asks that the reason be empty.
        EXPECT_NE(SaveError().find(c.error), std::string::npos) << c.path << ": " << SaveError();
        EXPECT_EQ(SaveError().empty(), c.content != nullptr) << c.path;
    }
    // An address that no page shows and that is neither file nor http is refused within the call,
    // so there is no event loop to serve here.
    EXPECT_EQ(WBSaveFile("ftp://127.0.0.1/x", target.c_str()), 1);
    EXPECT_NE(SaveError().find("s\xF3lo se descargan direcciones http y https"), std::string::npos)
        << SaveError();
}

TEST_F(ChromiumBridgeTest, ACancelledFetchEndsWithoutAWordAndLeavesNoFile) {
    // Sends a part of a page, then a byte now and then until the client
    // has gone.
    std::atomic<bool> client_gone{false};
    LoopbackHttpServer server([&](const std::string&, const LoopbackHttpServer::Send& send,
                                  const std::atomic<bool>& stopping) {
        send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n<html>");
        // send turns false once the client has closed the connection. At a byte every 5 ms the
        // promised 100000 would take over eight minutes, so the page cannot become complete during
        // the test.
        while (!stopping && send(" ")) {
            std::this_thread::sleep_for(5ms);
        }
        // A loop ended by the server's own shutdown does not count as the client leaving.
        client_gone = !stopping;
    });
    ASSERT_EQ(WBInitialize(), 0);
    const std::string target = dir_ / "fetched.htm";
    // The first pass cancels between two calls of WBProcessEvents, where the fetch is ended at
    // once; the second cancels from inside a notification, where it is only marked and ends with
    // that piece.
    for (const bool from_notification : {false, true}) {
        notifications_.clear();
        client_gone = false;
        ASSERT_EQ(WBSaveFile(server.Url("/slow").c_str(), target.c_str()), 0);
        // Three notifications are begin and at least two pieces, so the cancel hits a transfer
        // that is well under way.
        for (int round = 0; round < 20000 && notifications_.size() < 3; ++round) {
            WBProcessEvents();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_GE(notifications_.size(), 3u) << "some pieces came";
        EXPECT_EQ(notifications_.back(), kBridgeProgress);
        std::size_t seen = notifications_.size();
        if (from_notification) {
            // The program gives the save up from inside a notification:
            // the one that brings the next piece is the last.
            const WBNotifyTarget cancelling{
                [](void* context, std::int32_t notification, std::intptr_t) {
                    static_cast<std::vector<std::int32_t>*>(context)->push_back(notification);
                    WBCancelSave();
                },
                &notifications_};
            WBSetDocHandle(&cancelling);
            for (int round = 0; round < 20000 && notifications_.size() == seen; ++round) {
                WBProcessEvents();
                std::this_thread::sleep_for(1ms);
            }
            // Counts the one progress notification that carried the cancel; any further one would
            // break the comparison below.
            ++seen;
        } else {
            EXPECT_EQ(WBCancelSave(), 0);
        }
        // The bridge is still served after the cancel, so that a late notification would have its
        // chance to arrive and be counted.
        for (int round = 0; round < 20000 && !client_gone; ++round) {
            WBProcessEvents();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(client_gone) << "the transfer was ended";
        EXPECT_EQ(notifications_.size(), seen) << "no word of the save any more";
        EXPECT_FALSE(Exists(target));
        // Giving up a save is no failure: the reason, cleared when the save began, stays empty.
        EXPECT_EQ(SaveError(), "");
    }
}

} // namespace
