/*
 * Runs the entry panel and the word list on the dictionaries of the build's run directory instead
 * of fake readings. The suite first points the engine's startup at that directory; each fixture
 * then opens a session and searches its language pairs for English to Spanish. The tests stop at
 * once when that pair is absent, and what they expect rests on the dictionary data, such as "cat"
 * being a headword with the noun translation "gato".
 */
#include <string>

#include <gtest/gtest.h>

#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"
#include "engine/startup_sources.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/editing/entry_panel.h"
#include "workbench/editing/word_list_panel.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/translation_session.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kHost{ResType::kWorkWindow, 931};
constexpr EntryPanelIds kIds{22, 23, 24, 25, 26};

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The engine of this process starts as if its program lay in the run
// directory the build made, which it only reads.
CDynString RunDirectoryProgram() {
    return CDynString((std::string(LV_RUN_DIR) + "/lvtrans").c_str());
}

// The host's resources, in place before the windows are made.
struct HostResources {
    HostResources() {
        auto& resources = svl::GetResMgr();
        const auto child = [](ResType type, std::uint16_t id) { return ResId{type, id}.In(kHost); };
        resources.SetWindow(kHost, {"Diccionario", {{0, 0}, {600, 400}}});
        for (const std::uint16_t id : {kIds.panel, kIds.list_pane, kIds.text_pane})
            resources.SetWindow(child(ResType::kControl, id), {"", {{0, 0}, {380, 200}}});
        for (const std::uint16_t id : {kIds.list_bar, kIds.text_bar})
            resources.SetWindow(child(ResType::kScrollBar, id), {"", {{0, 0}, {16, 200}}});
        // These ids lie outside kIds, so the loops above do not cover them.
        resources.SetWindow(child(ResType::kControl, 16), {"", {{0, 0}, {600, 160}}});
        resources.SetWindow(child(ResType::kControl, 20), {"", {{300, 20}, {260, 120}}});
        resources.SetWindow(child(ResType::kScrollBar, 21), {"", {{560, 20}, {16, 120}}});
    }
};

class EntryPanelRunDirectoryTest : public ::testing::Test {
protected:
    // This runs once, before the first fixture object exists, so the function is in place by the
    // time session_ is constructed.
    static void SetUpTestSuite() { StartupSources().program_file_name = &RunDirectoryProgram; }

    EntryPanelRunDirectoryTest() {
        session_.SetInterfaceLang(10);
        for (std::int32_t i = 0; i < session_.CountLanguagePairs(); ++i) {
            LanguagePairRef pair = session_.GetLanguagePair(i);
            CEngineInterface& engine = *pair.GetEngine();
            // Both languages are compared in order, so a pair in the opposite direction is passed
            // over. The first match ends the search; without one, pair_ stays empty and the tests'
            // opening assertion fails.
            if (engine.SessionSourceLang(pair.GetSession()) == 9 &&
                engine.SessionTargetLang(pair.GetSession()) == 10) {
                pair_ = pair;
                break;
            }
        }
    }

    // Members are built in this order: the resources come first because host_ is made from them,
    // and host_ comes last, so it is the first to be destroyed.
    HostResources resources_;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    TranslationSession session_;
    LanguagePairRef pair_;
    svl::WorkWindow host_{nullptr, kHost};
};

TEST_F(EntryPanelRunDirectoryTest, TheHeadwordsAfterAndBeforeAWordLeadBackToIt) {
    ASSERT_FALSE(pair_.IsEmpty()) << "an English-Spanish pair";
    const CDynString next = pair_.NextWord("cat");
    ASSERT_NE(Str(next), "");
    EXPECT_NE(Str(next), "cat");
    // Going forward and then back returns to the start only because "cat" is itself a headword;
    // from a word not in the list the walk would end on a neighbour.
    EXPECT_EQ(Str(pair_.PreviousWord(next)), "cat") << Str(next);
    EXPECT_EQ(Str(pair_.NextWord(pair_.PreviousWord("cat"))), "cat");
}

TEST_F(EntryPanelRunDirectoryTest, ThePanelForCatShowsTheNounAndGato) {
    ASSERT_FALSE(pair_.IsEmpty());
    EntryPanel panel(&host_, kIds);
    host_.Show();
    panel.SetOwner(pair_);
    const CTransChoiceArray result = pair_.LookUpEntries("cat");
    panel.ShowEntries(&result, CAccessPath(), CDynString(), 0);
    ASSERT_TRUE(panel.HasEntries());
    const EntryPanelContents& contents = panel.GetTextPane().GetContents();
    ASSERT_FALSE(contents.lines.empty());
    EXPECT_EQ(contents.lines[0].kind, kHeadwordLine);
    EXPECT_EQ(Str(contents.lines[0].text), "cat");
    // The translation is searched for instead of read at a fixed index, since its place among the
    // lines depends on the dictionary. Each line leads to its details through line.record, an
    // index into contents.records.
    bool gato = false;
    for (const EntryLine& line : contents.lines) {
        const EntryPanelRecord& record = contents.records[line.record];
        if (line.kind == kTranslationLine && Str(line.text) == "gato") {
            gato = true;
            EXPECT_EQ(record.source_part_of_speech, 1) << "a noun";
            EXPECT_NE(Str(record.part_of_speech_name), "");
        }
    }
    EXPECT_TRUE(gato);
}

TEST_F(EntryPanelRunDirectoryTest, TypingAPluralPositionsTheWordListOnItsRoot) {
    ASSERT_FALSE(pair_.IsEmpty());
    WordListPanel panel(&host_, "", kLookupWordListIds);
    host_.Show();
    // The panel gets the address of the fixture's pair, which outlives this local panel.
    panel.SetLanguagePair(&pair_);
    panel.SetWord("cats", false);
    // The plural typed above is not what the list stops at: its current line is the root. More
    // than one line shows that neighbouring headwords are loaded too.
    EXPECT_EQ(Str(panel.GetListView().GetCurrent()), "cat");
    const WordLines& lines = panel.GetListView().GetLines();
    EXPECT_GT(lines.size(), 1u);
}

} // namespace
