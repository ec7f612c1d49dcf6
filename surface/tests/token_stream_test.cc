/*
 * Checks CTokenStream and the handle CTokenizerRef, which share the tokenizer's scanning but add
 * rewinding, copying and behaviour when memory runs out. Copied handles share one body until one
 * of them reads on. Failures are provoked by making the next heap allocation fail, after which the
 * calls must report an end token and a status, and later calls must work again.
 */
#include "surface/token_stream.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "surface/tests/token_list.h"
#include "surface/tokenizer_ref.h"

namespace {

class TokenStreamTest : public ::testing::Test {
protected:
    // Clears a failure that a test armed but did not use up, so that it cannot strike in the next
    // test.
    void TearDown() override { FailNextHeapAllocations(0); }
};

std::vector<Token> Drain(CTokenStream& stream) {
    std::vector<Token> tokens;
    CDynString extra;
    CDynString text;
    int kind = -1;
    for (int guard = 0; guard < 100; ++guard) {
        // The extra comes before the text. Both have the same type, so swapping them would compile
        // and mix up tags and words.
        const bool more = stream.NextToken(extra, text, kind);
        tokens.push_back({kind, Text(text), Text(extra)});
        // The return value is false exactly at the end token, whose extra may still carry tags;
        // that is why the token is stored before the loop stops.
        EXPECT_EQ(more, kind != kTokenEnd);
        if (!more) {
            break;
        }
    }
    return tokens;
}

TEST_F(TokenStreamTest, HandsOutTokensWithTheirTagsAndStartsAgainOnRewind) {
    const CDynString text("<b>Hello</b> world");
    CTokenStream stream(&text, true);
    const std::vector<Token> expected = {
        {kTokenWord, "Hello", "<b>"}, {kTokenWord, "world", "</b>"}, {kTokenEnd, "", ""}};
    EXPECT_EQ(Drain(stream), expected);
    EXPECT_EQ(Text(stream.TokenText()), "");
    stream.Rewind();
    EXPECT_EQ(Drain(stream), expected);

    CTokenStream plain(&text, false);
    CDynString extra;
    CDynString token;
    int kind = -1;
    ASSERT_TRUE(plain.NextToken(extra, token, kind));
    EXPECT_EQ(Text(token), "<");
    EXPECT_EQ(Text(plain.TokenText()), "<");
    EXPECT_EQ(Text(plain.TokenExtra()), "");
}

TEST_F(TokenStreamTest, AStreamWithoutMemoryEndsAndOneMadeLaterStartsAtTheBeginning) {
    const CDynString text("one two");
    FailNextHeapAllocations(1);
    CTokenStream stream(&text, true);
    EXPECT_EQ(stream.GetStatus(), 0) << "construction reports nothing";

    // A second failure is armed because the stream tries again to make its tokenizer on the first
    // read. The outputs start as "stale" to show that a failed call overwrites them.
    FailNextHeapAllocations(1);
    CDynString extra("stale");
    CDynString token("stale");
    int kind = -1;
    EXPECT_FALSE(stream.NextToken(extra, token, kind));
    EXPECT_EQ(kind, kTokenEnd);
    EXPECT_EQ(token.GetLength(), 0u);
    EXPECT_EQ(extra.GetLength(), 0u);
    EXPECT_EQ(stream.GetStatus(), kStatusOutOfMemory);

    const std::vector<Token> expected = {
        {kTokenWord, "one", ""}, {kTokenWord, "two", ""}, {kTokenEnd, "", ""}};
    // The end reported above was not final: with memory available the same stream delivers the
    // text from its first word.
    EXPECT_EQ(Drain(stream), expected);
}

TEST_F(TokenStreamTest, ACopiedTokenizerGoesOnAsTheOriginalWould) {
    // "world" has a tag pending before it when the handles part.
    const CDynString text("Hello<b> world<i>");
    CTokenizerRef original(true, &text);
    ASSERT_EQ(original.NextToken(), kTokenWord);
    CTokenizerRef copy(original);
    EXPECT_EQ(copy.GetBody(), original.GetBody());

    // Reading through the copy gives it a body of its own, including the read position and the
    // pending "<b>". Both handles then deliver "world" with that tag.
    ASSERT_EQ(copy.NextToken(), kTokenWord);
    EXPECT_NE(copy.GetBody(), original.GetBody());
    EXPECT_EQ(Text(copy.TokenText()), "world");
    EXPECT_EQ(Text(copy.TokenExtra()), "<b>");
    EXPECT_EQ(Text(original.TokenText()), "Hello") << "the original body is untouched";

    ASSERT_EQ(original.NextToken(), kTokenWord);
    EXPECT_EQ(Text(original.TokenExtra()), "<b>");
    EXPECT_EQ(copy.NextToken(), kTokenEnd);
    EXPECT_EQ(Text(copy.TokenExtra()), "<i>");
}

TEST_F(TokenStreamTest, AFailedCopyLeavesTheHandleEmptyWithItsStatus) {
    const CDynString text("a b");
    CTokenizerRef original(false, &text);
    CTokenizerRef copy(original);
    FailNextHeapAllocations(1);
    EXPECT_EQ(copy.NextToken(), kTokenEnd);
    // This must come before the call to TokenText below, which makes a new body and so ends the
    // empty state.
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    // The status is also set on the body that was to be copied, yet the original goes on reading
    // normally.
    EXPECT_EQ(original.GetBody()->GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(copy.TokenText().GetLength(), 0u)
        << "a body made after the failure has read nothing yet";
    EXPECT_EQ(original.NextToken(), kTokenWord);
    EXPECT_EQ(Text(original.TokenText()), "a");
}

TEST_F(TokenStreamTest, LayoutThroughTheInnerHandle) {
    // The text panes: make the handle their own, reset it, and read runs.
    const CDynString text("ab\tc<x>d");
    CTokenizerRef pane(true);
    EXPECT_EQ(pane.ScanRun(), kRunEnd) << "a new body reads no text";
    pane.Reset(&text, 0);
    std::vector<Token> runs;
    // The loop stops before storing the end, so the expected list has no end run.
    for (int kind = pane.ScanRun(); kind != kRunEnd; kind = pane.ScanRun()) {
        runs.push_back({kind, Text(pane.TokenText()), ""});
    }
    const std::vector<Token> expected = {{kRunText, "ab", ""},
                                         {kRunTab, "", ""},
                                         {kRunText, "c", ""},
                                         {kRunTag, "<x>", ""},
                                         {kRunText, "d", ""}};
    EXPECT_EQ(runs, expected);

    FailNextHeapAllocations(1);
    CTokenizerRef empty(false);
    // The handle has no text, so each scanner can only give its own end kind. The status still
    // shows the failed allocation after both calls.
    EXPECT_EQ(empty.ScanWithLineEnds(), kLineTextEnd);
    EXPECT_EQ(empty.ScanToken(), kTokenEnd);
    EXPECT_EQ(empty.GetStatus(), kStatusOutOfMemory);
}

} // namespace
