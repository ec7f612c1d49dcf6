/*
 * Checks the copy-on-write behaviour of TokenizerRef and the two ways of scanning a text through
 * it. The sharing tests compare body addresses, since a clone differs from its source in address
 * and not in content. The walk test first reads layout runs, then resets the same reference and
 * reads words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "documents/services/tokenizer_ref.h"

namespace {

TEST(TokenizerRefTest, MakeUniqueOnAnOwnBodyNeitherClonesNorFails) {
    const CDynString text("one two");
    TokenizerRef reference(true, &text);
    const CTokenizer* body = reference.GetBody();
    ASSERT_NE(body, nullptr);
    // With a single holder there is nothing to separate, so the same address comes back and the
    // status stays 0.
    EXPECT_EQ(reference.UniqueBody(), body);
    EXPECT_EQ(reference.GetStatus(), 0);
}

TEST(TokenizerRefTest, ASharedBodyIsClonedForTheOneWhoChangesIt) {
    const CDynString text("one two");
    TokenizerRef first(false, &text);
    TokenizerRef second = first;
    EXPECT_EQ(first.GetBody(), second.GetBody());
    // The clone goes to the reference that asks; the first one keeps the original body, and the
    // clone keeps the kind.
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
    // Gives up one holder's share. The body lives on through the first reference, which is now its
    // sole holder and so gets it back without a clone.
    second.Release();
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(first.GetBody(), body);
    EXPECT_EQ(first.UniqueBody(), body) << "the body is no longer shared";
}

TEST(TokenizerRefTest, AReferenceWithoutABodyMakesOneOfItsKind) {
    // Without a text no body is made yet, but the kind is remembered and decides what UniqueBody
    // creates.
    TokenizerRef reference(true);
    EXPECT_TRUE(reference.IsEmpty());
    EXPECT_NE(reference.UniqueBody(), nullptr);
    EXPECT_TRUE(reference.IsMarkup());
}

// A holder's walk over a paragraph's text: the layout's runs (text, tab,
// tag, end) with where each starts, and the words of the token scanner.
TEST(TokenizerRefTest, AWalkGivesTheTagTheTextAndTheEnd) {
    const CDynString text("<pa1n1024>Hola,\tmundo.");
    TokenizerRef reference(true);
    // This reference starts without a body, so one has to be made before Reset has something to
    // set up.
    ASSERT_NE(reference.UniqueBody(), nullptr);
    reference.Reset(&text, 0);
    struct Run {
        int kind;
        std::string text;
        std::uint32_t offset;
    };
    std::vector<Run> runs;
    for (;;) {
        // Taken before the scan, because ScanRun moves past the run and the start would be lost.
        const std::uint32_t offset = reference.GetOffset();
        const int kind = reference.ScanRun();
        const CDynString& token = reference.TokenText();
        // Copies the text out, since TokenText gives a reference and the next scan may change what
        // it refers to. The end run is stored too, so that its offset is checked.
        runs.push_back({kind, std::string(token.GetStr(), token.GetLength()), offset});
        if (kind == kRunEnd)
            break;
    }
    // The tag fills offsets 0 to 9 and "Hola," 10 to 14. The tab has no token text but still takes
    // offset 15, so "mundo." starts at 16 and the end lies at 22.
    const std::vector<Run> expected = {{kRunTag, "<pa1n1024>", 0},
                                       {kRunText, "Hola,", 10},
                                       {kRunTab, "", 15},
                                       {kRunText, "mundo.", 16},
                                       {kRunEnd, "", 22}};
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t k = 0; k < runs.size(); ++k) {
        EXPECT_EQ(runs[k].kind, expected[k].kind) << k;
        EXPECT_EQ(runs[k].text, expected[k].text) << k;
        EXPECT_EQ(runs[k].offset, expected[k].offset) << k;
    }

    // The run scan has used up the text, so the word scan needs a new start.
    reference.Reset(&text, 0);
    std::vector<std::string> words;
    int kind = kTokenEnd;
    while ((kind = reference.NextToken()) != kTokenEnd) {
        const CDynString& token = reference.TokenText();
        words.emplace_back(token.GetStr(), token.GetLength());
        // The word scanner does not return the tag as a token; it comes along as the extra text of
        // the word after it.
        if (words.size() == 1)
            EXPECT_EQ(std::string(reference.TokenExtra().GetStr()), "<pa1n1024>");
    }
    // Unlike the run scan, this splits the comma from "Hola", yet the full stop stays with
    // "mundo.".
    EXPECT_EQ(words, (std::vector<std::string>{"Hola", ",", "mundo."}));
    EXPECT_EQ(kind, kTokenEnd);
}

} // namespace
