/*
 * Drives a reference-counted handle to parse tree nodes through counting, navigation, editing,
 * paths and the calls it forwards to its node. SetUp builds a tree of seven nodes and keeps a
 * handle to each; a test drops, moves or relinks them and then looks at child texts, reference
 * counts or the log. The live count and the log belong to TestNode and outlast a single test, so
 * SetUp clears the log and TearDown expects no live node. Tests that compare the log clear it
 * again when their preparation writes to it. Path and PathTo turn short step lists into the paths
 * that Resolve and the attribute calls follow.
 */
#include "model/node_ref.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/access_path.h"
#include "model/node_path_ref.h"
#include "model/parse_node.h"
#include "model/string_array.h"
#include "model/tests/test_nodes.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The tree of every test:
//
//   R (root)
//     A          1
//       A1       1.1
//       A2       1.2
//         A21    1.2.1
//     B          2
//     C          3
class NodeRefTest : public ::testing::Test {
protected:
    // Children are appended in reading order, so the handles match the child indexes of the
    // drawing above. Each handle adds one reference to its node, which the expected counts in the
    // tests include.
    void SetUp() override {
        TestNode::Log().clear();
        root_ = MakeTestNode(kNodeRoot, "R");
        a_ = Add(root_, "A");
        a1_ = Add(a_, "A1");
        a2_ = Add(a_, "A2");
        a21_ = Add(a2_, "A21");
        b_ = Add(root_, "B");
        c_ = Add(root_, "C");
    }

    // The locals of a test body are gone by now, so these seven are the last outside handles. Some
    // may already be empty, and releasing an empty handle has to be harmless.
    void TearDown() override {
        for (CNodeRef* node : {&root_, &a_, &a1_, &a2_, &a21_, &b_, &c_}) {
            node->Release();
        }
        EXPECT_EQ(TestNode::Live(), 0) << "nodes leaked";
    }

    // The returned handle is a second holder beside the tree. A caller may drop it, and the node
    // then lives on through its links.
    static CNodeRef Add(const CNodeRef& parent, const std::string& text,
                        std::int32_t type = kNodeWord) {
        CNodeRef node = MakeTestNode(type, text);
        parent.AppendChild(node);
        return node;
    }

    // Every handle of the fixture but the ones named stays; the others go.
    void KeepOnly(std::initializer_list<CNodeRef*> kept) {
        // The list is compared by the address of the handle, not by the node it refers to. Callers
        // must pass the fixture's own members; a copy would match nothing, and the member would be
        // released.
        for (CNodeRef* node : {&root_, &a_, &a1_, &a2_, &a21_, &b_, &c_}) {
            if (std::find(kept.begin(), kept.end(), node) == kept.end()) {
                node->Release();
            }
        }
    }

    CNodeRef root_, a_, a1_, a2_, a21_, b_, c_;
};

// Linked nodes hold references to each other, so counts alone would not reach zero here. Letting
// go of the last outside handle has to take the whole tree apart.
TEST_F(NodeRefTest, ReleasingTheRootFreesTheWholeTree) {
    KeepOnly({&root_});
    EXPECT_EQ(TestNode::Live(), 7);
    root_.Release();
    EXPECT_EQ(TestNode::Live(), 0);
    EXPECT_TRUE(root_.IsEmpty());
}

// R, A, A1, B and C go, which leaves A2 and A21. The freed neighbours must also clear their links
// to A2, or its parent and sibling handles would lead to dead nodes.
TEST_F(NodeRefTest, AHeldGrandchildSurvivesAsATopNodeWithItsChildren) {
    KeepOnly({&root_, &a2_});
    root_.Release();
    EXPECT_EQ(TestNode::Live(), 2);
    EXPECT_TRUE(a2_.GetParent().IsEmpty());
    EXPECT_TRUE(a2_.GetPrevSibling().IsEmpty());
    EXPECT_TRUE(a2_.GetNextSibling().IsEmpty());
    EXPECT_EQ(ChildTexts(a2_), "A21");
    EXPECT_EQ(a2_->GetRefCount(), 2) << "the outside handle and the child's parent link";
    a2_.Release();
    EXPECT_EQ(TestNode::Live(), 0);
}

TEST_F(NodeRefTest, HandlesShareTheNodeAndCountIt) {
    EXPECT_EQ(b_->GetRefCount(), 3) << "the fixture, A's next link and C's previous link";
    // B goes from 3 to 4 with the copy, stays at 4 when assigned again and returns to 3 when the
    // copy takes C. C rises to 3 for that time and drops back to 2, its fixture handle and B's
    // next link.
    CNodeRef copy = b_;
    EXPECT_TRUE(copy.IsSame(b_));
    EXPECT_EQ(b_->GetRefCount(), 4);
    copy = b_;
    EXPECT_EQ(b_->GetRefCount(), 4) << "assigning the same node changes nothing";
    copy = c_;
    EXPECT_EQ(b_->GetRefCount(), 3);
    copy.SetNode(nullptr);
    EXPECT_TRUE(copy.IsEmpty());
    // Two handles without a node count as the same.
    EXPECT_TRUE(copy.IsSame(CNodeRef()));
    EXPECT_EQ(c_->GetRefCount(), 2);
}

TEST_F(NodeRefTest, AMovedHandleHandsItsReferenceOver) {
    CNodeRef first = b_;
    const CNodeRef moved = std::move(first);
    EXPECT_TRUE(first.IsEmpty()); // NOLINT(bugprone-use-after-move): the point of the test
    EXPECT_EQ(b_->GetRefCount(), 4) << "the fixture's three and the moved handle";
    CNodeRef target = c_;
    // The temporary brings its own reference to B and hands it over, so B rises from 4 to 5. C
    // loses the one that target had added.
    target = CNodeRef(b_);
    EXPECT_TRUE(target.IsSame(b_));
    EXPECT_EQ(b_->GetRefCount(), 5);
    EXPECT_EQ(c_->GetRefCount(), 2) << "the old node was let go";
    target = CNodeRef(b_);
    EXPECT_EQ(b_->GetRefCount(), 5) << "moving in the same node lets the other's reference go";
    // Through the alias, source and destination are one handle. A move that let the old node go or
    // cleared its source without looking would leave target empty.
    CNodeRef& alias = target;
    target = std::move(alias);
    EXPECT_TRUE(target.IsSame(b_)) << "a handle moved onto itself keeps its node";
    EXPECT_EQ(b_->GetRefCount(), 5);
    KeepOnly({&root_});
    target = CNodeRef();
    EXPECT_EQ(TestNode::Live(), 7) << "the tree still holds B";
}

TEST_F(NodeRefTest, AHandleCanStepOntoTheNextSiblingOfItsOwnNode) {
    CNodeRef walker = a_;
    KeepOnly({&root_});
    // The argument is the handle being changed, so the sibling has to be read before the old node
    // is replaced. The walk goes from A to B to C, and past the last child the handle becomes
    // empty.
    walker.SetToNextSiblingOf(walker);
    EXPECT_EQ(Text(walker.ToText()), "B");
    walker = walker.GetNextSibling();
    EXPECT_EQ(Text(walker.ToText()), "C");
    walker.SetToNextSiblingOf(walker);
    EXPECT_TRUE(walker.IsEmpty());
}

TEST_F(NodeRefTest, Navigation) {
    // Child positions count from 1, and 0 is taken as the first child too. With three children,
    // position 4 gives an empty handle.
    EXPECT_TRUE(root_.GetChild(0).IsSame(a_));
    EXPECT_TRUE(root_.GetChild(1).IsSame(a_));
    EXPECT_TRUE(root_.GetChild(3).IsSame(c_));
    EXPECT_TRUE(root_.GetChild(4).IsEmpty());
    EXPECT_TRUE(root_.GetLastChild().IsSame(c_));
    EXPECT_TRUE(a1_.GetLastChild().IsEmpty());
    EXPECT_EQ(root_.GetChildCount(), 3);
    EXPECT_TRUE(a21_.GetRoot().IsSame(root_));
    EXPECT_TRUE(root_.GetRoot().IsSame(root_));

    // The root has index 0, depth 0 and an empty address. Below it, an address joins the child
    // indexes on the way down: A21 is child 1 of A2, which is child 2 of A, which is child 1 of R,
    // hence 1.2.1 at depth 3.
    const struct {
        const CNodeRef* node;
        std::uint32_t childIndex;
        std::uint32_t depth;
        const char* address;
    } cases[] = {
        {&root_, 0, 0, ""},     {&a_, 1, 1, "1"}, {&a1_, 1, 2, "1.1"}, {&a2_, 2, 2, "1.2"},
        {&a21_, 1, 3, "1.2.1"}, {&b_, 2, 1, "2"}, {&c_, 3, 1, "3"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Text(row.node->ToText()));
        EXPECT_EQ(row.node->GetChildIndex(), row.childIndex);
        EXPECT_EQ(row.node->GetDepth(), row.depth);
        EXPECT_EQ(Text(row.node->GetAddress()), row.address);
    }
}

// Either side of a call may be empty. Questions then give an empty handle, zero, false or an empty
// text, and edits leave the tree alone.
TEST_F(NodeRefTest, AnEmptyHandleAnswersNeutrallyAndIgnoresChanges) {
    const CNodeRef empty;
    EXPECT_TRUE(empty.GetParent().IsEmpty());
    EXPECT_TRUE(empty.GetChild(1).IsEmpty());
    EXPECT_TRUE(empty.GetRoot().IsEmpty());
    EXPECT_EQ(empty.GetChildCount(), 0);
    EXPECT_EQ(empty.GetDepth(), 0u);
    EXPECT_EQ(Text(empty.GetAddress()), "");
    EXPECT_EQ(empty.GetNodeType(), 0);
    EXPECT_EQ(Text(empty.ToText()), "");
    EXPECT_EQ(empty.GetSynthAttr(CAccessPath(), 0).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_FALSE(empty.AgreesWith(b_, 66, 0));
    EXPECT_FALSE(b_.CompareWith(empty, 0, 0));
    EXPECT_EQ(empty.SetNodeRefAttr(b_), 0);
    // With no parent to append to, B must not be taken out of R either. A move refused because it
    // would form a loop is different: there the node does leave its place.
    empty.AppendChild(b_);
    empty.Delete();
    root_.AppendChild(empty);
    b_.InsertAfter(empty);
    EXPECT_EQ(ChildTexts(root_), "A B C");
    EXPECT_TRUE(empty.Resolve(CNodePathRef()).IsEmpty());
    EXPECT_EQ(empty.GetPathTo(b_).GetStepCount(), 0u);
}

TEST_F(NodeRefTest, DetachingTheFirstChildMakesItsSiblingFirst) {
    // A is the first child, so R's link to its first child has to pass on to B. Detaching B next
    // repeats this with C.
    a_.Detach();
    EXPECT_EQ(ChildTexts(root_), "B C");
    EXPECT_TRUE(a_.GetParent().IsEmpty());
    EXPECT_TRUE(a_.GetNextSibling().IsEmpty());
    EXPECT_EQ(ChildTexts(a_), "A1 A2") << "the detached node keeps its children";
    b_.Detach();
    EXPECT_EQ(ChildTexts(root_), "C");
    a_.Detach();
    EXPECT_EQ(ChildTexts(root_), "C") << "a node without parent stays as it is";
}

// The fixture's handle keeps A21 alive after the call, so the notices can still name it. They go
// up from the parent to the root, one line for each ancestor.
TEST_F(NodeRefTest, DeletingTellsEveryFormerAncestorNearestFirst) {
    a21_.Delete();
    EXPECT_EQ(ChildTexts(a2_), "");
    EXPECT_EQ(TestNode::Log(),
              (std::vector<std::string>{"A2 drops A21", "A drops A21", "R drops A21"}));
}

TEST_F(NodeRefTest, InsertsLinkTheNodeWhereTheySay) {
    const CNodeRef x = MakeTestNode(kNodeWord, "X");
    const CNodeRef y = MakeTestNode(kNodeWord, "Y");
    const CNodeRef z = MakeTestNode(kNodeWord, "Z");
    const CNodeRef w = MakeTestNode(kNodeWord, "W");
    // The receiver is the place and the argument is the node that moves: X goes behind A, not A
    // behind X.
    a_.InsertAfter(x);
    EXPECT_EQ(ChildTexts(root_), "A X B C");
    a_.InsertBefore(y);
    EXPECT_EQ(ChildTexts(root_), "Y A X B C");
    root_.AppendChild(z);
    EXPECT_EQ(ChildTexts(root_), "Y A X B C Z");
    root_.PrependChild(w);
    EXPECT_EQ(ChildTexts(root_), "W Y A X B C Z");
    c_.InsertBefore(w);
    EXPECT_EQ(ChildTexts(root_), "Y A X B W C Z") << "an inserted node leaves its old place";
    // Y leaves the front of R's list first, which makes B the third child behind A and X. Y is
    // then its first child, hence the address 3.1.
    b_.AppendChild(y);
    EXPECT_EQ(ChildTexts(root_), "A X B W C Z");
    EXPECT_EQ(ChildTexts(b_), "Y");
    EXPECT_EQ(Text(y.GetAddress()), "3.1");
}

TEST_F(NodeRefTest, InsertingNextToATopNodeOnlyTakesTheNodeOut) {
    // A1 is now a top node and has no sibling list to insert into. B leaves R all the same, and
    // the log holds that one line because Detach itself sends no notice.
    a1_.Detach();
    a1_.InsertAfter(b_);
    EXPECT_EQ(ChildTexts(root_), "A C");
    EXPECT_TRUE(b_.GetParent().IsEmpty());
    EXPECT_TRUE(a1_.GetNextSibling().IsEmpty());
    EXPECT_EQ(TestNode::Log(), (std::vector<std::string>{"R drops B"}));
}

// The move needs no Detach beforehand. The old ancestors are told just as for a deletion, and the
// old parent ends up with no children.
TEST_F(NodeRefTest, PrependingANodeOfAnotherTreeMovesIt) {
    const CNodeRef other = MakeTestNode(kNodeRoot, "S");
    other.PrependChild(a21_);
    EXPECT_EQ(ChildTexts(other), "A21");
    EXPECT_EQ(ChildTexts(a2_), "");
    EXPECT_EQ(a2_.GetChildCount(), 0);
    EXPECT_EQ(TestNode::Log(),
              (std::vector<std::string>{"A2 drops A21", "A drops A21", "R drops A21"}));
    EXPECT_TRUE(a21_.GetRoot().IsSame(other));
}

TEST_F(NodeRefTest, ANodeIsNeverLinkedIntoItsOwnSubtree) {
    // A2 lies below A, so linking A there would close a loop. A leaves R before the link is
    // refused and stays a top node with its subtree whole.
    a2_.AppendChild(a_);
    EXPECT_EQ(ChildTexts(root_), "B C") << "the node was still taken out first";
    EXPECT_EQ(ChildTexts(a_), "A1 A2");
    // Next to A21 would also be inside A's subtree, and a node cannot be its own child. With A as
    // the top at depth 0, A21 is at depth 2.
    a21_.InsertAfter(a_);
    a_.PrependChild(a_);
    EXPECT_EQ(ChildTexts(a_), "A1 A2");
    EXPECT_EQ(ChildTexts(a2_), "A21");
    EXPECT_EQ(a21_.GetDepth(), 2u);
}

// Each call asks for the place the node already has: C behind itself, C last, A first, B before
// itself. Nothing is unlinked for that, so no ancestor gets a notice.
TEST_F(NodeRefTest, ANodeInsertedNextToItselfStaysWhereItIs) {
    c_.InsertAfter(c_);
    root_.AppendChild(c_);
    root_.PrependChild(a_);
    b_.InsertBefore(b_);
    EXPECT_EQ(ChildTexts(root_), "A B C");
    EXPECT_TRUE(TestNode::Log().empty());
}

// A2 moves below B and takes A21 and X along, and A1 moves in front of C, so A is deleted without
// children. Of the eight nodes, A goes with its last handle and seven stay. Releasing the root
// leaves X, which the local handle still holds.
TEST_F(NodeRefTest, TreesComeApartAfterEditing) {
    const CNodeRef x = MakeTestNode(kNodeWord, "X");
    a21_.AppendChild(x);
    b_.PrependChild(a2_);
    c_.InsertBefore(a1_);
    a_.Delete();
    KeepOnly({&root_});
    EXPECT_EQ(TestNode::Live(), 7) << "A left the tree and went; X is still held";
    root_.Release();
    EXPECT_EQ(TestNode::Live(), 1);
}

// The three numbers of a step are its kind, a node type and a child position, and a kind that
// needs no type or position gets 0. The last two are cut to eight bits, so they must lie within 0
// to 255. An empty list gives a path that stays on the starting node.
CNodePathRef Path(std::initializer_list<std::array<std::int32_t, 3>> steps) {
    CNodePathRef path;
    for (const auto& step : steps) {
        path.AddStep(step[0], static_cast<std::uint8_t>(step[1]),
                     static_cast<std::uint8_t>(step[2]));
    }
    return path;
}

TEST_F(NodeRefTest, ResolveFollowsEachKindOfStep) {
    const CNodeRef group = Add(c_, "G", kNodeNounPhrase);
    const CNodeRef verb = Add(group, "V", kNodeVerbPhrase);
    // The primary references lead from C to A and from A to G, the parent of V. V is no direct
    // child of C, so the plain search by type from C fails where the primary search finds it.
    c_.SetPrimaryRef(a_);
    a_.SetPrimaryRef(group);
    // A step that finds no node makes the result empty, and later steps cannot bring it back, as
    // the last row shows by climbing above R. A kind that is not known, here 9, is passed over:
    // child 3 is C, and the next step goes on from there to G.
    const struct {
        const CNodeRef* from;
        CNodePathRef path;
        const char* reached;
    } cases[] = {
        {&root_, Path({}), "R"},
        {&root_, Path({{kPathChild, 0, 1}, {kPathChild, 0, 2}, {kPathChild, 0, 1}}), "A21"},
        {&root_, Path({{kPathChild, 0, 0}}), "A"},
        {&root_, Path({{kPathChild, 0, 4}}), ""},
        {&a21_, Path({{kPathParent, 0, 0}, {kPathParent, 0, 0}}), "A"},
        {&a_, Path({{kPathParent, 0, 0}}), "R"},
        {&a_, Path({{kPathParentNotRoot, 0, 0}}), ""},
        {&a1_, Path({{kPathParentNotRoot, 0, 0}}), "A"},
        {&root_, Path({{kPathChildOfType, kNodeWord, 0}}), "A"},
        {&c_, Path({{kPathChildOfType, kNodeNounPhrase, 0}}), "G"},
        {&c_, Path({{kPathChildOfType, kNodeVerbPhrase, 0}}), ""},
        {&c_, Path({{kPathPrimaryChildOfType, kNodeVerbPhrase, 0}}), "V"},
        {&c_, Path({{kPathPrimaryChildOfType, kNodeRoot, 0}}), ""},
        {&root_, Path({{kPathChild, 0, 3}, {9, 0, 0}, {kPathChild, 0, 1}}), "G"},
        {&a1_,
         Path({{kPathParent, 0, 0}, {kPathParent, 0, 0}, {kPathParent, 0, 0}, {kPathChild, 0, 1}}),
         ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Text(row.from->ToText()) + " " + Text(row.path.ToText()));
        EXPECT_EQ(Text(row.from->Resolve(row.path).ToText()), row.reached);
    }
    EXPECT_TRUE(verb.GetParent().IsSame(group));
    // G lies below C, so together with the tree links the two references form a ring. They are
    // cleared before TearDown expects all nodes to be gone.
    c_.SetPrimaryRef(CNodeRef());
    a_.SetPrimaryRef(CNodeRef());
}

// A path climbs to the nearest common ancestor and goes down from there by child positions. A1 and
// A2 meet in A, hence one Parent and then 2; A21 and B meet only in R, hence three.
TEST_F(NodeRefTest, PathsBetweenTwoNodesLeadFromOneToTheOther) {
    EXPECT_EQ(Text(a1_.GetPathTo(a2_).ToText()), "CurNode.Parent.2");
    EXPECT_EQ(Text(root_.GetPathTo(a21_).ToText()), "CurNode.1.2.1");
    EXPECT_EQ(Text(a21_.GetPathTo(b_).ToText()), "CurNode.Parent.Parent.Parent.2");
    EXPECT_EQ(a2_.GetPathTo(a2_).GetStepCount(), 0u);
    // An empty target gives no steps, just like a path to the node itself. Resolving it would
    // yield the starting node, so the caller has to test the target first.
    EXPECT_EQ(a2_.GetPathTo(CNodeRef()).GetStepCount(), 0u);

    // All 49 ordered pairs are tried, including each node with itself, so a path has to lead back
    // to its target whichever way it climbs or descends.
    const std::vector<CNodeRef*> nodes = {&root_, &a_, &a1_, &a2_, &a21_, &b_, &c_};
    for (const CNodeRef* from : nodes) {
        for (const CNodeRef* to : nodes) {
            SCOPED_TRACE(Text(from->ToText()) + " to " + Text(to->ToText()));
            EXPECT_TRUE(from->Resolve(from->GetPathTo(*to)).IsSame(*to));
        }
    }
}

TEST_F(NodeRefTest, APathBetweenTwoTreesLeadsNowhere) {
    const CNodeRef other = MakeTestNode(kNodeRoot, "S");
    const CNodeRef leaf = Add(other, "L");
    // A path without steps would lead back to the starting node, so for nodes without a common
    // root it has to hold steps that fail.
    EXPECT_TRUE(a1_.Resolve(a1_.GetPathTo(leaf)).IsEmpty());
    EXPECT_TRUE(leaf.Resolve(leaf.GetPathTo(a2_)).IsEmpty());
}

// The full path would have 14 steps: 3 for C, then thirteen times 1 for D0 to D12. Twelve are kept
// from the front, so after C eleven levels are followed and the path ends at D10. Nothing tells
// the caller that the path was cut.
TEST_F(NodeRefTest, APathKeepsItsFirstTwelveSteps) {
    CNodeRef deepest = c_;
    for (int level = 0; level < 13; ++level) {
        deepest = Add(deepest, "D" + std::to_string(level));
    }
    const CNodePathRef path = root_.GetPathTo(deepest);
    EXPECT_EQ(path.GetStepCount(), CNodePathRef::kMaxPathSteps);
    EXPECT_EQ(path.GetStepIndex(0), 3);
    EXPECT_EQ(Text(root_.Resolve(path).ToText()), "D10");
}

CAccessPath PathTo(std::initializer_list<std::array<std::int32_t, 3>> steps, std::uint32_t side) {
    CAccessPath path;
    path.SetNodePath(Path(steps));
    path.SetSide(side);
    path.SetAccessMode(CAccessPath::kAccessPrimary);
    return path;
}

TEST_F(NodeRefTest, AttributeOperationsFollowTheAccessPath) {
    const CAccessPath toB = PathTo({{kPathChild, 0, 2}}, 1);
    root_.SetSynthAttr(toB, kAttrWord, CAttrValue(CDynString("bee")));
    EXPECT_EQ(Text(b_.GetSynthAttr(PathTo({}, 1), kAttrWord).ToText()), "bee");
    // The read just before was logged too, so the log is emptied to leave the single line of the
    // next call.
    TestNode::Log().clear();
    EXPECT_EQ(Text(root_.GetSynthAttr(toB, kAttrWord).ToText()), "bee");
    EXPECT_EQ(TestNode::Log(), (std::vector<std::string>{"B get steps=0 side=1"}))
        << "the node reached gets the access path without its node path";

    // R has no ninth child. The write is dropped without an error, and the read gives an empty
    // value.
    const CAccessPath nowhere = PathTo({{kPathChild, 0, 9}}, 1);
    root_.SetSynthAttr(nowhere, kAttrWord, CAttrValue(7));
    EXPECT_EQ(root_.GetSynthAttr(nowhere, kAttrWord).GetKind(), CAttrValue::kKindEmpty);
}

// A and B share the third plural flag. C has another flag set and holds only a text in the shared
// one, and A1 has no flag at all, so neither agrees with A.
TEST_F(NodeRefTest, PersonAgreementNeedsOneSharedPersonFlag) {
    const CAccessPath source;
    const CAttrValue truth(static_cast<std::int32_t>(kValueTrue));
    a_.SetSynthAttr(source, kAttrCWThirdPlural, truth);
    b_.SetSynthAttr(source, kAttrCWThirdPlural, truth);
    c_.SetSynthAttr(source, kAttrCWFirstSingular, truth);
    c_.SetSynthAttr(source, kAttrCWThirdPlural, CAttrValue(CDynString("1008")));
    TestNode::Log().clear();
    EXPECT_TRUE(a_.AgreesWith(b_, 66, 0));
    EXPECT_FALSE(a_.AgreesWith(c_, 66, 0)) << "a text 1008 is not the number";
    EXPECT_FALSE(a_.AgreesWith(a1_, 66, 0));
    EXPECT_FALSE(a_.AgreesWith(CNodeRef(), 66, 0));
    // Reading the flags may write log lines of its own, so the log is searched for the agreement
    // call and not expected to be empty.
    for (const std::string& line : TestNode::Log()) {
        EXPECT_EQ(line.find("agrees"), std::string::npos) << "66 is decided by the handle";
    }
    TestNode::Log().clear();
    // Unlike 66, the number 65 goes on to the node with both arguments unchanged, and the node's
    // own answer comes back.
    EXPECT_TRUE(a_.AgreesWith(b_, 65, 4));
    EXPECT_EQ(TestNode::Log(), (std::vector<std::string>{"A agrees B 65 4"}));
}

// Overrides nothing, so each call made through a handle reaches the base class itself.
class BareNode : public CParseNode {};

TEST_F(NodeRefTest, TheBaseNodeGivesTheNeutralAnswers) {
    const CNodeRef bare = MakeNode<BareNode>();
    // Both nodes move over from the fixture's tree and become the children that the key word call
    // at the end runs through, in this order.
    bare.AppendChild(a1_);
    bare.AppendChild(b_);
    const CAccessPath path;
    const CAttrOperand operand(kAttrOperandPartOfSpeech, 1, CAttrValue());
    EXPECT_EQ(bare.GetNodeType(), 0);
    EXPECT_EQ(bare.GetArchiveKind(), 0);
    EXPECT_EQ(bare.GetPunctType(), 0);
    EXPECT_FALSE(bare.IsAttr(path, operand));
    EXPECT_FALSE(bare.HasAttr(path, operand));
    EXPECT_FALSE(bare.CompareWith(b_, 0, 0));
    EXPECT_FALSE(bare.AgreesWith(b_, 1, 2));
    EXPECT_EQ(bare.SetNodeRefAttr(b_), 0);
    EXPECT_TRUE(bare.GetNodeRefAttr(1).IsEmpty());
    EXPECT_TRUE(bare.GetPrimaryRef().IsEmpty());
    EXPECT_TRUE(bare.GetTargetNode().IsEmpty());
    EXPECT_TRUE(bare.GetEntry(path).IsEmpty());
    EXPECT_TRUE(bare.GetTransChoice().IsEmpty());
    // The base accepts a write and keeps nothing, so the read that follows gives an empty value.
    // The same holds for the attribute below.
    bare.SetGlobal(0, CAttrValue(3));
    EXPECT_EQ(bare.GetGlobal(0).GetKind(), CAttrValue::kKindEmpty);
    bare.SetSynthAttr(path, 0, CAttrValue(3));
    EXPECT_EQ(bare.GetSynthAttr(path, 0).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(Text(bare.GetText()), "");
    EXPECT_EQ(Text(bare.ToText()), "");
    EXPECT_EQ(Text(bare.WriteFields()), "~1#0");

    CStringArray keyWords(false);
    bare.CollectKeyWords(path, keyWords);
    ASSERT_EQ(keyWords.GetCount(), 2u) << "the base passes the call to its children";
    EXPECT_EQ(Text(keyWords.GetAt(0)), "A1");
    EXPECT_EQ(Text(keyWords.GetAt(1)), "B");
}

TEST_F(NodeRefTest, CombineParticlePutsTheParticleInFrontOfTheWord) {
    b_.SetSynthAttr(CAccessPath(), kAttrWord, CAttrValue(CDynString("geben")));
    TestNode::Log().clear();
    const CWordAnalyzer none;
    b_.CombineParticle(CAccessPath(), CDynString("auf"), none, none);
    ASSERT_FALSE(TestNode::Log().empty());
    // Only the last line is compared, because the call may log its reading of the old word before
    // it stores the new one.
    EXPECT_EQ(TestNode::Log().back(), "B becomes aufgeben");
}

TEST_F(NodeRefTest, AFactoryRefusedByTheHeapGivesAnEmptyHandle) {
    FailNextHeapAllocations(1);
    const CNodeRef node = MakeTestNode(kNodeWord, "X");
    // Sets the number of refusals back to zero, so that the next node can be made even if the
    // factory did not use up the refusal.
    FailNextHeapAllocations(0);
    EXPECT_TRUE(node.IsEmpty());
    const CNodeRef made = MakeTestNode(kNodeWord, "Y");
    // A new node is counted once, for the handle the factory returns.
    EXPECT_EQ(made->GetRefCount(), 1);
}

} // namespace
