/*
 * Checks that CTreeNode keeps its parent, sibling and first-child links right while nodes are
 * inserted, taken out, swapped and destroyed. The fixture builds a tree of seven named nodes, and
 * Preorder turns its shape into a string while checking the links. Deleting a node deletes its
 * subtree too, so the fixture frees what still hangs from root_, and a test must delete what it
 * has taken out. Destructors log their names, which makes the order of deletion testable.
 */
#include "core/tree_node.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class NamedTreeNode : public CTreeNode {
public:
    NamedTreeNode(std::string name, std::vector<std::string>* log)
        : name_(std::move(name)), log_(log) {}
    // This body runs before the base destructor that deletes the children, so a parent is logged
    // ahead of them.
    ~NamedTreeNode() override { log_->push_back(name_); }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    // Borrowed, and written to on destruction, so the log must outlive the node.
    std::vector<std::string>* log_;
};

class TreeNodeTest : public ::testing::Test {
protected:
    // root
    // ├── a
    // │   ├── a1
    // │   └── a2
    // ├── b
    // └── c
    //     └── c1
    TreeNodeTest() {
        root_ = Make("root");
        CTreeNode* a = Make("a");
        a->AppendSibling(Make("b"));
        a->AppendSibling(Make("c"));
        // Passing the first node hands over its whole sibling chain, so b and c become children of
        // the root as well.
        root_->SetChildren(a);
        CTreeNode* a1 = Make("a1");
        a1->AppendSibling(Make("a2"));
        a->SetChildren(a1);
        Node("c")->SetChildren(Make("c1"));
    }
    // Runs before the members are destroyed, so the nodes can still write to log_.
    ~TreeNodeTest() override { delete root_; }

    NamedTreeNode* Make(const std::string& name) {
        auto* node = new NamedTreeNode(name, &log_);
        // Entries are not removed when a node is deleted; after that, Node returns a dangling
        // pointer for the name.
        nodes_[name] = node;
        return node;
    }
    NamedTreeNode* Node(const std::string& name) { return nodes_.at(name); }

    // The pre-order walk from the root, checking the tree's invariant on the
    // way: every child's parent is the owner of its chain, and the owner's
    // first child has no previous sibling.
    std::string Preorder() {
        std::string names;
        for (CTreeNode* node = root_; node != nullptr; node = node->NextPreorder()) {
            names += static_cast<NamedTreeNode*>(node)->Name() + " ";
            if (CTreeNode* child = node->GetFirstChild()) {
                EXPECT_EQ(child->GetPreviousSibling(), nullptr);
                for (; child != nullptr; child = child->GetNextSibling()) {
                    EXPECT_EQ(child->GetParent(), node);
                }
            }
        }
        return names;
    }

    std::vector<std::string> log_;
    std::map<std::string, NamedTreeNode*> nodes_;
    CTreeNode* root_;
};

TEST_F(TreeNodeTest, WalksInPreorder) {
    EXPECT_EQ(Preorder(), "root a a1 a2 b c c1 ");
    EXPECT_EQ(root_->PreorderIndex(), 0);
    EXPECT_EQ(Node("a")->PreorderIndex(), 1);
    EXPECT_EQ(Node("b")->PreorderIndex(), 4);
    EXPECT_EQ(Node("c1")->PreorderIndex(), 6);
    EXPECT_EQ(Node("c1")->NextPreorder(), nullptr);
    EXPECT_EQ(Node("a2")->NextPreorder(), Node("b")) << "up to the parent's next sibling";
    EXPECT_EQ(Node("c1")->GetRoot(), root_);
}

TEST_F(TreeNodeTest, AdvanceStopsAtTheEndOfTheWalk) {
    CTreeNode* a2 = Node("a2"); // three nodes follow it: b, c, c1
    EXPECT_EQ(a2->Advance(0, false), a2);
    EXPECT_EQ(a2->Advance(2, false), Node("c"));
    EXPECT_EQ(a2->Advance(3, false), Node("c1"));
    EXPECT_EQ(a2->Advance(5, false), nullptr);
    // With true, running out of nodes gives the last one of the walk instead of null.
    EXPECT_EQ(a2->Advance(5, true), Node("c1"));
}

TEST_F(TreeNodeTest, DestroyingAFirstChildHandsItsPlaceToTheNextSibling) {
    delete Node("a");
    // The children go with the node, but its siblings b and c do not.
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "a1", "a2"}));
    EXPECT_EQ(root_->GetFirstChild(), Node("b"));
    EXPECT_EQ(Preorder(), "root b c c1 ");
    delete Node("c1");
    EXPECT_EQ(Node("c")->GetFirstChild(), nullptr);
    EXPECT_EQ(Preorder(), "root b c ");
}

TEST_F(TreeNodeTest, DestroyingTheRootDeletesTheWholeTree) {
    delete root_;
    // Keeps the fixture's destructor from deleting the tree a second time; deleting null does
    // nothing.
    root_ = nullptr;
    EXPECT_EQ(log_.size(), 7u);
    EXPECT_EQ(log_.front(), "root");
}

TEST_F(TreeNodeTest, SiblingInsertsKeepParentsAndFirstChildren) {
    Node("a")->InsertBeforeSibling(Make("x"));
    Node("b")->InsertAfterSibling(Make("y"));
    // The append goes to the end of the chain, so z lands after a2 and not right after a1.
    Node("a1")->AppendSibling(Make("z"));
    EXPECT_EQ(root_->GetFirstChild(), Node("x"));
    EXPECT_EQ(Preorder(), "root x a a1 a2 z b y c c1 ");
}

TEST_F(TreeNodeTest, DetachAndUnlinkTakeASubtreeOut) {
    CTreeNode* a = Node("a");
    a->Detach();
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(a->GetNextSibling(), nullptr);
    EXPECT_EQ(Preorder(), "root b c c1 ");
    // Unlinking through the base class must keep the tree's links right too, and c1 leaves along
    // with c.
    CListNode* as_list_node = Node("c");
    as_list_node->Unlink();
    EXPECT_EQ(Preorder(), "root b ");
    // Neither subtree hangs from root_ any more, so the fixture would not free them.
    delete a;
    delete Node("c");
}

TEST_F(TreeNodeTest, SwapWithExchangesSubtrees) {
    // The two are neighbours and a is the first child, so the swap has to mend links that the
    // nodes share as well as the root's first child.
    Node("a")->SwapWith(Node("b"));
    EXPECT_EQ(Preorder(), "root b a a1 a2 c c1 ");
    // These two sit at different depths: c1 becomes the root's first child and b the only child of
    // c.
    Node("b")->SwapWith(Node("c1"));
    EXPECT_EQ(Preorder(), "root c1 a a1 a2 c b ");
    Node("a1")->SwapWith(Node("a1"));
    EXPECT_EQ(Preorder(), "root c1 a a1 a2 c b ");
}

TEST(ParentNodeTest, DestructorDeletesEveryChild) {
    std::vector<std::string> log;
    auto* parent = new CParentNode;
    auto* first = new NamedTreeNode("1", &log);
    first->AppendSibling(new NamedTreeNode("2", &log));
    parent->SetFirstChild(first);
    EXPECT_TRUE(parent->IsValid());
    delete parent;
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2"}));
}

} // namespace
