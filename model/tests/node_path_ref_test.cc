/*
 * Checks a handle to a path of at most twelve steps, each with an operation, a type and an index.
 * Copies share one body until a change, which first gives the changed handle its own. If that
 * allocation fails, the handle becomes null and records the status, while the other handles keep
 * their steps. A null handle can be read like a path without steps, but the two do not compare
 * equal.
 */
#include "model/node_path_ref.h"

#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"

namespace {

class NodePathRefTest : public ::testing::Test {
protected:
    // Disarms the seam even when a failed assertion ends a test early.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(NodePathRefTest, StepsAreAddedAndReadBack) {
    CNodePathRef path;
    EXPECT_TRUE(path.IsNull());
    EXPECT_EQ(path.GetStepCount(), 0u);
    EXPECT_EQ(path.GetStepOp(0), 0);

    path.AddStep(kPathParent, 0, 0);
    path.AddStep(kPathChild, 7, 2);
    // Prepending shifts the two earlier steps to 1 and 2, which the reads below rely on.
    path.PrependStep(kPathChildOfType, 104, 9);
    ASSERT_EQ(path.GetStepCount(), 3u);
    EXPECT_EQ(path.GetStepOp(0), kPathChildOfType);
    EXPECT_EQ(path.GetStepType(0), 104);
    EXPECT_EQ(path.GetStepIndex(0), 9);
    EXPECT_EQ(path.GetStepOp(1), kPathParent);
    EXPECT_EQ(path.GetStepOp(2), kPathChild);
    EXPECT_EQ(path.GetStepType(2), 7);
    EXPECT_EQ(path.GetStepIndex(2), 2);
    // Reads beyond the last step give 0, whether the index is just past the count or past the
    // maximum.
    EXPECT_EQ(path.GetStepType(12), 0);
    EXPECT_EQ(path.GetStepIndex(3), 0);
}

TEST_F(NodePathRefTest, AThirteenthStepIsRefused) {
    CNodePathRef path;
    for (std::uint8_t i = 0; i < CNodePathRef::kMaxPathSteps; ++i) {
        path.AddStep(kPathChild, 0, i);
    }
    const CNodePathRef full = path;
    path.AddStep(kPathParent, 0, 0);
    path.PrependStep(kPathParent, 0, 0);
    // Neither end takes another step: a refused prepend must not push out the last step, whose
    // index is still 11.
    EXPECT_EQ(path.GetStepCount(), CNodePathRef::kMaxPathSteps);
    EXPECT_EQ(path.GetStepOp(0), kPathChild);
    EXPECT_EQ(path.GetStepIndex(11), 11);
    EXPECT_TRUE(path.Equals(full));
}

TEST_F(NodePathRefTest, AppendDropsStepsBeyondTheMaximumAndMayAppendItself) {
    CNodePathRef seven;
    for (std::uint8_t i = 0; i < 7; ++i) {
        seven.AddStep(kPathChild, 0, i);
    }
    CNodePathRef path = seven;
    // Seven and seven make 14, so the last two are dropped: slots 7 to 11 take the indexes 0 to 4.
    // The path shares its body with seven and must detach before it writes.
    path.Append(seven);
    ASSERT_EQ(path.GetStepCount(), 12u);
    EXPECT_EQ(path.GetStepIndex(7), 0);
    EXPECT_EQ(path.GetStepIndex(11), 4);
    EXPECT_EQ(seven.GetStepCount(), 7u) << "the shared original is not changed";

    CNodePathRef twice;
    twice.AddStep(kPathParent, 0, 0);
    twice.AddStep(kPathChild, 0, 3);
    // Source and target are the same path. The steps to copy must be fixed before the count grows,
    // so two steps become exactly four.
    twice.Append(twice);
    EXPECT_EQ(Text(twice.ToText()), "CurNode.Parent.3.Parent.3");
}

TEST_F(NodePathRefTest, EqualityComparesSteps) {
    CNodePathRef a;
    CNodePathRef b;
    EXPECT_TRUE(a.Equals(b)) << "two empty handles";
    a.AddStep(kPathParent, 0, 0);
    a.AddStep(kPathChild, 0, 2);
    b.AddStep(kPathParent, 0, 0);
    EXPECT_FALSE(a.Equals(b));
    b.AddStep(kPathChild, 0, 2);
    EXPECT_TRUE(a.Equals(b)) << "built separately with the same steps";
    b.AddStep(kPathChild, 0, 3);
    EXPECT_FALSE(a.Equals(b));

    CNodePathRef bodyWithoutSteps;
    // MakeUnique gives the null handle a body of its own, still without steps. That alone makes it
    // unequal to a null handle.
    ASSERT_TRUE(bodyWithoutSteps.MakeUnique());
    EXPECT_FALSE(CNodePathRef().Equals(bodyWithoutSteps));
    EXPECT_FALSE(bodyWithoutSteps.Equals(CNodePathRef()));
}

TEST_F(NodePathRefTest, ACopyKeepsItsStepsWhenTheOriginalChanges) {
    CNodePathRef original;
    original.AddStep(kPathParent, 0, 0);
    CNodePathRef copy(original);
    original.AddStep(kPathChild, 0, 1);
    EXPECT_EQ(copy.GetStepCount(), 1u);
    EXPECT_EQ(original.GetStepCount(), 2u);
    copy = original;
    EXPECT_TRUE(copy.Equals(original));
    // Self-assignment must not drop the body before taking it again, or the two steps would be
    // lost.
    copy = copy;
    EXPECT_EQ(copy.GetStepCount(), 2u);
}

TEST_F(NodePathRefTest, TextNamesEachStep) {
    const struct {
        std::int32_t op;
        std::uint8_t type;
        std::uint8_t index;
        const char* text;
    } cases[] = {
        {kPathChild, 5, 0, ".0"},
        {kPathChildOfType, 104, 3, ".Child(104)"},
        {kPathParent, 104, 3, ".Parent"},
        {kPathParentNotRoot, 55, 1, ".Parent(55)"},
        {kPathPrimaryChildOfType, 100, 1, ""},
        {9, 100, 1, ""},
    };
    for (const auto& c : cases) {
        CNodePathRef path;
        path.AddStep(c.op, c.type, c.index);
        EXPECT_EQ(Text(path.ToText()), std::string("CurNode") + c.text) << c.op;
    }
    CNodePathRef path;
    EXPECT_EQ(Text(path.ToText()), "");
    path.MakeUnique();
    // The prefix needs at least one step, so a body without steps gives the same empty text as a
    // null handle.
    EXPECT_EQ(Text(path.ToText()), "");
    path.AddStep(kPathParent, 0, 0);
    path.AddStep(kPathChild, 0, 2);
    EXPECT_EQ(Text(path.ToText()), "CurNode.Parent.2");
}

TEST_F(NodePathRefTest, AFailedCopyLeavesTheHandleEmptyWithStatus3000) {
    CNodePathRef original;
    original.AddStep(kPathParent, 0, 0);
    CNodePathRef copy(original);
    FailNextHeapAllocations(1);
    // The copy shares its body with the original, so adding a step needs a new body. When that is
    // refused, the copy gives up its share and the original keeps its one step.
    copy.AddStep(kPathChild, 0, 1);
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(original.GetStepCount(), 1u);
    EXPECT_EQ(original.GetStatus(), 0);

    CNodePathRef fresh;
    FailNextHeapAllocations(1);
    // Even the first step of a null handle needs an allocation, so it fails the same way.
    fresh.PrependStep(kPathParent, 0, 0);
    EXPECT_TRUE(fresh.IsNull());
    EXPECT_EQ(fresh.GetStatus(), kStatusOutOfMemory);
    CNodePathRef assigned(original);
    assigned = fresh;
    EXPECT_EQ(assigned.GetStatus(), kStatusOutOfMemory) << "assignment takes the status";
}

} // namespace
