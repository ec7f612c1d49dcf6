// The accent tables and the cycle of forms that Ctrl+A walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converse/accent_table.h"

namespace {

// The forms that Ctrl+A gives one after the other, from `start`.
std::string Cycle(std::string_view table, char start, int presses) {
    // Each form is fed back as the next start, so the result shows the whole path and not several
    // first steps from one character.
    std::string forms;
    char character = start;
    for (int press = 0; press < presses; ++press) {
        character = NextAccentForm(table, character);
        forms += character;
    }
    return forms;
}

// Sorting takes the order out of the comparison, so the tables may differ in order only. A
// character missing, added or repeated in one table still shows, because the sorted strings keep
// duplicates.
TEST(AccentTableTest, EachTableHoldsTheSameGroupsIn109Characters) {
    for (const std::string_view table :
         {GermanAccentTable(), SpanishAccentTable(), FrenchAccentTable()}) {
        EXPECT_EQ(table.size(), 109u);
        std::string sorted(table);
        std::sort(sorted.begin(), sorted.end());
        std::string spanish(SpanishAccentTable());
        std::sort(spanish.begin(), spanish.end());
        EXPECT_EQ(sorted, spanish);
    }
}

TEST(AccentTableTest, FormsCycleInTheOrderOfEachTable) {
    struct Case {
        std::string_view table;
        char start;
        int presses;
        std::string forms;
    };
    // The "a" after \xE5 stands in a literal of its own because a hex escape swallows every hex
    // digit that follows; 'u' or 'O' can follow directly. Where the last form equals the start, as
    // after 8 presses from 'a', the case also proves that the group closes into a circle.
    const std::vector<Case> cases = {
        {SpanishAccentTable(), 'a', 8,
         "\xE1\xE0\xE2\xE3\xE4\xE6\xE5"
         "a"},
        {GermanAccentTable(), 'e', 1, "\xE8"},
        {GermanAccentTable(), 'E', 1, "\xCB"},
        {GermanAccentTable(), 'u', 5, "\xFC\xF9\xFA\xFBu"},
        {FrenchAccentTable(), 'e', 2, "\xE8\xE9"},
        {FrenchAccentTable(), 'O', 8, "\xD2\xD3\xD4\x8C\xD5\xD6\xD8O"},
        {SpanishAccentTable(), '?', 2, "\xBF?"},
        {SpanishAccentTable(), '!', 1, "\xA1"},
        {SpanishAccentTable(), '$', 4, "\xA3\x83\xA5$"},
        {SpanishAccentTable(), 'n', 2, "\xF1n"},
        {SpanishAccentTable(), 'C', 1, "\xC7"},
        {FrenchAccentTable(), '"', 6, "\x93\x94\xAB\xBB\x84\""},
        {GermanAccentTable(), '\'', 3, "\x91`'"},
        // A form in the middle of its group goes on from there.
        {SpanishAccentTable(), '\xE9', 1, "\xE8"},
        // Characters in no group stay.
        {SpanishAccentTable(), 'b', 1, "b"},
        {SpanishAccentTable(), '7', 1, "7"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Cycle(test.table, test.start, test.presses), test.forms) << test.start;
}

TEST(AccentTableTest, LanguagesChooseTheirOrder) {
    EXPECT_EQ(AccentTableFor(7), GermanAccentTable());
    EXPECT_EQ(AccentTableFor(12), FrenchAccentTable());
    EXPECT_EQ(AccentTableFor(16), FrenchAccentTable());
    // Spanish order serves the languages here that have no table of their own; 0x040A is 10 with
    // higher bits set.
    for (const std::int32_t language : {9, 10, 22, 25, 0x040A})
        EXPECT_EQ(AccentTableFor(language), SpanishAccentTable()) << language;
}

} // namespace
