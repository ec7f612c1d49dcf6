#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "documents/services/tokenizer_ref.h"

namespace {

TEST(TokenizerRefTest, MakeUniqueOnAnOwnBodyNeitherClonesNorFails) {
    const CDynString text("one two");
    TokenizerRef reference(true, &text);
    const CTokenizer* body = reference.GetBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(reference.UniqueBody(), body);
    EXPECT_EQ(reference.GetStatus(), 0);
}

TEST(TokenizerRefTest, ASharedBodyIsClonedForTheOneWhoChangesIt) {
    const CDynString text("one two");
    TokenizerRef first(false, &text);
    TokenizerRef second = first;
    EXPECT_EQ(first.GetBody(), second.GetBody());
    const CTokenizer* own = second.UniqueBody();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, first.GetBody());
    EXPECT_FALSE(second.IsMarkup());
}

TEST(TokenizerRefTest, ReleasingASharedBodyLeavesItToTheOthers) {
    const CDynString text("one two");
    TokenizerRef first(true, &text);
    TokenizerRef second = first;
    const CTokenizer* body = first.GetBody();
    second.Release();
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(first.GetBody(), body);
    EXPECT_EQ(first.UniqueBody(), body) << "the body is no longer shared";
}

TEST(TokenizerRefTest, AReferenceWithoutABodyMakesOneOfItsKind) {
    TokenizerRef reference(true);
    EXPECT_TRUE(reference.IsEmpty());
    EXPECT_NE(reference.UniqueBody(), nullptr);
    EXPECT_TRUE(reference.IsMarkup());
}

} // namespace
