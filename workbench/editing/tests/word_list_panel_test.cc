/*
 * Drives a word list panel with simulated keys, clicks and scrolling over a fake engine, and
 * checks that its search box, list and scroll bar stay in step. Typed text moves the list after a
 * pause, or at once on Return; a word selected in the list goes back into the search box; and the
 * bar follows the words in view. The fixture's change link records the current word at each
 * report, so the tests see when and how often a change is told. Most tests give the panel its
 * language pair, size the list in lines and then set a word.
 */
#include "workbench/editing/word_list_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "documents/services/language_pair_ref.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/editing/tests/headword_engine.h"
#include "workbench/shell/application_base.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kOwner{ResType::kWorkWindow, 1293};

ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kOwner);
}

const ResId kSearch = Child(ResType::kComboBox, kLookupWordListIds.search_box);
const ResId kList = Child(ResType::kControl, kLookupWordListIds.list_view);
const ResId kBar = Child(ResType::kScrollBar, kLookupWordListIds.scroll_bar);

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

std::vector<std::string> Texts(const WordLines& lines) {
    std::vector<std::string> texts;
    for (const CDynString& line : lines)
        texts.push_back(Str(line));
    return texts;
}

// The owner's resources, in place before the windows are made.
struct OwnerResources {
    OwnerResources() {
        auto& resources = svl::GetResMgr();
        // The layout test relies on the width of 600: the bar has to end within it, and the list
        // starts at 300 or further right.
        resources.SetWindow(kOwner, {"Diccionario", {{0, 0}, {600, 400}}});
        resources.SetWindow(Child(ResType::kControl, 16), {"", {{0, 0}, {600, 160}}});
        resources.SetWindow(Child(ResType::kFixedText, 17), {"Buscar:", {{0, 0}, {60, 16}}});
        resources.SetWindow(kSearch, {"", {{0, 20}, {200, 130}}});
        resources.SetWindow(Child(ResType::kFixedText, 19), {"Palabra raíz:", {{0, 0}, {80, 16}}});
        resources.SetWindow(kList, {"", {{300, 20}, {260, 120}}});
        resources.SetWindow(kBar, {"", {{560, 20}, {16, 120}}});
        resources.SetWindow(Child(ResType::kPushButton, 9), {"~Aceptar", {{0, 0}, {60, 24}}});
        resources.SetWindow(Child(ResType::kPushButton, 10), {"~Rechazar", {{0, 0}, {60, 24}}});
    }
};

class WordListPanelTest : public ::testing::Test {
protected:
    WordListPanelTest() {
        owner_.Show();
        panel_.SetChangeLink([this](void*) {
            // The word is read from the panel while the link is being called, so changes_ holds
            // what a listener would see at that moment.
            changes_.push_back(Str(panel_.GetCurrentWord()));
            return 0L;
        });
    }

    // The list's height in whole lines of its text.
    void SetListLines(std::int32_t lines, std::int32_t extra = 0) {
        // The height is given in lines of text plus extra pixels, so that a view lower than a
        // single line can be made too: 0 lines and 3 pixels.
        const std::int32_t height = View().GetTextHeight();
        View().SetSizePixel({View().GetSizePixel().width, lines * height + extra});
    }

    WordListView& View() { return panel_.GetListView(); }
    std::string Current() { return Str(View().GetCurrent()); }
    std::string MiddleLine() {
        const WordLines& lines = View().GetLines();
        // This is the line the headword is placed on, not the centre: of five lines HalfLines
        // picks index 1, the second. The list must hold at least one line.
        return Str(lines[static_cast<std::size_t>(HalfLines(static_cast<int>(lines.size())))]);
    }

    // Members are built in this order, which puts the resources before owner_ and panel_. The
    // panel takes owner_ as its parent and is destroyed before it.
    OwnerResources resources_;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    HeadwordEngine engine_{{"aa", "aah", "aal", "aardvark", "abbey", "bat", "cat", "cattle", "cow",
                            "dog", "eel", "yak", "zebra", "zz", "zzaa", "zzz", "zzzzz"}};
    LanguagePairRef pair_{&engine_, 1};
    svl::WorkWindow owner_{nullptr, kOwner};
    WordListPanel panel_{&owner_, "", kLookupWordListIds};
    std::vector<std::string> changes_;
};

TEST_F(WordListPanelTest, DraggingTheThumbToTheEndsShowsTheTwoLetterWordsAndKeepsOffTheEnds) {
    panel_.SetLanguagePair(&pair_);
    SetListLines(5);
    struct Case {
        std::int32_t drag;
        std::int32_t thumb;
        const char* middle;
    };
    // The thumb stands for the middle line's first two letters; the top
    // position becomes 1, so that the bar never rests on its end.
    const Case cases[] = {{0, 1, "aah"}, {kThumbMax, 675, "zz"}, {2 * 26, 2 * 26, "cat"}};
    // Position 0 leads to "aa", which has no word above it and so takes the top line, leaving
    // "aah" on the line that counts. Its letters give 0 again, which is raised to 1. Position 52
    // stands for "ca"; the next headword is "cat", and that gives 2 * 26 = 52.
    for (const Case& c : cases) {
        ASSERT_TRUE(driver_.Scroll(kBar, svl::ScrollType::kDrag, c.drag));
        EXPECT_EQ(View().GetLines().size(), 5u) << c.drag;
        EXPECT_EQ(MiddleLine(), c.middle) << c.drag;
        EXPECT_EQ(panel_.GetScrollBar().GetThumbPos(), c.thumb) << c.drag;
    }
    EXPECT_EQ(panel_.GetScrollBar().GetRangeMax(), kThumbMax);
}

TEST_F(WordListPanelTest, LinesAndPagesScrollTheWordsButNotTheSelection) {
    panel_.SetLanguagePair(&pair_);
    SetListLines(5);
    panel_.SetWord("cow", false);
    EXPECT_EQ(Texts(View().GetLines()),
              (std::vector<std::string>{"cattle", "cow", "dog", "eel", "yak"}));
    driver_.Scroll(kBar, svl::ScrollType::kLineDown);
    EXPECT_EQ(Texts(View().GetLines()).front(), "cow");
    // A page on the bar is the full five lines, so the top goes from "cow" back to "aardvark".
    driver_.Scroll(kBar, svl::ScrollType::kPageUp);
    EXPECT_EQ(Texts(View().GetLines()),
              (std::vector<std::string>{"aardvark", "abbey", "bat", "cat", "cattle"}));
    EXPECT_EQ(Current(), "cow");
    // The bar follows "abbey", on the second line, and not the selected "cow", which has scrolled
    // out of view: 0 * 26 + 1 = 1.
    EXPECT_EQ(panel_.GetScrollBar().GetThumbPos(), ThumbFromWord("abbey"));
}

TEST_F(WordListPanelTest, HomeAndEndGoToTheEndsOfTheDictionaries) {
    panel_.SetLanguagePair(&pair_);
    SetListLines(5);
    panel_.SetWord("cow", false);
    driver_.PressKey(kList, svl::KeyCode(svl::kKeyHome));
    EXPECT_EQ(Current(), "aa") << "the first headword after a blank";
    EXPECT_EQ(driver_.GetText(kSearch), svl::String("aa"));
    driver_.PressKey(kList, svl::KeyCode(svl::kKeyUp));
    EXPECT_EQ(Current(), "aa") << "nothing before the first";
    driver_.PressKey(kList, svl::KeyCode(svl::kKeyEnd));
    EXPECT_EQ(Current(), "zzzzz") << "the first headword after \"zzzz\"";
    // Without "zzzzz" no headword follows "zzzz", so End has to take the last one before it.
    engine_.words.pop_back();
    driver_.PressKey(kList, svl::KeyCode(svl::kKeyEnd));
    EXPECT_EQ(Current(), "zzz") << "none after it: the last one before it";
    // The second "aa" comes from the Up key: it is reported although the selection could not move.
    EXPECT_EQ(changes_, (std::vector<std::string>{"aa", "aa", "zzzzz", "zzz"}));
}

TEST_F(WordListPanelTest, ArrowsAndPagesMoveTheSelectionAndScrollAtTheEdges) {
    panel_.SetLanguagePair(&pair_);
    SetListLines(5);
    panel_.SetWord("cat", false);
    struct Case {
        std::uint16_t key;
        const char* current;
        const char* top;
    };
    const Case cases[] = {
        {svl::kKeyDown, "cattle", "bat"},
        {svl::kKeyPageDown, "yak", "cattle"}, // four lines down, two of them scrolled in
        {svl::kKeyUp, "eel", "cattle"},
        {svl::kKeyPageUp, "cat", "cat"},
        {svl::kKeyUp, "bat", "bat"}, // on the top line: one word scrolled in
        {svl::kKeyLeft, "bat", "bat"},
        {svl::kKeyDown | svl::kKeyShift, "bat", "bat"},
    };
    // The rows build on one another, each key starting from the selection and top line the
    // previous one left. A page key moves four words, one less than the lines shown, and the list
    // scrolls just far enough to show the selection: four up from "eel" is "cat", which becomes
    // the top line.
    for (const Case& c : cases) {
        driver_.PressKey(kList, svl::KeyCode(c.key));
        EXPECT_EQ(Current(), c.current) << c.key;
        EXPECT_EQ(Texts(View().GetLines()).front(), c.top) << c.key;
    }
    EXPECT_EQ(changes_, (std::vector<std::string>{"cattle", "yak", "eel", "cat", "bat"}))
        << "only the handled keys select";
}

TEST_F(WordListPanelTest, TwoLinesShowTheHeadwordFirstAndATinyViewHoldsOneLine) {
    panel_.SetLanguagePair(&pair_);
    SetListLines(2);
    panel_.SetWord("dog", false);
    EXPECT_EQ(Texts(View().GetLines()), (std::vector<std::string>{"dog", "eel"}));
    // At 3 pixels the view is lower than one line of text, yet it still holds the headword.
    SetListLines(0, 3);
    panel_.SetWord("dog", false);
    EXPECT_EQ(Texts(View().GetLines()), (std::vector<std::string>{"dog"}));
}

TEST_F(WordListPanelTest, ATypedInflectedFormPositionsOnItsRootOnceTheKeysPause) {
    engine_.analysis["cats"] = {FakeReading({{"cat", 1, "gato"}})};
    panel_.SetLanguagePair(&pair_);
    SetListLines(5);
    // Reset after the setup, so that the count covers only the lookups that typing causes.
    engine_.analyses = 0;
    driver_.TypeText(kSearch, "cats");
    EXPECT_EQ(engine_.analyses, 0) << "no positioning while the keys come";
    // The test moves the clock itself, so the pause ends exactly here, 10 milliseconds past the
    // settling time.
    driver_.AdvanceClock(WordListPanel::kSettleMilliseconds + 10);
    EXPECT_EQ(engine_.analyses, 1) << "four keys, one positioning";
    EXPECT_EQ(Current(), "cat");
    EXPECT_EQ(Str(panel_.GetCurrentWord()), "cats") << "a known word stays as typed";
    EXPECT_EQ(changes_, std::vector<std::string>{"cats"});

    // These keys go behind the "cats" already in the box. The result, "catszzzzz", sorts between
    // "cat" and "cattle", which is why "cattle" comes next and not the headword "zzzzz".
    driver_.TypeText(kSearch, "zzzzz");
    driver_.AdvanceClock(WordListPanel::kSettleMilliseconds + 10);
    EXPECT_EQ(Current(), "cattle") << "an unknown word: the next headword";
    EXPECT_EQ(Str(panel_.GetCurrentWord()), "cattle");
    EXPECT_EQ(engine_.analyses, 2) << "five keys, one positioning";
}

TEST_F(WordListPanelTest, ReturnInTheSearchBoxPositionsAtOnceAndAlwaysReports) {
    panel_.SetLanguagePair(&pair_);
    SetListLines(5);
    driver_.TypeText(kSearch, "dog");
    driver_.PressKey(kSearch, svl::KeyCode(svl::kKeyReturn));
    EXPECT_EQ(Current(), "dog");
    EXPECT_EQ(changes_, std::vector<std::string>{"dog"});
    // SetWord called this way reports nothing, so the second "dog" in the list comes from Return
    // alone, although the word is the same as before.
    panel_.SetWord("dog", false);
    driver_.PressKey(kSearch, svl::KeyCode(svl::kKeyReturn));
    EXPECT_EQ(changes_, (std::vector<std::string>{"dog", "dog"}));
}

TEST_F(WordListPanelTest, TheSearchBoxKeepsTwentyTextsAndTheSourceLanguagesAccents) {
    engine_.source_language = 10;
    panel_.SetLanguagePair(&pair_);
    EXPECT_EQ(panel_.GetSearchBox().GetMaxCount(), WordListPanel::kHistoryCount);
    panel_.SetWord("cat", false);
    driver_.TypeText(kSearch, "e");
    driver_.PressKey(kSearch, svl::KeyCode(svl::kKeyA | svl::kKeyShift | svl::kKeyMod1));
    const std::string spanish = GetLanguageCharMap(kLangSpanish).GetStr();
    // If the map had no "e", find would answer npos, and adding 1 would wrap to 0 and compare with
    // the map's first character instead.
    ASSERT_NE(spanish.find('e'), std::string::npos);
    // The expected accent is the character right after "e" in the Spanish map, so the test does
    // not fix which one that is.
    EXPECT_EQ(driver_.GetText(kSearch).Bytes(), spanish.substr(spanish.find('e') + 1, 1))
        << "the typed text replaced the selected word and took its accent";
}

TEST_F(WordListPanelTest, ClicksSelectAndDraggingPastTheTopScrollsToTheStart) {
    panel_.SetLanguagePair(&pair_);
    SetListLines(5);
    panel_.SetWord("cow", false);
    // Line k of the view starts at m + k * h, below a margin of a quarter line, and the extra
    // pixels put the pointer inside it. With "cattle" on top, k = 3 is "eel".
    const std::int32_t h = View().GetLineHeight();
    const std::int32_t m = h / 4;
    driver_.MouseDown(kList, {20, m + 3 * h + 2});
    driver_.MouseUp(kList, {20, m + 3 * h + 2});
    EXPECT_EQ(Current(), "eel");
    EXPECT_EQ(driver_.GetText(kSearch), svl::String("eel"));

    driver_.MouseDown(kList, {20, m + 1});
    EXPECT_EQ(Current(), "cattle");
    driver_.MouseMove(kList, {20, -5});
    EXPECT_EQ(Current(), "aa") << "the list scrolls while the pointer stays above it";
    EXPECT_EQ(Texts(View().GetLines()).front(), "aa");
    driver_.MouseUp(kList, {20, -5});
    // The press on "cattle" selected it but is not in the list: a drag is reported once, on
    // release, with the word it ended on.
    EXPECT_EQ(changes_, (std::vector<std::string>{"eel", "aa"}));
    EXPECT_EQ(driver_.GetText(kSearch), svl::String("aa"));
}

TEST_F(WordListPanelTest, ADoubleClickedWordJoinsTheSearchHistory) {
    svl::testing::DrawingDriver drawing;
    panel_.SetLanguagePair(&pair_);
    SetListLines(5);
    panel_.SetWord("cow", false);
    const std::int32_t h = View().GetLineHeight();
    drawing.DoubleClick(View(), {20, h / 4 + 2 * h + 2});
    EXPECT_EQ(Current(), "dog");
    // The single entry is the double-clicked word; setting "cow" before added nothing to the
    // history. The check is fatal because entry 0 is read next.
    ASSERT_EQ(panel_.GetSearchBox().GetEntryCount(), 1);
    EXPECT_EQ(panel_.GetSearchBox().GetEntry(0), svl::String("dog"));
    EXPECT_EQ(driver_.GetText(kSearch), svl::String("dog"));
    EXPECT_EQ(changes_.back(), "dog");
}

TEST_F(WordListPanelTest, ButtonsStayHiddenUntilSwitchedOnAndTheFrameLaysTheControlsOut) {
    panel_.SetLanguagePair(&pair_);
    panel_.Show();
    const ResId accept = Child(ResType::kPushButton, 9);
    EXPECT_FALSE(driver_.IsVisible(accept));
    panel_.ShowButtons();
    // Hiding and showing the panel again checks that the switch outlasts it: the earlier Show left
    // the button hidden, and this one brings it up.
    panel_.Hide();
    panel_.Show();
    EXPECT_TRUE(driver_.IsVisible(accept));
    panel_.HideButtons();
    EXPECT_FALSE(driver_.IsVisible(Child(ResType::kPushButton, 10)));

    const svl::ScrollBar& bar = panel_.GetScrollBar();
    EXPECT_LE(bar.GetPosPixel().x + bar.GetSizePixel().width, 600);
    EXPECT_GE(View().GetPosPixel().x, 300) << "the list starts at the owner's middle";
    // Nothing but the frame's size changes here, so the bar can end within 450 only if the resize
    // itself places the controls anew.
    panel_.GetFrame().SetSizePixel({450, 160});
    EXPECT_LE(bar.GetPosPixel().x + bar.GetSizePixel().width, 450)
        << "a new frame size lays the panel out again";
}

} // namespace
