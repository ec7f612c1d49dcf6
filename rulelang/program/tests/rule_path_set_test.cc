/*
 * Checks a set of node paths that stores a mark and a flag with each path and finds paths by
 * position. Add appends, while Sort and IndexOf put the set in order, so a position read before
 * either call may name another path afterwards. Marks are given to Add and looked up by path;
 * flags are set and read by position.
 */
#include "rulelang/program/rule_path_set.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"
#include "rulelang/program/tests/tuple_builder.h"

namespace {

std::vector<std::string> Paths(const CRulePathSet& set) {
    std::vector<std::string> paths;
    for (std::uint32_t i = 0; i < set.Count(); ++i) {
        paths.push_back(Text(set.GetAt(i).ToText()));
    }
    return paths;
}

TEST(RulePathSetTest, AnEmptySet) {
    CRulePathSet set;
    // Position 0 does not prove that the path is there: on an empty set only Contains tells.
    // GetAt(0) likewise yields the path 1 instead of failing.
    EXPECT_EQ(set.IndexOf(NodePath({1})), 0) << "0, not 0xFFFF";
    EXPECT_FALSE(set.Contains(NodePath({1})));
    EXPECT_EQ(Text(set.GetAt(0).ToText()), "1");
    EXPECT_EQ(set.FlagAt(0), 0);
    EXPECT_EQ(set.MarkOf(NodePath({1})), 0);
    set.SetFlagAt(0, 1);
    EXPECT_EQ(set.Count(), 0u);
}

TEST(RulePathSetTest, SortsPrefixesFirstAndFindsByPosition) {
    CRulePathSet set;
    for (const auto& path : {NodePath({1, 2}), NodePath({1, 1, 3}), NodePath({1}), NodePath({1, 1}),
                             NodePath({2}), NodePath({1, 10})}) {
        set.Add(path, 0);
    }
    EXPECT_EQ(Paths(set), (std::vector<std::string>{"1.2", "1.1.3", "1", "1.1", "2", "1.10"}))
        << "insertion order until sorted";
    // The lookup sorts first, so 1.1, added fourth, is found at position 1. Steps compare as
    // numbers, which puts 1.2 before 1.10.
    EXPECT_EQ(set.IndexOf(NodePath({1, 1})), 1);
    EXPECT_EQ(Paths(set), (std::vector<std::string>{"1", "1.1", "1.1.3", "1.2", "1.10", "2"}));

    const std::vector<std::string> order = Paths(set);
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(set.IndexOf(set.GetAt(i)), i) << order[i];
    }
    // These fall before the first path, after the last, between neighbours, and one step beyond a
    // stored path.
    for (const auto& absent : {NodePath({1, 1, 2}), NodePath({0}), NodePath({3}),
                               NodePath({1, 1, 3, 1}), NodePath({1, 3})}) {
        EXPECT_EQ(set.IndexOf(absent), CRulePathSet::kNotFound) << Text(absent.ToText());
        EXPECT_FALSE(set.Contains(absent));
    }
    EXPECT_TRUE(set.Contains(NodePath({2})));
}

TEST(RulePathSetTest, IndexOfSortsTheSetItFinds) {
    CRulePathSet set;
    set.Add(NodePath({1, 2}), 0);
    set.Add(NodePath({1, 1}), 0);
    EXPECT_EQ(set.IndexOf(NodePath({1, 1})), 0);
    EXPECT_EQ(set.IndexOf(NodePath({1, 2})), 1);
    EXPECT_EQ(Text(set.GetAt(0).ToText()), "1.1");
}

TEST(RulePathSetTest, FlagsAndMarksTravelWithTheirPaths) {
    CRulePathSet set;
    set.Add(NodePath({1, 2}), 1);
    set.Add(NodePath({1, 1}), 0);
    // Position 0 still follows insertion order here, so the flag goes to 1.2.
    set.SetFlagAt(0, 7);
    set.Sort();
    EXPECT_EQ(set.FlagAt(1), 7) << "1.2 moved to position 1 with its flag";
    EXPECT_EQ(set.FlagAt(0), 0);
    EXPECT_EQ(set.MarkOf(NodePath({1, 2})), 1);

    // A path already present keeps its first mark and the order stays known.
    set.Add(NodePath({1, 2}), 0);
    EXPECT_EQ(set.MarkOf(NodePath({1, 2})), 1);
    EXPECT_EQ(set.Count(), 2u);
    set.Add(NodePath({1}), 0);
    EXPECT_EQ(set.IndexOf(NodePath({1})), 0) << "a new path makes IndexOf sort again";

    // Clearing must not leave a set that passes for sorted: 2 is added after 3, yet found at
    // position 0.
    set.Clear();
    EXPECT_EQ(set.Count(), 0u);
    set.Add(NodePath({3}), 0);
    set.Add(NodePath({2}), 0);
    EXPECT_EQ(set.IndexOf(NodePath({2})), 0);
}

TEST(RulePathSetTest, ARefusedHeapEmptiesTheSet) {
    CRulePathSet set;
    set.Add(NodePath({1}), 0);
    FailNextHeapAllocations(1);
    // Spare room may absorb some adds, so the loop runs until a refused allocation empties the
    // set.
    for (std::uint8_t step = 2; step < 100 && set.Count() != 0; ++step) {
        set.Add(NodePath({step}), 0);
    }
    // There is no fixture to reset the failure count here.
    FailNextHeapAllocations(0);
    EXPECT_EQ(set.Count(), 0u);
    EXPECT_EQ(set.GetStatus(), kStatusOutOfMemory);
}

} // namespace
