/*
 * Starts real shell children through BrowserProcess and checks the whole life of one: start, a
 * round trip over its two descriptors, stop. The second test covers what Start must refuse.
 */
#include "platform/browser_process.h"

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"

namespace {

using namespace platform;

TEST(BrowserProcessTest, TheChildTalksOnDescriptorsThreeAndFour) {
    BrowserProcess child;
    // cat copies descriptor 3 to descriptor 4, so what goes into WriteDescriptor comes back from
    // ReadDescriptor.
    ASSERT_TRUE(child.Start("/bin/sh", {"-c", "cat <&3 >&4"}));
    EXPECT_FALSE(child.Start("/bin/sh", {})) << "one child at a time";
    EXPECT_TRUE(child.IsRunning());
    ASSERT_EQ(::write(child.WriteDescriptor(), "ping", 4), 4);
    char answer[4] = {};
    ASSERT_EQ(::read(child.ReadDescriptor(), answer, 4), 4);
    EXPECT_EQ(std::string(answer, 4), "ping");
    child.Stop();
    EXPECT_FALSE(child.IsRunning());
    EXPECT_EQ(child.ReadDescriptor(), -1);
}

TEST(BrowserProcessTest, OnlyAnExistingProgramByItsFullPathStarts) {
    TempDirectory dir;
    dir.Write("not-executable", "#!/bin/sh\n");
    BrowserProcess child;
    // A bare name is refused even though a search of PATH would find it.
    EXPECT_FALSE(child.Start("sh", {}));
    EXPECT_FALSE(child.Start(dir / "missing", {}));
    EXPECT_FALSE(child.Start(dir / "not-executable", {}));
    // A directory usually has its execute bits set, so that permission alone must not be enough.
    EXPECT_FALSE(child.Start(dir.Path(), {}));
    EXPECT_FALSE(child.IsRunning());
}

} // namespace
