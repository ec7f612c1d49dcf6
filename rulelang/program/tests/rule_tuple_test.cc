/*
 * Exercises the tuple handle CRuleTupleRef, whose copies share one body until a setter is called
 * on one of them. The tests build tuples through small helpers, change them, and then check
 * fields, equality, contradictions, hash and listing text. Values and access paths go into a
 * constant table held by the fixture, and the tuple keeps only an index, so the order in which a
 * test adds constants decides the numbers it expects. The last test makes heap allocations fail to
 * see what state a refused write leaves in the handle and in its sharers.
 */
#include "rulelang/program/rule_tuple.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/tests/tuple_builder.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

CAccessPath Primary() {
    CAccessPath path;
    path.SetAccessMode(CAccessPath::kAccessPrimary);
    return path;
}

class RuleTupleTest : public ::testing::Test {
protected:
    // Disarms a pending allocation failure, so a test that stops early cannot make the next one
    // fail.
    void TearDown() override { FailNextHeapAllocations(0); }

    // The text value "x" is index 1, the number 1000 index 2, the access
    // path Primary index 1.
    CRuleTupleRef WithConstants(CRuleTupleRef tuple, bool primary) {
        // Both values are added on each call, but equal values share one constant, so repeated
        // calls keep "x" at 1 and 1000 at 2. The order of these two lines fixes those indices.
        constants_.AddValue(CAttrValue(CDynString("x")));
        constants_.AddValue(CAttrValue(1000));
        tuple.SetValue(constants_, CAttrValue(CDynString("x")));
        if (primary) {
            tuple.SetAccessPath(constants_, Primary());
        }
        // The tuple came in by value, so the caller's handle keeps its old fields and only the
        // returned one carries the indices.
        return tuple;
    }

    // The framework builds a new fixture object for each test, so numbering starts again at 1 in
    // every test.
    CRuleConstTable constants_;
};

TEST_F(RuleTupleTest, ANewTupleAndAnEmptyHandle) {
    // Reading an empty handle works without a body: paths read as the single step 1, numbers as 0
    // and the listing text as nothing.
    const CRuleTupleRef empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(Text(empty.Path().ToText()), "1");
    EXPECT_EQ(Text(empty.TargetPath().ToText()), "1");
    EXPECT_EQ(empty.Opcode(), 0);
    EXPECT_EQ(empty.Hash(), 0u);
    EXPECT_EQ(Text(empty.ToText(constants_)), "");

    CRuleTupleRef tuple;
    // Writes the value the field has anyway, which shows that the call itself creates the body,
    // not a difference in value.
    tuple.SetOperandC(0);
    ASSERT_FALSE(tuple.IsEmpty()) << "a change gives the handle a new tuple";
    // A new body has eight path steps, 1 followed by seven times 255, until SetPath gives it a
    // real path. The target path of the same body already reads 1.
    EXPECT_EQ(Text(tuple.Path().ToText()), "1.255.255.255.255.255.255.255");
    EXPECT_EQ(Text(tuple.TargetPath().ToText()), "1");
    EXPECT_EQ(tuple.Opcode(), 0);
    EXPECT_EQ(tuple.AccessPathIndex(), 0);
    EXPECT_EQ(tuple.ValueIndex(), 0);
    EXPECT_EQ(tuple.IsOptional(), 0);
}

TEST_F(RuleTupleTest, CopiesShareUntilOneChanges) {
    CRuleTupleRef original = Tuple(kOpIsAttr, {1, 2}, kAttrOperandPartOfSpeech, kPosNoun);
    CRuleTupleRef copy = original;
    // Compares body addresses, not contents: the copy adds a reference, so the count is 2.
    EXPECT_EQ(original.GetBody(), copy.GetBody());
    EXPECT_EQ(original.GetBody()->GetRefCount(), 2);

    // Writing to a shared body first clones it for the writer. The original keeps its noun operand
    // and its reference count falls from 2 to 1.
    copy.SetOperandB(kPosVerb);
    EXPECT_NE(original.GetBody(), copy.GetBody());
    EXPECT_EQ(original.OperandB(), kPosNoun);
    EXPECT_EQ(copy.OperandB(), kPosVerb);
    EXPECT_EQ(Text(copy.Path().ToText()), "1.2") << "a clone copies every field";
    EXPECT_EQ(original.GetBody()->GetRefCount(), 1);
}

TEST_F(RuleTupleTest, AccessPathsAndValuesGoThroughTheConstantTable) {
    CRuleTupleRef first;
    first.SetValue(constants_, CAttrValue(1000));
    first.SetAccessPath(constants_, Primary());
    CRuleTupleRef second;
    second.SetValue(constants_, CAttrValue(1000));
    second.SetAccessPath(constants_, Primary());
    // Values and access paths are numbered separately, each from 1, so both indices can be 1 in
    // the same tuple. Index 0 is kept for none.
    EXPECT_EQ(first.ValueIndex(), 1);
    EXPECT_EQ(second.ValueIndex(), 1) << "equal values share one constant";
    EXPECT_EQ(second.AccessPathIndex(), 1);
    EXPECT_EQ(second.Value(constants_).GetNumberField(), 1000);

    // Setting an empty value or path takes the constant away from this tuple by storing index 0,
    // and reading the value back through index 0 gives the empty kind.
    second.SetValue(constants_, CAttrValue());
    second.SetAccessPath(constants_, CAccessPath());
    EXPECT_EQ(second.ValueIndex(), 0) << "the empty value is none";
    EXPECT_EQ(second.AccessPathIndex(), 0);
    EXPECT_EQ(second.Value(constants_).GetKind(), CAttrValue::kKindEmpty);
}

TEST_F(RuleTupleTest, EqualityComparesEveryField) {
    const CRuleTupleRef a = Tuple(kOpGroupNode, {1, 1}, kNodeNounPhrase);
    CRuleTupleRef optional = a;
    // The setter detaches this copy from the body of a, so a still has its old flag for the rows
    // below.
    optional.SetOptional(1);
    CRuleTupleRef target = a;
    target.SetTargetPath(NodePath({1, 2}));
    struct Case {
        const char* what;
        CRuleTupleRef left;
        CRuleTupleRef right;
        bool equal;
    } cases[] = {
        {"two empty handles", CRuleTupleRef(), CRuleTupleRef(), true},
        {"an empty and a new tuple", CRuleTupleRef(), Tuple(0, {1}), false},
        {"one body", a, a, true},
        {"equal fields", a, Tuple(kOpGroupNode, {1, 1}, kNodeNounPhrase), true},
        {"another path", a, Tuple(kOpGroupNode, {1, 2}, kNodeNounPhrase), false},
        {"another optional flag", a, optional, false},
        {"another target path", a, target, false},
    };
    // An empty handle and Tuple(0, {1}) both read as opcode 0 at path 1, yet they are unequal
    // because only one has a body. Each pair is compared in both directions, and != must be the
    // exact reverse of ==.
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
        EXPECT_EQ(c.right == c.left, c.equal) << c.what;
        EXPECT_EQ(c.left != c.right, !c.equal) << c.what;
    }
}

TEST_F(RuleTupleTest, NegationTakesTheOppositeTest) {
    const struct {
        std::uint8_t opcode;
        std::uint8_t negated;
    } cases[] = {
        {kOpHasAttr, kOpNotHasAttr},
        {kOpNotHasAttr, kOpHasAttr},
        {kOpIsAttr, kOpNotIsAttr},
        {kOpChildCount, kOpNotChildCount},
        {kOpNotStringAttrEqual, kOpStringAttrEqual},
        // Actions and tests without an opposite stay.
        {kOpSetAttr, kOpSetAttr},
        {kOpNodeExists, kOpNodeExists},
        {0, 0},
    };
    for (const auto& c : cases) {
        CRuleTupleRef tuple = Tuple(c.opcode, {1});
        tuple.Negate();
        EXPECT_EQ(tuple.Opcode(), c.negated) << static_cast<int>(c.opcode);
    }
    CRuleTupleRef empty;
    // Unlike the setters, Negate leaves an empty handle empty and does not create a body.
    empty.Negate();
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(RuleTupleTest, ContradictionsOnOneNode) {
    CRuleTupleRef onPrimary = Tuple(kOpHasAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun);
    onPrimary.SetAccessPath(constants_, Primary());
    CRuleTupleRef valueTest = Tuple(kOpIsAttr, {1}, kAttrOperandAttrSpec, kPosNoun);
    valueTest.SetValue(constants_, CAttrValue(CDynString("x")));
    // The two synthesized tests name the same attribute and differ only in the constant, 1 against
    // 2, so no node can satisfy both.
    CRuleTupleRef synthOne = Tuple(kOpSynthEquals, {1}, kAttrNumber);
    synthOne.SetValue(constants_, CAttrValue(1));
    CRuleTupleRef synthTwo = Tuple(kOpSynthEquals, {1}, kAttrNumber);
    synthTwo.SetValue(constants_, CAttrValue(2));
    // The opcodes are opposites, but the target paths are 2 and 3. Agreeing with one node and
    // disagreeing with another can both hold, so the pair must not count as a contradiction.
    CRuleTupleRef agrees = Tuple(kOpAgreesWith, {1});
    agrees.SetTargetPath(NodePath({2}));
    CRuleTupleRef disagrees = Tuple(kOpNotAgreesWith, {1});
    disagrees.SetTargetPath(NodePath({3}));

    const auto isNoun = Tuple(kOpIsAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun);
    const auto isVerb = Tuple(kOpIsAttr, {1}, kAttrOperandPartOfSpeech, kPosVerb);
    const auto hasNoun = Tuple(kOpHasAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun);
    const auto notHasNoun = Tuple(kOpNotHasAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun);
    const auto notIsNoun = Tuple(kOpNotIsAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun);
    const struct {
        const char* what;
        CRuleTupleRef a;
        CRuleTupleRef b;
        // ContradictsAtSameNode does not look at the paths: the noun and verb tests on nodes 1 and
        // 2 give true here, while Contradicts gives false. Neither answer implies the other, since
        // a value test against punctuation is found only by Contradicts.
        bool atSameNode;
        bool contradicts;
    } cases[] = {
        {"two parts of speech", isNoun, isVerb, true, true},
        {"on different nodes", isNoun, Tuple(kOpIsAttr, {2}, kAttrOperandPartOfSpeech, kPosVerb),
         true, false},
        {"one part of speech", isNoun, Tuple(kOpIsAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun),
         false, false},
        {"HasAttr and IsAttr", hasNoun, isVerb, true, true},
        {"IsAttr and HasAttr", isVerb, hasNoun, true, true},
        {"two HasAttr", hasNoun, Tuple(kOpHasAttr, {1}, kAttrOperandPartOfSpeech, kPosVerb), false,
         false},
        {"a test and its opposite", hasNoun, notHasNoun, true, true},
        {"its opposite on another access path", onPrimary, notHasNoun, true, false},
        {"two node types", Tuple(kOpGroupNode, {1}, kNodeNounPhrase),
         Tuple(kOpGroupNode, {1}, kNodeDeterminer), true, true},
        {"a value test and punctuation", valueTest, Tuple(kOpPunctNode, {1}, 44), false, true},
        {"a value test and the part of speech negated", valueTest, notIsNoun, false, true},
        {"NotHasAttr implies NotIsAttr", notHasNoun, isNoun, false, true},
        {"two synthesized values", synthOne, synthTwo, true, true},
        {"two child counts", Tuple(kOpChildCount, {1}, 2), Tuple(kOpChildCount, {1}, 3), true,
         true},
        {"opposites about other nodes", agrees, disagrees, false, false},
        {"actions", Tuple(kOpSetAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun),
         Tuple(kOpSetAttr, {1}, kAttrOperandPartOfSpeech, kPosVerb), false, false},
        {"no opposite pairs with opcode 0", Tuple(kOpSetAttr, {1}), Tuple(0, {1}), false, false},
        {"an empty handle", isNoun, CRuleTupleRef(), false, false},
    };
    // Each row is asked from a to b only, so a pair whose order could matter needs two rows, as
    // HasAttr with IsAttr has.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.ContradictsAtSameNode(c.b), c.atSameNode) << c.what;
        EXPECT_EQ(c.a.Contradicts(c.b), c.contradicts) << c.what;
    }
}

TEST_F(RuleTupleTest, HashMixesTheFieldsWithoutRotating) {
    CRuleTupleRef fresh;
    // Setting opcode 0 is enough to create a body, and its hash is then not 0, unlike that of an
    // empty handle.
    fresh.SetOpcode(0);
    EXPECT_EQ(fresh.Hash(), 0xC803F803u) << "a rotation would give 0xC8033000";

    // As sixteen bits, -32768 is 0x8000. Sign extension widens it to 0xFFFF8000, where zero
    // extension would give 0x00008000 and another hash.
    EXPECT_EQ(Tuple(kOpHasAttr, {1}, -32768).Hash(), 0x10u)
        << "operandA sign-extended; a rotation would give 0xFF801110";

    CRuleTupleRef all = Tuple(kOpIsAttr, {1, 2}, kAttrOperandAttrSpec, kPosNoun);
    all.SetOperandC(-1);
    // Adding 1 first pushes the value 2 to index 2, and the two access paths below push the third
    // to index 3, so both indices enter the hash as non-zero numbers.
    constants_.AddValue(CAttrValue(1));
    all.SetValue(constants_, CAttrValue(2));
    constants_.AddAccessPath(Primary());
    constants_.AddAccessPath(CAccessPath::OnSide(1));
    CAccessPath third = Primary();
    third.SetSide(1);
    all.SetAccessPath(constants_, third);
    // Hash() is not given the constant table, so it can only mix indices. These checks stop the
    // test if the numbering shifts, before a hash mismatch could mislead.
    ASSERT_EQ(all.AccessPathIndex(), 3);
    ASSERT_EQ(all.ValueIndex(), 2);
    EXPECT_EQ(all.Hash(), 0xFE9Eu);
}

TEST_F(RuleTupleTest, ListingTextByOpcodeAndOperandKind) {
    // The indices are pinned because a tuple below names "x" by its number in an operand.
    ASSERT_EQ(constants_.AddValue(CAttrValue(CDynString("x"))), 1);
    ASSERT_EQ(constants_.AddValue(CAttrValue(1000)), 2);
    // The operand 2 appears as a suffix, AddAuxNode2, while 1 prints the plain name.
    CRuleTupleRef auxTwo = Tuple(kOpAddAuxNode, {1, 2}, 2);
    CRuleTupleRef agrees = Tuple(kOpAgreesWith, {1});
    agrees.SetTargetPath(NodePath({1, 2}));
    CRuleTupleRef guess = Tuple(kOpGuessAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun);
    guess.SetOperandC(3);
    CRuleTupleRef synth = Tuple(kOpSynthEquals, {1}, kAttrNumber);
    synth.SetValue(constants_, CAttrValue(1000));
    // Operand B is a constant index here: 1 is listed as x, while the value set on the next line
    // is printed after the equals signs.
    CRuleTupleRef stringAttr = Tuple(kOpStringAttrEqual, {1}, 0, 1);
    stringAttr.SetValue(constants_, CAttrValue(1000));

    // The part before the dot is the access path, so ".HasAttr" has none. Operand A selects how
    // the constant is written: the same "x" appears as +"x", +(x), :"x" or :GenMorph(x). With
    // operand kind 0 the part of speech is left out, but the blank after the name stays.
    const struct {
        CRuleTupleRef tuple;
        std::string text;
    } cases[] = {
        {Tuple(kOpHasAttr, {1}, kAttrOperandPartOfSpeech, kPosNoun), ".HasAttr Noun"},
        {WithConstants(Tuple(kOpIsAttr, {1}, kAttrOperandAttrSpec, kPosNoun), true),
         "Primary.IsAttr Noun+\"x\""},
        {WithConstants(Tuple(kOpSetAttr, {1}, kAttrOperandFeature, kPosVerb), false),
         ".SetAttr Verb+(x)"},
        {WithConstants(Tuple(kOpNotIsAttr, {1}, kAttrOperandRoot, kPosAdjective), false),
         ".NotIsAttr Adj.:\"x\""},
        {WithConstants(Tuple(kOpIsAttr, {1}, kAttrOperandGroupForm, 1), false),
         ".IsAttr Nominal:GenMorph(x)"},
        {WithConstants(Tuple(kOpIsAttr, {1}, kAttrOperandGroupForm, 0), false),
         ".IsAttr Verbal:GenMorph(x)"},
        {Tuple(kOpExcludeAttr, {1}, kAttrOperandCategory), ".ExcludeAttr category test"},
        {Tuple(kOpSubtractAttr, {1}, kAttrOperandAttrValue), ".SubtractAttr SynthAttr test"},
        {WithConstants(Tuple(kOpNotHasAttr, {1}, kAttrOperandForm, kPosNoun), false),
         ".NotHasAttr Noun:MorphQuery(x)"},
        {Tuple(kOpHasAttr, {1}, 0, kPosNoun), ".HasAttr "},
        {guess, ".GuessAttr Noun 3"},
        {Tuple(kOpGroupNode, {1}, kNodeNounPhrase), "GroupNode NounPhrase"},
        {Tuple(kOpAddGroup, {1}, kNodeParticle), "AddGroup Particle"},
        {synth, ".SynthEquals(3) : 1000"},
        {agrees, "AgreesWith 1.2"},
        {stringAttr, ".StringAttrEqual(0, x) == 1000"},
        {WithConstants(Tuple(kOpDisambiguate, {1}), true), "Primary.Disambiguate"},
        {Tuple(kOpAddAuxNode, {1, 2}, 1), "AddAuxNode(1.2)"},
        {auxTwo, "AddAuxNode2(1.2)"},
        {Tuple(kOpCallKeyedRules, {1}, 6), "CallKeyedRules(6)"},
        {Tuple(kOpNotGroupNode, {1}, kNodeNounPhrase), "NotGroupNode"},
        {Tuple(kOpReturn, {1}), "Return"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.tuple.ToText(constants_)), c.text);
    }
}

TEST_F(RuleTupleTest, ARefusedHeapLeavesTheHandleEmptyWithStatus3000) {
    CRuleTupleRef tuple;
    // Armed after the handle exists, so the failure hits the body that the first setter asks for.
    FailNextHeapAllocations(1);
    tuple.SetOpcode(kOpHasAttr);
    EXPECT_TRUE(tuple.IsEmpty());
    EXPECT_EQ(tuple.GetStatus(), kStatusOutOfMemory);

    CRuleTupleRef original = Tuple(kOpHasAttr, {1, 2});
    CRuleTupleRef copy = original;
    // The single refused allocation is the clone that writing to a shared body needs.
    FailNextHeapAllocations(1);
    copy.SetOpcode(kOpIsAttr);
    EXPECT_TRUE(copy.IsEmpty()) << "a body that cannot be cloned is let go";
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    // The failed clone costs the copy its share, so the original is the sole owner again with its
    // opcode unchanged. The error status belongs to the copy's handle alone.
    EXPECT_EQ(original.Opcode(), kOpHasAttr);
    EXPECT_EQ(original.GetBody()->GetRefCount(), 1);
    EXPECT_EQ(original.GetStatus(), 0);
}

} // namespace
