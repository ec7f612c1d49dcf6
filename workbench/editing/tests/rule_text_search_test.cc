/*
 * Checks a search that ignores accents and case and puts the pattern into its stored, escaped form
 * before looking. It answers the position found, or -1, and hands back the pattern's length
 * through the last argument.
 */
#include <gtest/gtest.h>

#include "workbench/editing/rule_text_search.h"

namespace {

TEST(RuleTextSearchTest, MatchesWithoutAccentsOrCaseFromTheStart) {
    const struct {
        const char* text;
        const char* pattern;
        std::int32_t start;
        std::int32_t found;
    } cases[] = {
        {"Target.Word == \"caf\xE9\"", "CAFE", 0, 16},
        {"Canci\xF3n", "cancion", 0, 0},
        {"abc abc", "ABC", 1, 4},
        {"abc", "abcd", 0, -1},
        {"abc", "", 0, -1},
        // The pattern is looked for as the text is stored: "<" and ">"
        // written as escapes.
        {"x \\060IsAttr Noun\\062", "<isattr noun>", 0, 2},
        {"x <IsAttr Noun>", "<IsAttr Noun>", 0, -1},
        {"a\\092b", "a\\b", 0, 0},
    };
    for (const auto& row : cases) {
        std::int32_t length = 0;
        EXPECT_EQ(FindInRuleText(row.text, row.pattern, row.start, length), row.found)
            << row.text << " / " << row.pattern;
    }
    std::int32_t length = 0;
    // Even without a match the length is set: each bracket takes four characters as an escape, so
    // 4 + 1 + 4 = 9.
    FindInRuleText("", "<a>", 0, length);
    EXPECT_EQ(length, 9) << "the escaped pattern's length";
}

} // namespace
