// Cutting a typed text into sentences, and the log of the exchanges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converse/conversation_text.h"

namespace {

// Checks how a text is cut into sentences, which words are asked about as abbreviations, and how
// exchanges are written to the log. The helper calls SplitNextSentence with one `position`, which
// each call moves on, until an empty sentence marks the end of the text. The words put to the
// abbreviation test are kept in `asked`, so that a test can check the questions as well as the
// sentences.
std::vector<std::string> Sentences(const std::string& text, std::vector<std::string>* asked) {
    const IsAbbreviation is_abbreviation = [asked](const std::string& word) {
        asked->push_back(word);
        return word == "DR." || word == "SRA.";
    };
    std::vector<std::string> sentences;
    std::size_t position = 0;
    for (std::string sentence = SplitNextSentence(text, position, is_abbreviation);
         !sentence.empty(); sentence = SplitNextSentence(text, position, is_abbreviation))
        sentences.push_back(sentence);
    return sentences;
}

TEST(ConversationTextTest, SentencesEndAtTheirDelimitersButNotAfterAnAbbreviation) {
    struct Case {
        std::string text;
        std::vector<std::string> sentences;
    };
    // Blanks stay at the head of the next sentence, so the pieces of each case joined together
    // give its text back.
    const std::vector<Case> cases = {
        {"Good morning. How are you?", {"Good morning.", " How are you?"}},
        {"Dr. Smith is here.", {"Dr. Smith is here."}},
        {"Wait...", {"Wait.", ".", "."}},
        {"No delimiter here", {"No delimiter here"}},
        {"One: two; three! Four", {"One:", " two;", " three!", " Four"}},
        {"La sra. Pe\xF1"
         "a llega.",
         {"La sra. Pe\xF1"
          "a llega."}},
        {"", {}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> asked;
        EXPECT_EQ(Sentences(test.text, &asked), test.sentences) << test.text;
    }
}

TEST(ConversationTextTest, TheWholeWordBeforeAPeriodIsAskedInCapitals) {
    std::vector<std::string> asked;
    Sentences("Dr. Smith is here. He waits.", &asked);
    // "HERE." is asked because more text follows its period. "WAITS." is not: its period ends the
    // text.
    EXPECT_EQ(asked, (std::vector<std::string>{"DR.", "HERE."}));
    asked.clear();
    // The accented letter belongs to the word and is capitalised with it, \xE9 to \xC9.
    Sentences("m\xE9"
              "d. no",
              &asked);
    EXPECT_EQ(asked, (std::vector<std::string>{"M\xC9"
                                               "D."}));
}

TEST(ConversationTextTest, ExchangesAreNumberedAndSeparatedByABlankLine) {
    std::string log;
    AppendExchange(log, 1, "Good morning.",
                   "Buenos d\xED"
                   "as. ");
    EXPECT_EQ(log, "1: Good morning.\r\n1: Buenos d\xED"
                   "as. ");
    // The blank line is written ahead of the second exchange, not after the first, so the log
    // never ends in one.
    AppendExchange(log, 2, "Thank you.", "Gracias. ");
    EXPECT_EQ(log, "1: Good morning.\r\n1: Buenos d\xED"
                   "as. \r\n\r\n2: Thank you.\r\n2: Gracias. ");
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("   "), "");
}

} // namespace
