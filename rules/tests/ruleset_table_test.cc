/*
 * Checks how the ruleset table finds loaded programs and when it drops them. A lookup succeeds
 * only if the name, both languages in their order and the rule base number, the last argument,
 * agree. The table also keeps a change count, and a higher one empties it, whether it comes
 * through ClearIfChanged or with an added program.
 */
#include "rules/ruleset_table.h"

#include <gtest/gtest.h>

#include "core/language_table.h"

namespace {

CRuleProgramRef Program(const char* name) {
    CRuleProgramRef program;
    EXPECT_TRUE(program.Create());
    program->SetName(name);
    return program;
}

TEST(RulesetTableTest, KeysByNameLanguagesAndRuleBase) {
    CRulesetTable table;
    const CRuleProgramRef main = Program("main");
    table.Add("main", main, kLangEnglish, kLangSpanish, 0, 7);
    EXPECT_TRUE(table.Contains("main", kLangEnglish, kLangSpanish, 7));
    EXPECT_EQ(table.Find("main", kLangEnglish, kLangSpanish, 7).Get(), main.Get());
    EXPECT_FALSE(table.Contains("main", kLangSpanish, kLangEnglish, 7));
    EXPECT_FALSE(table.Contains("main", kLangEnglish, kLangSpanish, 8))
        << "loaded through another rule base";
    EXPECT_TRUE(table.Find("other", kLangEnglish, kLangSpanish, 7).IsEmpty());

    const CRuleProgramRef fresh = Program("main");
    // The rule base number does not make a second entry: 8 takes the place of 7.
    table.Add("main", fresh, kLangEnglish, kLangSpanish, 0, 8);
    EXPECT_EQ(table.GetCount(), 1u) << "the entry of the key is replaced";
    EXPECT_EQ(table.Find("main", kLangEnglish, kLangSpanish, 8).Get(), fresh.Get());
    EXPECT_FALSE(table.Contains("main", kLangEnglish, kLangSpanish, 7));
}

TEST(RulesetTableTest, AHigherChangeCountEmptiesTheTable) {
    CRulesetTable table;
    table.Add("a", Program("a"), kLangEnglish, kLangSpanish, 2, 1);
    table.ClearIfChanged(2);
    EXPECT_TRUE(table.Contains("a", kLangEnglish, kLangSpanish, 1));
    table.ClearIfChanged(3);
    EXPECT_FALSE(table.Contains("a", kLangEnglish, kLangSpanish, 1));
    // Emptying resets the count to 0, not to the 3 passed in, so the add with count 1 below is
    // kept until the add with 4 clears it.
    EXPECT_EQ(table.GetChangeCount(), 0);

    table.Add("a", Program("a"), kLangEnglish, kLangSpanish, 1, 1);
    table.Add("b", Program("b"), kLangFrench, kLangGerman, 4, 2);
    EXPECT_FALSE(table.Contains("a", kLangEnglish, kLangSpanish, 1))
        << "adding with a higher count empties the table first";
    EXPECT_TRUE(table.Contains("b", kLangFrench, kLangGerman, 2));
    EXPECT_EQ(table.GetChangeCount(), 4);
}

} // namespace
