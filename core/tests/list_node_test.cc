/*
 * Checks a doubly linked list whose links live in the nodes, so there is no separate list object
 * and a node of the list can stand for the whole. The tests change the links and then compare the
 * result of Walk, which spells the node names in order and checks the back links on the way.
 * Destroying a node also unlinks it, and this is what lets nodes on the stack join a list and go
 * out of scope.
 */
#include "core/list_node.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A node that tells a shared log when it is destroyed.
class NamedNode : public CListNode {
public:
    // Without a log the node is destroyed silently. The log is not owned and has to outlive the
    // node.
    NamedNode(std::string name, std::vector<std::string>* log = nullptr)
        : name_(std::move(name)), log_(log) {}
    ~NamedNode() override {
        if (log_ != nullptr) {
            log_->push_back(name_);
        }
    }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

// The names from the first node of `node`'s list to the last, checking that
// the previous links mirror the next links.
std::string Walk(CListNode* node) {
    // Goes back to the first node before it starts, so a test may pass a node from anywhere in the
    // list. The cast below holds because the lists here contain nothing but NamedNode objects.
    std::string names;
    CListNode* previous = nullptr;
    for (CListNode* n = CListNode::GetFirst(node); n != nullptr; n = n->GetNext()) {
        EXPECT_EQ(n->GetPrevious(), previous) << "broken back link at " << names;
        names += static_cast<NamedNode*>(n)->Name();
        previous = n;
    }
    return names;
}

class ListNodeTest : public ::testing::Test {
protected:
    // Links a, b, c, d, e into one list.
    ListNodeTest() {
        // AppendToList adds at the end of the list, so the nodes end up in array order.
        for (std::size_t i = 1; i < std::size(nodes_); ++i) {
            nodes_[0].AppendToList(&nodes_[i]);
        }
    }

    // The nodes belong to this array, so they must never reach DeleteList, which would delete
    // them. The references below are only short names for the elements.
    NamedNode nodes_[5] = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}};
    NamedNode& a_ = nodes_[0];
    NamedNode& b_ = nodes_[1];
    NamedNode& c_ = nodes_[2];
    NamedNode& d_ = nodes_[3];
    NamedNode& e_ = nodes_[4];
};

TEST_F(ListNodeTest, InsertsAndFindsTheEnds) {
    EXPECT_EQ(Walk(&c_), "abcde");
    EXPECT_EQ(CListNode::GetFirst(&d_), &a_);
    EXPECT_EQ(CListNode::GetLast(&b_), &e_);
    EXPECT_EQ(CListNode::GetFirst(nullptr), nullptr);
    EXPECT_EQ(CListNode::GetLast(nullptr), nullptr);

    // Both are still linked when the test ends. Their destructors take them out before the
    // fixture's own nodes go.
    NamedNode x("x"), y("y");
    CListNode::InsertAfter(&b_, &x);
    CListNode::InsertBefore(&a_, &y);
    EXPECT_EQ(Walk(&a_), "yabxcde");
    // A null on either side leaves the list as it was.
    CListNode::InsertAfter(nullptr, &x);
    CListNode::InsertBefore(&a_, nullptr);
    EXPECT_EQ(Walk(&a_), "yabxcde");
}

TEST_F(ListNodeTest, DestroyingOrUnlinkingAMiddleNodeJoinsItsNeighbours) {
    c_.Unlink();
    EXPECT_EQ(Walk(&a_), "abde");
    EXPECT_EQ(c_.GetNext(), nullptr);
    EXPECT_EQ(c_.GetPrevious(), nullptr);
    // A node that stands alone can be unlinked again without effect.
    c_.Unlink();
    {
        NamedNode x("x");
        CListNode::InsertAfter(&b_, &x);
        EXPECT_EQ(Walk(&a_), "abxde");
    }
    EXPECT_EQ(Walk(&a_), "abde");
    a_.Unlink();
    e_.Unlink();
    EXPECT_EQ(Walk(&b_), "bd");
}

TEST_F(ListNodeTest, SwapKeepsTheListConsistent) {
    struct Case {
        int first;
        int second;
        const char* result;
    };
    const Case cases[] = {
        {1, 2, "acbde"}, // neighbours
        {2, 1, "acbde"}, // neighbours, the other way round
        {0, 1, "bacde"}, // at the front
        {4, 3, "abced"}, // at the back
        {1, 3, "adcbe"}, // apart
        {0, 4, "ebcda"}, // the two ends
        {2, 2, "abcde"}, // itself
    };
    for (const Case& c : cases) {
        // Swap exchanges the places of two nodes, not their contents, so the same call with the
        // same nodes puts them back. Neighbours are the delicate case, since each of them is
        // linked to the other.
        nodes_[c.first].Swap(&nodes_[c.second]);
        EXPECT_EQ(Walk(&c_), c.result) << c.first << "<->" << c.second;
        nodes_[c.first].Swap(&nodes_[c.second]);
        EXPECT_EQ(Walk(&c_), "abcde") << "swapping back " << c.first << "<->" << c.second;
    }
    a_.Swap(nullptr);
    EXPECT_EQ(Walk(&a_), "abcde");
}

TEST_F(ListNodeTest, SwapMovesNodesBetweenLists) {
    NamedNode x("x"), y("y");
    x.AppendToList(&y);
    // Each node takes over the other's neighbours, so y goes between b and d while c follows x in
    // the other list.
    c_.Swap(&y);
    EXPECT_EQ(Walk(&a_), "abyde");
    EXPECT_EQ(Walk(&x), "xc");
}

TEST_F(ListNodeTest, ConcatJoinsTwoLists) {
    NamedNode x("x"), y("y");
    x.AppendToList(&y);
    // Either argument may be a node in the middle of its list: the whole second list is attached
    // behind the end of the first. The result is e, the node where the first list ended before the
    // join.
    EXPECT_EQ(CListNode::Concat(&c_, &y), &e_);
    EXPECT_EQ(Walk(&x), "abcdexy");
    EXPECT_EQ(CListNode::Concat(nullptr, &x), nullptr);
    EXPECT_EQ(CListNode::Concat(&x, nullptr), nullptr);
    x.Unlink();
    y.Unlink();
}

TEST(ListNodeDeleteTest, DeleteListDeletesEveryNodeFromTheFirst) {
    std::vector<std::string> log;
    // DeleteList deletes the nodes, so they have to come from new. It is given the middle one and
    // must still begin at the first, as the order in the log shows.
    auto* first = new NamedNode("1", &log);
    auto* middle = new NamedNode("2", &log);
    first->AppendToList(middle);
    first->AppendToList(new NamedNode("3", &log));
    CListNode::DeleteList(middle);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3"}));
    CListNode::DeleteList(nullptr);
}

} // namespace
