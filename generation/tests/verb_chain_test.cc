#include <string>

#include <gtest/gtest.h>

#include "generation/verb_chain.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

TEST(VerbChainTest, AChainHoldsTheWordsItIsMadeFor) {
    // Three words: a fourth drops the innermost.
    CVerbChain chain(CDynString("sleep"), 3);
    chain.AddOuter("be", "sleeping");
    chain.AddOuter("have", "been");
    EXPECT_EQ(chain.GetCount(), 3u);
    chain.AddOuter("will", "have");
    EXPECT_EQ(chain.GetCount(), 3u);
    EXPECT_EQ(Text(chain.AuxText()), "will");
    EXPECT_EQ(Text(chain.TargetText()), "have been");

    // The default room is eight words, the largest nine.
    CVerbChain romance(CDynString("1"));
    CVerbChain largest(CDynString("1"), 20);
    for (const char* word : {"2", "3", "4", "5", "6", "7", "8", "9"}) {
        romance.AddOuter(word, romance.Outer());
        largest.AddOuter(word, largest.Outer());
    }
    EXPECT_EQ(romance.GetCount(), 8u);
    EXPECT_EQ(Text(romance.TargetText()), "8 7 6 5 4 3 2");
    EXPECT_EQ(largest.GetCount(), 9u);
    EXPECT_EQ(Text(largest.TargetText()), "8 7 6 5 4 3 2 1");
    // Empty words are left out of the joined text.
    largest.At(3) = "";
    EXPECT_EQ(Text(largest.JoinedWords(2)), "8 6 5 4 3 2 1");
}

} // namespace
