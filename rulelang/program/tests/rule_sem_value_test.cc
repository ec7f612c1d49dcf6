/*
 * Tests CRuleSemValue, which holds nothing, a code, a text, an access path or tuples in one of
 * three shapes: a single tuple, a set that must hold as a whole, or a list of alternative sets.
 * Combining values moves them from the narrower shape to the wider, and the expected strings from
 * Describe show both the resulting kind and the content. Copies share their content until one
 * changes, so many cases also check the source afterwards. The last test walks the tuples of a
 * value with CRuleTupleCursor.
 */
#include "rulelang/program/rule_sem_value.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/tests/test_text.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/tests/tuple_builder.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The value's kind and its content in the shape of its kind: "1:12",
// "2:text", "5:A", "6:AB", "7:AB | C"; "0" and "4" alone.
std::string Describe(const CRuleSemValue& value) {
    // The kind goes in front because the shape alone cannot tell a set from a list with one
    // alternative: 6:AB against 7:AB.
    const std::string kind = std::to_string(value.Kind());
    switch (value.Kind()) {
    case CRuleSemValue::kKindCode:
    case CRuleSemValue::kKindText:
        return kind + ":" + Text(value.ToText());
    case CRuleSemValue::kKindTuple:
    case CRuleSemValue::kKindTupleSet:
    case CRuleSemValue::kKindTupleSetList:
        return kind + ":" + Shape(value.AsTupleSetList());
    default:
        return kind;
    }
}

CRuleSemValue SetValue(const std::string& names) {
    CRuleSemValue value;
    value.AppendTupleSet(S(names));
    return value;
}

CRuleSemValue ListValue(std::initializer_list<CRuleTupleSetRef> alternatives) {
    return CRuleSemValue(List(alternatives));
}

CAccessPath PathValue() {
    CAccessPath path;
    path.NodePath().AddStep(kPathChild, 0, 2);
    return path;
}

TEST(RuleSemValueTest, ConstructorsAndReaders) {
    const CRuleSemValue none;
    const CRuleSemValue code(-90);
    const CRuleSemValue text(CDynString("12abc"));
    const CRuleSemValue path(PathValue());
    const CRuleSemValue tuple(T('A'));
    EXPECT_EQ(none.Kind(), 0);
    EXPECT_EQ(code.Kind(), 1);
    EXPECT_EQ(text.Kind(), 2);
    EXPECT_EQ(path.Kind(), 4);
    EXPECT_EQ(tuple.Kind(), 5);
    EXPECT_EQ(CRuleSemValue(List({S("A")})).Kind(), 7);

    EXPECT_EQ(Text(code.ToText()), "-90");
    EXPECT_EQ(Text(text.ToText()), "12abc");
    EXPECT_EQ(Text(path.ToText()), "");
    EXPECT_EQ(Text(tuple.ToText()), "");

    EXPECT_EQ(code.AsInt(), -90);
    // A text converts by its leading digits, 12abc to 12, and the empty text gives 0, as do a
    // tuple and the empty value.
    EXPECT_EQ(text.AsInt(), 12);
    EXPECT_EQ(CRuleSemValue(CDynString()).AsInt(), 0);
    EXPECT_EQ(tuple.AsInt(), 0);
    EXPECT_EQ(none.AsInt(), 0);

    EXPECT_EQ(Text(path.AsAccessPath().ToText()), "CurNode.2.Source");
    EXPECT_EQ(code.AsAccessPath().GetNodePath().GetStepCount(), 0u);

    EXPECT_EQ(code.ToAttrValue().GetKind(), CAttrValue::kKindNumber);
    EXPECT_EQ(code.ToAttrValue().GetNumberField(), -90);
    EXPECT_EQ(Text(text.ToAttrValue().ToText()), "12abc");
    EXPECT_EQ(text.ToAttrValue().GetKind(), CAttrValue::kKindText);
    EXPECT_EQ(path.ToAttrValue().GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(none.GetStatus(), 0);
}

TEST(RuleSemValueTest, IntermediateFormInTheWantedShape) {
    const CRuleTupleRef a = T('A');
    const CRuleSemValue tuple(a);
    EXPECT_EQ(tuple.AsTuple().GetBody(), a.GetBody()) << "the value shares the tuple";
    EXPECT_EQ(Text(tuple.AsTuple().ToText(CRuleConstTable())), "GroupNode NounPhrase");
    // Readers widen a value but do not narrow it: a tuple can be read as a set or a list, while a
    // set of two gives no tuple and a list gives no set.
    EXPECT_EQ(tuple.AsTupleSet().Count(), 1u);
    EXPECT_EQ(Shape(tuple.AsTupleSetList()), "A");

    const CRuleSemValue set = SetValue("AB");
    EXPECT_TRUE(set.AsTuple().IsEmpty());
    EXPECT_EQ(set.AsTupleSet().Count(), 2u);
    EXPECT_EQ(Shape(set.AsTupleSetList()), "AB");

    const CRuleSemValue list = ListValue({S("AB")});
    EXPECT_TRUE(list.AsTuple().IsEmpty());
    EXPECT_TRUE(list.AsTupleSet().IsEmpty()) << "even with one alternative";
    EXPECT_EQ(Shape(list.AsTupleSetList()), "AB");

    for (const CRuleSemValue& other :
         {CRuleSemValue(), CRuleSemValue(3), CRuleSemValue(CDynString("x")),
          CRuleSemValue(PathValue())}) {
        EXPECT_TRUE(other.AsTuple().IsEmpty());
        EXPECT_TRUE(other.AsTupleSet().IsEmpty());
        EXPECT_TRUE(other.AsTupleSetList().IsEmpty());
    }
}

TEST(RuleSemValueTest, CombinersByKind) {
    // AppendTuple leaves a code, text or path alone, whereas the set and list combiners replace it
    // with tuples. A tuple or set added to a list goes into each alternative: A | B with C gives
    // AC | BC. ANDing two lists multiplies them with the right side varying fastest: A | B with C
    // | D gives AC | AD | BC | BD. A list without alternatives acts as neutral, so C alone
    // remains.
    const struct {
        const char* what;
        CRuleSemValue value;
        std::string appendTuple;
        std::string appendSet;
        std::string andList;
    } cases[] = {
        {"nothing", CRuleSemValue(), "6:C", "6:CD", "7:C | D"},
        {"a code", CRuleSemValue(7), "1:7", "6:CD", "7:C | D"},
        {"a text", CRuleSemValue(CDynString("t")), "2:t", "6:CD", "7:C | D"},
        {"an access path", CRuleSemValue(PathValue()), "4", "6:CD", "7:C | D"},
        {"a tuple", CRuleSemValue(T('A')), "6:AC", "6:ACD", "7:AC | AD"},
        {"a set", SetValue("AB"), "6:ABC", "6:ABCD", "7:ABC | ABD"},
        {"a list", ListValue({S("A"), S("B")}), "7:AC | BC", "7:ACD | BCD", "7:AC | AD | BC | BD"},
        {"a list without alternatives", ListValue({}), "7:C", "7:CD", "7:C | D"},
    };
    for (const auto& c : cases) {
        // Each combiner gets its own copy of the same value. The text taken here shows at the end
        // of the round that none of them wrote into shared content.
        const std::string before = Describe(c.value);
        CRuleSemValue appendTuple = c.value;
        appendTuple.AppendTuple(T('C'));
        EXPECT_EQ(Describe(appendTuple), c.appendTuple) << c.what;
        CRuleSemValue appendSet = c.value;
        appendSet.AppendTupleSet(S("CD"));
        EXPECT_EQ(Describe(appendSet), c.appendSet) << c.what;
        CRuleSemValue andList = c.value;
        andList.AndTupleSetList(List({S("C"), S("D")}));
        EXPECT_EQ(Describe(andList), c.andList) << c.what;
        EXPECT_EQ(Describe(c.value), before) << c.what << ": the copies changed alone";
    }

    // A tuple ANDed with a list without alternatives keeps its tuple.
    CRuleSemValue tuple(T('A'));
    tuple.AndTupleSetList(CRuleTupleSetListRef());
    EXPECT_EQ(Describe(tuple), "7:A");
}

TEST(RuleSemValueTest, AppendDispatchesOnTheOtherKind) {
    CRuleSemValue value(T('A'));
    value.Append(CRuleSemValue(T('B')));
    EXPECT_EQ(Describe(value), "6:AB");
    value.Append(SetValue("C"));
    EXPECT_EQ(Describe(value), "6:ABC");
    // Appending a list is an AND, not an OR: ABC is joined with D and with E, which turns the set
    // into two alternatives.
    value.Append(ListValue({S("D"), S("E")}));
    EXPECT_EQ(Describe(value), "7:ABCD | ABCE");
    for (const CRuleSemValue& ignored :
         {CRuleSemValue(), CRuleSemValue(1), CRuleSemValue(CDynString("x")),
          CRuleSemValue(PathValue())}) {
        value.Append(ignored);
    }
    EXPECT_EQ(Describe(value), "7:ABCD | ABCE");

    CRuleSemValue self = SetValue("AB");
    // Target and argument are the same object, so the append must not go on reading what it has
    // just added; AB ends as ABAB.
    self.Append(self);
    EXPECT_EQ(Describe(self), "6:ABAB");
}

TEST(RuleSemValueTest, OrMakesAlternatives) {
    CRuleSemValue none;
    // An empty value adds no alternative here. An empty alternative in the list would instead be a
    // set without any tests.
    none.Or(SetValue("AB"));
    EXPECT_EQ(Describe(none), "7:AB") << "only the other's alternatives";

    CRuleSemValue tuple(T('A'));
    // Even with nothing to add, Or turns the tuple into a list of one alternative, kind 7.
    tuple.Or(CRuleSemValue());
    EXPECT_EQ(Describe(tuple), "7:A");

    CRuleSemValue list = ListValue({S("A")});
    list.Or(ListValue({S("B"), S("CD")}));
    list.Or(CRuleSemValue(T('E')));
    EXPECT_EQ(Describe(list), "7:A | B | CD | E");
    list.Or(list);
    EXPECT_EQ(Describe(list), "7:A | B | CD | E | A | B | CD | E");
}

TEST(RuleSemValueTest, AccessPathsAreMergedPieceByPiece) {
    CRuleSemValue code(42);
    // Merging a value that has no path still makes the target an access path, here one without
    // steps. The number is kept beside it, so AsInt answers 42 under kind 4.
    code.MergeAccessPath(CRuleSemValue(3));
    EXPECT_EQ(code.Kind(), 4);
    EXPECT_EQ(code.AsAccessPath().GetNodePath().GetStepCount(), 0u);
    EXPECT_EQ(code.AsInt(), 42) << "the code stays";

    CAccessPath primaryTarget;
    primaryTarget.NodePath().AddStep(kPathParent, 0, 0);
    primaryTarget.SetAccessMode(CAccessPath::kAccessPrimary);
    primaryTarget.SetSide(1);
    CAccessPath secondPair;
    secondPair.SetPairSelector(2);
    secondPair.SetPartOfSpeech(3);

    // Node steps are joined in call order, 2 and then Parent, while the other parts are taken over
    // when set. The last path sets pair 2 and part of speech 3 but no access mode or side, so
    // Primary and Target from the one before survive.
    code.MergeAccessPath(CRuleSemValue(PathValue()));
    code.MergeAccessPath(CRuleSemValue(primaryTarget));
    code.MergeAccessPath(CRuleSemValue(secondPair));
    EXPECT_EQ(Text(code.AsAccessPath().ToText()), "CurNode.2.Parent.Primary.CPair[2].Target");
    EXPECT_EQ(code.AsAccessPath().GetPartOfSpeech(), 3);
    EXPECT_EQ(code.AsAccessPath().GetAccessMode(), CAccessPath::kAccessPrimary)
        << "a selector of 0 leaves the one merged before";

    // Merging with itself doubles the two steps to four, so the steps being read must not grow
    // during the merge.
    code.MergeAccessPath(code);
    EXPECT_EQ(code.AsAccessPath().GetNodePath().GetStepCount(), 4u);
}

TEST(RuleSemValueTest, OptionalMarks) {
    const CRulePath second = NodePath({1, 2});
    CRuleTupleRef atSecond = T('A');
    atSecond.SetPath(second);

    CRuleSemValue tuple(atSecond);
    // The value shares its tuple with atSecond, so marking has to work on a copy; the mark of
    // atSecond stays 0.
    tuple.MarkOptional(second, 1);
    EXPECT_EQ(tuple.Kind(), 6) << "a tuple becomes a set first";
    EXPECT_EQ(tuple.AsTupleSet().GetAt(0).IsOptional(), 1);
    EXPECT_EQ(atSecond.IsOptional(), 0);

    CRuleSemValue list = ListValue({Set({atSecond, T('B')}), Set({atSecond})});
    list.MarkOptional(second, 1);
    CRulePath found;
    ASSERT_TRUE(list.AsTupleSetList().FindOptional(found));
    EXPECT_EQ(list.AsTupleSetList().GetAt(1).GetAt(0).IsOptional(), 1);
    EXPECT_EQ(list.AsTupleSetList().GetAt(0).GetAt(1).IsOptional(), 0);

    CRuleSemValue code(5);
    code.MarkOptional(second, 1);
    EXPECT_EQ(Describe(code), "1:5");
}

TEST(RuleSemValueTest, CursorWalksEveryTupleOfEveryAlternative) {
    // The cursor is passed by reference so that a second walk goes on from where the first
    // stopped. Letters are offsets from kNodeNounPhrase, which makes that node A. At the end Next
    // must also clear the tuple it was given.
    const auto walk = [](CRuleTupleCursor& cursor) {
        std::string letters;
        CRuleTupleRef tuple;
        while (cursor.Next(tuple)) {
            letters += static_cast<char>('A' + (tuple.OperandA() - kNodeNounPhrase));
        }
        EXPECT_TRUE(tuple.IsEmpty());
        return letters;
    };
    // Empty alternatives stand first, last and twice in a row, so one Next may have to skip
    // several. The value is a temporary gone before the first walk, so the cursor has to keep its
    // content alive.
    CRuleTupleCursor cursor(ListValue({S(""), S("AB"), S(""), S(""), S("C"), S("")}));
    EXPECT_EQ(walk(cursor), "ABC");
    EXPECT_EQ(walk(cursor), "") << "at the end it stays there";
    cursor.Reset();
    EXPECT_EQ(walk(cursor), "ABC");

    CRuleTupleCursor single((CRuleSemValue(T('D'))));
    EXPECT_EQ(walk(single), "D");

    for (const CRuleSemValue& nothing :
         {CRuleSemValue(), ListValue({}), ListValue({S(""), S("")}), CRuleSemValue(4)}) {
        CRuleTupleCursor empty(nothing);
        EXPECT_EQ(walk(empty), "");
    }
}

} // namespace
