/*
 * Runs the bridge's calls from start to end with no bus to reach. Initialising still answers 0,
 * after which listing and reading windows give empty results and a save answers 1, with no error
 * recorded.
 */
#include <gtest/gtest.h>

#include "web/bridge/browser_bridge.h"

namespace {

// Run with a session bus address that leads nowhere.
TEST(NavigatorBridgeWithoutBusTest, FindsNoBrowserAndSavesNothing) {
    EXPECT_EQ(WBInitialize(), 0);
    EXPECT_EQ(WBIsRunning(), 1);
    std::uint32_t windows[2] = {};
    std::int32_t count = 2;
    WBListWindows(windows, &count);
    EXPECT_EQ(count, 0);
    // Both buffers start non-empty, so the empty strings below show that the call cleared them.
    char address[8] = "x";
    char title[8] = "y";
    WBGetURL(address, sizeof address, title, sizeof title, 1);
    EXPECT_STREQ(address, "");
    EXPECT_STREQ(title, "");
    EXPECT_EQ(WBShowFile("http://one.test/", 1), 0);
    EXPECT_EQ(WBSaveFile("http://one.test/", "/tmp/never-written.htm"), 1);
    std::int32_t error = -1;
    WBGetLastError(&error);
    EXPECT_EQ(error, kBridgeNoError);
    // Nothing for the program's loop to watch.
    EXPECT_EQ(WBGetEventDescriptor(), -1);
    EXPECT_EQ(WBProcessEvents(), 0);
    EXPECT_EQ(WBUninitialize(), 0);
}

} // namespace
