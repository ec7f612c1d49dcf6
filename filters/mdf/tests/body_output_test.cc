/*
 * Checks that CMdfBodyOutput gives back what was appended, both when the buffer has spilled into
 * the chunk store and when nothing was appended.
 */
#include "filters/mdf/body_output.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/mdf_test_support.h"

namespace {

using CMdfBodyOutputTest = ScratchAreaTest;

TEST_F(CMdfBodyOutputTest, ABodyOfManyBuffersComesBackWhole) {
    // Runs of every byte value, NUL included, that end in and straddle the
    // buffer's edges, between single characters.
    std::string expected;
    CMdfBodyOutput body;
    for (int run = 0; run < 9; ++run) {
        std::string bytes;
        // The runs grow from 32767 bytes by 1000 each. With the nine single characters the body
        // has 330912 bytes: five full buffers that are spilled and 3237 bytes left in the buffer.
        for (std::uint32_t i = 0; i < CMdfBodyOutput::kBufferBytes / 2 + 1000u * run; ++i) {
            bytes += static_cast<char>((i + run) % 256);
        }
        ASSERT_TRUE(body.Append(Bytes(bytes)));
        ASSERT_TRUE(body.AppendChar('\0'));
        expected += bytes + std::string(1, '\0');
    }
    StringWriter writer;
    ASSERT_TRUE(body.WriteTo(writer));
    EXPECT_EQ(writer.text.size(), expected.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print both long strings.
    EXPECT_TRUE(writer.text == expected);
    EXPECT_EQ(body.GetStatus(), 0);
}

TEST_F(CMdfBodyOutputTest, AnEmptyBodyWritesNothing) {
    CMdfBodyOutput body;
    StringWriter writer;
    EXPECT_TRUE(body.WriteTo(writer));
    EXPECT_EQ(writer.text, "");
}

} // namespace
