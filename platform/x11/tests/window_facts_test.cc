/*
 * Checks the window facts against windows whose properties the tests set themselves, on a server
 * started by main. The fixture opens a new connection for each test, while the server and its root
 * window are shared by them all.
 */
#include "platform/x11/window_facts.h"

#include <gtest/gtest.h>

#include "platform/x11/testing/test_window.h"
#include "platform/x11/testing/xvfb_server.h"

namespace platform::x11 {
namespace {

class WindowFactsTest : public ::testing::Test {
protected:
    std::unique_ptr<Connection> connection_ = Connection::Open();
};

TEST_F(WindowFactsTest, TheActiveWindowComesFromTheRootProperty) {
    ASSERT_NE(connection_, nullptr);
    // The root property may be left over from an earlier test, so it is cleared first.
    ClearActiveWindow(*connection_);
    EXPECT_EQ(ActiveWindow(*connection_), std::nullopt);
    const TestWindow window(*connection_, "Host");
    window.MakeActive();
    EXPECT_EQ(ActiveWindow(*connection_), window.Id());
}

TEST_F(WindowFactsTest, FrameStateAndKind) {
    ASSERT_NE(connection_, nullptr);
    const TestWindow window(*connection_, "Host");
    window.MoveResize(100, 50, 300, 200);
    std::optional<WindowFacts> facts = DescribeWindow(*connection_, window.Id());
    ASSERT_TRUE(facts.has_value());
    EXPECT_TRUE(facts->viewable);
    EXPECT_FALSE(facts->minimised);
    EXPECT_EQ(facts->kind, WindowKind::kNormal);
    // Right and bottom are sums: 100 + 300 = 400 and 50 + 200 = 250.
    EXPECT_EQ(facts->frame, (WindowFrame{100, 50, 400, 250}));

    window.SetFrameExtents(2, 3, 24, 4);
    window.SetMinimised(true);
    window.SetType("_NET_WM_WINDOW_TYPE_DOCK");
    facts = DescribeWindow(*connection_, window.Id());
    ASSERT_TRUE(facts.has_value());
    // The extents widen the frame on each side: 100 - 2 = 98, 50 - 24 = 26, 400 + 3 = 403, 250 + 4
    // = 254.
    EXPECT_EQ(facts->frame, (WindowFrame{98, 26, 403, 254}));
    EXPECT_TRUE(facts->minimised);
    EXPECT_EQ(facts->kind, WindowKind::kDock);

    window.SetType("_NET_WM_WINDOW_TYPE_DESKTOP");
    EXPECT_EQ(DescribeWindow(*connection_, window.Id())->kind, WindowKind::kDesktop);
    window.SetType("_NET_WM_WINDOW_TYPE_SPLASH");
    // A type that is set but not recognised gives kOther, unlike a missing one, which gives
    // kNormal above.
    EXPECT_EQ(DescribeWindow(*connection_, window.Id())->kind, WindowKind::kOther);
}

TEST_F(WindowFactsTest, AWindowThatIsGoneHasNoFacts) {
    ASSERT_NE(connection_, nullptr);
    WindowId gone = 0;
    {
        const TestWindow window(*connection_, "Host");
        gone = window.Id();
    }
    EXPECT_EQ(DescribeWindow(*connection_, gone), std::nullopt);
    // Zero is turned away before any request is sent; the destroyed id above fails at the server.
    EXPECT_EQ(DescribeWindow(*connection_, 0), std::nullopt);
}

} // namespace
} // namespace platform::x11

int main(int argc, char** argv) {
    return platform::x11::RunTestsUnderXvfb(argc, argv);
}
