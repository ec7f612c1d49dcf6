/*
 * Runs the link in a program without a host command entry and checks that its operations answer
 * without one. Outputs start with marker values, so a write made on the failing path would show.
 */
#include <string>

#include <gtest/gtest.h>

#include "office/word_link/word_link.h"

namespace {

// This program exports no command entry, as a program that is no word
// processor.
TEST(WordLinkWithoutHostTest, EveryOperationFailsAndNothingCrashes) {
    ASSERT_EQ(word::HostCommandDispatch(), nullptr);
    word::WordLink link(7, word::LinkServices{});
    EXPECT_EQ(link.StringBlock(), word::kEnglishBlock);
    EXPECT_FALSE(link.LanguageFound());

    CWideString text("kept");
    std::string menu = "kept";
    std::int16_t position = 0;
    // A count of -5 cannot be mistaken for an empty menu's 0, so the later check proves that
    // MenuCount left it alone.
    std::int16_t count = -5;
    const std::int16_t statuses[] = {
        link.SelectSentence(),
        link.SetSelectionRange(0, 4),
        link.GetSelectedText(text),
        link.InsertText(CWideString("x")),
        link.StepC001(),
        link.CollapseToStart(),
        link.AddMenu("Tra&nslate", 3),
        link.AddMenuItem("Tra&nslate", "Item", -2, "VRNTranslateDocument", ""),
        link.MenuText(2, &menu),
        link.MenuCount(0, count),
        link.Command665(),
    };
    for (const std::int16_t status : statuses) {
        EXPECT_EQ(status, word::kNoHostEntry);
    }
    EXPECT_TRUE(text == CWideString("kept"));
    EXPECT_EQ(menu, "kept");
    EXPECT_EQ(count, -5);
    // These calls have no status to give: a loop that steps until the document's end stops at
    // once, and a 0 from the calls below does not prove that the host was reached.
    EXPECT_TRUE(link.AtDocumentEnd());
    EXPECT_FALSE(link.HasSelection());
    EXPECT_EQ(link.SetOption304(1), 0);
    EXPECT_EQ(link.NextTextSentence(), 0);
    EXPECT_EQ(link.WidenToSentences(), 0);
    EXPECT_EQ(link.GetWordWindow(), 0);
    EXPECT_EQ(link.FindMenu("&Tools", "&Tools", position), word::kNoHostEntry);
    EXPECT_EQ(link.CopyToNewWindow(), word::kNoHostEntry);
}

} // namespace
