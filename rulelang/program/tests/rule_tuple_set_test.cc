/*
 * Tests the ordered set of tuples that forms one conjunction: access by index, appending,
 * comparison, the tests a tuple implies, optional marks and the removal of a node. A set handle
 * shares its body and the body shares its tuples, so a change must clone what others still hold;
 * many cases check the original after changing a copy. Failures empty the set, and the status is
 * kept in the body or, if the body itself could not be made, in the handle.
 */
#include "rulelang/program/rule_tuple_set.h"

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

class RuleTupleSetTest : public ::testing::Test {
protected:
    void TearDown() override { FailNextHeapAllocations(0); }

    // The listing texts of the tuples, each followed by "@" and its path.
    std::vector<std::string> Texts(const CRuleTupleSetRef& set) const {
        std::vector<std::string> texts;
        for (std::uint32_t i = 0; i < set.Count(); ++i) {
            const CRuleTupleRef tuple = set.GetAt(i);
            texts.push_back(Text(tuple.ToText(constants_)) + "@" + Text(tuple.Path().ToText()));
        }
        return texts;
    }

    // Tuples hold indices into a constant table for values and access paths, so building them and
    // printing them must use the same table.
    CRuleConstTable constants_;
};

const CRuleTupleRef kNoun = Tuple(kOpIsAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun);
const CRuleTupleRef kVerb = Tuple(kOpIsAttr, {1}, kAttrOperandPartOfSpeech, kPosVerb);
const CRuleTupleRef kPhrase = Tuple(kOpGroupNode, {1}, kNodeNounPhrase);

TEST_F(RuleTupleSetTest, ReadsAndStoresByIndex) {
    CRuleTupleSetRef set = Set({kNoun, kVerb});
    ASSERT_EQ(set.Count(), 2u);
    EXPECT_EQ(set.GetAt(1).GetBody(), kVerb.GetBody()) << "the set shares the tuple";
    set.SetAt(0, kPhrase);
    // Index 2 equals the count. A set ignores such a store and keeps status 0, whereas a
    // CRuleTupleSetListRef would append.
    set.SetAt(2, kNoun);
    EXPECT_EQ(Texts(set), (std::vector<std::string>{"GroupNode NounPhrase@1", ".IsAttr Verb@1"}));
    EXPECT_EQ(set.SequenceStatus(), 0);

    // Unlike the refused store, a read out of range leaves an error in the set, so the status must
    // be compared with 0 before this read.
    EXPECT_TRUE(set.GetAt(2).IsEmpty());
    EXPECT_EQ(set.SequenceStatus(), CRuleTupleSet::kStatusBadIndex);

    const CRuleTupleSetRef empty;
    EXPECT_EQ(empty.Count(), 0u);
    EXPECT_TRUE(empty.GetAt(0).IsEmpty());
}

TEST_F(RuleTupleSetTest, CopiesShareUntilOneChanges) {
    const CRuleTupleSetRef original = Set({kNoun});
    CRuleTupleSetRef copy = original;
    copy.Append(kVerb);
    EXPECT_EQ(original.Count(), 1u);
    EXPECT_EQ(copy.Count(), 2u);
    EXPECT_EQ(copy.GetAt(0).GetBody(), original.GetAt(0).GetBody())
        << "a cloned set shares its tuples";
}

TEST_F(RuleTupleSetTest, AppendingUniqueAndAll) {
    CRuleTupleSetRef set = Set({kNoun});
    // The tuple is built afresh, so it is refused for its equal content, not because it is the
    // same object.
    EXPECT_FALSE(set.AppendUnique(Tuple(kOpIsAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun)));
    EXPECT_TRUE(set.AppendUnique(kVerb));
    set.AppendAll(set);
    EXPECT_EQ(Texts(set), (std::vector<std::string>{".IsAttr Noun@1", ".IsAttr Verb@1",
                                                    ".IsAttr Noun@1", ".IsAttr Verb@1"}));
    set.AppendAll(CRuleTupleSetRef());
    EXPECT_EQ(set.Count(), 4u);
}

TEST_F(RuleTupleSetTest, EqualityAndSubsets) {
    const CRuleTupleSetRef nounVerb = Set({kNoun, kVerb});
    // Equals compares tuple by tuple in order, while IsSubsetOf ignores order: noun, verb and
    // verb, noun are subsets of each other yet not equal.
    const struct {
        const char* what;
        CRuleTupleSetRef a;
        CRuleTupleSetRef b;
        bool equals;
        bool subset;
    } cases[] = {
        {"two empty sets", CRuleTupleSetRef(), CRuleTupleSetRef(), true, true},
        {"empty in non-empty", CRuleTupleSetRef(), nounVerb, false, true},
        {"non-empty in empty", nounVerb, CRuleTupleSetRef(), false, false},
        {"equal tuples in order", nounVerb, Set({kNoun, kVerb}), true, true},
        {"another order", nounVerb, Set({kVerb, kNoun}), false, true},
        {"a part", Set({kVerb}), nounVerb, false, true},
        {"more than the other", nounVerb, Set({kVerb}), false, false},
        {"a tuple the other lacks", Set({kPhrase}), nounVerb, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Equals(c.b), c.equals) << c.what;
        EXPECT_EQ(c.a.IsSubsetOf(c.b), c.subset) << c.what;
    }
}

TEST_F(RuleTupleSetTest, HashIsTheSumOfTheTuplesHashes) {
    EXPECT_EQ(CRuleTupleSetRef().Hash(), 0u);
    EXPECT_EQ(Set({kNoun, kVerb, kPhrase}).Hash(), kNoun.Hash() + kVerb.Hash() + kPhrase.Hash());
    // Adding makes the hash independent of order, so two sets that Equals tells apart can share a
    // hash; equal hashes do not prove equality.
    EXPECT_EQ(Set({kVerb, kNoun}).Hash(), Set({kNoun, kVerb}).Hash());
}

TEST_F(RuleTupleSetTest, The48001stTupleEmptiesTheSet) {
    const ReportedMessages messages;
    CRuleTupleSetRef set;
    for (std::uint32_t i = 0; i < 48000; ++i) {
        set.Append(kNoun);
    }
    EXPECT_EQ(set.Count(), 48000u);
    EXPECT_TRUE(messages.Get().empty());

    // One tuple too many discards the 48000 already held instead of just the new one.
    set.Append(kVerb);
    EXPECT_EQ(set.Count(), 0u);
    EXPECT_EQ(set.SequenceStatus(), 3050);
    EXPECT_EQ(messages.Get(), std::vector<std::string>{"Too many tuples"});

    set.Append(kVerb);
    EXPECT_EQ(set.Count(), 1u) << "the emptied set takes tuples again";
    // The status outlasts the recovery. A set with tuples in it may thus have lost earlier ones,
    // which the count alone does not show.
    EXPECT_EQ(set.SequenceStatus(), 3050);
}

TEST_F(RuleTupleSetTest, ARefusedHeapEmptiesTheSet) {
    CRuleTupleSetRef set = Set({kNoun});
    FailNextHeapAllocations(1);
    // Appends until the set needs a larger block, which the heap refuses.
    for (int i = 0; i < 100 && set.Count() != 0; ++i) {
        // The armed failure strikes when the set has to grow. The loop stops at a count of 0,
        // because a further append could succeed and hide that the set was emptied; 100 bounds the
        // loop should no growth occur.
        set.Append(kNoun);
    }
    EXPECT_EQ(set.Count(), 0u);
    EXPECT_EQ(set.SequenceStatus(), kStatusOutOfMemory);
    EXPECT_EQ(set.GetStatus(), 0) << "the handle itself kept its body";

    const CRuleTupleSetRef shared = Set({kNoun});
    CRuleTupleSetRef copy = shared;
    FailNextHeapAllocations(1);
    // The copy must be cloned before it can change. With the clone refused, the handle is left
    // without a body and holds the status itself, while the other handle keeps its tuple.
    copy.Append(kVerb);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(shared.Count(), 1u);
}

TEST_F(RuleTupleSetTest, ImpliedTests) {
    CRuleTupleRef value = Tuple(kOpIsAttr, {1}, kAttrOperandAttrSpec, kPosNoun);
    value.SetValue(constants_, CAttrValue(CDynString("x")));
    value.SetOperandC(4);
    CRuleTupleRef primary = Tuple(kOpHasAttr, {1}, kAttrOperandRoot, kPosNoun);
    primary.SetValue(constants_, CAttrValue(CDynString("x")));
    CAccessPath onPrimary;
    onPrimary.SetAccessMode(CAccessPath::kAccessPrimary);
    primary.SetAccessPath(constants_, onPrimary);

    // The implied tests start with the tuple itself and get weaker. An attribute equal to a value
    // implies the attribute test without the value, then a word node, then that the attribute
    // exists. A missing attribute implies that it is not equal. The Primary access path is carried
    // over to the implied test.
    const struct {
        CRuleTupleRef tuple;
        std::vector<std::string> implied;
    } cases[] = {
        {value,
         {".IsAttr Noun+\"x\"@1", ".IsAttr Noun@1", "GroupNode WordNode@1", ".HasAttr Noun@1"}},
        {primary, {"Primary.HasAttr Noun:\"x\"@1", "Primary.HasAttr Noun@1"}},
        {Tuple(kOpPunctNode, {1, 2}, 44), {"PunctNode@1.2", "GroupNode PunctNode@1.2"}},
        {Tuple(kOpNotHasAttr, {1}, kAttrOperandPartOfSpeech, kPosVerb),
         {".NotHasAttr Verb@1", ".NotIsAttr Verb@1"}},
        {kPhrase, {"GroupNode NounPhrase@1"}},
    };
    for (const auto& c : cases) {
        // The set starts with two verb tests to show that SetImplied replaces the content instead
        // of adding to it.
        CRuleTupleSetRef set = Set({kVerb, kVerb});
        set.SetImplied(c.tuple);
        EXPECT_EQ(Texts(set), c.implied);
    }

    // The implied tests are clean copies: no value, no third operand.
    CRuleTupleSetRef set;
    set.SetImplied(value);
    EXPECT_EQ(set.GetAt(1).ValueIndex(), 0);
    EXPECT_EQ(set.GetAt(1).OperandC(), 0);
    EXPECT_EQ(set.GetAt(2).OperandB(), 0);
    EXPECT_EQ(value.ValueIndex(), 1) << "the given tuple stays as it was";
}

TEST_F(RuleTupleSetTest, OptionalMarks) {
    const CRuleTupleSetRef original =
        Set({Tuple(kOpGroupNode, {1, 1}, kNodeNounPhrase),
             Tuple(kOpGroupNode, {1, 2}, kNodeDeterminer), Tuple(kOpChildCount, {1, 2}, 2)});
    CRulePath found = NodePath({9});
    EXPECT_FALSE(original.FindOptional(found));
    EXPECT_EQ(Text(found.ToText()), "9") << "nothing found leaves the path";

    CRuleTupleSetRef marked = original;
    // Both tuples at path 1.2 get the mark whatever their opcode, while the one at 1.1 keeps 0.
    marked.SetOptionalAt(NodePath({1, 2}), 1);
    EXPECT_EQ(marked.GetAt(0).IsOptional(), 0);
    EXPECT_EQ(marked.GetAt(1).IsOptional(), 1);
    EXPECT_EQ(marked.GetAt(2).IsOptional(), 1);
    ASSERT_TRUE(marked.FindOptional(found));
    EXPECT_EQ(Text(found.ToText()), "1.2");
    EXPECT_FALSE(original.FindOptional(found)) << "the shared set kept its marks";

    marked.SetOptionalAt(NodePath({1, 2}), 0);
    EXPECT_FALSE(marked.FindOptional(found));
}

TEST_F(RuleTupleSetTest, RemovingANodeShiftsItsLaterSiblings) {
    CRuleTupleSetRef set = Set(
        {Tuple(kOpGroupNode, {1, 1}, kNodeNounPhrase), Tuple(kOpGroupNode, {1, 2}, kNodeDeterminer),
         Tuple(kOpGroupNode, {1, 3}, kNodeNounBar), Tuple(kOpGroupNode, {1, 3, 1}, kNodeNounTheta),
         Tuple(kOpChildCount, {1}, 3), Tuple(kOpChildCount, {1, 3}, 1)});
    const CRuleTupleSetRef before = set;
    // The tuple at 1.2 goes. The node at 1.3 moves to 1.2 and takes its child from 1.3.1 to 1.2.1,
    // while 1.1 lies before the gap and stays. The count at node 1 falls from 3 to 2; the count of
    // the moved node keeps its 1.
    set.RemoveNode(NodePath({1, 2}));
    EXPECT_EQ(Texts(set), (std::vector<std::string>{
                              "GroupNode NounPhrase@1.1", "GroupNode NounBar@1.2",
                              "GroupNode NounTheta@1.2.1", "ChildCount@1", "ChildCount@1.2"}));
    EXPECT_EQ(set.GetAt(3).OperandA(), 2);
    EXPECT_EQ(set.GetAt(4).OperandA(), 1) << "only the parent's count drops";
    EXPECT_EQ(before.Count(), 6u);
    EXPECT_EQ(before.GetAt(4).OperandA(), 3) << "the shared tuples stay as they were";

    // Both tuples at path 2 go, the child count of 4 included, and the node at 3 moves up to 2.
    CRuleTupleSetRef top = Set({Tuple(kOpChildCount, {2}, 4), Tuple(kOpGroupNode, {2}, 100),
                                Tuple(kOpGroupNode, {3}, 101)});
    top.RemoveNode(NodePath({2}));
    EXPECT_EQ(Texts(top), (std::vector<std::string>{"GroupNode Determiner@2"}))
        << "a one-step node is its own parent";
}

TEST_F(RuleTupleSetTest, RemovingANodeDropsItsActions) {
    CRuleTupleSetRef actions = Set(
        {Tuple(kOpAddGroup, {1, 1}, kNodeNounPhrase), Tuple(kOpMoveNode, {1, 2}),
         Tuple(kOpSetAttr, {1}), Tuple(kOpAddGroup, {1}, kNodeNounBar),
         Tuple(kOpEndOfOptional, {1}), Tuple(kOpMoveNode, {1, 3}), Tuple(kOpEndOfOptional, {1})});
    // Removal starts at the MoveNode of 1.2 and also takes the following actions up to the first
    // EndOfOptional, although their path is 1. The MoveNode of 1.3 moves to 1.2, and the second
    // EndOfOptional stays, as it closes a later run. Three of the seven tuples are left.
    actions.RemoveNode(NodePath({1, 2}));
    EXPECT_EQ(Texts(actions), (std::vector<std::string>{"AddGroup NounPhrase@1.1", "MoveNode@1.2",
                                                        "EndOfOptional@1"}));
}

} // namespace
