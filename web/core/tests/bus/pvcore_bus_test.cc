// Runs under a private session bus (dbus-run-session) with configuration
// and data directories of its own (XDG_CONFIG_HOME, XDG_DATA_HOME, set for
// the bus too): the built lexsrv is installed there and the bus starts it
// when pvcore_probe, which loads libPvSpa.so by name, connects.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "web/tests/server_home.h"

namespace {

namespace fs = std::filesystem;

constexpr char kAddress[] = "http://example.com/dir/cats.html";
constexpr char kPage[] = "<html><head><title>Cats</title></head><body>\n"
                         "<p>The black cat sleeps.</p>\n"
                         "<p><a href=\"house.htm\">The house is big.</a></p>\n"
                         "</body></html>\n";

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

class PvCoreBusTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        PrepareServerHome(TEST_SERVER, documents_, scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    fs::path scratch_ =
        fs::temp_directory_path() / ("pvcore_bus_test-" + std::to_string(::getpid()));
    fs::path documents_ = scratch_ / "documents";
};

TEST_F(PvCoreBusTest, ProbeTranslatesAPageToSpanishAndTakesItFromTheCacheTheSecondTime) {
    std::vector<std::string> arguments{TEST_LIBRARY, kAddress};
    for (int page = 1; page <= 3; ++page) {
        const fs::path saved = scratch_ / ("saved" + std::to_string(page) + ".htm");
        std::ofstream(saved, std::ios::binary) << kPage;
        arguments.push_back(saved.string());
    }
    const fs::path frame = fs::canonical(documents_) / "frame.htm";
    arguments.push_back(frame.string());
    platform::ChildRun run;
    const fs::path out = scratch_ / "probe.out";
    ASSERT_TRUE(platform::RunMeasured(TEST_PROBE, arguments, out, run));
    ASSERT_EQ(run.exitStatus, 0) << FileText(out);

    std::istringstream lines(FileText(out));
    std::string init, first, framed, second;
    std::getline(lines, init);
    std::getline(lines, first);
    std::getline(lines, framed);
    std::getline(lines, second);
    EXPECT_EQ(init, "init 0");
    ASSERT_EQ(first.rfind("interactive 101 ", 0), 0u) << FileText(out);
    const std::string cached = first.substr(std::string("interactive 101 ").size());
    EXPECT_EQ(framed, "frame 101 " + frame.string()) << FileText(out);
    // The second showing finds the pair kept and answers the same file.
    EXPECT_EQ(second, "interactive 101 " + cached) << FileText(out);

    for (const fs::path& translated : {fs::path(cached), frame}) {
        const std::string text = FileText(translated);
        EXPECT_NE(text.find("El gato negro duerme."), std::string::npos) << text;
        EXPECT_NE(text.find("\"http://example.com/dir/house.htm\""), std::string::npos) << text;
        EXPECT_EQ(text.find("house.htm\">The house"), std::string::npos) << text;
    }
    // Every saved page was used up; no temporary file is left.
    for (int page = 1; page <= 3; ++page)
        EXPECT_FALSE(fs::exists(scratch_ / ("saved" + std::to_string(page) + ".htm")));
    for (const auto& entry : fs::directory_iterator(fs::path(cached).parent_path()))
        EXPECT_NE(entry.path().extension(), ".$$$") << entry.path();
}

} // namespace
