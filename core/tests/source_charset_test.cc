#include <gtest/gtest.h>

namespace {

// Sources are UTF-8; the build turns every narrow literal into the engine's
// Windows-1252, one byte a character.
TEST(SourceCharsetTest, AccentedLiteralIsOneWindows1252Byte) {
    const char accented[] = "é";
    ASSERT_EQ(sizeof accented, 2u);
    EXPECT_EQ(static_cast<unsigned char>(accented[0]), 0xE9);
    EXPECT_EQ(static_cast<unsigned char>("€"[0]), 0x80);
}

} // namespace
