// Runs under a private session bus (dbus-run-session) with configuration,
// data and temporary directories of its own: the built lexsrv is installed
// there, the stand-in browser fakebrowser shows a page of three frames, and
// pv32e_probe runs the web-page translator's window over the built
// libPvSpa.so and libPvNNs.so.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/child_process.h"
#include "platform/registry_store.h"
#include "web/tests/server_home.h"

namespace {

namespace fs = std::filesystem;
using platform::RegistryRoot;
using platform::RegistryStatus;

// Has no "#top", though the browser is started with it: the page is expected to be asked for
// without the fragment.
constexpr char kAddress[] = "http://example.com/dir/frames.html";

// A file that cannot be opened reads as empty, so the checks on its content fail.
std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(FileText(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Gives the test a scratch directory with its own program, documents and temporary directories.
// The test itself must call StartBrowser; TearDown ends the browser if one was started.
class Pv32eBusTest : public testing::Test {
protected:
    void SetUp() override {
        // An earlier process with the same number may have left its directory behind.
        fs::remove_all(scratch_);
        fs::create_directories(program_);
        fs::create_directories(temporary_);
        PrepareServerHome(TEST_SERVER, documents_, scratch_);
        // A fatal failure inside a helper only returns from that helper, so it has to be asked for
        // here.
        ASSERT_FALSE(HasFatalFailure());
        // Names the browser in the setting that the options dialog also writes. The store is local
        // to SetUp, so it is gone before the test starts the probe.
        platform::RegistryStore store;
        ASSERT_TRUE(store.LockForUpdate());
        ASSERT_EQ(store.Load(), RegistryStatus::kOk);
        store.Write(RegistryRoot::kCurrentUser, "Software\\Varnemont\\Pagevox\\1.5", "WebBrowser",
                    "NETSCAPE");
        ASSERT_EQ(store.Save(), RegistryStatus::kOk);
        // The links give the built libraries the file names that the program's string table holds.
        fs::create_symlink(TEST_CORE, program_ / "libPvSpa.so");
        fs::create_symlink(TEST_BRIDGE, program_ / "libPvNNs.so");
        ::setenv("TMPDIR", temporary_.c_str(), 1);
    }
    void TearDown() override {
        // Also keeps a failed fork's -1 away from kill, where it would mean every process that may
        // be signalled. Waiting for the browser's end keeps it from writing into the directory
        // while that is removed.
        if (browser_ > 0) {
            kill(browser_, SIGTERM);
            waitpid(browser_, nullptr, 0);
        }
        fs::remove_all(scratch_);
    }

    // Starts the stand-in browser showing the page of three frames.
    void StartBrowser() {
        std::vector<std::string> arguments = {
            FAKE_BROWSER, "--ready", (scratch_ / "ready").string(),  "--log", Log().string(),
            "--window",   "5",       std::string(kAddress) + "#top", "Frames"};
        // The stream is a temporary, closed at the end of the statement, so the page is complete
        // before the browser starts.
        std::ofstream(scratch_ / "frames.html", std::ios::binary)
            << "<html><head><title>Frames</title></head>\n<frameset cols=\"*,*,*\">\n"
               "<frame src=\"one.htm\"><frame src=\"two.htm\"><frame src=\"three.htm\">\n"
               "</frameset><body></body></html>\n";
        arguments.insert(arguments.end(),
                         {"--page-for", kAddress, (scratch_ / "frames.html").string()});
        // The first and third frames share a sentence, so two translations cover all three.
        const char* sentences[] = {"The black cat sleeps.", "The house is big.",
                                   "The black cat sleeps."};
        const char* names[] = {"one.htm", "two.htm", "three.htm"};
        for (int frame = 0; frame < 3; ++frame) {
            const fs::path page = scratch_ / names[frame];
            std::ofstream(page, std::ios::binary)
                << "<html><head><title>Frame</title></head><body>\n<p>" << sentences[frame]
                << "</p>\n</body></html>\n";
            arguments.insert(arguments.end(),
                             {"--page-for", std::string("http://example.com/dir/") + names[frame],
                              page.string()});
        }
        browser_ = fork();
        ASSERT_GE(browser_, 0);
        if (browser_ == 0) {
            // Points into the strings of `arguments`, which must not change from here on; execv
            // needs the null at the end.
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit ends the child without running the exit
            // handlers or flushing the buffers it copied from the test process.
            _exit(127);
        }
        // Waits at most 500 times 20 ms, ten seconds, for the browser's ready file.
        for (int tries = 0; tries < 500 && !fs::exists(scratch_ / "ready"); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(fs::exists(scratch_ / "ready"));
    }
    fs::path Log() const { return scratch_ / "browser.log"; }

    // Set when the fixture is built, before SetUp points TMPDIR into this directory. It has to
    // stay declared before the three paths made from it.
    fs::path scratch_ =
        fs::temp_directory_path() / ("pv32e_bus_test-" + std::to_string(::getpid()));
    fs::path documents_ = scratch_ / "documents";
    fs::path program_ = scratch_ / "program";
    fs::path temporary_ = scratch_ / "tmp";
    pid_t browser_ = 0;
};

TEST_F(Pv32eBusTest, TranslatesTheShownPageAndItsFramesAndHasTheBrowserShowIt) {
    StartBrowser();
    platform::ChildRun run;
    const fs::path out = scratch_ / "probe.out";
    ASSERT_TRUE(platform::RunMeasured(TEST_PROBE, {program_.string(), Log().string()}, out, run));
    ASSERT_EQ(run.exitStatus, 0) << FileText(out) << FileText(Log());

    // The page, then its three frames in order, then the translation shown.
    std::vector<std::string> saved;
    std::string shown;
    for (const std::string& line : Lines(Log())) {
        // Tests for a line that starts with the call's name. The prefix has 13 characters with its
        // quote, so the address runs from 13 to the next quote; the prefix below has 14.
        if (line.rfind("WWW_OpenURL \"", 0) == 0)
            saved.push_back(line.substr(13, line.find('"', 13) - 13));
        if (line.rfind("WWW_ShowFile \"", 0) == 0)
            shown = line.substr(14, line.find('"', 14) - 14);
    }
    // Compares the order and the number too, so a page asked for twice fails.
    EXPECT_EQ(saved, (std::vector<std::string>{kAddress, "http://example.com/dir/one.htm",
                                               "http://example.com/dir/two.htm",
                                               "http://example.com/dir/three.htm"}))
        << FileText(Log());
    ASSERT_FALSE(shown.empty()) << FileText(Log());
    const std::string page = FileText(shown);
    EXPECT_NE(page.find("frameset"), std::string::npos) << page;
    EXPECT_NE(page.find("<title>Los marcos</title>"), std::string::npos) << page;
    // Every frame of the shown page is a translated local file.
    std::size_t frames = 0;
    // The test's pages write "src" in small letters, so "Src" finds only addresses written by the
    // translation.
    for (std::size_t at = page.find("Src=\"file://"); at != std::string::npos;
         at = page.find("Src=\"file://", at + 1)) {
        const std::size_t start = at + std::string("Src=\"file://").size();
        const std::string frame = FileText(page.substr(start, page.find('"', start) - start));
        EXPECT_TRUE(frame.find("El gato negro duerme.") != std::string::npos ||
                    frame.find("La casa es grande.") != std::string::npos)
            << frame;
        ++frames;
    }
    // Without this count, a page with no matching frame would pass the loop unchecked.
    EXPECT_EQ(frames, 3u) << page;
    // No temporary file of the program is left.
    for (const auto& entry : fs::recursive_directory_iterator(temporary_))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

} // namespace
