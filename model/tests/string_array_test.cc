/*
 * Exercises a growing array of texts that can be told to refuse duplicates. The tests cover exact
 * comparison, the growth step, freeing, and what is left when an allocation is made to fail. The
 * fixture clears that forced failure after each test.
 */
#include "model/string_array.h"

#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"

namespace {

class StringArrayTest : public ::testing::Test {
protected:
    // The failure counter outlives a test, so one left armed would strike an allocation in the
    // next.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(StringArrayTest, AUniqueArrayRefusesExactDuplicatesOnly) {
    const struct {
        bool unique;
        std::uint32_t count;
    } cases[] = {{true, 2}, {false, 3}};
    for (const auto& c : cases) {
        CStringArray array(c.unique);
        EXPECT_TRUE(array.Add("abc"));
        EXPECT_TRUE(array.Add("abc"));
        EXPECT_TRUE(array.Add("ABC"));
        EXPECT_EQ(array.GetCount(), c.count) << c.unique;
        EXPECT_TRUE(array.Contains("ABC"));
        EXPECT_FALSE(array.Contains("ab"));
        EXPECT_EQ(Text(array.GetAt(0)), "abc");
        EXPECT_EQ(Text(array.GetAt(c.count - 1)), "ABC");
        EXPECT_EQ(Text(array.GetAt(c.count)), "");
    }
}

TEST_F(StringArrayTest, GrowsToTheNeededCountPlusFive) {
    CStringArray array(false);
    // The first text needs 1 slot and gets 1 + 5 = 6; the seventh needs 7 and gets 12.
    const std::uint32_t expected[] = {6, 6, 6, 6, 6, 6, 12};
    for (std::uint32_t i = 0; i < 7; ++i) {
        array.Add(CDynString::FromULong(i, 0, 0, ' '));
        EXPECT_EQ(array.GetCapacity(), expected[i]) << i;
    }
    EXPECT_EQ(Text(array.GetAt(6)), "6");
    EXPECT_EQ(Text(array.GetAt(0)), "0");
    array.Free();
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_EQ(array.GetCapacity(), 0u);
    EXPECT_TRUE(array.Add("again"));
    EXPECT_EQ(array.GetCount(), 1u);
}

TEST_F(StringArrayTest, AFailedGrowthDropsEveryText) {
    CStringArray array(false);
    for (std::uint32_t i = 0; i < 6; ++i) {
        array.Add("x");
    }
    // Six texts fill the capacity exactly, so the seventh must allocate. The failed growth loses
    // the old texts too, yet the array can be used again.
    FailNextHeapAllocations(1);
    EXPECT_FALSE(array.Add("seventh"));
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_EQ(array.GetCapacity(), 0u);
    EXPECT_FALSE(array.Contains("x"));
    EXPECT_TRUE(array.Add("later"));
    EXPECT_EQ(Text(array.GetAt(0)), "later");
}

} // namespace
