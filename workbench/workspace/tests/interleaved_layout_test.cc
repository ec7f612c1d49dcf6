/*
 * Lays out a project's sentences as a print in which a translation follows its source, and checks
 * the wrapping, the order and numbers of the blocks and the fonts of the runs. The fixture puts a
 * page control inside a frame. Make() takes the default attributes from a PaneLayout on that page,
 * and Lines() turns a number of characters into the paragraph width Make() needs. The tests put
 * their text in the document before they ask for lines.
 */
#include "workbench/workspace/interleaved_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/tests/project_document_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/window.h"
#include "workbench/workspace/pane_layout.h"

namespace {

constexpr svl::ResId kFrame{svl::ResType::kWorkWindow, 700};
constexpr svl::ResId kPage = svl::ResId{svl::ResType::kControl, 1}.In(kFrame);
// With the fixed-metrics fonts, 96 pixels per inch and 12-point text 16
// pixels high: 8 pixels a character. The text stands five widths of "d"
// right of the page's left edge.
constexpr std::int32_t kCharWidth = 8;
constexpr std::int32_t kTextX = 5 * kCharWidth;
// In units of 3600 an inch, so 28800 is 8 inches or 768 pixels; a wider paragraph would give
// Make() a negative right margin.
constexpr std::int32_t kPageWidth = 28800;

class InterleavedLayoutTest : public ProjectDocumentTest {
protected:
    void SetUp() override {
        ProjectDocumentTest::SetUp();
        svl::GetResMgr().SetWindow(kFrame, {"Página", {{0, 0}, {800, 200}}});
        svl::GetResMgr().SetWindow(kPage, {"", {{0, 0}, {700, 160}}});
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, kFrame);
        page_ = std::make_unique<svl::DrawingControl>(frame_.get(), kPage);
    }
    // The page goes before the frame that is its parent, and both before the base fixture is torn
    // down.
    void TearDown() override {
        page_.reset();
        frame_.reset();
        ProjectDocumentTest::TearDown();
    }

    // The print of the document on a paragraph `width` pixels wide.
    InterleavedLayout Make(std::int32_t width) {
        PaneLayout measures(*page_, nullptr, document(), kTextSource);
        ParagraphMetrics paragraph;
        paragraph.page_width = kPageWidth;
        paragraph.left_margin = 0;
        // Multiplies before dividing, as 3600 / 96 is 37.5 and would be cut to 37. For 12
        // characters the width is 40 + 12 * 8 = 136 pixels or 5100 units, which leaves a margin of
        // 23700.
        paragraph.right_margin = kPageWidth - width * 3600 / 96;
        measures.SetDefaultParagraph(paragraph);
        return InterleavedLayout(document(), *page_, measures.GetDefaultAttributes());
    }

    // The lines of the print with `characters` of text a line.
    std::vector<InterleavedLine> Lines(std::int32_t characters) {
        return Make(kTextX + characters * kCharWidth).GetLines();
    }

    static std::vector<std::string> TextsOf(const std::vector<InterleavedLine>& lines) {
        std::vector<std::string> texts;
        for (const InterleavedLine& line : lines)
            texts.push_back(line.Text());
        return texts;
    }

    svl::Application application_;
    svl::testing::DrawingDriver drawing_;
    std::unique_ptr<svl::WorkWindow> frame_;
    std::unique_ptr<svl::DrawingControl> page_;
};

TEST_F(InterleavedLayoutTest, TextsWrapAsInThePanes) {
    struct Case {
        const char* text;
        std::int32_t characters;
        std::vector<std::string> lines;
    };
    // "uno dos tres" fills the 12 characters exactly, and the space at the break is not printed.
    // The unbroken 30 characters are cut at 24. A hyphen allows a break after it; without one,
    // "bienestar" goes down whole. Escapes are decimal, 060 for '<' and 092 for the backslash, and
    // a lone backslash at the end prints itself.
    const std::vector<Case> cases = {
        {"uno dos tres cuatro", 12, {"uno dos tres", "cuatro"}},
        {"  uno dos", 12, {"uno dos"}},
        {"abcdefghijklmnopqrstuvwxyz0123", 24, {"abcdefghijklmnopqrstuvwx", "yz0123"}},
        {"hola bien-estar", 12, {"hola bien-", "estar"}},
        {"hola bienestar", 12, {"hola", "bienestar"}},
        // Inline codes are not printed; escapes print their characters.
        {"<ca1l1>negrita<ca1l0> normal", 20, {"negrita normal"}},
        {"a \\060b\\062 \\092 c\\", 20, {"a <b> \\ c\\"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(document().SetSentenceText(kTextSource, 1, CDynString(c.text)));
        EXPECT_EQ(TextsOf(Lines(c.characters)), c.lines) << c.text;
    }
}

TEST_F(InterleavedLayoutTest, OnlyASentenceToTranslateWithATranslationPrintsIt) {
    Fill({"Frase uno.", "Frase dos.", "<pa1n1024>", "Frase cuatro.", "Frase cinco."});
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1, CDynString("Sentence one.")));
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 2, CDynString("Sentence two.")));
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 5, CDynString("Sentence five.")));
    ASSERT_TRUE(document().Seek(2));
    // Sentence 2 still has its translation text, but with this kind only its source is printed.
    document().Current()->kind = kSentenceKeptAsIs;

    // In the strings built below, kind 0 is a source line and 1 a translation, whose number is 0.
    // Numbers count printed sources, so the fourth sentence gets 3.
    const std::vector<InterleavedLine> lines = Lines(40);
    std::vector<std::string> shown;
    for (const InterleavedLine& line : lines)
        shown.push_back(std::to_string(line.kind) + " " + std::to_string(line.number) + " " +
                        line.Text());
    // The sentence without visible text gets no block and no number.
    EXPECT_EQ(shown, (std::vector<std::string>{"0 1 Frase uno.", "1 0 Sentence one.",
                                               "0 2 Frase dos.", "0 3 Frase cuatro.",
                                               "0 4 Frase cinco.", "1 0 Sentence five."}));
    for (const InterleavedLine& line : lines)
        EXPECT_EQ(line.runs.front().x, kTextX);
}

// Bold opened in the first sentence is still on at the start of the second, where the closing code
// splits the line into two runs.
TEST_F(InterleavedLayoutTest, CodesSetTheFontsOfTheRunsFromSentenceToSentence) {
    Fill({"<ca1l1>uno dos", "tres<ca1l0> cuatro"});
    const std::vector<InterleavedLine> lines = Lines(40);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].runs.size(), 1u);
    EXPECT_TRUE(lines[0].runs[0].font.IsBold());
    ASSERT_EQ(lines[1].runs.size(), 2u);
    EXPECT_EQ(lines[1].runs[0].text, "tres");
    EXPECT_TRUE(lines[1].runs[0].font.IsBold());
    EXPECT_EQ(lines[1].runs[1].text, " cuatro");
    EXPECT_FALSE(lines[1].runs[1].font.IsBold());
    // Bold characters are wider: 8 + 16 / 8 pixels.
    EXPECT_EQ(lines[1].runs[1].x, kTextX + 4 * 10);
    EXPECT_EQ(lines[1].runs[0].font.GetColor(), svl::Color(svl::kColBlack));
}

} // namespace
