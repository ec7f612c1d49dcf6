/*
 * Pins the rules of a CRulePath: what a fresh path holds, how two paths are ordered, how edits are
 * bounded and what reaches a CNodePosition. PathOf fills paths through SetSteps, and the tests
 * read them back by step, length or dotted text. The test of the limits carries one path through
 * its calls in order, so its expectations rest on the edits before them.
 */
#include "rulelang/program/rule_path.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "model/tests/test_text.h"

namespace {

CRulePath PathOf(const std::vector<std::uint8_t>& steps) {
    CRulePath path;
    EXPECT_TRUE(path.SetSteps(steps.data(), static_cast<std::uint32_t>(steps.size())));
    return path;
}

TEST(RulePathTest, ANewPathIsTheCurrentNode) {
    const CRulePath path;
    EXPECT_EQ(path.GetLength(), 1u);
    EXPECT_EQ(path.GetStep(0), 1);
    EXPECT_EQ(path.GetStep(1), 0);
    EXPECT_EQ(Text(path.ToText()), "1");
    EXPECT_EQ(Text(PathOf({1, 2, 30}).ToText()), "1.2.30");
    EXPECT_EQ(Text(PathOf({}).ToText()), "");
}

TEST(RulePathTest, OrderComparesStepsThenLength) {
    // The first differing step decides before length is looked at, so {1, 3} is above {1, 2, 9}
    // although it is shorter.
    const struct {
        std::vector<std::uint8_t> p;
        std::vector<std::uint8_t> q;
        bool equal;
        bool less_or_equal;
        bool greater_or_equal;
    } cases[] = {
        {{1, 2}, {1, 2}, true, true, true},
        {{1, 2}, {1, 3}, false, true, false},
        {{1, 3}, {1, 2, 9}, false, false, true},
        {{1}, {1, 2}, false, true, false}, // a prefix sorts first
        {{1, 2}, {1}, false, false, true},
        {{2}, {1, 5}, false, false, true},
    };
    for (const auto& c : cases) {
        const CRulePath p = PathOf(c.p);
        const CRulePath q = PathOf(c.q);
        const std::string row = Text(p.ToText()) + " vs " + Text(q.ToText());
        EXPECT_EQ(p.Equals(q), c.equal) << row;
        EXPECT_EQ(p.LessOrEqual(q), c.less_or_equal) << row;
        EXPECT_EQ(p.GreaterOrEqual(q), c.greater_or_equal) << row;
    }
}

TEST(RulePathTest, EqualityLooksOnlyAtTheStepsInUse) {
    // After ToParent the length is 2 and the former third step 3 must not count, or a cut path
    // would differ from one built with two steps.
    CRulePath shortened = PathOf({1, 2, 3});
    shortened.ToParent();
    EXPECT_TRUE(shortened.Equals(PathOf({1, 2})));
}

TEST(RulePathTest, EditsKeepTheirLimits) {
    CRulePath path;
    // The path starts as 1, so steps 2 to 8 fill it to eight and the 9 is refused; AppendStep then
    // still returns the length, 8.
    for (std::uint8_t step = 2; step <= 9; ++step) {
        path.AppendStep(step);
    }
    EXPECT_EQ(Text(path.ToText()), "1.2.3.4.5.6.7.8") << "compiled paths stop at 8 steps";
    EXPECT_EQ(path.AppendStep(9), 8u);

    path.NextSibling();
    EXPECT_EQ(path.GetStep(7), 9);
    // ToParent returns the length before the cut: 8 here although 7 steps remain, and 1 for a
    // single step, which it leaves in place.
    EXPECT_EQ(path.ToParent(), 8u);
    EXPECT_EQ(path.GetLength(), 7u);

    path.SetSingle(4);
    EXPECT_EQ(Text(path.ToText()), "4");
    EXPECT_EQ(path.ToParent(), 1u);
    EXPECT_EQ(Text(path.ToText()), "4") << "the last step stays";

    const std::vector<std::uint8_t> longest(CRulePath::kMaxSteps, 2);
    EXPECT_TRUE(path.SetSteps(longest.data(), CRulePath::kMaxSteps));
    EXPECT_EQ(path.GetLength(), CRulePath::kMaxSteps);
    const std::vector<std::uint8_t> too_long(CRulePath::kMaxSteps + 1, 3);
    EXPECT_FALSE(path.SetSteps(too_long.data(), CRulePath::kMaxSteps + 1));
    EXPECT_EQ(path.GetStep(0), 2) << "a refused path changes nothing";
}

TEST(RulePathTest, ThePositionCarriesEveryStep) {
    const CNodePosition position = PathOf({2, 1, 3}).ToPosition();
    ASSERT_EQ(position.GetCount(), 3u);
    EXPECT_EQ(position.GetOrdinal(0), 2);
    EXPECT_EQ(position.GetOrdinal(2), 3);
}

} // namespace
