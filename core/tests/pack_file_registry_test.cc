/*
 * Checks the growing pointer array that holds the open packages, and the one shared instance of
 * it. The array works on bare addresses, so made-up ones serve as entries. A refused heap
 * allocation is injected to follow what status, count and capacity do after a failed growth.
 */
#include "core/pack_file_registry.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

// Stand-ins for package files: the array only stores the pointers.
CPackFile* Package(std::uintptr_t n) {
    return reinterpret_cast<CPackFile*>(n * 16);
}

TEST(PackFileArrayTest, GrowsByFiveSpareCells) {
    CPackFileArray packages;
    std::vector<std::uint32_t> capacities;
    for (std::uintptr_t n = 1; n <= 12; ++n) {
        ASSERT_TRUE(packages.Add(Package(n)));
        capacities.push_back(packages.GetCapacity());
    }
    // A growth leaves five cells beyond the new entry and comes when that entry would take the
    // last cell: the 6th add finds 5 of 6 cells used and moves to 6 + 5 = 11, the 11th moves to
    // 16.
    EXPECT_EQ(capacities, (std::vector<std::uint32_t>{6, 6, 6, 6, 6, 11, 11, 11, 11, 11, 16, 16}));
    EXPECT_EQ(packages.GetCount(), 12u);
    EXPECT_EQ(packages.GetAt(0), Package(1));
    EXPECT_EQ(packages.GetAt(11), Package(12));
    EXPECT_EQ(packages.GetAt(12), nullptr);
    EXPECT_EQ(packages.GetAt(static_cast<std::uint32_t>(-1)), nullptr);
    packages.RemoveAll();
    EXPECT_EQ(packages.GetCount(), 0u);
    EXPECT_EQ(packages.GetAt(0), nullptr);
}

TEST(PackFileArrayTest, ARefusedGrowthLeavesStatus3000ForGood) {
    CPackFileArray packages;
    for (std::uintptr_t n = 1; n <= 5; ++n) {
        ASSERT_TRUE(packages.Add(Package(n)));
    }
    // Five entries in six cells mean that the next add has to grow, so the refusal hits that
    // growth.
    FailNextHeapAllocations(1);
    EXPECT_FALSE(packages.Add(Package(6)));
    EXPECT_EQ(packages.GetStatus(), 3000);
    EXPECT_EQ(packages.GetCount(), 0u) << "the array empties itself";
    EXPECT_FALSE(packages.Add(Package(8))) << "a growth while the status holds adds nothing";
    EXPECT_EQ(packages.GetCapacity(), 6u);
    EXPECT_TRUE(packages.Add(Package(9))) << "an add that finds room still works";
    EXPECT_EQ(packages.GetAt(0), Package(9));
    EXPECT_EQ(packages.GetStatus(), 3000);
}

TEST(PackFileArrayTest, TheRegistryStartsEmpty) {
    EXPECT_EQ(CPackFileRegistry().GetCount(), 0u);
    EXPECT_EQ(&CPackFileRegistry(), &CPackFileRegistry());
}

} // namespace
