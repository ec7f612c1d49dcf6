/*
 * Checks the grouping of a stream of senses into headwords. Add collects senses while the root
 * stays the same; when another root arrives it hands the completed headword out through `finished`
 * and starts a new one. The last headword has no successor to push it out, so a caller must end
 * with Finish.
 */
#include "dicttools/lif_headwords.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dicttools/lif_importer.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The result's kind is not checked, so the line must be a valid one. Without field 6, the root is
// the first word: "casa de campo" gives "casa".
CEntryHandle Sense(const char* line) {
    return LifImporter::ParseRecord(line, false).sense;
}

// The headwords made from the lines, each as its root and sense count.
std::vector<std::string> Group(const std::vector<const char*>& lines) {
    LifHeadwords headwords(1000, 1001);
    std::vector<std::string> groups;
    CSimpleWordRef finished;
    // Used for both ways a headword comes out, from Add and from Finish; it must run before
    // `finished` is filled again.
    const auto note = [&] {
        groups.push_back(Text(finished.GetEntryRoot(0)) + " " +
                         std::to_string(finished.GetEntryCount()));
    };
    for (const char* line : lines) {
        const LifHeadwords::Step step = headwords.Add(Sense(line), finished);
        EXPECT_TRUE(step.added) << line;
        if (step.finished) {
            note();
        }
    }
    if (headwords.Finish(finished)) {
        note();
    }
    return groups;
}

// Case matters, and equal roots that are apart stay apart: "casa", "Casa", "casa" make three
// headwords.
TEST(LifHeadwordsTest, ConsecutiveEqualRootsMakeOneHeadword) {
    EXPECT_EQ(Group({"casa", "Casa", "casa"}),
              (std::vector<std::string>{"casa 1", "Casa 1", "casa 1"}));
    EXPECT_EQ(Group({"casa\thouse", "casa\thome", "casa de campo\tcottage", "perro"}),
              (std::vector<std::string>{"casa 3", "perro 1"}));
    EXPECT_EQ(Group({}), std::vector<std::string>{});
}

TEST(LifHeadwordsTest, HeadwordsCarryTheLanguagesAndSensesInOrder) {
    LifHeadwords headwords(1000, 1001);
    CSimpleWordRef finished;
    headwords.Add(Sense("give\tdar\t3"), finished);
    headwords.Add(Sense("give up\trendirse\t3\t\t\tgive"), finished);
    ASSERT_TRUE(headwords.Finish(finished));
    EXPECT_EQ(finished.GetLanguage(), 1000);
    ASSERT_EQ(finished.GetEntryCount(), 2);
    EXPECT_EQ(Text(finished.GetEntryAt(0).GetAltText()), "dar");
    EXPECT_EQ(Text(finished.GetEntryAt(1).GetAltText()), "rendirse");
    // The first Finish gave out the last headword, so nothing is left.
    EXPECT_FALSE(headwords.Finish(finished));
}

TEST(LifHeadwordsTest, AFullHeadwordRefusesMoreSensesAndKeepsItsStatus) {
    LifHeadwords headwords(1000, 1001);
    CSimpleWordRef finished;
    for (int i = 0; i < 255; ++i) {
        ASSERT_TRUE(headwords.Add(Sense("casa"), finished).added);
    }
    // Sense 256 is refused, but the headword stays open: it comes out with its 255 senses when
    // "perro" arrives, and its status is still 0.
    const LifHeadwords::Step refused = headwords.Add(Sense("casa"), finished);
    EXPECT_FALSE(refused.added);
    EXPECT_FALSE(refused.finished);
    const LifHeadwords::Step next = headwords.Add(Sense("perro"), finished);
    EXPECT_TRUE(next.added);
    ASSERT_TRUE(next.finished);
    EXPECT_EQ(finished.GetEntryCount(), 255);
    EXPECT_EQ(finished.GetStatus(), 0);
}

} // namespace
