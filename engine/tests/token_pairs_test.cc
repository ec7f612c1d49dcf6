#include "engine/token_pairs.h"

#include <string>

#include <gtest/gtest.h>

#include "documents/tests/mdf_test_support.h"

namespace {

// `text` with the stand-in and the join marks spelt out.
std::string Spelt(const CDynString& text) {
    std::string spelt = Text(text);
    const struct {
        std::string from;
        const char* to;
    } names[] = {{std::string(1, kStandIn), "#"},
                 {kJoinedBeforeMark, "{before}"},
                 {kJoinedAfterMark, "{after}"}};
    for (const auto& name : names) {
        for (std::size_t at = spelt.find(name.from); at != std::string::npos;
             at = spelt.find(name.from, at)) {
            spelt.replace(at, name.from.size(), name.to);
        }
    }
    return spelt;
}

// The tokenizer is given each run of characters that Windows-1252 lacks as
// a stand-in after the run's codes, set apart from what it touched, and the
// words that codes alone part from a mark as words of their own, each with
// the joins the text had.
TEST(TokenPairsTest, MarkupTextSetsApartRunsAndWordsThatCodesPart) {
    const struct {
        const char* content;
        const char* text;
    } cases[] = {
        {"a <eu0v+00008594> b", "a <eu0v+00008594># b"},
        {"a<eu0v+00008594><eu0v+00008595>b", "a <eu0v+00008594><eu0v+00008595>{before}{after}# b"},
        {"<eu0v+00008594>b", "<eu0v+00008594>{after}# b"},
        {"a <ca1l1><eu0v+00008594><ca1l0>.", "a <ca1l1><eu0v+00008594>{after}# <ca1l0>."},
        {"a<eu0v+00008594><ca1l1><eu0v+00008595>",
         "a <eu0v+00008594>{before}{after}# <ca1l1> <eu0v+00008595>{before}#"},
        {"a\x81 b", "a <eu0v+00000129>{before}# b"},
        {"\\060<eu0v+00008594>", "\\060 <eu0v+00008594>{before}#"},
        {"tomorrow.<ci1v+00000001>1", "tomorrow. <ci1v+00000001>{before}1"},
        {"here<cH1n0000>.", "here <cH1n0000>{before}."},
        // A footnote's number is its link's own word: the word after the
        // link's end is a word of its own.
        {"1<cH1n0000><cH0n0001><cH0n0000>The garden",
         "1 <cH1n0000><cH0n0001><cH0n0000>{before}The garden"},
        {"see<cH1n0002>here<cH1n0000>", "see <cH1n0002>{before}here<cH1n0000>"},
        {"in the garden.1 The", "in the garden. {before}1 The"},
        {"garden.12", "garden. {before}12"},
        {"version 2.1 and v.2x", "version 2.1 and v.2x"},
        {"W<ca1l1>ord<ca1l0> x", "W<ca1l1>ord<ca1l0> x"},
        {"(<ca1l1>word<ca1l0>)", "(<ca1l1>word<ca1l0>)"},
        {"3.14 <ec0s\"x\"l0v+00000000l0>", "3.14 <ec0s\"x\"l0v+00000000l0>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Spelt(MarkupTokenText(CDynString(c.content))), c.text) << c.content;
    }
}

} // namespace
