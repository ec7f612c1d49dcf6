/*
 * Tests the list of alternative tuple sets, in which one alternative has to hold and within it all
 * of its tuples. AndWith multiplies two lists, OrWith joins them, and Negate picks one tuple from
 * each alternative, inverts it and gathers the picks into new alternatives. These products grow
 * fast, so a result past the limit empties the list, sets a status and reports one message.
 * Handles share their bodies, so changes to a copy must not reach the original.
 */
#include "rulelang/program/rule_tuple_set_list.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/tests/tuple_builder.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

class RuleTupleSetListTest : public ::testing::Test {
protected:
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(RuleTupleSetListTest, ReadsAndStoresByIndex) {
    CRuleTupleSetListRef list = List({S("A"), S("B")});
    // With two alternatives, index 0 replaces, index 2 equals the count and appends, and index 4
    // is then beyond the count of three and is ignored.
    list.SetAt(0, S("C"));
    list.SetAt(2, S("D"));
    list.SetAt(4, S("E"));
    EXPECT_EQ(Shape(list), "C | B | D") << "a store at the count appends, beyond it nothing";
    EXPECT_EQ(list.GetAt(3).Count(), 0u);
    EXPECT_EQ(list.SequenceStatus(), 0) << "a list read out of range keeps its status";
    EXPECT_EQ(CRuleTupleSetListRef().GetAt(0).Count(), 0u);
}

TEST_F(RuleTupleSetListTest, ConjunctionWithATuple) {
    CRuleTupleSetListRef list;
    list.AndTuple(T('A'));
    EXPECT_EQ(Shape(list), "A");

    const CRuleTupleSetRef shared = S("B");
    list = List({S("A"), shared});
    list.AndTuple(T('C'));
    EXPECT_EQ(Shape(list), "AC | BC");
    EXPECT_EQ(Shape(List({shared})), "B") << "an alternative shared elsewhere is copied first";
}

TEST_F(RuleTupleSetListTest, ConjunctionIsTheProductOfTheAlternatives) {
    // A list without alternatives leaves the other side as it is. An empty alternative is a real
    // factor that adds no tuples: A with an empty one and B gives A | AB.
    const struct {
        const char* what;
        CRuleTupleSetListRef left;
        CRuleTupleSetListRef right;
        std::string result;
    } cases[] = {
        {"with no alternatives", List({S("A"), S("B")}), CRuleTupleSetListRef(), "A | B"},
        {"of no alternatives", CRuleTupleSetListRef(), List({S("A"), S("B")}), "A | B"},
        {"in order", List({S("A"), S("B")}), List({S("C"), S("DA")}), "AC | ADA | BC | BDA"},
        {"with an empty alternative", List({S("A")}), List({S(""), S("B")}), "A | AB"},
    };
    for (const auto& c : cases) {
        CRuleTupleSetListRef list = c.left;
        list.AndWith(c.right);
        EXPECT_EQ(Shape(list), c.result) << c.what;
    }

    CRuleTupleSetListRef list = List({S("A"), S("B")});
    list.AndWith(list);
    EXPECT_EQ(Shape(list), "AA | AB | BA | BB");

    const CRuleTupleSetListRef other = List({S("C")});
    CRuleTupleSetListRef empty;
    // An empty left side takes the other's sets without cloning them, which the equal body
    // pointers show.
    empty.AndWith(other);
    EXPECT_EQ(empty.GetAt(0).GetBody(), other.GetAt(0).GetBody()) << "taken over, shared";
}

TEST_F(RuleTupleSetListTest, DisjunctionAppendsTheAlternatives) {
    CRuleTupleSetListRef list = List({S("A")});
    list.OrWith(List({S("B"), S("CD")}));
    EXPECT_EQ(Shape(list), "A | B | CD");
    list.OrWith(list);
    EXPECT_EQ(Shape(list), "A | B | CD | A | B | CD");
    list.OrWith(CRuleTupleSetListRef());
    EXPECT_EQ(list.Count(), 6u);
}

TEST_F(RuleTupleSetListTest, NegationExpandsIntoAlternatives) {
    CRuleTupleSetListRef hasOrGroup = List({Set({Tuple(kOpHasAttr, {1}, 144, kPosNoun)}),
                                            Set({Tuple(kOpGroupNode, {1}, kNodeNounPhrase)})});
    // Not (has or group) is not-has and not-group: two alternatives of one tuple become one
    // alternative of two, each opcode replaced by its negated form.
    hasOrGroup.Negate();
    ASSERT_EQ(hasOrGroup.Count(), 1u);
    const CRuleTupleSetRef both = hasOrGroup.GetAt(0);
    ASSERT_EQ(both.Count(), 2u);
    EXPECT_EQ(both.GetAt(0).Opcode(), kOpNotHasAttr);
    EXPECT_EQ(both.GetAt(1).Opcode(), kOpNotGroupNode);

    // An empty alternative offers nothing to pick, so no result can be formed and the list ends
    // empty, wherever that alternative stands. For AB | A the picks are (A, A), giving !A, and (B,
    // A), giving !B!A, which is dropped as a superset of !A.
    const struct {
        const char* what;
        CRuleTupleSetListRef list;
        std::string negation;
    } cases[] = {
        {"one conjunction", List({S("AB")}), "!A | !B"},
        {"no alternatives", CRuleTupleSetListRef(), ""},
        {"an empty alternative", List({S("AB"), S("")}), ""},
        {"an empty alternative first", List({S(""), S("AB")}), ""},
        {"equal tests once", List({S("AB"), S("A")}), "!A"},
        {"the last counter first", List({S("AB"), S("CD")}), "!A!C | !A!D | !B!C | !B!D"},
        // (A, C) gives !A!C, then (A, A) gives !A: kept although a subset of
        // an earlier result; (B, A) gives !B!A, a superset of !A: dropped.
        {"supersets of results dropped", List({S("AB"), S("CA")}), "!A!C | !A | !B!C"},
    };
    for (const auto& c : cases) {
        CRuleTupleSetListRef list = c.list;
        list.Negate();
        EXPECT_EQ(Shape(list), c.negation) << c.what;
        EXPECT_EQ(list.SequenceStatus(), 0) << c.what;
    }

    CRuleTupleSetListRef twice = List({S("AB"), S("C")});
    // The first pass gives !A!C | !B!C. The second picks (A, B), (A, C), (C, B) and (C, C), and
    // the last shrinks to C. The four alternatives mean the same as AB | C, but double negation
    // does not bring back the original form.
    twice.Negate();
    twice.Negate();
    EXPECT_EQ(Shape(twice), "AB | AC | CB | C") << "a later subset of a result is kept";
}

TEST_F(RuleTupleSetListTest, NegationStopsOnceItsResultPassesTheLimit) {
    // 180 x 180 choices, each a conjunction of two tests that no other
    // result is part of: the 32,001st stops the negation.
    CRuleTupleSetRef first;
    CRuleTupleSetRef second;
    for (std::int16_t i = 0; i < 180; ++i) {
        first.Append(Tuple(kOpChildCount, {1}, i));
        second.Append(Tuple(kOpChildCount, {2}, i));
    }
    const ReportedMessages messages;
    CRuleTupleSetListRef list = List({first, second});
    list.Negate();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.SequenceStatus(), 3050);
    EXPECT_EQ(messages.Get(), std::vector<std::string>{"Too many tuple sets"});
}

TEST_F(RuleTupleSetListTest, AProductPastTheLimitIsReportedOnce) {
    CRuleTupleSetListRef left;
    // 180 alternatives ANDed with themselves would give 32,400. The work is done on a copy, so the
    // emptied result leaves the 180 of the left list alone.
    for (int i = 0; i < 180; ++i) {
        left.Append(S("A"));
    }
    const ReportedMessages messages;
    CRuleTupleSetListRef list = left;
    list.AndWith(left);
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.SequenceStatus(), 3050);
    EXPECT_EQ(messages.Get(), std::vector<std::string>{"Too many tuple sets"});
    EXPECT_EQ(left.Count(), 180u);
}

TEST_F(RuleTupleSetListTest, OptionalNodesInEveryAlternative) {
    // Shape writes a child count as # and its number, so this list reads AB | C#2. Node 1.2 is B
    // in the first alternative and C in the second.
    const CRuleTupleSetListRef original =
        List({Set({Tuple(kOpGroupNode, {1, 1}, 100), Tuple(kOpGroupNode, {1, 2}, 101)}),
              Set({Tuple(kOpGroupNode, {1, 2}, 102), Tuple(kOpChildCount, {1}, 2)})});
    CRulePath found;
    EXPECT_FALSE(original.FindOptional(found));

    CRuleTupleSetListRef marked = original;
    marked.SetOptionalAt(NodePath({1, 2}), 1);
    EXPECT_EQ(marked.GetAt(0).GetAt(1).IsOptional(), 1);
    EXPECT_EQ(marked.GetAt(1).GetAt(0).IsOptional(), 1);
    ASSERT_TRUE(marked.FindOptional(found));
    EXPECT_EQ(Text(found.ToText()), "1.2");
    EXPECT_FALSE(original.FindOptional(found));

    marked.RemoveNode(NodePath({1, 2}));
    EXPECT_EQ(Shape(marked), "A | #1") << "node 1.2 went from both alternatives, its parent "
                                          "counts one child less";
    EXPECT_EQ(Shape(original), "AB | C#2");
}

TEST_F(RuleTupleSetListTest, NegationWithoutMemoryLeavesTheListEmpty) {
    CRuleTupleSetListRef list = List({S("AB"), S("C")});
    // The counters are the first allocation of Negate.
    FailNextHeapAllocations(1);
    list.Negate();
    // Zero alternatives are also a regular outcome of a negation, so the count does not reveal the
    // failure; the status of the handle has to be read.
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.GetStatus(), kStatusOutOfMemory);
}

} // namespace
