/*
 * Checks how stored rule set codes turn into list entries and back, and how a comma-separated text
 * is cut into keys. Each code table goes from a stored number to an entry index, reads the shown
 * text at that index and, for procedures, turns the index back into the code to save.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "workbench/editing/rule_set_kinds.h"

namespace {

TEST(RuleSetKindsTest, ProcedureCodesLoadAndSave) {
    const struct {
        std::int32_t stored;
        const char* shown;
        std::int32_t saved;
    } cases[] = {
        {10, "Procedural", 10},     {11, "Depth Traverse", 12}, {12, "Depth Traverse", 12},
        {13, "Right Reduce", 13},   {14, "Top Traverse", 14},   {15, "Verb Frame", 15},
        {16, "Reduce Group", 16},   {17, "Template", 17},       {0, "Depth Traverse", 12},
        {99, "Depth Traverse", 12}, {-1, "Depth Traverse", 12},
    };
    for (const auto& row : cases) {
        // The index links both directions, and they need not meet: 11 loads as "Depth Traverse",
        // and that entry saves as 12.
        const std::int32_t entry = ProcedureEntryOfCode(row.stored);
        EXPECT_STREQ(kProcedureEntries[entry], row.shown) << row.stored;
        EXPECT_EQ(ProcedureCodeOfEntry(entry), row.saved) << row.stored;
    }
    EXPECT_EQ(ProcedureCodeOfEntry(-1), 10) << "nothing chosen";
}

TEST(RuleSetKindsTest, PhaseCodesLoadAndSave) {
    const struct {
        std::int32_t stored;
        const char* shown;
    } cases[] = {{1, "Disambiguation"}, {2, "Analysis"},       {3, "SourceTree"},    {4, "Final"},
                 {5, "Frame"},          {0, "Disambiguation"}, {6, "Disambiguation"}};
    // Codes outside 1 to 5, here 0 and 6, load as "Disambiguation", the entry of code 1.
    for (const auto& row : cases) {
        EXPECT_STREQ(kPhaseEntries[PhaseEntryOfCode(row.stored)], row.shown) << row.stored;
    }
    EXPECT_EQ(PhaseCodeOfEntry(PhaseEntryOfCode(4)), 4);
    // An empty choice stays -1 here, while the procedure conversion above turns it into 10.
    EXPECT_EQ(PhaseCodeOfEntry(-1), -1) << "nothing chosen";
}

TEST(RuleSetKindsTest, KeysAreCutAtCommasTrimmedAndKeptInOrder) {
    using Keys = std::vector<std::string>;
    EXPECT_EQ(SplitKeys(" a , ,b,c "), (Keys{"a", "b", "c"}));
    EXPECT_EQ(SplitKeys("zeta, alpha"), (Keys{"zeta", "alpha"})) << "not sorted";
    EXPECT_EQ(SplitKeys("two words, x"), (Keys{"two words", "x"})) << "inner blanks stay";
    EXPECT_EQ(SplitKeys(""), Keys{});
    EXPECT_EQ(SplitKeys(" , ,"), Keys{});
    EXPECT_EQ(SplitKeys("last,"), (Keys{"last"}));
}

} // namespace
