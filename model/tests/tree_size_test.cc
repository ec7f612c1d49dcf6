/*
 * Checks that counting a tree takes in the node handed over and the whole depth below it, and that
 * an empty handle counts as 0.
 */
#include "model/tree_size.h"

#include <gtest/gtest.h>

#include "model/tests/test_nodes.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

TEST(TreeSizeTest, CountsEveryNodeBelowTheTopAndTheTop) {
    EXPECT_EQ(CountTreeNodes(CNodeRef()), 0u);
    const CNodeRef top = MakeTestNode(kNodeNounPhrase, "top");
    EXPECT_EQ(CountTreeNodes(top), 1u);
    const CNodeRef inner = MakeTestNode(kNodeNounPhrase, "inner");
    const CNodeRef deep = MakeTestNode(kNodeNounPhrase, "deep");
    deep.AppendChild(MakeTestNode(kNodeWord, "a"));
    inner.AppendChild(deep);
    inner.AppendChild(MakeTestNode(kNodeWord, "b"));
    top.AppendChild(inner);
    top.AppendChild(MakeTestNode(kNodeWord, "c"));
    // The three phrases top, inner and deep and the words a, b and c make 6; starting at inner
    // leaves out top and c.
    EXPECT_EQ(CountTreeNodes(top), 6u);
    EXPECT_EQ(CountTreeNodes(inner), 4u) << "a subtree, not its siblings";
    EXPECT_EQ(CountTreeNodes(deep), 2u);
}

} // namespace
