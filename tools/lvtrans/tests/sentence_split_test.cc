/*
 * Checks SplitSentences against a table of lines and the sentences expected from each. Sentences
 * turns the spans into text, so a case states words instead of offsets. Its predicate is the sole
 * source of abbreviations here.
 */
#include "tools/lvtrans/sentence_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts of the sentences of `line`, where "Mr." and "Dr." are the
// abbreviations.
std::vector<std::string> Sentences(const std::string& line) {
    std::vector<std::string> texts;
    for (const SentenceSpan& span : SplitSentences(
             line, [](const std::string& word) { return word == "Mr." || word == "Dr."; })) {
        // `end` is exclusive: in " The cat sleeps.  The dog eats! Why? " the first span is 1 to
        // 16, fifteen characters without the blanks around them.
        texts.push_back(line.substr(span.begin, span.end - span.begin));
    }
    return texts;
}

// The last case splits its literals after "\xBF" because a hex escape takes every hex digit that
// follows, and the D of "Duerme" is one.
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

} // namespace
