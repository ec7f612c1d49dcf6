/*
 * Checks group nodes, which hold a list of up to eight referents besides their children. Slot 0 is
 * the primary referent and keeps its place even when empty, while the later slots close up.
 * Attribute access, comparison and text output all go through this list, so the tests build small
 * trees, change the referents and look at the results. Referents may lie outside the group or
 * outside the tree altogether.
 */
#include "model/group_node.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/boundary_node.h"
#include "model/punct_node.h"
#include "model/root_node.h"
#include "model/string_node.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

CAccessPath Path(std::int32_t mode, std::uint32_t side = 0) {
    CAccessPath path;
    path.SetAccessMode(mode);
    path.SetSide(side);
    return path;
}

// Leaves with attribute cells: string nodes named by their text.
CNodeRef Leaf(const char* text) {
    return MakeStringNode(CDynString(text));
}

CGroupRefs& Refs(const CNodeRef& group) {
    // The cast is unchecked, so the handle must hold a group node. The reference points into that
    // node, which has to stay alive while it is used.
    return static_cast<CGroupNode*>(group.GetNode())->Refs();
}

} // namespace

TEST(GroupNodeTest, TheTextShowsTheReferentsAddresses) {
    const CNodeRef root = MakeRootNode();
    const CNodeRef group = MakeGroupNode(kNodeNounPhrase, CNodeRef());
    EXPECT_EQ(group.GetArchiveKind(), 2);
    EXPECT_EQ(group.GetNodeType(), kNodeNounPhrase);
    // The count is 1 although no referent was given, because the primary slot is counted even when
    // empty.
    EXPECT_EQ(Refs(group).GetCount(), 1u);
    EXPECT_EQ(Text(group.ToText()), "NounPhrase, ref={NONE}");

    root.AppendChild(MakeBoundaryNode(true));
    root.AppendChild(Leaf("x"));
    root.AppendChild(group);
    const CNodeRef head = Leaf("head");
    group.AppendChild(Leaf("det"));
    group.AppendChild(head);
    group.SetPrimaryRef(head);
    // Addresses are child ordinals from the root, starting at 1: the group is the third child of
    // the root and head the second child of the group, hence 3.2.
    EXPECT_EQ(Text(group.ToText()), "NounPhrase, ref={3.2}");

    const CNodeRef outside = Leaf("out");
    group.AddReference(outside);
    group.AddReference(root.GetChild(2));
    // A referent that is not in the tree has no address and shows as Out. GetChild(2) is the leaf
    // x, whose address is 2.
    EXPECT_EQ(Text(group.ToText()), "NounPhrase, ref={3.2, Out, 2}");
}

TEST(GroupNodeTest, ANinthReferentIsRefused) {
    const CNodeRef group = MakeGroupNode(kNodeSubject, Leaf("0"));
    // The primary "0" and the leaves "1" to "7" fill the eight slots, so slot 7 holds "7" and the
    // leaf "8" finds no room.
    for (int i = 1; i < 8; ++i) {
        group.AddReference(Leaf(std::to_string(i).c_str()));
    }
    group.AddReference(CNodeRef());
    CGroupRefs& refs = Refs(group);
    ASSERT_EQ(refs.GetCount(), 8u);
    group.AddReference(Leaf("8"));
    EXPECT_EQ(refs.GetCount(), 8u);
    EXPECT_EQ(Text(refs.GetAt(7).GetText()), "7");
    EXPECT_TRUE(refs.GetAt(8).IsEmpty());

    EXPECT_FALSE(refs.SetCount(9)) << "a stored count above 8 is refused";
    EXPECT_EQ(refs.GetCount(), 8u);
    EXPECT_FALSE(refs.SetAt(8, Leaf("x")));
    EXPECT_TRUE(refs.SetCount(2));
    EXPECT_TRUE(refs.GetAt(2).IsEmpty()) << "slots beyond the count are emptied";
    // SetAt does not extend the list: with a count of 2, index 2 is refused although the list
    // could hold eight.
    EXPECT_FALSE(refs.SetAt(2, Leaf("x")));
}

TEST(GroupNodeTest, RemovingKeepsThePrimarySlotAndClosesUpTheOthers) {
    const CNodeRef a = Leaf("a");
    const CNodeRef b = Leaf("b");
    const CNodeRef c = Leaf("c");
    const CNodeRef group = MakeGroupNode(kNodeNounPhrase, a);
    const CGroupRefs& refs = Refs(group);
    group.AddReference(b);
    group.AddReference(c);
    group.AddReference(b);

    // The slots go from a, b, c, b to a, c, so c moves from slot 2 to slot 1.
    group.RemoveReference(b);
    ASSERT_EQ(refs.GetCount(), 2u) << "both occurrences go";
    EXPECT_TRUE(refs.GetAt(1).IsSame(c));
    EXPECT_TRUE(refs.GetAt(2).IsEmpty());

    // Removing the primary only empties slot 0. If c moved up, it would silently become the
    // primary.
    group.RemoveReference(a);
    EXPECT_EQ(refs.GetCount(), 2u);
    EXPECT_TRUE(refs.GetAt(0).IsEmpty());
    EXPECT_TRUE(group.GetPrimaryRef().IsEmpty());
    EXPECT_EQ(Text(group.ToText()), "NounPhrase, ref={NONE, Out}");
}

TEST(GroupNodeTest, DeletingANodeDropsItFromTheGroupsAbove) {
    const CNodeRef outer = MakeGroupNode(kNodeStatement, CNodeRef());
    const CNodeRef inner = MakeGroupNode(kNodeNounPhrase, CNodeRef());
    const CNodeRef word = Leaf("w");
    outer.AppendChild(inner);
    inner.AppendChild(word);
    outer.SetPrimaryRef(word);
    inner.SetPrimaryRef(Leaf("p"));
    inner.AddReference(word);
    // Deleting the word also clears references to it in the groups above: the primary slot of
    // outer is emptied, and inner goes from p, w to p alone.
    word.Delete();
    EXPECT_TRUE(outer.GetPrimaryRef().IsEmpty());
    EXPECT_EQ(Refs(inner).GetCount(), 1u);
}

TEST(GroupNodeTest, AttributesGoWhereTheAccessModeSays) {
    const CNodeRef a = Leaf("a");
    const CNodeRef b = Leaf("b");
    const CNodeRef group = MakeGroupNode(kNodeNounPhrase, a);
    group.AddReference(b);

    // Mode 0 reads the group's own value first and falls back to the primary referent. Mode 1 goes
    // straight to the primary, so it still reads 1015 after the group has stored its own 1016.
    a.SetSynthAttr(Path(0), kAttrNumber, CAttrValue(1015));
    EXPECT_EQ(group.GetSynthAttr(Path(0), kAttrNumber).AsNumber(), 1015) << "unset: the primary's";
    group.SetSynthAttr(Path(0), kAttrNumber, CAttrValue(1016));
    EXPECT_EQ(group.GetSynthAttr(Path(0), kAttrNumber).AsNumber(), 1016) << "its own value";
    EXPECT_EQ(group.GetSynthAttr(Path(1), kAttrNumber).AsNumber(), 1015);
    EXPECT_EQ(group.GetSynthAttr(Path(0, 1), kAttrNumber).GetKind(), CAttrValue::kKindEmpty)
        << "the own value is of one side only";
    EXPECT_EQ(a.GetSynthAttr(Path(0), kAttrNumber).AsNumber(), 1015);

    // Writing with mode 1 reaches the primary a but not b, while mode 2 writes to both referents.
    // After the mode 3 write, a holds no value.
    group.SetSynthAttr(Path(1, 1), kAttrGender, CAttrValue(1042));
    EXPECT_EQ(a.GetSynthAttr(Path(0, 1), kAttrGender).AsNumber(), 1042);
    EXPECT_EQ(b.GetSynthAttr(Path(0, 1), kAttrGender).GetKind(), CAttrValue::kKindEmpty);
    group.SetSynthAttr(Path(2, 1), kAttrCase, CAttrValue(1034));
    EXPECT_EQ(a.GetSynthAttr(Path(0, 1), kAttrCase).AsNumber(), 1034);
    EXPECT_EQ(b.GetSynthAttr(Path(0, 1), kAttrCase).AsNumber(), 1034);
    group.SetSynthAttr(Path(3, 1), kAttrMood, CAttrValue(1007));
    EXPECT_EQ(a.GetSynthAttr(Path(0, 1), kAttrMood).GetKind(), CAttrValue::kKindEmpty);
}

TEST(GroupNodeTest, ComparisonNeedsAnAnsweringReferent) {
    const CNodeRef other = Leaf("o");
    const CNodeRef group = MakeGroupNode(kNodeNounPhrase, CNodeRef());
    // With an empty primary slot no referent can answer, and the result is false rather than
    // vacuously true.
    EXPECT_FALSE(group.CompareWith(other, 0, 0));
    EXPECT_FALSE(group.AgreesWith(other, 1, 0));

    // The group's own AgreesWith asks each referent as a handle does, so
    // person agreement (66) is decided on the referents' person flags.
    const CNodeRef a = Leaf("a");
    a.SetSynthAttr(Path(0), kAttrCWThirdPlural, CAttrValue(1008));
    other.SetSynthAttr(Path(0), kAttrCWThirdPlural, CAttrValue(1008));
    group.SetPrimaryRef(a);
    EXPECT_TRUE(group->AgreesWith(other, 66, 0));
    // The leaf b has no third person plural flag, so adding it turns the agreement false.
    group.AddReference(Leaf("b"));
    EXPECT_FALSE(group->AgreesWith(other, 66, 0)) << "every referent must agree";
}

TEST(GroupNodeTest, TheRootDumpShowsGroupsAndLeaves) {
    const CNodeRef root = MakeRootNode();
    root.AppendChild(MakeBoundaryNode(true));
    const CNodeRef group = MakeGroupNode(kNodeNounPhrase, CNodeRef());
    root.AppendChild(group);
    const CNodeRef comma = MakePunctNode(CDynString(","));
    group.AppendChild(comma);
    group.SetPrimaryRef(comma);
    root.AppendChild(MakeBoundaryNode(false));
    // Each child list is framed by a slash and a backslash and indented four more spaces. The
    // comma is the first child of the second root child, hence ref 2.1.
    EXPECT_EQ(Text(root.ToText()), "Tree\n    /\n    START\n    NounPhrase, ref={2.1}\n        /\n"
                                   "        Punct \",\"\n        \\\n    END\n    \\");
}
