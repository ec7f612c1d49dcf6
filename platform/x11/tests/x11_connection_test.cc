/*
 * Checks how a connection opens and how window classes are read, including for windows that no
 * longer exist. Main starts the server the tests connect to.
 */
#include "platform/x11/x11_connection.h"

#include <gtest/gtest.h>

#include "platform/x11/testing/test_window.h"
#include "platform/x11/testing/xvfb_server.h"

namespace platform::x11 {
namespace {

TEST(X11ConnectionTest, ReadsTheClassPartOfWmClass) {
    const std::unique_ptr<Connection> connection = Connection::Open();
    ASSERT_NE(connection, nullptr);
    const TestWindow window(*connection, "OpusApp");
    EXPECT_EQ(connection->WindowClass(window.Id()), "OpusApp");
    EXPECT_TRUE(WindowClassIs(window.Id(), "OpusApp"));
    // The class must match whole and in the same case: neither a prefix nor other capitals will
    // do.
    EXPECT_FALSE(WindowClassIs(window.Id(), "OpusAp"));
    EXPECT_FALSE(WindowClassIs(window.Id(), "opusapp"));
}

TEST(X11ConnectionTest, AWindowThatIsGoneAnswersNothingAndTheProgramLivesOn) {
    const std::unique_ptr<Connection> connection = Connection::Open();
    ASSERT_NE(connection, nullptr);
    WindowId gone = 0;
    {
        const TestWindow window(*connection, "OpusApp");
        // The id outlives the window, whose destructor waits until the server has destroyed it.
        gone = window.Id();
    }
    EXPECT_EQ(connection->WindowClass(gone), std::nullopt);
    EXPECT_EQ(connection->WindowClass(0), std::nullopt);
    EXPECT_FALSE(WindowClassIs(gone, "OpusApp"));
}

TEST(X11ConnectionTest, NoDisplayGivesNoConnection) {
    // Relies on no X server listening on display 9999.
    EXPECT_EQ(Connection::Open(":9999"), nullptr);
}

} // namespace
} // namespace platform::x11

int main(int argc, char** argv) {
    return platform::x11::RunTestsUnderXvfb(argc, argv);
}
