#include "surface/german_word_splits.h"

#include <cstddef>

#include <gtest/gtest.h>

#include "surface/tests/token_list.h"

namespace {

struct SplitCase {
    const char* word;
    bool split;
    const char* first;
    const char* second;
};

// Runs `split` over the cases; outputs start as "-" so that a split that
// fails must leave them untouched.
template <typename Split, std::size_t N> void CheckCases(Split split, const SplitCase (&cases)[N]) {
    for (const SplitCase& c : cases) {
        CDynString first("-");
        CDynString second("-");
        EXPECT_EQ(split(CDynString(c.word), first, second), c.split) << c.word;
        EXPECT_EQ(Text(first), c.first) << c.word;
        EXPECT_EQ(Text(second), c.second) << c.word;
    }
}

TEST(GermanWordSplitsTest, Demonstratives) {
    const SplitCase cases[] = {
        {"derjenige", true, "der", "jenige"},
        {"diejenigen", true, "die", "jenigen"},
        {"dasselbe", true, "das", "selbe"},
        {"demselben", true, "dem", "selben"},
        {"Derselbe", true, "Der", "selbe"},
        {"derselbjenig", false, "-", "-"}, // "jenig" alone decides, and stands at 8
        {"dergleichen", false, "-", "-"},
        {"dessen", false, "-", "-"},
        {"dIeselbe", false, "-", "-"},
        {"denselb", true, "den", "selb"},
        {"dujenige", false, "-", "-"},
        {"selbst", false, "-", "-"},
        {"d", false, "-", "-"},
        {"", false, "-", "-"},
    };
    CheckCases(SplitGermanDemonstrative, cases);
}

TEST(GermanWordSplitsTest, ZuInfinitives) {
    const SplitCase cases[] = {
        {"anzufangen", true, "zu", "anfangen"},
        {"aufzutun", true, "zu", "auftun"},
        {"wiederzuerlangen", true, "zu", "wiedererlangen"}, // "wiederzu" fails, "wieder" passes
        {"anzuFangen", true, "zu", "anFangen"},             // capitals other than one initial one
        {"ANZUFANGEN", false, "-", "-"},                    // the particles are lower case
        {"anzufangende", false, "-", "-"},
        {"Anzufangen", false, "-", "-"},
        {"aufzugen", false, "-", "-"}, // three characters after "zu" that are not "tun"
        {"anfangen", false, "-", "-"},
        {"zun", false, "-", "-"},
        {"n", false, "-", "-"},
        {"", false, "-", "-"},
    };
    CheckCases(SplitGermanZuInfinitive, cases);
}

} // namespace
