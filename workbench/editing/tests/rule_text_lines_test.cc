/*
 * Checks position arithmetic on a text held as one string with line feeds: the blanks that stand
 * for a tab, the column of a position, the indentation a new line takes and the start of a
 * numbered line. Positions and columns count from 0, lines from 1.
 */
#include <gtest/gtest.h>

#include "workbench/editing/rule_text_lines.h"

namespace {

TEST(RuleTextLinesTest, TabFillsUpToTheNextStopOfFour) {
    const struct {
        std::int32_t column;
        std::int32_t blanks;
    } cases[] = {{0, 4}, {1, 3}, {3, 1}, {4, 4}, {5, 3}, {7, 1}, {8, 4}};
    for (const auto& row : cases) {
        // A column already on a stop gets four blanks, not none: 4 goes on to 8.
        EXPECT_EQ(TabBlanks(row.column), row.blanks) << row.column;
        EXPECT_EQ((row.column + TabBlanks(row.column)) % 4, 0) << "lands on a stop";
    }
}

TEST(RuleTextLinesTest, ColumnsCountFromTheLastLineFeed) {
    const std::string text = "ab\n  cd\n";
    EXPECT_EQ(ColumnOf(text, 0), 0);
    EXPECT_EQ(ColumnOf(text, 2), 2);
    EXPECT_EQ(ColumnOf(text, 3), 0);
    // Position 7 is the second line feed; its line starts at 3, so the column is 7 - 3 = 4.
    EXPECT_EQ(ColumnOf(text, 7), 4);
    EXPECT_EQ(ColumnOf(text, 8), 0) << "after the last line feed";
}

TEST(RuleTextLinesTest, EnterTakesTheIndentationOfTheTextAbove) {
    const std::string text = "rule\n    <a>\n\n      \n  x";
    //                        0    5         12 13     20
    const struct {
        std::int32_t position;
        std::int32_t indentation;
        const char* why;
    } cases[] = {
        {2, 0, "inside an unindented line"},
        {11, 4, "after the ink of an indented line"},
        {5, 0, "at the start of a line"},
        {7, 0, "in the leading blanks of a line: the line above's"},
        {19, 4, "on a blank line: the nearest earlier line with ink"},
        {24, 2, "its own ink counts first"},
    };
    // On the position's own line, ink counts only when it stands before the position: at 7 there
    // are just blanks so far, so "rule" gives 0.
    for (const auto& row : cases) {
        EXPECT_EQ(IndentationFor(text, row.position), row.indentation) << row.why;
    }
    EXPECT_EQ(IndentationFor("   \n  ", 6), 0) << "no line above has ink";
}

TEST(RuleTextLinesTest, LinesCountFromOne) {
    const std::string text = "one\ntwo\nthree";
    EXPECT_EQ(LineStart(text, 1), 0);
    EXPECT_EQ(LineStart(text, 2), 4);
    EXPECT_EQ(LineStart(text, 3), 8);
    EXPECT_EQ(LineStart(text, 4), -1) << "beyond the text";
    EXPECT_EQ(LineStart(text, 0), -1) << "no line 0";
    EXPECT_EQ(LineStart("one\n", 2), 4) << "the empty line after the last line feed";
}

} // namespace
