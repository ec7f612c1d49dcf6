/*
 * Checks the functions a list of headwords rests on, without any window: the mapping between a
 * word's first two letters and a scroll position, the division of a height into lines, the lookup
 * of a typed word, and the gathering and scrolling of lines. The fake engine holds an alphabetical
 * word list and a table of analyses, which the lookup test fills with inflected forms and their
 * roots.
 */
#include "workbench/editing/word_list_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/services/language_pair_ref.h"
#include "workbench/editing/tests/headword_engine.h"

namespace {

std::vector<std::string> Texts(const WordLines& lines) {
    std::vector<std::string> texts;
    for (const CDynString& line : lines) {
        texts.emplace_back(line.GetStr(), line.GetLength());
    }
    return texts;
}

class WordListLinesTest : public ::testing::Test {
protected:
    HeadwordEngine engine_{{"ant", "bat", "cat", "cow", "dog", "eel", "fox", "gnu"}};
    LanguagePairRef pair_{&engine_, 1};
};

TEST(WordListThumbTest, TwoLettersMapToTheThumbAndBack) {
    struct Case {
        const char* word;
        std::int32_t thumb;
    };
    const Case cases[] = {
        {"", 0},        {"aa", 0},
        {"a", 0},       {"ab", 1},
        {"b", 26},      {"zz", 675},
        {"Zebra", 654}, {"\xc9t\xe9", 4 * 26 + 19}, // "Été": accents and case fold
        {"ba", 26},     {"cat", 2 * 26},
        {"zzzz", 675},
    };
    // The position is 26 times the first letter plus the second, counting from a = 0: "Zebra"
    // gives 25 * 26 + 4 = 654. A missing letter counts as "a", so "b" and "ba" share 26, and
    // letters after the second do not matter.
    for (const Case& c : cases) {
        EXPECT_EQ(ThumbFromWord(c.word), c.thumb) << c.word;
    }
    EXPECT_EQ(std::string(WordFromThumb(0).GetStr()), "aa");
    EXPECT_EQ(std::string(WordFromThumb(1).GetStr()), "ab");
    EXPECT_EQ(std::string(WordFromThumb(675).GetStr()), "zz");
    // Only two letters survive the way there and back, so the round trip is exact for a word of
    // two letters: "mo" is 12 * 26 + 14 = 326.
    EXPECT_EQ(std::string(WordFromThumb(ThumbFromWord("mo")).GetStr()), "mo");
}

TEST(WordListThumbTest, ViewHeightsGiveWholeLinesAndTheHeadwordsLine) {
    struct Case {
        std::int32_t height;
        std::int32_t lines;
        std::int32_t half;
    };
    // Line height 10: a view smaller than one line still holds one.
    const Case cases[] = {{0, 1, 0},  {9, 1, 0},  {20, 2, 0}, {39, 3, 0},
                          {40, 4, 1}, {55, 5, 1}, {60, 6, 2}};
    // HalfLines gives the number of lines above the headword, which in these rows is half the
    // count, rounded down, less one, and not below 0. A height of 55 holds 5 lines, and 5 / 2 - 1
    // = 1.
    for (const Case& c : cases) {
        EXPECT_EQ(LineCountOf(c.height, 10), c.lines) << c.height;
        EXPECT_EQ(HalfLines(c.lines), c.half) << c.height;
    }
}

TEST_F(WordListLinesTest, AnInflectedFormFindsItsRootAndAnExactRootWins) {
    // The order of the candidates matters: for "cat" the exact root stands second, behind "Cat",
    // so taking the first one blindly would give a different headword.
    engine_.analysis["cats"] = {FakeReading({{"cat", 1, "gato"}})};
    engine_.analysis["cat"] = {FakeReading({{"Cat", 1, "Gato"}, {"cat", 1, "gato"}})};
    engine_.analysis["Cats"] = {FakeReading({{"cat", 1, "gato"}, {"Cat", 1, "Gato"}})};
    struct Case {
        const char* typed;
        const char* headword;
        bool found;
    };
    const Case cases[] = {
        {"cats", "cat", true},
        {"cat", "cat", true},  // the second candidate's root equals the word exactly
        {"Cats", "cat", true}, // no root equals "Cats": the first candidate's
        {"cpu", "dog", false}, // unknown: the next headword
        {"zulu", "gnu", false} // past the last: the previous one
    };
    for (const Case& c : cases) {
        // The found flag tells a real root from a mere neighbour: "cpu" sorts between "cow" and
        // "dog", so it answers "dog" with found false.
        const Headword headword = FindHeadword(pair_, c.typed);
        EXPECT_EQ(std::string(headword.word.GetStr()), c.headword) << c.typed;
        EXPECT_EQ(headword.found, c.found) << c.typed;
    }
}

TEST_F(WordListLinesTest, LinesAroundPutTheHeadwordAtHalfAndFillAtTheEnds) {
    struct Case {
        const char* headword;
        std::int32_t count;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"dog", 5, {"cow", "dog", "eel", "fox", "gnu"}}, // one word above: half(5) = 1
        {"dog", 2, {"dog", "eel"}},
        {"dog", 1, {"dog"}},
        {"ant", 4, {"ant", "bat", "cat", "cow"}}, // nothing above the first
        {"gnu", 4, {"dog", "eel", "fox", "gnu"}}, // the missing lines come from above
        {"bat", 20, {"ant", "bat", "cat", "cow", "dog", "eel", "fox", "gnu"}},
    };
    // For "gnu" with 4 lines, one line belongs above, but "fox" and "gnu" are all that is left
    // from there on, so "dog" and "eel" are added in front. When 20 lines are asked for, the
    // result is just the eight words, without blank lines.
    for (const Case& c : cases) {
        EXPECT_EQ(Texts(LinesAround(pair_, c.headword, c.count)), c.lines)
            << c.headword << " " << c.count;
    }
    // Unlike LinesAround, LinesFrom does not fill up from the other side: five lines from "eel"
    // give the three that are left.
    EXPECT_EQ(Texts(LinesFrom(pair_, "eel", 5)), (std::vector<std::string>{"eel", "fox", "gnu"}));
    EXPECT_EQ(Texts(LinesUpTo(pair_, "cat", 2)), (std::vector<std::string>{"bat", "cat"}));
}

TEST_F(WordListLinesTest, ScrollingMovesWholeLinesAndStopsAtTheEnds) {
    WordLines lines = LinesFrom(pair_, "bat", 3);
    // A negative amount moves towards the end of the list: two lines on from "bat" the top is
    // "cow". The answer is false when nothing moved, as at the start below.
    EXPECT_TRUE(ScrollLines(pair_, lines, -2));
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"cow", "dog", "eel"}));
    EXPECT_TRUE(ScrollLines(pair_, lines, 10)) << "moves as far as the start";
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"ant", "bat", "cat"}));
    EXPECT_FALSE(ScrollLines(pair_, lines, 1));
    EXPECT_EQ(IndexOfWord(lines, "bat"), 1);
    EXPECT_EQ(IndexOfWord(lines, "gnu"), -1);
}

} // namespace
