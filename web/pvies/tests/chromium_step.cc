// The bridge against the real browser: Debian's chromium, headless, as
// "BrowserCommand" (through a small wrapper that adds the headless
// switches). Built as its own program and run by ctest under the label
// "chromium"; without /usr/bin/chromium it reports itself skipped (77).

#include <chrono>
#include <cstdint>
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
#include "web/file_uri.h"
#include "web/pvies/chromium_bridge.h"
#include "web/tests/headless_chromium.h"

namespace {

using namespace std::chrono_literals;

// A file that can't be opened gives an empty string, because the failed stream's iterator already
// equals the end iterator.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void AddressAndTitle(std::string& address, std::string& title) {
    char address_buffer[1024];
    char title_buffer[1024];
    // Asks about window 0 and reads both buffers as C strings, so the bridge has to leave each one
    // terminated.
    WBGetURL(address_buffer, sizeof address_buffer, title_buffer, sizeof title_buffer, 0);
    address = address_buffer;
    title = title_buffer;
}

// Waits until the browser's page shows `address` with the title `title`
// (while it loads, the browser shows the address as the title).
bool WaitForPage(const std::string& address, const std::string& title) {
    std::string shown;
    std::string shown_title;
    // 300 tries with 100 ms between them give the browser about 30 seconds, plus the time the
    // calls take. Address and title come from one call, so they belong to the same answer.
    for (int i = 0; i < 300; ++i) {
        AddressAndTitle(shown, shown_title);
        if (shown == address && shown_title == title) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST(ChromiumStep, TheBridgeDrivesChromium) {
    TempDirectory dir;
    EnvironmentGuard environment({"XDG_CONFIG_HOME", "XDG_DATA_HOME"});
    InitFileAreas(dir.Path().c_str());
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    const std::string wrapper = WriteHeadlessChromiumWrapper(dir / "chromium-headless");
    // The wrapper's path has to be in the saved settings before the bridge is started. If saving
    // fails, the test stops here, as the later steps all need the headless browser.
    platform::RegistryStore store;
    store.Load();
    store.Write(platform::RegistryRoot::kCurrentUser, CChromiumBridge::kSettingsKey,
                "BrowserCommand", wrapper);
    ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);

    std::vector<std::int32_t> notifications;
    // The context is the local vector above, so the target has to be withdrawn before the test
    // returns; the last line does that.
    const WBNotifyTarget target{[](void* context, std::int32_t notification, std::intptr_t) {
                                    static_cast<std::vector<std::int32_t>*>(context)->push_back(
                                        notification);
                                },
                                &notifications};
    WBSetDocHandle(&target);
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    ASSERT_EQ(WBInitialize(), 0);
    EXPECT_EQ(WBIsRunning(), 0);

    const std::string page = server.Url("/page.htm");
    WBShowFile(page.c_str(), 0);
    ASSERT_TRUE(WaitForPage(page, "Loopback page"));
    std::string address;
    std::string title;
    AddressAndTitle(address, title);
    std::printf("WBGetURL: %s \"%s\"\n", address.c_str(), title.c_str());

    EXPECT_EQ(WBSaveFile(page.c_str(), (dir / "saved.htm").c_str()), 0);
    // No event loop is run between the save and this check, so both notifications must have come
    // by the time WBSaveFile returned, with no progress between them.
    EXPECT_EQ(notifications, (std::vector<std::int32_t>{kBridgeBegin, kBridgeEnd}));
    EXPECT_NE(ReadAll(dir / "saved.htm").find("<title>Loopback page</title>"), std::string::npos);

    dir.Write("local page.htm", "<html><head><title>Local</title></head><body>x</body></html>");
    // The name holds a space, so the wait succeeds only if the browser shows the address exactly
    // as FileUriFromPath writes it.
    const CDynString uri = FileUriFromPath((dir / "local page.htm").c_str());
    const std::string local(uri.GetStr(), uri.GetLength());
    WBShowFile((dir / "local page.htm").c_str(), 0);
    EXPECT_TRUE(WaitForPage(local, "Local")) << local;
    WBUninitialize();
    WBSetDocHandle(nullptr);
}

} // namespace

int main(int argc, char** argv) {
    // The helper's result becomes the exit code, which is how ctest learns of a skip.
    return RunWithChromium(argc, argv);
}
