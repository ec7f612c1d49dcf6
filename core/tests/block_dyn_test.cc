/*
 * Checks the byte block that shares its buffer among copies until one of them is changed. Contents
 * are compared by length because blocks may hold zero bytes, and sharing is read off the data
 * pointers. The last test covers the fatal error path, which ends the process and so runs in a
 * child process.
 */
#include "core/block_dyn.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "core/message_hook.h"

namespace {

std::string Bytes(const CBlockDyn& block) {
    return std::string(reinterpret_cast<const char*>(block.GetData()), block.GetLength());
}

TEST(BlockDynTest, EmptyBlockGivesAZeroByte) {
    CBlockDyn empty;
    EXPECT_EQ(empty.GetLength(), 0u);
    ASSERT_NE(empty.GetData(), nullptr);
    EXPECT_EQ(empty.GetData()[0], 0);
}

TEST(BlockDynTest, ConstructorsCopyTheirSource) {
    const char source[] = "rule\0image";
    // The ten bytes are "rule", a zero and "image"; a copy that stopped at the zero would come out
    // as four.
    CBlockDyn block(source, 10);
    EXPECT_EQ(Bytes(block), std::string(source, 10));
    EXPECT_NE(reinterpret_cast<const char*>(block.GetData()), source);

    EXPECT_EQ(Bytes(CBlockDyn(static_cast<unsigned char>('x'), 3)), "xxx");
    EXPECT_EQ(CBlockDyn(source, 0).GetLength(), 0u);
}

TEST(BlockDynTest, CopiesShareUntilOneIsChanged) {
    CBlockDyn original("abc", 3);
    CBlockDyn copy = original;
    EXPECT_EQ(copy.GetData(), original.GetData());

    copy.AppendByte('d');
    EXPECT_EQ(Bytes(copy), "abcd");
    EXPECT_EQ(Bytes(original), "abc");

    CBlockDyn assigned;
    assigned = original;
    // Self-assignment has to leave the block attached to the same shared buffer, which the pointer
    // check below confirms.
    assigned = assigned;
    EXPECT_EQ(assigned.GetData(), original.GetData());
    assigned.Append(CBlockDyn("xy", 2));
    EXPECT_EQ(Bytes(assigned), "abcxy");
    EXPECT_EQ(Bytes(original), "abc");
}

TEST(BlockDynTest, GetBufferWritesAPrivateBufferOfTheGivenLength) {
    CBlockDyn original("abc", 3);
    CBlockDyn copy = original;
    // The length becomes 300 at once and the first three bytes are kept. The other 297 are for the
    // caller to fill, which the test does before reading them.
    unsigned char* bytes = copy.GetBuffer(300);
    ASSERT_EQ(copy.GetLength(), 300u);
    std::fill(bytes + 3, bytes + 300, 'z');
    EXPECT_EQ(Bytes(copy), "abc" + std::string(297, 'z'));
    EXPECT_EQ(Bytes(original), "abc");

    // A smaller length cuts the contents off at that point.
    copy.GetBuffer(2);
    EXPECT_EQ(Bytes(copy), "ab");
    CBlockDyn empty;
    empty.GetBuffer(1)[0] = 7;
    EXPECT_EQ(Bytes(empty), "\x07");
}

TEST(BlockDynTest, AppendMakesPrivateEvenWhenNothingIsAdded) {
    CBlockDyn original("abc", 3);
    CBlockDyn copy = original;
    // Appending an empty block still gives the copy a buffer of its own, so a changed pointer here
    // does not mean changed contents.
    copy.Append(CBlockDyn());
    EXPECT_NE(copy.GetData(), original.GetData());
    EXPECT_EQ(Bytes(copy), "abc");
}

TEST(BlockDynTest, AppendGrowsAcrossSizeClassesAndToItself) {
    CBlockDyn block;
    for (int i = 0; i < 300; ++i) {
        // The letters repeat every 26 bytes, so the last one, at index 299, is 'a' + 13, or 'n'.
        block.AppendByte(static_cast<unsigned char>('a' + i % 26));
    }
    ASSERT_EQ(block.GetLength(), 300u);
    EXPECT_EQ(block.GetData()[299], 'a' + 299 % 26);

    CBlockDyn twice("ab", 2);
    // The block is both source and target, so its old bytes must stay readable while it grows and
    // its length must be taken before the append changes it.
    twice.Append(twice);
    EXPECT_EQ(Bytes(twice), "abab");
}

TEST(BlockDynTest, Mid) {
    const CBlockDyn block("abcdef", 6);
    struct Case {
        std::uint32_t offset, count;
        const char* expected;
    };
    // A count past the end is cut to what is left, so offset 4 gives "ef"; an offset at the length
    // (6) or beyond it (9) gives an empty block.
    const Case cases[] = {
        {0, 6, "abcdef"}, {2, 2, "cd"}, {4, 100, "ef"}, {6, 1, ""}, {9, 1, ""}, {1, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bytes(block.Mid(c.offset, c.count)), c.expected)
            << "offset " << c.offset << " count " << c.count;
    }
}

// The brackets mark where each call begins and ends, so the expected pattern can tell two messages
// from one joined text.
void PrintToStderr(const char* text) {
    fprintf(stderr, "[%s]", text);
}

TEST(BlockDynDeathTest, NullSourceReportsTwoMessagesInOrderAndExitsWithOne) {
    MessageHook = PrintToStderr;
    EXPECT_EXIT(CBlockDyn(nullptr, 4), ::testing::ExitedWithCode(1),
                "^\\[ERROR in CBlockDyn object: \\]\\[memory allocation failure\\]$");
    // The hook is a global set in the test's own process, so it has to be put back for the tests
    // that follow.
    MessageHook = nullptr;
}

} // namespace
