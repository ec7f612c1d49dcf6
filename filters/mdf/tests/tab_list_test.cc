/*
 * Exercises CMdfTabList through its text codes and its setters. The count rules both ways in:
 * FromCode takes it from the code's first number, SetCount sets it directly, and stops at or past
 * it read as 0. A refused or foreign code must leave the earlier stops untouched, which the tests
 * see by writing the list out again with ToCode.
 */
#include "filters/mdf/tab_list.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/mdf_status.h"
#include "documents/tests/mdf_test_support.h"

namespace {

TEST(MdfTabListTest, ACodeRoundTripsThroughTheList) {
    const char* text = "<pt0n0003v+00000720n0000v+00001440n0001v+00002160n0019>";
    CMdfTabList tabs;
    ASSERT_EQ(tabs.FromCode(Code(text)), MDF_OK);
    ASSERT_EQ(tabs.GetCount(), 3);
    // Stops are numbered from 0, so index 1 is the second pair of the code, v+00001440n0001.
    EXPECT_EQ(tabs.GetPosition(1), 1440);
    EXPECT_EQ(tabs.GetType(2), 19) << "right aligned, hyphens";
    EXPECT_EQ(Text(tabs.ToCode().GetText()), text);
    EXPECT_TRUE(tabs.ToCode().Equals(Code(text)));

    CMdfTabList none;
    EXPECT_EQ(Text(none.ToCode().GetText()), "<pt0n0000>");
}

TEST(MdfTabListTest, OtherCodesAndTooManyStopsLeaveTheListAsItWas) {
    CMdfTabList tabs;
    ASSERT_EQ(tabs.FromCode(Code("<pt0n0001v+00000720n0002>")), MDF_OK);
    // A code other than "pt" is passed over and still answers MDF_OK. The counts 65 and 64 are
    // above the 63 stops a list takes; "<pt0n0064>" fails for its count, not for its lack of
    // stops, as the two-stop code further down shows.
    const struct {
        const char* code;
        std::int32_t answer;
    } cases[] = {
        {"<pi0n0003>", MDF_OK},
        {"<pt0n0065v+00000720n0000>", MDF_DATAINTEGRITY},
        {"<pt0n0064>", MDF_DATAINTEGRITY},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tabs.FromCode(Code(c.code)), c.answer) << c.code;
        // The list is not refilled between cases, so whatever one case changed would show here.
        EXPECT_EQ(Text(tabs.ToCode().GetText()), "<pt0n0001v+00000720n0002>") << c.code;
    }
    // The count says 2 but one pair follows; the code is accepted and the list has two stops.
    ASSERT_EQ(tabs.FromCode(Code("<pt0n0002v+00000100n0001>")), MDF_OK);
    EXPECT_EQ(tabs.GetPosition(1), 0) << "a stop the code lacks reads 0";
}

TEST(MdfTabListTest, StopsPastTheCountReadZeroAndAreNotWritten) {
    CMdfTabList tabs;
    // 63 is the largest count accepted; 64 is refused.
    EXPECT_FALSE(tabs.SetCount(64));
    EXPECT_TRUE(tabs.SetCount(63));
    ASSERT_TRUE(tabs.SetCount(2));
    tabs.SetPosition(1, 500);
    tabs.SetType(1, 3);
    // With a count of 2 the stops are 0 and 1, so this write and the one to stop 63 are dropped
    // without an error.
    tabs.SetPosition(2, 900);
    tabs.SetType(63, 1);
    EXPECT_EQ(tabs.GetPosition(1), 500);
    EXPECT_EQ(tabs.GetType(1), 3);
    EXPECT_EQ(tabs.GetPosition(2), 0);
    EXPECT_EQ(tabs.GetType(63), 0);
    tabs.Clear();
    EXPECT_EQ(tabs.GetCount(), 0);
    EXPECT_EQ(tabs.GetPosition(1), 0);
}

} // namespace
