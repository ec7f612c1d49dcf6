// The web-page translator with the Chromium bridge and Debian's chromium,
// headless, as "BrowserCommand" (through a small wrapper that adds the
// headless switches), beside the built translation server under a private
// session bus: a page of a loopback server is translated and the browser
// shows the cache file of its translation. Run by ctest under the label
// "chromium"; without /usr/bin/chromium it reports itself skipped (77).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "platform/child_process.h"
#include "platform/registry_store.h"
#include "platform/tests/loopback_http_server.h"
#include "web/file_uri.h"
#include "web/tests/headless_chromium.h"
#include "web/tests/server_home.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPage[] = "<html><head><title>Cats</title></head><body>\n"
                         "<p>The black cat sleeps.</p>\n</body></html>\n";

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

TEST(Pv32eChromiumStep, TheTranslatedPageShowsInChromium) {
    const fs::path scratch =
        fs::temp_directory_path() / ("pv32e_chromium_step-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch / "program");
    fs::create_directories(scratch / "tmp");
    PrepareServerHome(TEST_SERVER, scratch / "documents", scratch);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ::setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
    const std::string wrapper = WriteHeadlessChromiumWrapper(scratch / "chromium-headless");
    {
        // Holds the settings for an update while it lives.
        platform::RegistryStore store;
        ASSERT_TRUE(store.LockForUpdate());
        ASSERT_EQ(store.Load(), platform::RegistryStatus::kOk);
        const std::string key = "Software\\Varnemont\\Pagevox\\1.5";
        store.Write(platform::RegistryRoot::kCurrentUser, key, "BrowserCommand", wrapper);
        store.Write(platform::RegistryRoot::kCurrentUser, key, "WebBrowser", "IEXPLORE");
        ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);
    }
    fs::create_symlink(TEST_CORE, scratch / "program" / "libPvSpa.so");
    fs::create_symlink(TEST_BRIDGE, scratch / "program" / "libPvIEs.so");

    LoopbackHttpServer server([](const std::string& path, const LoopbackHttpServer::Send& send,
                                 const std::atomic<bool>&) {
        send(path == "/cats.htm"
                 ? LoopbackHttpServer::Answer("200 OK", kPage, "Content-Type: text/html\r\n")
                 : LoopbackHttpServer::Answer("404 Not Found", ""));
    });
    platform::ChildRun run;
    const fs::path out = scratch / "probe.out";
    ASSERT_TRUE(platform::RunMeasured(
        TEST_PROBE, {(scratch / "program").string(), "--show", server.Url("/cats.htm")}, out, run));
    const std::string printed = FileText(out);
    ASSERT_EQ(run.exitStatus, 0) << printed;
    const std::size_t shown = printed.find("shown ");
    ASSERT_NE(shown, std::string::npos) << printed;
    const std::string address = printed.substr(shown + 6, printed.find('\n', shown) - shown - 6);
    CDynString path;
    ASSERT_TRUE(PathFromFileUri(address.c_str(), path)) << address;
    EXPECT_NE(std::string(path.GetStr()).find("tpagedir"), std::string::npos) << address;
    const std::string translated = FileText(path.GetStr());
    EXPECT_NE(translated.find("El gato negro duerme."), std::string::npos) << translated;
    fs::remove_all(scratch);
}

} // namespace

int main(int argc, char** argv) {
    return RunWithChromium(argc, argv);
}
