/*
 * Lays out document text in a pane window and checks where lines break, where the caret lands and
 * how much gets formatted and drawn. A test fills the document, has a CountingLayout built over it
 * and positioned, and lets the pane's Update reach the layout through Pane::Paint; LineTexts then
 * reads back the lines the layout holds. Tests that need a switch set before the first formatting
 * take these steps themselves instead of calling Layout(). Positions are a sentence number and an
 * offset that counts the codes in the text.
 */
#include "workbench/workspace/pane_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/block_pool.h"
#include "documents/tests/project_document_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/window.h"

namespace {

constexpr svl::ResId kFrame{svl::ResType::kWorkWindow, 700};
constexpr svl::ResId kPane = svl::ResId{svl::ResType::kControl, 1}.In(kFrame);
// With the fixed-metrics fonts, 96 pixels per inch and 12-point text 16
// pixels high: 8 pixels a character, 12 characters an inch.
constexpr std::int32_t kCharWidth = 8;
// Eight inches at the 3600 units an inch that Layout() converts with.
constexpr std::int32_t kPageWidth = 28800;

// Counts the lines formatted and drawn.
class CountingLayout : public PaneLayout {
public:
    using PaneLayout::PaneLayout;

    int FormatLine(std::size_t line, int mode) override {
        ++formatted;
        return PaneLayout::FormatLine(line, mode);
    }
    void DrawLine(std::size_t line) override {
        ++drawn;
        PaneLayout::DrawLine(line);
    }

    // Counts run on from construction, so a test that measures a later step sets them to 0 first.
    int formatted = 0;
    int drawn = 0;
};

// A pane that paints through its layout.
class Pane : public svl::DrawingControl {
public:
    using DrawingControl::DrawingControl;
    void Paint(const svl::Rectangle& area) override {
        if (layout != nullptr)
            layout->Paint(area);
    }
    PaneLayout* layout = nullptr;
};

class PaneLayoutTest : public ProjectDocumentTest {
protected:
    void SetUp() override {
        ProjectDocumentTest::SetUp();
        svl::GetResMgr().SetWindow(kFrame, {"Panel", {{0, 0}, {800, 200}}});
        svl::GetResMgr().SetWindow(kPane, {"", {{0, 0}, {700, 160}}});
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, kFrame);
        pane_ = std::make_unique<Pane>(frame_.get(), kPane);
    }
    void TearDown() override {
        // The layout was built on the pane and the pane on the frame, so they go in that order.
        layout_.reset();
        pane_.reset();
        frame_.reset();
        ProjectDocumentTest::TearDown();
    }

    // A layout of the source text whose lines are `characters` wide, from
    // the page's left edge, positioned at the start and painted.
    CountingLayout& Layout(std::int32_t characters) {
        // This destroys the layout of an earlier call, so a reference that call returned must not
        // be used any more.
        layout_ = std::make_unique<CountingLayout>(*pane_, pane_.get(), document(), kTextSource);
        ParagraphMetrics paragraph;
        paragraph.page_width = kPageWidth;
        paragraph.left_margin = 0;
        // A character takes 8 × 3600 / 96 = 300 units: 12 characters need 3600, which leaves a
        // right margin of 25200.
        paragraph.right_margin = kPageWidth - characters * kCharWidth * 3600 / 96;
        layout_->SetDefaultParagraph(paragraph);
        // The pane needs its layout before Update, or Paint would do nothing.
        pane_->layout = layout_.get();
        layout_->PositionAt({0, 0});
        pane_->Update();
        return *layout_;
    }

    // The text of each line's text runs.
    std::vector<std::string> LineTexts() const {
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < layout_->GetLineCount(); ++k) {
            std::string text;
            for (const auto& run : layout_->GetLine(k).runs) {
                if (run->kind == LayoutRunKind::kText)
                    text += run->text.Bytes();
            }
            texts.push_back(text);
        }
        return texts;
    }

    svl::Application application_;
    svl::testing::DrawingDriver drawing_;
    std::unique_ptr<svl::WorkWindow> frame_;
    std::unique_ptr<Pane> pane_;
    std::unique_ptr<CountingLayout> layout_;
};

TEST_F(PaneLayoutTest, WordsWrapAtTheRightEdge) {
    struct Case {
        const char* text;
        std::int32_t characters;
        std::vector<std::string> lines;
    };
    // The first text fits to the pixel: "uno dos tres" is 12 characters, and the space at the
    // break belongs to neither line's text. "hola bienestar" has 14, so the whole second word
    // moves down.
    const std::vector<Case> cases = {
        {"uno dos tres cuatro", 12, {"uno dos tres", "cuatro"}},
        // A word longer than the line breaks at the last character that fits.
        {"abcdefghijklmnopqrstuvwxyz0123", 24, {"abcdefghijklmnopqrstuvwx", "yz0123"}},
        // A hyphenated word breaks after its hyphen.
        {"hola bien-estar", 12, {"hola bien-", "estar"}},
        {"hola bienestar", 12, {"hola", "bienestar"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(document().SetSentenceText(kTextSource, 1, CDynString(c.text)));
        Layout(c.characters);
        EXPECT_EQ(LineTexts(), c.lines) << c.text;
    }
}

TEST_F(PaneLayoutTest, ATabOnAStopGoesToTheNext) {
    struct Case {
        const char* text;
        std::int32_t tab_end;
        std::int32_t after_x;
    };
    // Half an inch is 48 pixels; six characters end exactly on a stop.
    for (const Case& c :
         std::vector<Case>{{"abcde\tg", 48, 48}, {"abcdef\tg", 96, 96}, {"\tg", 48, 48}}) {
        ASSERT_TRUE(document().SetSentenceText(kTextSource, 1, CDynString(c.text)));
        Layout(60);
        const LayoutLine& line = layout_->GetLine(0);
        const LayoutRun* tab = nullptr;
        const LayoutRun* after = nullptr;
        for (const auto& run : line.runs) {
            if (run->IsTab())
                tab = run.get();
            else if (tab != nullptr && after == nullptr && run->kind == LayoutRunKind::kText)
                after = run.get();
        }
        ASSERT_NE(tab, nullptr) << c.text;
        ASSERT_NE(after, nullptr) << c.text;
        // Five characters end at 40, so the tab reaches the stop at 48. Six end at 48, and the tab
        // must go on to 96 instead of having no width.
        EXPECT_EQ(tab->end_x, c.tab_end) << c.text;
        EXPECT_EQ(after->x, c.after_x) << c.text;
    }
}

TEST_F(PaneLayoutTest, ALongLineShowsAllItsTextButTheCaretStopsAfterCharacter256) {
    // A font of 3 points (6 half-points): 4 pixels high, 2 wide.
    const std::int32_t small = document().GetWorkDocument()->GetFontTable().FindOrAdd(
        CMdfFontEntry(CDynString("Arial"), CDynString(), 6, CDynString()));
    const std::string code = "<cg1n" + std::to_string(small) + ">";
    const std::string text = code + std::string(300, 'a');
    ASSERT_TRUE(document().SetSentenceText(kTextSource, 1, CDynString(text.c_str())));
    // 300 characters of 2 pixels take 600, well inside the 1024 pixels of this layout, so the text
    // stays on one line.
    PaneLayout& layout = Layout(128);
    ASSERT_EQ(LineTexts(), (std::vector<std::string>{std::string(300, 'a')}));
    // The point lies beyond the text's end at 600, yet the offset stops at 256 characters after
    // the code, not 300.
    const TextPosition far_right = layout.PositionAtPoint({690, 2});
    EXPECT_EQ(far_right.sentence, 1);
    EXPECT_EQ(far_right.offset, static_cast<std::int32_t>(code.size()) + 256);
    const TextPosition near_start = layout.PositionAtPoint({5, 2});
    // Five pixels is midway between the offsets 2 and 3, at 4 and 6, and gives the lower. The
    // hidden code still counts in the offset.
    EXPECT_EQ(near_start.offset, static_cast<std::int32_t>(code.size()) + 2);
}

TEST_F(PaneLayoutTest, SentenceNumbersFollowEachSentence) {
    Fill({"Uno.", "Dos.", "Tres."});
    layout_ = std::make_unique<CountingLayout>(*pane_, pane_.get(), document(), kTextSource);
    // Set before PositionAt, so that the lines are formatted with their numbers from the start.
    layout_->SetShowSentenceNumbers(true);
    pane_->layout = layout_.get();
    layout_->PositionAt({0, 0});
    pane_->Update();
    std::vector<std::string> numbers;
    for (std::size_t k = 0; k < layout_->GetLineCount(); ++k) {
        for (const auto& run : layout_->GetLine(k).runs) {
            if (run->kind == LayoutRunKind::kNumber)
                numbers.push_back(run->text.Bytes());
        }
    }
    // Three sentences were filled in, but four are numbered: the text ends with one more sentence.
    EXPECT_EQ(numbers, (std::vector<std::string>{"<1>", "<2>", "<3>", "<4>"}));
}

TEST_F(PaneLayoutTest, ATypedCharacterRepaintsOnlyItsLineUnlessItWraps) {
    Fill({"uno dos ", "tres. ", "cuatro cinco seis siete ocho nueve diez once"});
    CountingLayout& layout = Layout(12);
    ASSERT_EQ(LineTexts()[0], "uno dos ");
    const std::size_t lines_before = layout.GetLineCount();
    // Types the keys at a collapsed caret, passing one range through every key and on to
    // UpdateAfterEdit, which leaves the selection after the typed text. The count is reset after
    // typing, so it covers the repaint alone.
    auto type = [&](TextPosition caret, const std::string& keys) {
        layout.SetSelection({caret, caret});
        CTextRange range = CTextRange::At(caret);
        for (const char key : keys)
            EXPECT_TRUE(document().TypeChar(kTextSource, range, key));
        layout.drawn = 0;
        layout.UpdateAfterEdit(4, range);
    };
    type({1, 3}, "s");
    // "unos dos " is 9 characters and "tres." still does not fit behind it, so no other line
    // changes.
    EXPECT_EQ(layout.drawn, 1);
    EXPECT_EQ(LineTexts()[0], "unos dos ");
    EXPECT_EQ(layout.GetLineCount(), lines_before);
    EXPECT_EQ(layout.GetSelection().end, (TextPosition{1, 4}));

    // "unos dosxxxxx" no longer fits: the sentence is laid out anew.
    type({1, 8}, "xxxxx");
    EXPECT_GT(layout.drawn, 1);
    const std::vector<std::string> lines = LineTexts();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "unos");
    EXPECT_EQ(lines[1], "dosxxxxx ");
    EXPECT_EQ(lines[2], "tres. cuatro");
}

TEST_F(PaneLayoutTest, ALongDocumentFormatsOnlyAroundTheView) {
    Texts sentences;
    for (int k = 1; k <= 5000; ++k) {
        // The code stands before sentences 1, 11 and so on to 4991, so the last ten sentences form
        // the last paragraph.
        const std::string text =
            (k % 10 == 1 ? "<pa1n1024>" : "") + std::string("Frase ") + std::to_string(k) + ".";
        sentences.push_back(text);
    }
    Fill(sentences);
    CountingLayout& layout = Layout(24);
    // 160 pixels show 10 lines.
    EXPECT_LE(layout.formatted, 12);
    // GetBottomLine is an index, so adding 1 gives the lines down to the view's bottom; kKeptLines
    // bounds the spare ones below.
    EXPECT_LE(layout.GetLineCount(), layout.GetBottomLine() + 1 + PaneLayout::kKeptLines);
    layout.formatted = 0;
    layout.MoveTextEnd(1);
    pane_->Update();
    // The last paragraph only, and the view below its top line.
    EXPECT_LE(layout.formatted, 30);
    EXPECT_EQ(layout.GetLine(layout.GetTopLine()).start.sentence >= 4990, true);
    EXPECT_EQ(layout.GetSelection().end.sentence, 5000);
}

TEST_F(PaneLayoutTest, TheCaretMovesByCellsWordsAndLines) {
    ASSERT_TRUE(document().SetSentenceText(kTextSource, 1, CDynString("uno dos tres cuatro")));
    PaneLayout& layout = Layout(12);
    ASSERT_EQ(LineTexts(), (std::vector<std::string>{"uno dos tres", "cuatro"}));
    layout.SetSelection({{1, 0}, {1, 0}});
    struct Step {
        const char* move;
        int direction;
        std::int32_t offset;
    };
    // The text is one sentence with "cuatro" at offset 13. The char steps cross the break between
    // 12 and 13. Moving down from the end of the longer line stops at the shorter line's end, 19;
    // moving up from its start gives 0, where a further word back stays.
    const std::vector<Step> steps = {
        {"word", 1, 4},  {"word", 1, 8},  {"end", 1, 12},  {"char", 1, 13}, {"char", -1, 12},
        {"line", 1, 19}, {"end", -1, 13}, {"line", -1, 0}, {"word", -1, 0},
    };
    for (const Step& step : steps) {
        const std::string move = step.move;
        if (move == "word")
            layout.MoveWord(step.direction);
        else if (move == "end")
            layout.MoveLineEnd(step.direction);
        else if (move == "char")
            layout.MoveChar(step.direction);
        else
            layout.MoveLine(step.direction);
        EXPECT_EQ(layout.GetSelection().end, (TextPosition{1, step.offset}))
            << step.move << " " << step.direction;
        EXPECT_TRUE(layout.GetSelection().IsCollapsed());
    }
    // The caret stands at its cell, one pixel wide and a line high.
    layout.MoveWord(1);
    EXPECT_EQ(layout.GetCaret().GetPos(), (svl::Point{4 * kCharWidth, 0}));
    EXPECT_EQ(layout.GetCaret().GetSize(), (svl::Size{1, 16}));
    EXPECT_TRUE(layout.GetCaret().IsVisible());
    // With true the anchor stays and the end moves, which makes a selection; the caret is then
    // expected at x -10, outside the pane.
    layout.MoveChar(1, true);
    EXPECT_EQ(layout.GetSelection().anchor, (TextPosition{1, 4}));
    EXPECT_EQ(layout.GetSelection().end, (TextPosition{1, 5}));
    EXPECT_EQ(layout.GetCaret().GetPos().x, -10);

    // A point maps to the nearest cell; a click on a word selects it.
    EXPECT_EQ(layout.PositionAtPoint({11, 3}), (TextPosition{1, 1}));
    // Offsets 1 and 2 stand at 8 and 16 pixels, so 12 divides them.
    EXPECT_EQ(layout.PositionAtPoint({13, 3}), (TextPosition{1, 2}));
    // y 20 is in the second line, which begins at offset 13; x 5 is past the middle of its first
    // cell.
    EXPECT_EQ(layout.PositionAtPoint({5, 20}), (TextPosition{1, 14}));
    layout.SelectWordAt({5 * kCharWidth + 2, 3});
    EXPECT_EQ(layout.GetSelection().anchor, (TextPosition{1, 4}));
    EXPECT_EQ(layout.GetSelection().end, (TextPosition{1, 8}));
}

TEST_F(PaneLayoutTest, ScrollingKeepsNoSpareLinesWhileStringMemoryIsLow) {
    Texts sentences;
    for (int k = 0; k < 200; ++k)
        sentences.push_back("Frase " + std::to_string(k) + ". ");
    Fill(sentences);
    CountingLayout& layout = Layout(24);
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(layout.ScrollLines(1));
    // The top line's index grows because the lines scrolled off above stay in the layout.
    EXPECT_EQ(layout.GetTopLine(), 3u);
    ASSERT_TRUE(layout.ScrollLines(-1));
    EXPECT_EQ(layout.GetTopLine(), 2u);

    FreeBlockPools();
    // With the pools emptied and the heap refusing, this string allocation brings on the
    // low-memory state. The refusal ends at once, but the block is held until after the scroll,
    // which has to run in that state.
    SetBlockHeapRefusal(true);
    BlockBuffer* held = BlockAlloc(BlockClient::String, 500);
    SetBlockHeapRefusal(false);
    ASSERT_TRUE(StringMemoryLow());
    const bool scrolled = layout.ScrollLines(1);
    const std::size_t top = layout.GetTopLine();
    const std::size_t kept_after = layout.GetLineCount() - layout.GetBottomLine() - 1;
    BlockRelease(BlockClient::String, held);
    EXPECT_TRUE(scrolled);
    // The lines above the view were dropped, so the new top line has index 0; with them it would
    // be 3.
    EXPECT_EQ(top, 0u);
    EXPECT_EQ(kept_after, 0u);
}

TEST_F(PaneLayoutTest, CodesSetTheAttributesAndShowWhenAsked) {
    ASSERT_TRUE(
        document().SetSentenceText(kTextSource, 1, CDynString("<ca1l1>negrita<ca1l0> normal")));
    PaneLayout& layout = Layout(60);
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"negrita normal"}));
    // This refers into the layout's line, so it is used before PositionAt below formats the lines
    // again.
    const auto& runs = layout.GetLine(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0]->font.IsBold());
    EXPECT_FALSE(runs[1]->font.IsBold());
    // Bold characters are wider: "negrita" ends at 7 × 10 pixels.
    EXPECT_EQ(runs[1]->x, 70);

    // Offsets count the codes of 7 characters: "negrita" spans 7 to 14 and " normal" 21 to 28.
    EXPECT_TRUE(layout.AttributesAt({1, 10}).bold);
    EXPECT_FALSE(layout.AttributesAt({1, 25}).bold);
    layout.SetSelection({{1, 7}, {1, 30}});
    EXPECT_EQ(layout.FontOfSelection().weight, kTextWeightNormal);

    layout_->SetShowCodes(true);
    layout_->PositionAt({0, 0});
    std::vector<std::string> codes;
    for (std::size_t k = 0; k < layout_->GetLineCount(); ++k) {
        for (const auto& run : layout_->GetLine(k).runs) {
            if (run->kind == LayoutRunKind::kCode && run->text.Bytes().rfind("<c", 0) == 0)
                codes.push_back(run->text.Bytes());
        }
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"<ca1l1>", "<ca1l0>"}));
}

TEST_F(PaneLayoutTest, AnUntranslatedSentenceShowsItsSourceInRed) {
    Fill({"Hola. ", "Adios. "});
    // Sentence 1 gets no translation, so the translation layout falls back on its source text.
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 2, CDynString("Goodbye. ")));
    layout_ = std::make_unique<CountingLayout>(*pane_, pane_.get(), document(), kTextTranslation);
    pane_->layout = layout_.get();
    layout_->PositionAt({0, 0});
    pane_->Update();
    std::vector<std::pair<std::string, bool>> runs;
    for (const auto& run : layout_->GetLine(0).runs) {
        if (run->kind == LayoutRunKind::kText)
            runs.emplace_back(run->text.Bytes(),
                              run->font.GetColor().GetColorName() == svl::kColRed);
    }
    EXPECT_EQ(runs,
              (std::vector<std::pair<std::string, bool>>{{"Hola. ", true}, {"Goodbye. ", false}}));
}

TEST_F(PaneLayoutTest, RelayoutFromDropsTheSentencesLinesAndPaintsThemAnew) {
    Fill({"uno dos tres ", "cuatro cinco seis ", "siete ocho"});
    CountingLayout& layout = Layout(12);
    ASSERT_EQ(LineTexts().size(), 4u);
    // "seis siete" shared a line, so shortening sentence 2 also moves sentence 3: "cuatro siete"
    // is 12 characters.
    ASSERT_TRUE(document().SetSentenceText(kTextSource, 2, CDynString("cuatro ")));
    layout.RelayoutFrom(2);
    pane_->Update();
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"uno dos tres", "cuatro siete", "ocho"}));

    layout.GoToSentence(1);
    EXPECT_EQ(layout.GetSelection().anchor, (TextPosition{1, 0}));
    EXPECT_EQ(layout.GetSelection().end.sentence, 1);
    EXPECT_GE(layout.GetSelection().end.offset, 12);
}

} // namespace
