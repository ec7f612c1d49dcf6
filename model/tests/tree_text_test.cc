/*
 * Exercises the flattening of a tree into one string node and the trip of that node through field
 * text. FlattenTree gathers the source words in reading order and takes over attributes,
 * WriteFields turns the result into text, and ReadTreeText builds a node from it in the caller's
 * handle. Both functions leave an empty handle when they can't deliver a node. The fixture catches
 * messages in a list, which separates a reported refusal from a silent one.
 */
#include "model/tree_text.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/message_hook.h"
#include "model/group_node.h"
#include "model/number_node.h"
#include "model/punct_node.h"
#include "model/root_node.h"
#include "model/string_node.h"
#include "model/tests/test_text.h"
#include "model/trans_choice_ref.h"
#include "model/word_node.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Builds a word node from a choice with a single noun reading and sets its source-side word
// attribute to the same text.
CNodeRef Word(const char* text) {
    CTransChoiceRef choice;
    choice.Reset({CDynString(text), kPosNoun, 0, CDynString(text), 1001, 1000});
    const CNodeRef node = MakeWordNode(choice);
    node.SetSynthAttr(Side(0), kAttrWord, CAttrValue(CDynString(text)));
    return node;
}

// The hook installed below captures nothing, so what it hears goes into a static list that can be
// reached without the fixture object.
std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
}

class TreeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list outlives a single test, so messages of an earlier one would otherwise be
        // counted here.
        Reports().clear();
        saved_ = MessageHook;
        MessageHook = [](const char* text) { Reports().emplace_back(text); };
    }
    // The hook is global, and without this step later tests in the same program would keep writing
    // into the list.
    void TearDown() override { MessageHook = saved_; }

private:
    MessageHookFn saved_ = nullptr;
};

} // namespace

TEST_F(TreeTextTest, AStringNodeReadsBackItsFields) {
    const CNodeRef node = MakeStringNode(CDynString("la casa"));
    EXPECT_EQ(node.GetNodeType(), kNodeString);
    EXPECT_EQ(Text(node.ToText()), "String(\"la casa\")");
    node.SetSynthAttr(Side(0), kAttrNumber, CAttrValue(1016));
    node.SetSynthAttr(Side(1), kAttrGender, CAttrValue(CDynString("f")));

    CDynString fields = node.WriteFields();
    // The leading field tells the type of node and is not part of what ReadFields expects, so it
    // has to be popped before the rest is handed over.
    EXPECT_EQ(Text(fields.PopField()), "56");
    const CNodeRef copy = MakeStringNode(CDynString("old"));
    copy.ReadFields(fields);
    EXPECT_EQ(Text(copy.GetText()), "la casa");
    EXPECT_EQ(copy.GetSynthAttr(Side(0), kAttrNumber).AsNumber(), 1016);
    // The number was set on side 0 alone, so the same attribute on side 1 must still read as
    // empty.
    EXPECT_EQ(copy.GetSynthAttr(Side(1), kAttrNumber).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(Text(copy.GetSynthAttr(Side(1), kAttrGender).ToText()), "f");

    copy.ReadFields(CDynString());
    EXPECT_EQ(Text(copy.GetText()), "") << "missing fields read as empty";
    EXPECT_EQ(copy.GetSynthAttr(Side(0), kAttrNumber).GetKind(), CAttrValue::kKindEmpty);
}

TEST_F(TreeTextTest, FlatteningTakesEveryWordOfTheSubtreeTheFirstChildIncluded) {
    const CNodeRef group = MakeGroupNode(kNodeNounPhrase, CNodeRef());
    const CNodeRef first = Word("the");
    group.AppendChild(first);
    // This word hangs below "the" and not below the group, so the walk must go down into the first
    // child before it moves on to the comma.
    first.AppendChild(Word("very"));
    group.AppendChild(MakePunctNode(CDynString(",")));
    group.AppendChild(MakeNumberNode(CDynString("21st"), 1000));
    group.AppendChild(Word("house"));

    const CNodeRef flat = FlattenTree(group);
    ASSERT_FALSE(flat.IsEmpty());
    // The comma adds neither text nor a blank, and the number "21st" contributes its digits alone.
    EXPECT_EQ(Text(flat.GetText()), "the very 21 house");

    EXPECT_EQ(Text(FlattenTree(first.GetFirstChild()).GetText()), "very")
        << "a lone word is its own text";
    EXPECT_TRUE(FlattenTree(CNodeRef()).IsEmpty());
}

TEST_F(TreeTextTest, FlatteningAChildlessNodeStaysInsideIt) {
    const CNodeRef root = MakeRootNode();
    const CNodeRef empty = MakeGroupNode(kNodeVerbPhrase, CNodeRef());
    root.AppendChild(Word("a"));
    // The childless phrase stands between two words, so a walk that went on to the next sibling
    // for want of a child would wrongly pick up "b".
    root.AppendChild(empty);
    root.AppendChild(Word("b"));
    EXPECT_EQ(Text(FlattenTree(empty).GetText()), "") << "its siblings are not its words";
    // A phrase without words adds no blank of its own, so a single one separates the two words.
    EXPECT_EQ(Text(FlattenTree(root).GetText()), "a b");
}

TEST_F(TreeTextTest, FlatteningCopiesTheAttributesButTheNodeReferences) {
    const CNodeRef word = Word("casa");
    word.SetSynthAttr(Side(0), kAttrNumber, CAttrValue(1015));
    word.SetSynthAttr(Side(1), kAttrGender, CAttrValue(1042));
    // This attribute refers to a node instead of holding a grammar value, and it is the one that
    // must be missing from the flat node.
    word.SetSynthAttr(Side(1), kAttrVerbSubject, CAttrValue(3));
    word.SetSynthAttr(Side(0), kAttrIsFromPhrase, CAttrValue(1008));
    // The group is given the word as its primary and, in a separate step, as its child. The flat
    // node ends up with attributes of the word and of the group itself.
    const CNodeRef group = MakeGroupNode(kNodeNounPhrase, word);
    group.AppendChild(word);
    group.SetSynthAttr(Side(1), kAttrHuman, CAttrValue(1070));

    const CNodeRef flat = FlattenTree(group);
    EXPECT_EQ(flat.GetSynthAttr(Side(0), kAttrNumber).AsNumber(), 1015);
    EXPECT_EQ(flat.GetSynthAttr(Side(1), kAttrGender).AsNumber(), 1042);
    EXPECT_EQ(flat.GetSynthAttr(Side(0), kAttrIsFromPhrase).AsNumber(), 1008);
    EXPECT_EQ(flat.GetSynthAttr(Side(1), kAttrHuman).AsNumber(), 1070) << "the group's own value";
    EXPECT_EQ(flat.GetSynthAttr(Side(1), kAttrVerbSubject).GetKind(), CAttrValue::kKindEmpty);
}

TEST_F(TreeTextTest, ATreeSavedAndReadBackKeepsItsTextTwiceInARow) {
    const CNodeRef word = Word("maison");
    word.SetSynthAttr(Side(0), kAttrNumber, CAttrValue(1015));
    // The target word travels as an attribute and does not enter the flattened text, which stays
    // "la maison".
    word.SetSynthAttr(Side(1), kAttrTargetWord, CAttrValue(CDynString("house")));
    const CNodeRef group = MakeGroupNode(kNodeNounPhrase, word);
    group.AppendChild(Word("la"));
    group.AppendChild(word);

    const CDynString saved = FlattenTree(group).WriteFields();
    // The cell starts out with another node to show that reading replaces what the handle held.
    CNodeRef cell = MakeRootNode();
    ReadTreeText(saved, cell);
    ASSERT_EQ(cell.GetNodeType(), kNodeString);
    EXPECT_EQ(Text(cell.GetText()), "la maison");
    EXPECT_EQ(cell.GetSynthAttr(Side(0), kAttrNumber).AsNumber(), 1015);
    EXPECT_EQ(Text(cell.GetSynthAttr(Side(1), kAttrTargetWord).ToText()), "house");

    const CDynString again = FlattenTree(cell).WriteFields();
    // Comparing the whole field text also covers the order in which the attributes are written, so
    // a second save must not shuffle them.
    EXPECT_EQ(Text(again), Text(saved));
    CNodeRef second;
    ReadTreeText(again, second);
    EXPECT_EQ(Text(second.WriteFields()), Text(saved));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TreeTextTest, AnotherNodeTypeIsNotSupported) {
    CDynString text;
    text.AppendField(CDynString("50"));
    text.AppendField(CDynString("word"));
    // The cell holds a node beforehand, so finding it empty shows that an unsupported type clears
    // the handle instead of leaving the old tree.
    CNodeRef cell = MakeStringNode(CDynString("old"));
    ReadTreeText(text, cell);
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(Reports(), std::vector<std::string>{"not supported yet"});

    ReadTreeText(CDynString(), cell);
    EXPECT_TRUE(cell.IsEmpty()) << "an empty text has type 0";
}

TEST_F(TreeTextTest, ARefusedStringNodeLeavesEmptyHandles) {
    const CNodeRef word = Word("casa");
    const CDynString saved = FlattenTree(word).WriteFields();
    // The word and the saved text are made before the failure is armed, so the refused allocation
    // falls within the call under test.
    FailNextHeapAllocations(1);
    EXPECT_TRUE(FlattenTree(word).IsEmpty());
    CNodeRef cell = word;
    FailNextHeapAllocations(1);
    ReadTreeText(saved, cell);
    EXPECT_TRUE(cell.IsEmpty());
    // Running out of memory shows in the empty handle alone; unlike an unsupported type it sends
    // no message.
    EXPECT_TRUE(Reports().empty());
}
