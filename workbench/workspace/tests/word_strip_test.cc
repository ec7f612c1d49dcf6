/*
 * Checks how a list of words becomes the row of pieces in the word strip, and how the pane lays
 * that row out and selects in it. The first tests call the free functions directly with lists and
 * split maps built by the helpers, comparing the row as one readable string. The later ones run a
 * real pane on test drivers, where a counter raised by the select handler shows which calls
 * notify. Item 0 is the placeholder throughout, so piece n of the words stands at item n + 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/code_pages.h"
#include "platform/ui/application.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/workspace/sentence_word_pane.h"
#include "workbench/workspace/word_strip_item.h"

namespace {

constexpr svl::ResId kFrame{svl::ResType::kWorkWindow, 510};
constexpr svl::ResId kPane = svl::ResId{svl::ResType::kControl, 1}.In(kFrame);
// Eight characters of the test font.
constexpr std::int32_t kPaneWidth = 64;
constexpr std::int32_t kCharWidth = 8;

// A word to split: its index and the starts of its second and third piece.
struct Split {
    std::int32_t word;
    std::uint32_t second;
    // Byte offsets into the word, with 0 here meaning that there is no third piece. {1, 2, 4} cuts
    // word 1, "d\xE1melo", into "d\xE1", "me" and "lo", while {1, 2, 0} cuts "del" into "de" and
    // "l".
    std::uint32_t third;
};

// The second text of each pair stays empty, so these words carry no codes. Tests that need codes
// fill the list themselves.
CStringPairList Words(const std::vector<std::string>& words) {
    CStringPairList list;
    for (const std::string& word : words)
        list.AddPair(CDynString(word.c_str()), CDynString());
    return list;
}

CContractionMap MapOf(const CStringPairList& words, const std::vector<Split>& splits) {
    CContractionMap map;
    // The map is first built for the unsplit words, then the splits are added on top. A split
    // names its word by the index in the original list, not by the piece number that earlier
    // splits would have given it.
    map.Build(words);
    for (const Split& split : splits) {
        const CDynString whole = words.GetFirst(static_cast<std::uint32_t>(split.word));
        const std::string text(whole.GetStr(), whole.GetLength());
        const CDynString first(text.substr(0, split.second).c_str());
        if (split.third == 0) {
            map.AddSplit3(split.word, whole, first, CDynString(text.substr(split.second).c_str()),
                          split.second);
        } else {
            map.AddSplit4(split.word, whole, first,
                          CDynString(text.substr(split.second, split.third - split.second).c_str()),
                          CDynString(text.substr(split.third).c_str()), split.second, split.third);
        }
    }
    return map;
}

// The strip as it reads: each item's blank and text, the placeholder as "|".
std::string Shown(const std::vector<WordStripItem>& items) {
    std::string shown;
    for (const WordStripItem& item : items) {
        if (item.word == 0) {
            shown += "|";
            continue;
        }
        shown += item.blank_before ? " " : "";
        shown += std::string(item.text.GetStr(), item.text.GetLength());
    }
    return shown;
}

// Pieces of one split word must join without a blank, and brackets, quotes and opening marks must
// cling to the word they enclose. The last loop also checks the numbering: a word in three pieces
// takes three successive numbers, so each item's word equals its position in the strip.
TEST(WordStripTest, PiecesAndBlanksFollowTheMapAndTheOutputSpacing) {
    struct Case {
        const char* what;
        std::vector<std::string> words;
        std::vector<Split> splits;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"an empty map", {}, {}, "|"},
        {"a word in three pieces", {"ya", "d\xE1melo", "."}, {{1, 2, 4}}, "|ya d\xE1melo."},
        {"a word in two pieces after an opening bracket", {"(", "del", ")"}, {{1, 2, 0}}, "|(del)"},
        {"brackets", {"(", "casa", ")"}, {}, "|(casa)"},
        {"opening question and exclamation marks",
         {"\xBF", "qu\xE9", "?", "\xA1", "ya", "!"},
         {},
         "|\xBFqu\xE9? \xA1ya!"},
        {"quotes and a comma",
         {"dijo", "\x93", "s\xED", "\x94", ",", "y"},
         {},
         "|dijo \x93s\xED\x94, y"},
    };
    for (const Case& c : cases) {
        const CStringPairList words = Words(c.words);
        const std::vector<WordStripItem> items = BuildWordStripItems(words, MapOf(words, c.splits));
        EXPECT_EQ(Shown(items), c.shown) << c.what;
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].word, static_cast<std::int32_t>(i)) << c.what;
    }
}

// A stand-in shows the characters Windows-1252 lacks whose codes its
// second text carries, in its place; one without them shows its byte, and
// no other word takes characters.
TEST(WordStripTest, AStandInShowsTheCharactersOfItsRun) {
    const CDynString standIn = CDynString::FromChar(kStandIn);
    CStringPairList words;
    words.AddPair(CDynString("The"), CDynString("<eu0v+00008594>"));
    // The codes are decimal: 8594 is U+2192 and 8592 is U+2190, the two arrows expected below. The
    // leading code in angle brackets adds no character. The first word carries a code as well, to
    // show that an ordinary word gets nothing from it.
    words.AddPair(standIn, CDynString("<cb1l1><eu0v+00008594><eu0v+00008592>"));
    words.AddPair(CDynString("door"), CDynString());
    words.AddPair(standIn, CDynString());
    CContractionMap map;
    map.Build(words);
    const std::vector<WordStripItem> items = BuildWordStripItems(words, map);
    std::vector<std::u32string> characters;
    for (const WordStripItem& item : items)
        characters.push_back(item.characters);
    EXPECT_EQ(characters, (std::vector<std::u32string>{U"", U"", U"\u2192\u2190", U"", U""}));
    EXPECT_EQ(Shown(items), "|The \x81 door \x81");
}

TEST(WordStripTest, AGroupMarksItsFirstSixItems) {
    // The placeholder alone, seven items of group 4, one alone.
    const std::vector<std::int32_t> links = {-1, 4, 4, 4, 4, 4, 4, 4, -1};
    const std::vector<std::size_t> first_six = {1, 2, 3, 4, 5, 6};
    // Item 7 belongs to the group but lies past the limit of six, so choosing it marks items 1 to
    // 6 and not itself. A link of -1 is no group: items 0 and 8 share that value, yet each is
    // marked alone.
    EXPECT_EQ(MarkedItemsOf(links, 7), first_six);
    EXPECT_EQ(MarkedItemsOf(links, 2), first_six);
    EXPECT_EQ(MarkedItemsOf(links, 8), std::vector<std::size_t>{8});
    EXPECT_EQ(MarkedItemsOf(links, 0), std::vector<std::size_t>{0});
}

// The pane's resource is registered in the constructor body, so it is in place before a test calls
// MakePane. The panes are locals of the tests and are destroyed before the frame that is their
// parent.
class SentenceWordPaneTest : public ::testing::Test {
protected:
    SentenceWordPaneTest() {
        svl::GetResMgr().SetWindow(kFrame, {"Oraci\xF3n", {{0, 0}, {200, 200}}});
        svl::GetResMgr().SetWindow(kPane, {"", {{0, 0}, {kPaneWidth, 120}}});
    }

    std::unique_ptr<SentenceWordPane> MakePane(const std::vector<std::string>& texts) {
        words_ = Words(texts);
        auto pane = std::make_unique<SentenceWordPane>(&frame_, kPane, words_, MapOf(words_, {}));
        // The handler is set before the first Update, so a notification sent during that update
        // would be counted too. Tests that aren't about creation set the counter back to 0 first.
        pane->SetSelectHdl([this] { ++selections_; });
        pane->Update();
        return pane;
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
    svl::testing::DrawingDriver drawing_;
    svl::WorkWindow frame_{nullptr, kFrame};
    CStringPairList words_;
    int selections_ = 0;
};

TEST_F(SentenceWordPaneTest, WithoutPiecesOnlyThePlaceholderStandsAndNothingIsSelected) {
    const auto pane = MakePane({});
    EXPECT_EQ(pane->GetItems().size(), 1u);
    EXPECT_EQ(pane->GetSelectedWord(), -1);
    // Index 0 names no piece in an empty strip. The call must leave the placeholder current,
    // reported as -1, and must not notify.
    pane->SelectWord(0);
    EXPECT_EQ(pane->GetSelectedWord(), -1);
    EXPECT_EQ(selections_, 0);
}

TEST_F(SentenceWordPaneTest, APieceWiderThanThePaneStartsANewLineAndWidensTheExtent) {
    // Twelve characters of 8 pixels make 96, more than the pane's 64. The long piece therefore
    // gets a line of its own and the extent must grow to at least 96.
    const auto pane = MakePane({"ab", "abcdefghijkl", "cd"});
    const std::vector<WordStripItem>& items = pane->GetItems();
    const std::int32_t first_line = items[1].rectangle.position.y;
    EXPECT_GT(items[2].rectangle.position.y, first_line);
    EXPECT_EQ(items[2].rectangle.position.x, 0);
    EXPECT_GT(items[3].rectangle.position.y, items[2].rectangle.position.y);
    EXPECT_GE(pane->GetExtent().width, 12 * kCharWidth);

    // Alone on the first line too: that line stays empty.
    const auto alone = MakePane({"abcdefghijkl"});
    EXPECT_GT(alone->GetItems()[1].rectangle.position.y, first_line);
}

TEST_F(SentenceWordPaneTest, SelectingAPieceOfAGroupMarksTheGroupAndNotifies) {
    const auto pane = MakePane({"a", "b", "c", "d", "e", "f", "g", "h"});
    // Links are given by piece, without the placeholder. Seven values for eight pieces leave the
    // last one alone, and 0 counts as a group number like others.
    pane->SetLinks({0, 0, 0, 0, 0, 0, 0});
    selections_ = 0;
    // Piece 6 is item 7, the seventh of its group, so the marked rectangles are those of items 1
    // to 6.
    pane->SelectWord(6);
    EXPECT_EQ(pane->GetSelectedWord(), 6);
    EXPECT_EQ(selections_, 1);
    std::vector<svl::Rectangle> first_six;
    for (std::size_t item = 1; item <= 6; ++item)
        first_six.push_back(pane->GetItems()[item].rectangle);
    EXPECT_EQ(pane->GetMarkedRects(), first_six);
    pane->SelectWord(7);
    EXPECT_EQ(pane->GetMarkedRects(), std::vector<svl::Rectangle>{pane->GetItems()[8].rectangle});

    // New words: every piece alone again, the placeholder current, quietly.
    selections_ = 0;
    pane->SetWords(words_, MapOf(words_, {}));
    EXPECT_EQ(pane->GetSelectedWord(), -1);
    EXPECT_EQ(selections_, 0);
    // Piece 2 was in the group before. A single marked rectangle shows that the links did not
    // outlive SetWords, although the words are the same.
    pane->SelectWord(2);
    EXPECT_EQ(pane->GetMarkedRects().size(), 1u);
}

} // namespace
