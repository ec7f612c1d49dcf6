#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <thread>

#include "platform/dbus/bus_connection.h"
#include "platform/dbus/bus_text.h"
#include "web/bridge/browser_bridge.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadFile(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Serves the bridge on this thread, as the program's event loop does,
// until `done` holds or `timeout` has passed; answers whether it held.
bool Pump(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Events are served before the first test of done, so even a timeout of 0 serves once.
        WBProcessEvents();
        if (done()) {
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        // Each wait is cut to 50 ms, because done may depend on something the descriptor doesn't
        // signal, such as a new log line or a finished future. Without a bus the descriptor is -1,
        // which poll ignores, so it just sleeps.
        pollfd watch{WBGetEventDescriptor(), POLLIN, 0};
        poll(&watch, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 50)));
    }
}

// The notifications the bridge sent, the thread they came on, and the
// target file as it stood when the end came.
struct Recorder {
    std::vector<std::int32_t> notifications;
    std::vector<std::thread::id> threads;
    fs::path target;
    std::string target_at_end;

    static void Record(void* context, std::int32_t notification, std::intptr_t) {
        auto* self = static_cast<Recorder*>(context);
        self->notifications.push_back(notification);
        self->threads.push_back(std::this_thread::get_id());
        // The file is read inside the notification, so the test can tell whether it was complete
        // when the end was sent, not merely some time later.
        if (notification == kBridgeEnd) {
            self->target_at_end = ReadFile(self->target);
        }
    }

    void Reset(const fs::path& file) {
        notifications.clear();
        threads.clear();
        target = file;
        target_at_end.clear();
    }
    bool WaitForEnd(std::chrono::milliseconds timeout) {
        // The empty check has to come first, as back() on an empty vector is undefined. An end
        // followed by another notification would not count.
        return Pump([&] { return !notifications.empty() && notifications.back() == kBridgeEnd; },
                    timeout);
    }
    std::vector<std::int32_t> Seen() const { return notifications; }
};

// One recorder for the whole suite: the target registered in SetUpTestSuite keeps pointing at it,
// and Reset clears it for each test.
Recorder recorder;

class NavigatorBridgeTest : public ::testing::Test {
protected:
    // Initializing once makes a single bridge object, which is why the tests below can count on
    // the name NSTEST1.
    static void SetUpTestSuite() {
        ASSERT_EQ(WBInitialize(), 0);
        const WBNotifyTarget target{&Recorder::Record, &recorder};
        WBSetDocHandle(&target);
    }
    static void TearDownTestSuite() {
        WBSetDocHandle(nullptr);
        WBUninitialize();
    }

    void SetUp() override {
        // mkdtemp writes the final name into its argument, so this has to be a writable array.
        char pattern[] = "/tmp/pvnns_testXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        recorder.Reset(dir_ / "target.htm");
    }
    void TearDown() override {
        // The browser is stopped before its directory is removed, since its log lies there.
        StopFake();
        fs::remove_all(dir_);
    }

    // Starts the stand-in browser with three windows and `options`.
    void StartFake(std::vector<std::string> options = {}) {
        std::vector<std::string> arguments = {FAKE_BROWSER, "--ready", (dir_ / "ready").string(),
                                              "--log", Log().string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        fake_ = fork();
        ASSERT_GE(fake_, 0);
        if (fake_ == 0) {
            std::vector<char*> argv;
            // The pointers refer to the strings in arguments, which stay in place until execv
            // replaces the process; execv needs the closing null pointer.
            for (std::string& argument : arguments) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if execv failed. _exit ends the child at once, without running the exit
            // handlers and stream flushes it inherited from the test program.
            _exit(127);
        }
        // Up to 500 waits of 20 ms, about 10 seconds, for the file by which the browser says it
        // can be called.
        for (int tries = 0; tries < 500 && !fs::exists(dir_ / "ready"); ++tries) {
            std::this_thread::sleep_for(20ms);
        }
        ASSERT_TRUE(fs::exists(dir_ / "ready"));
    }
    void StopFake() {
        // Zero must not reach kill, which would then signal the test's own process group.
        // Resetting fake_ lets TearDown call this again after a test has already stopped the
        // browser.
        if (fake_ > 0) {
            kill(fake_, SIGTERM);
            waitpid(fake_, nullptr, 0);
            fake_ = 0;
        }
    }
    // Window 7 has commas and quotes in its address and title, to try the quoting of fields;
    // window 9 has an empty title.
    static std::vector<std::string> ThreeWindows() {
        return {"--window",
                "5",
                "http://one.test/a.htm",
                "One",
                "--window",
                "7",
                "http://two.test/b.htm?x=1,y=2",
                "Say \"hi\", twice",
                "--window",
                "9",
                "http://three.test/",
                ""};
    }
    fs::path Log() const { return dir_ / "log"; }
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        std::ifstream in(Log());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // Serves the bridge until the fake has logged `line`.
    bool WaitForLine(const std::string& line) const {
        return Pump(
            [&] {
                const std::vector<std::string> lines = LogLines();
                return std::find(lines.begin(), lines.end(), line) != lines.end();
            },
            10s);
    }
    // Starts the fake with a page and asks for a save; the page's text.
    std::string StartSave(std::vector<std::string> options) {
        const std::string page = "<html><body>" + std::string(3000, 'p') + "</body></html>";
        // The temporary stream is closed at the end of this statement, so the page is on disk
        // before the browser starts.
        std::ofstream(dir_ / "page.htm") << page;
        options.insert(options.end(), {"--page", (dir_ / "page.htm").string()});
        StartFake(options);
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns a string.
        EXPECT_EQ(WBSaveFile("http://one.test/a.htm", recorder.target.c_str()), 0);
        return page;
    }

    fs::path dir_;
    pid_t fake_ = 0;
};

TEST_F(NavigatorBridgeTest, ListsWindowsUpToTheCapacityAndTellsWhetherTheBrowserRuns) {
    StartFake(ThreeWindows());
    std::uint32_t windows[kMaxBridgeWindows] = {};
    std::int32_t count = 2;
    EXPECT_EQ(WBListWindows(windows, &count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(windows[0], 5u);
    EXPECT_EQ(windows[1], 7u);
    // With room for two, the third slot must stay untouched although the browser has three
    // windows.
    EXPECT_EQ(windows[2], 0u);

    // A null array gives a count of 0 without asking the browser, so the log must not grow.
    const std::size_t requests = LogLines().size();
    count = 2;
    EXPECT_EQ(WBListWindows(nullptr, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(LogLines().size(), requests);

    EXPECT_EQ(WBIsRunning(), 0);
    StopFake();
    int running = 0;
    // The bus may notice the ended process a little later, so the answer gets up to 100 tries of
    // 20 ms to turn to 1.
    for (int tries = 0; tries < 100 && (running = WBIsRunning()) == 0; ++tries) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(running, 1);
    count = 2;
    WBListWindows(windows, &count);
    EXPECT_EQ(count, 0);
}

TEST_F(NavigatorBridgeTest, GivesTheWindowsAddressAndTitleUnchanged) {
    StartFake(ThreeWindows());
    char address[256];
    char title[256];
    WBGetURL(address, sizeof address, title, sizeof title, 7);
    EXPECT_STREQ(address, "http://two.test/b.htm?x=1,y=2");
    EXPECT_STREQ(title, "Say \"hi\", twice");
    EXPECT_EQ(LogLines().back(), "WWW_GetWindowInfo 7");

    char small[1] = {'x'};
    // A size of 1 leaves room for the terminator alone, while 4 just holds the three letters of
    // the title and its terminator.
    WBGetURL(small, 1, title, 4, 5);
    EXPECT_EQ(small[0], '\0');
    EXPECT_STREQ(title, "One");
}

TEST_F(NavigatorBridgeTest, ShowsAnExistingFileAsTheFileAndAnythingElseAsTheAddress) {
    StartFake(ThreeWindows());
    const std::string file = (dir_ / "shown.htm").string();
    std::ofstream(file) << "<html></html>";
    const std::string missing = (dir_ / "missing.htm").string();
    WBShowFile(file.c_str(), 7);
    WBShowFile(missing.c_str(), 9);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "WWW_ShowFile \"" + file + "\",\"\",7,\"\"");
    EXPECT_EQ(lines[1], "WWW_ShowFile \"\",\"\",9,\"" + missing + "\"");
}

TEST_F(NavigatorBridgeTest, SaveAsksTheBrowserAndReportsItsProgressUntilTheEnd) {
    const std::string page = StartSave(ThreeWindows());
    // Nothing comes before the program's loop serves the bridge.
    EXPECT_TRUE(recorder.Seen().empty());
    ASSERT_TRUE(recorder.WaitForEnd(20s));
    for (const std::thread::id thread : recorder.threads) {
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
    const std::vector<std::int32_t> seen = recorder.Seen();
    // Stops the test before front() and the loop's bounds are used on too short a list. The full
    // run is five: a begin, three progress reports and an end.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), kBridgeBegin);
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i], kBridgeProgress);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(recorder.target_at_end, page);
    // 4294967295 is the window number with all bits set, and the two fields left empty after the 0
    // are the empty DdeValues that SaveFile passes.
    EXPECT_EQ(LogLines().front(), "WWW_OpenURL \"http://one.test/a.htm\",\"" +
                                      recorder.target.string() + "\",4294967295,0,,,NSTEST1");
}

TEST_F(NavigatorBridgeTest, ASecondEndIsIgnored) {
    StartSave({"--window", "5", "http://one.test/a.htm", "One", "--end-twice"});
    ASSERT_TRUE(recorder.WaitForEnd(20s));
    // Pumping goes on after the first end, so that a second one is served before the ends are
    // counted.
    ASSERT_TRUE(WaitForLine("saved"));
    const std::vector<std::int32_t> seen = recorder.Seen();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), kBridgeEnd), 1);
    EXPECT_EQ(seen.front(), kBridgeBegin);
}

TEST_F(NavigatorBridgeTest, AnEndFromAConnectionThatIsNotTheBrowserIsRefused) {
    StartSave({"--window", "5", "http://one.test/a.htm", "One", "--no-end"});
    ASSERT_TRUE(WaitForLine("saved"));
    std::string bridge;
    for (const std::string& line : LogLines()) {
        if (line.rfind("caller ", 0) == 0) {
            // The first 7 characters are the word and its space: "caller :1.5" would give ":1.5",
            // the bridge's own bus name.
            bridge = line.substr(7);
        }
    }
    ASSERT_FALSE(bridge.empty());
    EXPECT_EQ(recorder.Seen().front(), kBridgeBegin);
    std::string error;
    // A second connection gets a unique name of its own, which differs from that of the browser
    // name's owner.
    std::unique_ptr<BusConnection> intruder = BusConnection::OpenSessionBus(error);
    ASSERT_NE(intruder, nullptr) << error;
    // The bridge answers only while this thread serves it.
    std::future<BusReply> poke = std::async(std::launch::async, [&] {
        return intruder->Call(bridge, "/org/varnemont/WwwTopics/NSTEST1", "org.varnemont.WwwTopics",
                              "Poke", {std::u16string(u"WWW_EndProgress"), std::u16string(u"1")},
                              "");
    });
    ASSERT_TRUE(Pump([&] { return poke.wait_for(0ms) == std::future_status::ready; }, 10s));
    EXPECT_EQ(poke.get().errorName, "org.freedesktop.DBus.Error.AccessDenied");
    // The browser sends no end here, so the save is still under way, and an admitted poke would
    // have been recorded as its end.
    EXPECT_FALSE(recorder.WaitForEnd(300ms));
}

TEST_F(NavigatorBridgeTest, ASaveGivenUpSendsNothingMoreWhateverTheBrowserReports) {
    StartSave(ThreeWindows());
    // The save is given up before the first pump, so even the begin finds no save under way and is
    // not queued.
    EXPECT_EQ(WBCancelSave(), 0);
    // The browser saves and reports on; none of it reaches the program.
    ASSERT_TRUE(WaitForLine("saved"));
    EXPECT_FALSE(recorder.WaitForEnd(300ms));
    EXPECT_TRUE(recorder.Seen().empty());
}

TEST_F(NavigatorBridgeTest, ASaveNoWindowTookFailsAndSendsNothing) {
    // The browser runs but has no windows, so the failure comes from its answer and not from a
    // missing browser.
    StartFake();
    EXPECT_EQ(WBSaveFile("http://one.test/a.htm", recorder.target.c_str()), 1);
    EXPECT_FALSE(recorder.WaitForEnd(300ms));
    EXPECT_TRUE(recorder.Seen().empty());
}

TEST_F(NavigatorBridgeTest, TheWindowListTravelsAsFourByteWords) {
    StartFake(
        {"--window", "5", "http://one.test/", "One", "--window", "7", "http://two.test/", "Two"});
    std::string error;
    // A plain connection is used so that the bytes are seen before the bridge turns them into
    // numbers.
    std::unique_ptr<BusConnection> bus = BusConnection::OpenSessionBus(error);
    ASSERT_NE(bus, nullptr) << error;
    const BusReply reply =
        bus->Call("org.varnemont.WwwTopics.NETSCAPE", "/org/varnemont/WwwTopics/NETSCAPE",
                  "org.varnemont.WwwTopics", "Request",
                  {std::u16string(u"WWW_ListWindows"), std::u16string(u"WWW_ListWindows")}, "ay");
    ASSERT_TRUE(reply.ok()) << reply.errorMessage;
    // Windows 5 and 7 take four bytes each, lowest byte first, and a zero word closes the list;
    // ListWindows stops at that zero.
    const std::vector<std::uint8_t> expected = {5, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::get<std::vector<std::uint8_t>>(reply.results[0]), expected);
}

} // namespace
