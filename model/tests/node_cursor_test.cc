/*
 * Checks a cursor that walks, edits and addresses a node tree. The cursor is on a node (0), inside
 * a parent before its first child (1), or after the last child (2), and the moves and insertions
 * depend on which of these holds. Advance walks in pre-order, Next and Prev stay within one child
 * list, and ordinals address nodes relative to the current one. The fixture rebuilds the same tree
 * for each test and checks that no node outlives it.
 */
#include "model/node_cursor.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/node_position.h"
#include "model/node_ref.h"
#include "model/tests/test_nodes.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The tree of every test, walked inside the container G:
//
//   T
//     G
//       X
//       Y
//         Y1
//         Y2
//       Z
//     H
class NodeCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        top_ = MakeTestNode(kNodeRoot, "T");
        g_ = Add(top_, "G");
        x_ = Add(g_, "X");
        y_ = Add(g_, "Y");
        y1_ = Add(y_, "Y1");
        y2_ = Add(y_, "Y2");
        z_ = Add(g_, "Z");
        h_ = Add(top_, "H");
    }

    void TearDown() override {
        // The fixture's members are destroyed only after TearDown, so their handles must be
        // released here or the live count could not reach 0.
        for (CNodeRef* node : {&top_, &g_, &x_, &y_, &y1_, &y2_, &z_, &h_}) {
            node->Release();
        }
        EXPECT_EQ(TestNode::Live(), 0) << "nodes leaked";
    }

    static CNodeRef Add(const CNodeRef& parent, const std::string& text) {
        CNodeRef node = MakeTestNode(kNodeWord, text);
        parent.AppendChild(node);
        return node;
    }

    // "<node text>@<position>", the node being the cursor's current node
    // whatever the position.
    static std::string Where(const CNodeCursor& cursor) {
        CNodeCursor probe = cursor;
        // A cursor inside a parent or after its last child has no readable node of its own. A copy
        // is moved to the parent or to the last child instead, so the tested cursor stays where it
        // is.
        if (cursor.GetPosition() == CNodeCursor::kInsideNode) {
            probe.AscendToParent();
        } else if (cursor.GetPosition() == CNodeCursor::kAfterLast) {
            probe.Prev();
        }
        return Text(probe.GetNode().ToText()) + "@" + std::to_string(cursor.GetPosition());
    }

    static std::vector<std::string> Walk(CNodeCursor& cursor) {
        std::vector<std::string> visited;
        // Advance moves before the node is read, so the node the cursor starts on is not listed.
        while (cursor.Advance()) {
            visited.push_back(Text(cursor.GetNode().ToText()));
        }
        return visited;
    }

    CNodeRef top_, g_, x_, y_, y1_, y2_, z_, h_;
};

CNodePosition Position(std::vector<std::uint8_t> ordinals) {
    return CNodePosition(ordinals);
}

TEST_F(NodeCursorTest, ConstructionPlacesTheCursor) {
    // An empty start node puts the cursor on the container's first child, or inside the container
    // if it has none. A given start node puts it inside that node, before its first child.
    const CNodeCursor onFirst(g_, CNodeRef());
    EXPECT_EQ(Where(onFirst), "X@0");
    EXPECT_EQ(onFirst.GetStatus(), 0);
    EXPECT_TRUE(onFirst.GetContainer().IsSame(g_));

    const CNodeCursor insideStart(g_, y_);
    EXPECT_EQ(Where(insideStart), "Y@1");
    EXPECT_TRUE(insideStart.GetNode().IsEmpty());

    const CNodeCursor insideLeaf(x_, CNodeRef());
    EXPECT_EQ(Where(insideLeaf), "X@1");

    CNodeCursor onNothing{CNodeRef(), CNodeRef()};
    EXPECT_EQ(onNothing.GetStatus(), CNodeCursor::kStatusBadMove);
    EXPECT_FALSE(onNothing.Advance());
}

TEST_F(NodeCursorTest, AWalkVisitsTheSubtreeInPreOrderAfterTheFirstChild) {
    CNodeCursor cursor(g_, CNodeRef());
    // X is missing because the cursor already stands on it. The walk ends at Z and does not go on
    // to H, which lies outside G.
    EXPECT_EQ(Walk(cursor), (std::vector<std::string>{"Y", "Y1", "Y2", "Z"}));
    EXPECT_EQ(Where(cursor), "Z@0");
    cursor.Reset();
    EXPECT_EQ(Walk(cursor), (std::vector<std::string>{"Y", "Y1", "Y2", "Z"}));

    // Starting inside T, before its first child, makes G part of the walk.
    CNodeCursor fromTop(top_, top_);
    EXPECT_EQ(Walk(fromTop), (std::vector<std::string>{"G", "X", "Y", "Y1", "Y2", "Z", "H"}));
}

TEST_F(NodeCursorTest, AWalkOverAChildlessContainerLeavesIt) {
    CNodeCursor cursor(x_, CNodeRef());
    // There is no child to visit, so the first step goes up to X itself, and the second moves on
    // to Y although the container is X.
    ASSERT_TRUE(cursor.Advance());
    EXPECT_EQ(Where(cursor), "X@0");
    ASSERT_TRUE(cursor.Advance());
    EXPECT_EQ(Where(cursor), "Y@0") << "the walk went on to the container's next sibling";
}

TEST_F(NodeCursorTest, AdvanceFromAfterTheLastGoesBackToTheParent) {
    CNodeCursor cursor(g_, y_);
    // Three steps lead from inside Y to Y1, to Y2 and then past the end.
    cursor.Next();
    cursor.Next();
    cursor.Next();
    EXPECT_EQ(Where(cursor), "Y2@2");
    // The step goes up to Y, which the pre-order walk would already have passed, and not on to Z.
    EXPECT_TRUE(cursor.Advance());
    EXPECT_EQ(Where(cursor), "Y@0");

    CNodeCursor atContainerLevel(g_, CNodeRef());
    atContainerLevel.Next();
    atContainerLevel.Next();
    atContainerLevel.Next();
    EXPECT_EQ(Where(atContainerLevel), "Z@2");
    // At the container's own level there is nothing to go back up to, so Advance fails and leaves
    // the cursor in place.
    EXPECT_FALSE(atContainerLevel.Advance());
    EXPECT_EQ(Where(atContainerLevel), "Z@2");
}

TEST_F(NodeCursorTest, NextAndPrevStepAlongAChildList) {
    CNodeCursor cursor(g_, CNodeRef());
    const struct {
        bool next;
        const char* where;
    } steps[] = {
        {true, "Y@0"},  {true, "Z@0"},  {true, "Z@2"},  {true, "Z@2"},  {false, "Z@0"},
        {false, "Y@0"}, {false, "X@0"}, {false, "G@1"}, {false, "G@1"}, {true, "X@0"},
    };
    for (const auto& step : steps) {
        step.next ? cursor.Next() : cursor.Prev();
        EXPECT_EQ(Where(cursor), step.where);
    }
}

TEST_F(NodeCursorTest, DescendAndAscend) {
    CNodeCursor cursor(g_, CNodeRef());
    cursor.DescendInto();
    EXPECT_EQ(Where(cursor), "X@1") << "inside a node without children";
    // The cursor is inside the leaf X and has no current node to enter, so the move is refused and
    // only the status changes.
    cursor.DescendInto();
    EXPECT_EQ(cursor.GetStatus(), CNodeCursor::kStatusBadMove);
    EXPECT_EQ(Where(cursor), "X@1");
    cursor.AscendToParent();
    EXPECT_EQ(Where(cursor), "X@0");
    cursor.Next();
    cursor.DescendInto();
    EXPECT_EQ(Where(cursor), "Y1@0");
    cursor.AscendToParent();
    EXPECT_EQ(Where(cursor), "Y@0");
    // Two more steps climb from Y to G and then to T, past the container G.
    cursor.AscendToParent();
    cursor.AscendToParent();
    EXPECT_EQ(Where(cursor), "T@0") << "ascending does not stop at the container";
    EXPECT_EQ(cursor.GetStatus(), CNodeCursor::kStatusBadMove) << "nothing clears the status";
}

TEST_F(NodeCursorTest, InsertNodeLinksTheNodeInAndStandsOnIt) {
    CNodeCursor cursor(g_, y_);
    // The position decides the place: inside a parent the node becomes the first child, after the
    // end the last child, and on a node its next sibling.
    cursor.InsertNode(MakeTestNode(kNodeWord, "N1"));
    EXPECT_EQ(Where(cursor), "N1@0");
    EXPECT_EQ(ChildTexts(y_), "N1 Y1 Y2");

    cursor.Next();
    cursor.Next();
    cursor.Next();
    EXPECT_EQ(Where(cursor), "Y2@2");
    cursor.InsertNode(MakeTestNode(kNodeWord, "N2"));
    EXPECT_EQ(Where(cursor), "N2@0");
    EXPECT_EQ(ChildTexts(y_), "N1 Y1 Y2 N2");

    cursor.InsertNode(x_);
    EXPECT_EQ(ChildTexts(y_), "N1 Y1 Y2 N2 X") << "a node in the tree moves";
    EXPECT_EQ(ChildTexts(g_), "Y Z");

    // An empty handle changes neither the tree nor the cursor.
    cursor.InsertNode(CNodeRef());
    EXPECT_EQ(Where(cursor), "X@0");
}

TEST_F(NodeCursorTest, InsertNodeOnATopNodeLinksNothing) {
    CNodeCursor cursor(top_, CNodeRef());
    cursor.SetCurrentNode(top_);
    const CNodeRef node = MakeTestNode(kNodeWord, "N");
    // T has no parent whose child list could take a sibling, so the new node stays unlinked. The
    // cursor still moves on to the place after T, which is empty.
    cursor.InsertNode(node);
    EXPECT_TRUE(node.GetParent().IsEmpty());
    EXPECT_EQ(cursor.GetPosition(), CNodeCursor::kOnNode);
    EXPECT_TRUE(cursor.GetNode().IsEmpty()) << "the top node's next sibling";
}

TEST_F(NodeCursorTest, NodeAtPositionWalksLevelsOfOrdinals) {
    const CNodeCursor cursor(g_, CNodeRef());
    const struct {
        std::vector<std::uint8_t> ordinals;
        const char* node;
    } cases[] = {
        {{}, "X"},    {{1}, "X"},      {{0}, "X"},      {{3}, "Z"},
        {{4}, ""},    {{2, 1}, "Y1"},  {{2, 2}, "Y2"},  {{2, 3}, ""},
        {{1, 1}, ""}, {{1, 1, 1}, ""}, {{2, 0, 0}, ""}, {{2, 2, 1}, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.ordinals));
        EXPECT_EQ(Text(cursor.NodeAtPosition(Position(row.ordinals)).ToText()), row.node);
        EXPECT_EQ(Text(cursor.NodeAtOrdinals(row.ordinals).ToText()), row.node);
    }
    EXPECT_EQ(Where(cursor), "X@0");

    CNodeCursor inside(g_, y_);
    // Inside Y there is no current node to count from, so even the empty position finds nothing.
    EXPECT_TRUE(inside.NodeAtPosition(CNodePosition()).IsEmpty());
    EXPECT_TRUE(inside.NodeAtOrdinals({}).IsEmpty());
    EXPECT_TRUE(inside.ReleaseNodeAt(CNodePosition()).IsEmpty());
}

TEST_F(NodeCursorTest, APositionHoldsAtMost48Levels) {
    const std::vector<std::uint8_t> many(60, 2);
    const CNodePosition position(many);
    // Of the 60 ordinals the first 48 are kept. Reading past them gives 0.
    EXPECT_EQ(position.GetCount(), CNodePosition::kMaxLevels);
    EXPECT_EQ(position.GetOrdinal(47), 2);
    EXPECT_EQ(position.GetOrdinal(48), 0);
}

TEST_F(NodeCursorTest, ReleasingTheCursorsOwnFirstNodeLeavesItInsideTheParent) {
    CNodeCursor cursor(g_, CNodeRef());
    // With no node before X to step back to, the cursor moves inside G, so that an insertion lands
    // where X was.
    const CNodeRef released = cursor.ReleaseNodeAt(CNodePosition());
    EXPECT_TRUE(released.IsSame(x_));
    EXPECT_TRUE(released.GetParent().IsEmpty());
    EXPECT_EQ(Where(cursor), "G@1");
    cursor.InsertNode(MakeTestNode(kNodeWord, "R"));
    EXPECT_EQ(ChildTexts(g_), "R Y Z") << "the replacement takes the same place";
}

TEST_F(NodeCursorTest, ReleasingNodesStepsBackOnlyForTheCursorsNode) {
    CNodeCursor cursor(g_, CNodeRef());
    cursor.Next();
    cursor.Next();
    // Z was the cursor's own node, so the cursor steps back to Y. Releasing Y2 below leaves it
    // alone.
    EXPECT_EQ(Text(cursor.ReleaseNodeAt(CNodePosition()).ToText()), "Z");
    EXPECT_EQ(Where(cursor), "Y@0");
    // From Y, {1, 2} is Y itself and then its second child.
    EXPECT_EQ(Text(cursor.ReleaseNodeAt(Position({1, 2})).ToText()), "Y2");
    EXPECT_EQ(Where(cursor), "Y@0");
    EXPECT_EQ(ChildTexts(y_), "Y1");
    EXPECT_TRUE(cursor.ReleaseNodeAt(Position({5})).IsEmpty());
    EXPECT_EQ(ChildTexts(g_), "X Y");
}

TEST_F(NodeCursorTest, CopiesShareTheNodesAndKeepTheirOwnPlace) {
    CNodeCursor cursor(g_, CNodeRef());
    CNodeCursor copy = cursor;
    copy.Next();
    EXPECT_EQ(Where(cursor), "X@0");
    EXPECT_EQ(Where(copy), "Y@0");
    copy.InsertNode(MakeTestNode(kNodeWord, "N"));
    // Assignment takes over the place as well as the nodes, so the cursor moves from X to N.
    cursor = copy;
    EXPECT_EQ(Where(cursor), "N@0");
    EXPECT_EQ(ChildTexts(g_), "X Y N Z");
}

} // namespace
