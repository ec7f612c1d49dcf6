/*
 * Checks the root of a parse tree and the boundary nodes at its two ends: the text dump of the
 * tree, the numbered references to nodes, the global cells, and what happens when memory is
 * refused. The references are held by the root itself, so a node can outlive its place in the tree
 * until the root goes. The fixture makes a new root for each test and releases it before it counts
 * the nodes left.
 */
#include "model/root_node.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/boundary_node.h"
#include "model/node_ref.h"
#include "model/root_globals.h"
#include "model/tests/test_nodes.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

class RootNodeTest : public ::testing::Test {
protected:
    // Refusals a test has left over are cancelled first. The root has to be released by hand,
    // because the member would be destroyed only after this check, and its children and references
    // would still be counted.
    void TearDown() override {
        FailNextHeapAllocations(0);
        root_.Release();
        EXPECT_EQ(TestNode::Live(), 0) << "nodes leaked";
    }

    CNodeRef root_ = MakeRootNode();
};

TEST_F(RootNodeTest, FactoriesMakeNodesOfTheirKind) {
    ASSERT_FALSE(root_.IsEmpty());
    EXPECT_EQ(root_->GetRefCount(), 1);
    EXPECT_EQ(root_.GetNodeType(), kNodeRoot);
    EXPECT_EQ(root_.GetArchiveKind(), 7);
    EXPECT_EQ(root_.GetChildCount(), 0);

    const CNodeRef start = MakeBoundaryNode(true);
    const CNodeRef end = MakeBoundaryNode(false);
    EXPECT_EQ(start->GetRefCount(), 1);
    EXPECT_EQ(start.GetNodeType(), kNodeStart);
    EXPECT_EQ(Text(start.ToText()), "START");
    EXPECT_EQ(end.GetNodeType(), kNodeEnd);
    EXPECT_EQ(Text(end.ToText()), "END");
    EXPECT_EQ(end.GetArchiveKind(), 8);
}

TEST_F(RootNodeTest, FactoriesRefusedByTheHeapGiveEmptyHandles) {
    // Two refusals for two factories: each has to use up one and report it through an empty
    // handle.
    FailNextHeapAllocations(2);
    EXPECT_TRUE(MakeRootNode().IsEmpty());
    EXPECT_TRUE(MakeBoundaryNode(true).IsEmpty());
}

// A child list stands between a slash and a backslash at the indentation of its children, four
// spaces deeper than their parent. A node without children gets no frame, as the word and both
// boundary nodes show.
TEST_F(RootNodeTest, TheDumpFramesEveryChildList) {
    root_.AppendChild(MakeBoundaryNode(true));
    const CNodeRef group = MakeTestNode(kNodeNounPhrase, "NounPhrase, ref={2.1}");
    root_.AppendChild(group);
    group.AppendChild(MakeTestNode(kNodeWord, "Word((house, Haus))"));
    root_.AppendChild(MakeBoundaryNode(false));
    EXPECT_EQ(Text(root_.ToText()), "Tree\n"
                                    "    /\n"
                                    "    START\n"
                                    "    NounPhrase, ref={2.1}\n"
                                    "        /\n"
                                    "        Word((house, Haus))\n"
                                    "        \\\n"
                                    "    END\n"
                                    "    \\");
}

TEST_F(RootNodeTest, TheDumpOfAShortTreeAndOfAnEmptyOne) {
    // A root without children has nothing to frame, so the dump breaks off with an error mark
    // right behind the opening slash.
    EXPECT_EQ(Text(root_.ToText()), "Tree\n    /error");
    root_.AppendChild(MakeBoundaryNode(false));
    EXPECT_EQ(Text(root_.ToText()), "Tree\n    /\n    END\n    \\");
}

// W is the last child of B, and B the last child of A. After W the dump has to close two lists, at
// twelve and at eight spaces, before END can follow at four.
TEST_F(RootNodeTest, TheDumpClimbsBackOutOfDeepLastChildren) {
    const CNodeRef a = MakeTestNode(kNodeNounPhrase, "A");
    root_.AppendChild(a);
    const CNodeRef b = MakeTestNode(kNodeNounPhrase, "B");
    a.AppendChild(b);
    b.AppendChild(MakeTestNode(kNodeWord, "W"));
    root_.AppendChild(MakeBoundaryNode(false));
    EXPECT_EQ(Text(root_.ToText()), "Tree\n    /\n    A\n        /\n        B\n            /\n"
                                    "            W\n            \\\n        \\\n    END\n    \\");
}

// Numbers start at 1 because 0 is the answer for a reference that was not stored. Numbers outside
// the stored range, negative ones included, give an empty handle.
TEST_F(RootNodeTest, NodeReferencesAreNumberedFromOne) {
    const CNodeRef first = MakeTestNode(kNodeWord, "first");
    const CNodeRef second = MakeTestNode(kNodeWord, "second");
    EXPECT_EQ(root_.SetNodeRefAttr(first), 1);
    EXPECT_EQ(root_.SetNodeRefAttr(second), 2);
    EXPECT_TRUE(root_.GetNodeRefAttr(1).IsSame(first));
    EXPECT_TRUE(root_.GetNodeRefAttr(2).IsSame(second));
    EXPECT_TRUE(root_.GetNodeRefAttr(0).IsEmpty());
    EXPECT_TRUE(root_.GetNodeRefAttr(3).IsEmpty());
    EXPECT_TRUE(root_.GetNodeRefAttr(-1).IsEmpty());
}

TEST_F(RootNodeTest, AReferencedNodeLivesOnOutOfTheTree) {
    CNodeRef word = MakeTestNode(kNodeWord, "w");
    root_.AppendChild(word);
    const std::int32_t number = root_.SetNodeRefAttr(word);
    // After these two calls neither the tree nor the test holds the word. The root's reference is
    // what keeps it alive and still reachable by its number.
    word.Delete();
    word.Release();
    EXPECT_EQ(TestNode::Live(), 1);
    EXPECT_EQ(Text(root_.GetNodeRefAttr(number).ToText()), "w");
    root_.Release();
    EXPECT_EQ(TestNode::Live(), 0) << "the root's references go with it";
}

TEST_F(RootNodeTest, ReferencesLostToTheHeapGetNoNumber) {
    const CNodeRef kept = MakeTestNode(kNodeWord, "kept");
    const CNodeRef lost = MakeTestNode(kNodeWord, "lost");
    const CNodeRef later = MakeTestNode(kNodeWord, "later");
    // The first block has room for five references; the sixth needs a new
    // one.
    for (std::int32_t number = 1; number <= 5; ++number) {
        EXPECT_EQ(root_.SetNodeRefAttr(kept), number);
    }
    // The sixth reference needs a bigger block and the refusal hits that request. All five stored
    // references are lost with it, so numbers given out earlier lead nowhere.
    FailNextHeapAllocations(1);
    EXPECT_EQ(root_.SetNodeRefAttr(lost), 0);
    EXPECT_TRUE(root_.GetNodeRefAttr(1).IsEmpty()) << "the references were emptied";
    EXPECT_EQ(root_.SetNodeRefAttr(lost), 0) << "grown, but nothing stored while the status is set";
    // Numbering begins again at 1, so a number from before the refusal may now mean another node.
    // The status still shows 3000 after this success, which lets a caller notice the loss later.
    EXPECT_EQ(root_.SetNodeRefAttr(later), 1);
    EXPECT_TRUE(root_.GetNodeRefAttr(1).IsSame(later));
    EXPECT_EQ(static_cast<CRootNode*>(root_.GetNode())->GetNodeRefs().GetStatus(), 3000);
}

TEST_F(RootNodeTest, AFullListOfReferencesRefusesMoreAndKeepsItsNumbers) {
    const CNodeRef node = MakeTestNode(kNodeWord, "n");
    // Starting at 1, the loop stores one less than the maximum, so the next reference takes the
    // last free number. Unlike a refused allocation, a full list keeps what it holds and just
    // answers 0.
    for (std::uint32_t i = 1; i < CNodeRefArray::kMaxCount; ++i) {
        root_.SetNodeRefAttr(node);
    }
    const CNodeRef last = MakeTestNode(kNodeWord, "last");
    const auto number = static_cast<std::int32_t>(CNodeRefArray::kMaxCount);
    EXPECT_EQ(root_.SetNodeRefAttr(last), number);
    EXPECT_EQ(root_.SetNodeRefAttr(MakeTestNode(kNodeWord, "refused")), 0);
    EXPECT_TRUE(root_.GetNodeRefAttr(number).IsSame(last));
    EXPECT_EQ(static_cast<CRootNode*>(root_.GetNode())->GetNodeRefs().GetStatus(),
              CNodeRefArray::kStatusFull);
}

// The cells run from 0 to 31. Writes to 32 and -1 are dropped and do not spill into a neighbour,
// and reading there gives the same empty value as a cell that was not set.
TEST_F(RootNodeTest, GlobalCells) {
    root_.SetGlobal(31, CAttrValue(5));
    root_.SetGlobal(0, CAttrValue(CDynString("x")));
    root_.SetGlobal(32, CAttrValue(6));
    root_.SetGlobal(-1, CAttrValue(7));
    EXPECT_EQ(root_.GetGlobal(31).AsNumber(), 5);
    EXPECT_EQ(Text(root_.GetGlobal(0).ToText()), "x");
    EXPECT_EQ(root_.GetGlobal(1).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(root_.GetGlobal(32).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(root_.GetGlobal(-1).GetKind(), CAttrValue::kKindEmpty);

    CRootGlobals globals;
    EXPECT_EQ(globals.GetLeadingWord(), 0);
    globals.SetAt(7, CAttrValue(1));
    EXPECT_EQ(globals.GetAt(7).AsNumber(), 1);
}

// Although the node hangs below a root that has cells and references, it does not pass these calls
// up. The write is lost, and the reference gets no number.
TEST_F(RootNodeTest, BoundaryNodesKeepTheBaseAnswers) {
    const CNodeRef start = MakeBoundaryNode(true);
    root_.AppendChild(start);
    start.SetGlobal(0, CAttrValue(1));
    EXPECT_EQ(start.GetGlobal(0).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(start.SetNodeRefAttr(root_), 0);
    EXPECT_EQ(Text(start.GetText()), "");
}

} // namespace
