/*
 * Checks how SplitSentences divides a line into spans, given a predicate that recognises
 * abbreviations. A helper turns the spans back into texts so that the cases can be written as
 * plain strings. One test covers where sentences end, the other the upper limit on tokens in a
 * sentence.
 */
#include "surface/sentence_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts of the sentences of `line`, where "Mr." and "Dr." are the
// abbreviations.
std::vector<std::string> Sentences(const std::string& line) {
    std::vector<std::string> texts;
    // The word is passed with its stop, so the predicate has to compare with "Mr." and not "Mr".
    for (const SentenceSpan& span : SplitSentences(
             line, [](const std::string& word) { return word == "Mr." || word == "Dr."; })) {
        // Spans are offsets into the line with the end exclusive, hence the subtraction to get a
        // length.
        texts.push_back(line.substr(span.begin, span.end - span.begin));
    }
    return texts;
}

// A stop ends a sentence only with a blank or the end of the line after it: "end.Next word" stays
// whole. Closing quotes and brackets go with the sentence before them, and a last sentence needs
// no mark.
TEST(SplitSentences, EndsSentencesWhereTheTokensDo) {
    const struct {
        std::string line;
        std::vector<std::string> sentences;
    } cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"The cat sleeps", {"The cat sleeps"}},
        {"The cat sleeps.", {"The cat sleeps."}},
        {" The cat sleeps.  The dog eats! Why? ", {"The cat sleeps.", "The dog eats!", "Why?"}},
        {"Mr. Smith came. Dr. Jones left.", {"Mr. Smith came.", "Dr. Jones left."}},
        {"Really?! Yes.", {"Really?!", "Yes."}},
        {"He said \"Go.\" Then he left.", {"He said \"Go.\"", "Then he left."}},
        {"(It rains.) We stay.", {"(It rains.)", "We stay."}},
        {"Pi is 3.14 today. Yes", {"Pi is 3.14 today.", "Yes"}},
        {"Wait... what, no", {"Wait... what, no"}},
        {"One.\tTwo.", {"One.", "Two."}},
        {"end.Next word", {"end.Next word"}},
        {"\xBF"
         "Duerme? S\xED.",
         {"\xBF"
          "Duerme?",
          "S\xED."}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sentences(c.line), c.sentences) << c.line;
    }
}

// However long a text and whatever its marks, no sentence holds more than
// kMaxSentenceTokens tokens, and the sentences still cover the whole text.
TEST(SplitSentences, EndsASentenceAfterItsLongestRunOfTokens) {
    const auto repeated = [](const std::string& piece, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += piece;
        }
        return text;
    };
    // The cases are built from the limit, so they follow a change of it. With a limit of 4 the
    // third would hold "Go" and five marks, six tokens in all, split into four and two.
    const std::size_t most = kMaxSentenceTokens;
    const struct {
        std::string line;
        std::vector<std::string> sentences;
    } cases[] = {
        {repeated("cat ", most), {repeated("cat ", most - 1) + "cat"}},
        {repeated("cat ", 2 * most + 3),
         {repeated("cat ", most - 1) + "cat", repeated("cat ", most - 1) + "cat", "cat cat cat"}},
        // Marks that would stay with the sentence they end.
        {"Go" + repeated(" !", most + 1), {"Go" + repeated(" !", most - 1), "! !"}},
        {"Go!" + repeated(" cat", most) + " . Yes.",
         {"Go!", repeated("cat ", most - 1) + "cat", ".", "Yes."}},
    };
    for (const auto& c : cases) {
        // Only the first 20 characters are printed, since these lines grow with the limit.
        EXPECT_EQ(Sentences(c.line), c.sentences) << c.line.substr(0, 20);
    }
}

} // namespace
