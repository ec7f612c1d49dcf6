/*
 * Checks a handle to a shared table of attribute values: storing through one handle leaves the
 * other handles' values alone. ToText and FromText turn the table into length-prefixed pairs and
 * back, and reading skips pairs whose attribute number is unusable. The allocation tests arm a
 * failure with FailNextHeapAllocations just before the call under test; the handle then ends
 * without a table and reports kStatusOutOfMemory.
 */
#include "model/attr_value_map.h"

#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"

namespace {

bool SameCells(const CAttrValueMap& a, const CAttrValueMap& b) {
    for (std::int32_t i = 0; i < CAttrValueMap::kAttrCount; ++i) {
        if (!a.Get(i).Equals(b.Get(i))) {
            return false;
        }
    }
    return true;
}

class AttrValueMapTest : public ::testing::Test {
protected:
    // Disarms failures that a test left unused, so that they cannot hit an allocation of the next
    // test.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(AttrValueMapTest, AMapWithoutTableHoldsEmptyValues) {
    const CAttrValueMap map;
    EXPECT_TRUE(map.IsNull());
    EXPECT_EQ(map.Get(0).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(map.Get(66).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(Text(map.ToText()), "");
}

TEST_F(AttrValueMapTest, SetChangesOnlyThisHandlesTable) {
    CAttrValueMap a;
    a.Set(5, CAttrValue(3));
    CAttrValueMap b(a);
    b.Set(5, CAttrValue(4));
    EXPECT_EQ(a.Get(5).AsNumber(), 3);
    EXPECT_EQ(b.Get(5).AsNumber(), 4);
    b = a;
    EXPECT_EQ(b.Get(5).AsNumber(), 3);
    b.Release();
    EXPECT_TRUE(b.IsNull());
    EXPECT_EQ(a.Get(5).AsNumber(), 3);
}

TEST_F(AttrValueMapTest, EveryAttributeKeepsItsValueInAnyOrderOfSetting) {
    CAttrValueMap map;
    // Odd attributes from 65 down to 1 go in first, then the even ones from 0 up, so new values
    // arrive both before and between those already stored.
    for (std::int32_t i = CAttrValueMap::kAttrCount - 2; i > 0; i -= 2) {
        map.Set(i, CAttrValue(i + 100));
    }
    const CAttrValueMap before(map);
    for (std::int32_t i = 0; i < CAttrValueMap::kAttrCount; i += 2) {
        map.Set(i, CAttrValue(CDynString(std::to_string(i).c_str())));
    }
    map.Set(10, CAttrValue());
    for (std::int32_t i = 0; i < CAttrValueMap::kAttrCount; ++i) {
        const CAttrValue value = map.Get(i);
        if (i == 10) {
            EXPECT_EQ(value.GetKind(), CAttrValue::kKindEmpty);
        } else if (i % 2 == 0) {
            EXPECT_EQ(Text(value.ToText()), std::to_string(i)) << i;
        } else {
            EXPECT_EQ(value.AsNumber(), i + 100) << i;
        }
        // The copy was taken between the two passes, so it must hold the odd numbers and none of
        // the even texts.
        EXPECT_EQ(before.Get(i).GetKind(),
                  i % 2 == 0 ? CAttrValue::kKindEmpty : CAttrValue::kKindNumber)
            << i;
    }
    CAttrValueMap read;
    // The round trip is exact here because the stored numbers run from 101 to 165; a stored 0
    // would be lost in the text.
    read.FromText(map.ToText());
    EXPECT_TRUE(SameCells(map, read));
}

TEST_F(AttrValueMapTest, ATableThatCannotGrowLeavesStatus3000) {
    CAttrValueMap map;
    std::int32_t attribute = 0;
    map.Set(attribute, CAttrValue(1));
    // A unique table grows, by a new block, once its room is taken.
    while (map.GetStatus() == 0 && attribute < CAttrValueMap::kAttrCount - 1) {
        // A store that fits the room needs no new block and leaves the failure armed; the first
        // one that must grow uses it up and ends the loop.
        FailNextHeapAllocations(1);
        map.Set(++attribute, CAttrValue(1));
    }
    FailNextHeapAllocations(0);
    EXPECT_EQ(map.GetStatus(), kStatusOutOfMemory);
    EXPECT_TRUE(map.IsNull());
    // The handle stays usable after the failure: with the heap answering again, this store gets a
    // new table.
    map.Set(3, CAttrValue(7));
    EXPECT_EQ(map.Get(3).AsNumber(), 7);
}

TEST_F(AttrValueMapTest, NumbersOutsideTheAttributesAreIgnored) {
    CAttrValueMap map;
    map.Set(67, CAttrValue(1));
    map.Set(-1, CAttrValue(1));
    EXPECT_TRUE(map.IsNull());
    map.Set(66, CAttrValue(1));
    EXPECT_EQ(map.Get(67).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(map.Get(-1).GetKind(), CAttrValue::kKindEmpty);
}

TEST_F(AttrValueMapTest, TextFormWritesPairsInOrderAndReadsThemBack) {
    CAttrValueMap map;
    map.Set(12, CAttrValue(CDynString("abc")));
    map.Set(5, CAttrValue(3));
    map.Set(7, CAttrValue(0));
    map.Set(8, CAttrValue::FromFields(CAttrValue::kKindOtherNumber, 9, CDynString(), 0));
    map.Set(9, CAttrValue(CDynString("")));
    const CDynString text = map.ToText();
    // A field is ~length#content, and a pair is the attribute number followed by the value:
    // ~1#5~2#i3 is attribute 5 with the two characters i3. The letter i marks a number, s a text,
    // and @ stands for the other number kind. Pairs follow attribute order, not the order of the
    // Set calls.
    EXPECT_EQ(Text(text), "~1#5~2#i3~1#8~1#@~1#9~1#s~2#12~4#sabc");

    CAttrValueMap read;
    read.FromText(text);
    EXPECT_EQ(read.Get(7).GetKind(), CAttrValue::kKindEmpty) << "the number 0 is not written";
    EXPECT_EQ(read.Get(8).GetKind(), CAttrValue::kKindEmpty) << "kind 3 comes back empty";
    // These two values do not survive the text form, so they are emptied here to let the remaining
    // cells be compared exactly.
    map.Set(7, CAttrValue());
    map.Set(8, CAttrValue());
    EXPECT_TRUE(SameCells(map, read));
    EXPECT_EQ(read.Get(9).GetKind(), CAttrValue::kKindText);

    CAttrValueMap zeros;
    zeros.Set(3, CAttrValue(0));
    EXPECT_FALSE(zeros.IsNull());
    EXPECT_EQ(Text(zeros.ToText()), "");
}

TEST_F(AttrValueMapTest, ReadingSkipsPairsThatNameNoAttribute) {
    // A bad attribute number costs its own pair, and reading goes on with the pair for 4. 67 is
    // one past the range; 42949673010 would wrap to 50 in 32 bits, so it must be rejected and not
    // truncated. Leading zeros are accepted: 004 is attribute 4.
    const struct {
        const char* text;
        std::int32_t attribute;
        const char* value;
    } cases[] = {
        {"~2#67~2#i1~1#4~2#i9", 4, "9"},
        {"~1#x~2#sA~1#4~2#i9", 4, "9"},
        {"~0#~2#sA~1#4~2#i9", 4, "9"},
        {"~3#4-1~2#sA~1#4~2#i9", 4, "9"},
        {"~3#004~2#i9", 4, "9"},
        {"~11#42949673010~2#i1~1#4~2#i9", 4, "9"},
        {"~2#66~2#sz~1#4~2#i9junk", 66, "z"},
    };
    for (const auto& c : cases) {
        CAttrValueMap map;
        map.FromText(c.text);
        // A number that does not parse, such as x or an empty field, must not end up as attribute
        // 0.
        EXPECT_EQ(map.Get(0).GetKind(), CAttrValue::kKindEmpty) << c.text;
        EXPECT_EQ(Text(map.Get(c.attribute).ToText()), c.value) << c.text;
        for (std::int32_t i = 1; i < CAttrValueMap::kAttrCount; ++i) {
            // Attribute 4 is exempt because the last row fills both 66 and 4.
            if (i != c.attribute && i != 4) {
                EXPECT_EQ(map.Get(i).GetKind(), CAttrValue::kKindEmpty) << c.text << " " << i;
            }
        }
    }
}

TEST_F(AttrValueMapTest, ReadingStopsAtAFieldLongerThanTheText) {
    CAttrValueMap map;
    map.FromText("~1#5~2#i3~1#6~99#sabc");
    EXPECT_EQ(map.Get(5).AsNumber(), 3);
    EXPECT_EQ(map.Get(6).GetKind(), CAttrValue::kKindEmpty);
    // No pair can be read from this, yet a text that is not empty still leaves the handle with a
    // table.
    map.FromText("~99#1");
    EXPECT_FALSE(map.IsNull());
}

TEST_F(AttrValueMapTest, FromTextReplacesTheTable) {
    CAttrValueMap map;
    map.Set(1, CAttrValue(1));
    CAttrValueMap other(map);
    map.FromText("");
    EXPECT_TRUE(map.IsNull());
    EXPECT_EQ(other.Get(1).AsNumber(), 1);
    map.FromText("no fields");
    EXPECT_FALSE(map.IsNull());
    EXPECT_EQ(Text(map.ToText()), "");
}

TEST_F(AttrValueMapTest, ATableThatCannotBeHadLeavesStatus3000) {
    CAttrValueMap map;
    FailNextHeapAllocations(1);
    map.Set(1, CAttrValue(1));
    EXPECT_TRUE(map.IsNull());
    EXPECT_EQ(map.GetStatus(), kStatusOutOfMemory);

    CAttrValueMap shared;
    shared.Set(2, CAttrValue(2));
    CAttrValueMap copy(shared);
    // Storing into a shared table first needs a private one. When that block is refused, the copy
    // gives up its share, while the other handle keeps its table, its value and status 0.
    FailNextHeapAllocations(1);
    copy.Set(2, CAttrValue(5));
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(shared.Get(2).AsNumber(), 2);
    EXPECT_EQ(shared.GetStatus(), 0);
    CAttrValueMap assigned(shared);
    // Assignment takes over the failure status too, although the target held a good table before.
    assigned = copy;
    EXPECT_EQ(assigned.GetStatus(), kStatusOutOfMemory);

    CAttrValueMap read;
    FailNextHeapAllocations(1);
    read.FromText("~1#5~2#i3");
    EXPECT_TRUE(read.IsNull());
    EXPECT_EQ(read.GetStatus(), kStatusOutOfMemory);
}

} // namespace
