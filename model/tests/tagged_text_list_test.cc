/*
 * Exercises a growing list of records, each with a number, two flags and a text, built here by
 * ListOf and read back by TextsOf. The tests follow indexing, merging, copying and removal, then
 * failed growth. A failure empties the list and stays in its status, and it is also reported
 * through a status cell that the caller supplies and copies share.
 */
#include "model/tagged_text_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"

namespace {

// The flags are fixed at 1 and 2, so a record that was really stored differs from the empty one
// even where its text is not looked at.
CTaggedText Record(std::int32_t number, const char* text) {
    return CTaggedText{number, 1, 2, CDynString(text)};
}

// Numbers run from 1 in each list, which lets the merge test tell whether records are renumbered.
CTaggedTextList ListOf(const std::vector<const char*>& texts) {
    CTaggedTextList list;
    std::int32_t number = 1;
    for (const char* text : texts) {
        list.Append(Record(number++, text));
    }
    return list;
}

std::vector<std::string> TextsOf(const CTaggedTextList& list) {
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        texts.push_back(Text(list.GetAt(i).text));
    }
    return texts;
}

// All four members must be at their default, so a gap slot holding leftovers of any kind is
// caught.
bool IsEmptyRecord(const CTaggedText& record) {
    return record.number == 0 && record.flag1 == 0 && record.flag2 == 0 &&
           record.text.GetLength() == 0;
}

class TaggedTextListTest : public ::testing::Test {
protected:
    // Some tests arm an allocation failure; clearing it here keeps it from reaching the next test
    // even if an assertion ends one early.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(TaggedTextListTest, SetAtGrowsToTheIndexPlusFiveAndLeavesTheGapEmpty) {
    CTaggedTextList list;
    // Index 4 in an empty list gives a count of 5 and a capacity of 4 + 5 = 9; slots 0 to 3 are
    // filled with empty records.
    list.SetAt(4, Record(7, "Haus"));
    EXPECT_EQ(list.GetCount(), 5u);
    EXPECT_EQ(list.GetCapacity(), 9u);
    for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(IsEmptyRecord(list.GetAt(i))) << i;
    }
    EXPECT_EQ(list.GetAt(4).number, 7);
    EXPECT_EQ(list.GetAt(4).flag1, 1);
    EXPECT_EQ(list.GetAt(4).flag2, 2);
    EXPECT_EQ(Text(list.GetAt(4).text), "Haus");
}

TEST_F(TaggedTextListTest, ReadsOutOfRangeAnswerTheSharedEmptyRecord) {
    const CTaggedTextList list = ListOf({"a", "b"});
    EXPECT_EQ(&list.GetAt(2), &EmptyTaggedText());
    EXPECT_TRUE(IsEmptyRecord(list.GetAt(2)));
    EXPECT_EQ(&CTaggedTextList().GetAt(0), &EmptyTaggedText());
}

TEST_F(TaggedTextListTest, MergeAppendsTheOtherListAndLeavesBothInputs) {
    const CTaggedTextList first = ListOf({"a", "b"});
    const CTaggedTextList second = ListOf({"c", "d", "e"});
    const CTaggedTextList merged = first.Merge(second);
    EXPECT_EQ(TextsOf(merged), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // Position 2 is "c", the first record of the second list, which keeps its number 1 and is not
    // renumbered to 3.
    EXPECT_EQ(merged.GetAt(2).number, 1);
    EXPECT_EQ(TextsOf(first), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(TextsOf(second), (std::vector<std::string>{"c", "d", "e"}));
    // Merging a list with itself must read both inputs in full and not run on over records just
    // appended.
    EXPECT_EQ(TextsOf(first.Merge(first)), (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(TaggedTextListTest, CopiesShareTheTextsOfTheRecords) {
    const CTaggedTextList list = ListOf({"Baum", "Haus"});
    CTaggedTextList copy(list);
    ASSERT_EQ(copy.GetCount(), 2u);
    // Equal text pointers show that copying a list copies records but shares the characters of
    // their texts.
    EXPECT_EQ(copy.GetAt(1).text.GetStr(), list.GetAt(1).text.GetStr());
    CTaggedTextList assigned = ListOf({"x"});
    assigned = list;
    EXPECT_EQ(TextsOf(assigned), TextsOf(list));
    EXPECT_EQ(assigned.GetAt(0).text.GetStr(), list.GetAt(0).text.GetStr());
}

TEST_F(TaggedTextListTest, RemoveAtBeyondTheCountDropsTheLastRecord) {
    struct Case {
        std::uint32_t index;
        std::vector<std::string> left;
    };
    // From "a", "b", "c", index 2 drops "c" as asked, and the indices 3 and 100 drop it as well,
    // since an index past the end means the last record.
    const Case cases[] = {
        {0, {"b", "c"}}, {1, {"a", "c"}}, {2, {"a", "b"}}, {3, {"a", "b"}}, {100, {"a", "b"}},
    };
    for (const Case& c : cases) {
        CTaggedTextList list = ListOf({"a", "b", "c"});
        list.RemoveAt(c.index);
        EXPECT_EQ(TextsOf(list), c.left) << "index " << c.index;
    }
    CTaggedTextList empty;
    empty.RemoveAt(0);
    EXPECT_EQ(empty.GetCount(), 0u);
}

TEST_F(TaggedTextListTest, RefusedGrowthEmptiesTheListAndStaysInTheStatus) {
    std::int32_t cell = 0;
    CTaggedTextList list = ListOf({"a", "b"});
    list.SetStatusCell(&cell);
    // The capacity itself is the first index without room, so storing there forces a growth
    // whatever the growth step is.
    const std::uint32_t capacity = list.GetCapacity();
    FailNextHeapAllocations(1);
    list.SetAt(capacity, Record(9, "z"));
    EXPECT_EQ(list.GetStatus(), 3000);
    EXPECT_EQ(cell, 3000);
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);

    // The next growth reallocates yet answers false, and stores nothing;
    // stores that find room still work.
    EXPECT_FALSE(list.Reserve(0));
    // The argument is an index like that of SetAt, so 0 leads to 0 + 5 = 5 slots.
    EXPECT_EQ(list.GetCapacity(), 5u);
    list.Append(Record(1, "a"));
    EXPECT_EQ(list.GetCount(), 1u);
    // Index 5 lies just outside the five slots, so a growth would be needed; it answers false
    // because of the old status, and the record stored before stays.
    list.SetAt(5, Record(2, "b"));
    EXPECT_EQ(list.GetCount(), 1u);

    // Assigning to a failed list fails again at the first growth.
    list = ListOf({"c"});
    EXPECT_EQ(list.GetStatus(), 3000);
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST_F(TaggedTextListTest, ACopyTakesTheStatusCellAndTheStatus) {
    std::int32_t cell = 0;
    CTaggedTextList list = ListOf({"a"});
    list.SetStatusCell(&cell);
    CTaggedTextList copy(list);
    // The copy points to the same cell as the list, so its failure shows there, while the list's
    // own status stays 0. Someone watching the cell therefore learns of a failure but not in which
    // list.
    FailNextHeapAllocations(1);
    EXPECT_FALSE(copy.Reserve(copy.GetCapacity()));
    EXPECT_EQ(cell, 3000);
    EXPECT_EQ(list.GetStatus(), 0);
    // Copying a failed list passes the failure on, so the copy does not pass for an ordinary empty
    // list.
    const CTaggedTextList copyOfFailed(copy);
    EXPECT_EQ(copyOfFailed.GetStatus(), 3000);
}

TEST_F(TaggedTextListTest, ClearFreesTheStorage) {
    CTaggedTextList list = ListOf({"a", "b"});
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0u);
    // The capacity also returns to 0, so the slots are given back and not kept for reuse; the
    // status stays at 0, unlike after a failed growth.
    EXPECT_EQ(list.GetCapacity(), 0u);
    EXPECT_EQ(list.GetStatus(), 0);
}

} // namespace
