/*
 * Exercises a set of texts that keeps its members in numbered slots, which Join shows in order
 * with "|" between them. Removing a member leaves an empty slot, and later additions fill such
 * slots before the set grows at its end. The last tests cover a set whose table could not be
 * allocated and the global set.
 */
#include "model/string_set.h"

#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"

namespace {

TEST(StringSetTest, AddListTrimsItemsAndSkipsEmptyOnes) {
    struct Case {
        const char* list;
        const char* joined;
    };
    // Blanks around an item go but those inside stay, as in "St. Louis"; empty items between bars
    // are skipped, and a repeated item is stored once.
    const Case cases[] = {
        {"Dr.|Sr.| etc. ||Mr.", "Dr.|Sr.|etc.|Mr."},
        {"", ""},
        {"|a||  |b|", "a|b"},
        {"St. Louis|a|a", "St. Louis|a"},
        {"x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        CStringSet set(1000);
        set.AddList(CDynString(c.list));
        EXPECT_EQ(Text(set.Join()), c.joined);
    }
}

TEST(StringSetTest, ARemovedStringLeavesASlotThatTheNextOneTakes) {
    CStringSet set;
    set.Add(CDynString("a"));
    set.Add(CDynString("b"));
    set.Add(CDynString("c"));
    set.Remove(CDynString("b"));
    EXPECT_FALSE(set.Contains(CDynString("b")));
    // The empty slot still shows as nothing between two bars, so the members behind it keep their
    // positions.
    EXPECT_EQ(Text(set.Join()), "a||c");
    set.Add(CDynString("d"));
    EXPECT_EQ(Text(set.Join()), "a|d|c");
    set.Add(CDynString("e"));
    EXPECT_EQ(Text(set.Join()), "a|d|c|e");

    CDynStringArray items;
    set.GetItems(items);
    ASSERT_EQ(items.GetCount(), 4u);
    EXPECT_EQ(Text(items.GetAt(1)), "d");
}

TEST(StringSetTest, TheLastRemovedSlotIsTakenFirst) {
    CStringSet set;
    for (const char* s : {"a", "b", "c", "d"}) {
        set.Add(CDynString(s));
    }
    // Slots 1 and 3 become free in that order, and removing the unknown "zzz" frees none. The
    // latest is reused first: "x" takes slot 3 and "y" slot 1.
    set.Remove(CDynString("b"));
    set.Remove(CDynString("d"));
    set.Remove(CDynString("zzz"));
    set.Add(CDynString("x"));
    set.Add(CDynString("y"));
    EXPECT_EQ(Text(set.Join()), "a|y|c|x");
}

TEST(StringSetTest, MembersCompareExactly) {
    CStringSet set;
    set.Add(CDynString("etc."));
    set.Add(CDynString("etc."));
    set.Add(CDynString("ETC."));
    // The byte 0xE9 is not folded to a plain "e", just as "ETC." is kept apart from "etc.".
    set.Add(CDynString("\xE9t\xE9"));
    set.Add(CDynString("ete"));
    EXPECT_EQ(Text(set.Join()), "etc.|ETC.|\xE9t\xE9|ete");
    EXPECT_TRUE(set.Contains(CDynString("\xE9t\xE9")));
    set.Clear();
    EXPECT_EQ(Text(set.Join()), "");
    EXPECT_FALSE(set.Contains(CDynString("etc.")));
    set.Add(CDynString("new"));
    EXPECT_EQ(Text(set.Join()), "new");
}

TEST(StringSetTest, ASetWithoutTableHoldsNothing) {
    // The failure is armed before the constructor so that it hits the table, and cleared right
    // after, so the later calls fail for want of a table, not for want of memory.
    FailNextHeapAllocations(1);
    CStringSet set;
    FailNextHeapAllocations(0);
    EXPECT_EQ(set.GetStatus(), kStatusOutOfMemory);
    set.AddList(CDynString("a|b"));
    set.Add(CDynString("c"));
    EXPECT_FALSE(set.Contains(CDynString("c")));
    EXPECT_EQ(Text(set.Join()), "");
    set.Clear();
}

TEST(StringSetTest, TheGlobalSetHasNoLanguage) {
    EXPECT_EQ(GlobalStringSet().GetLanguage(), 999);
}

} // namespace
