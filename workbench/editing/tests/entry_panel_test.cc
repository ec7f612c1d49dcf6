/*
 * Drives the entry panel inside a host window and checks which pane is visible, what is selected
 * and which callbacks fire. Watch shows the host, gives the panel its language pair and routes the
 * callbacks into log_, so notifications can be compared as a list of words. ShowEntries then fills
 * the panel from fake readings, keys and commands move the selection, and SelectedTarget reads it
 * back. A fake editor notes the panel's requests and can refuse to close.
 */
#include "workbench/editing/entry_panel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/editing/tests/headword_engine.h"
#include "workbench/shell/application_base.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kHost{ResType::kWorkWindow, 930};
constexpr EntryPanelIds kIds{22, 23, 24, 25, 26};

ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kHost);
}

// The driver finds windows by these full ids, which name a control within its host, so they must
// match the ids under which HostResources stores the windows.
const ResId kListPane = Child(ResType::kControl, kIds.list_pane);
const ResId kTextPane = Child(ResType::kControl, kIds.text_pane);
const ResId kEditor = Child(ResType::kControl, EntryPanel::kEditorId);

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

CTransChoiceArray Result(const std::vector<CTransChoiceRef>& choices) {
    CTransChoiceArray result;
    for (const CTransChoiceRef& choice : choices)
        result.Add(choice);
    return result;
}

// An editor that records what the panel asks of it.
class FakeEditor : public EntryPanelEditor {
public:
    explicit FakeEditor(svl::Window* host) : window_(host, kEditor) {}

    svl::Control& GetWindow() override { return window_; }
    void PlaceInside(svl::Control& panel) override { svl::PlaceInside(window_, panel); }
    // The parameter hides the member of the same name, hence this->.
    void SetScrollBar(svl::ScrollBar* bar) override { this->bar = bar; }
    void SetLanguagePair(const LanguagePairRef& pair) override { has_pair = !pair.IsEmpty(); }
    // Notes the root of the choice's entry and the pair selector of the path it was given, so a
    // reading of "cat" with a default path is noted as "cat@0".
    void ShowEntries(const CTransChoiceRef& choice, const CAccessPath& path) override {
        shown.push_back(Str(choice.GetEntry(CAccessPath()).GetRoot()) + "@" +
                        std::to_string(path.GetPairSelector()));
    }
    // Counts only the calls that allow a question to the user, and answers with may_close. That
    // starts as false, so the editor refuses to leave until a test changes it.
    bool QuerySave(bool ask) override {
        asked += ask ? 1 : 0;
        return may_close;
    }
    void Close() override { ++closed; }
    CDynString GetWord() const override { return CDynString("gato"); }
    // The handler is kept so that a test can call it and play the part of an editor whose state
    // has changed.
    void SetStateHandler(std::function<void()> handler) override { state = std::move(handler); }
    void Invalidate() override {}

    svl::ScrollBar* bar = nullptr;
    bool has_pair = false;
    std::vector<std::string> shown;
    int asked = 0;
    bool may_close = false;
    int closed = 0;
    std::function<void()> state;

private:
    svl::DrawingControl window_;
};

// The host's resources, in place before the windows are made.
struct HostResources {
    HostResources() {
        auto& resources = svl::GetResMgr();
        resources.SetWindow(kHost, {"Diccionario", {{0, 0}, {420, 320}}});
        resources.SetWindow(Child(ResType::kControl, kIds.panel), {"", {{0, 0}, {400, 300}}});
        resources.SetWindow(kListPane, {"", {{0, 0}, {400, 60}}});
        resources.SetWindow(kTextPane, {"", {{0, 0}, {380, 200}}});
        resources.SetWindow(Child(ResType::kScrollBar, kIds.list_bar), {"", {{0, 0}, {16, 60}}});
        resources.SetWindow(Child(ResType::kScrollBar, kIds.text_bar), {"", {{0, 0}, {16, 200}}});
        resources.SetWindow(kEditor, {"", {{0, 0}, {380, 200}}});
        resources.SetWindow(Child(ResType::kScrollBar, EntryPanel::kEditorBarId),
                            {"", {{0, 0}, {16, 200}}});
        resources.SetString(1295, "Masculino");
        resources.SetString(1297, "M/F");
        resources.SetString(1301, "No se encontró esta palabra en el diccionario.");
    }
};

class EntryPanelTest : public ::testing::Test {
protected:
    // Call this once the panel exists, because it also shows the host. The callbacks capture the
    // fixture, which outlives the panels that the tests make as locals.
    void Watch(EntryPanel& panel) {
        // The host shows itself once its controls are made.
        host_.Show();
        panel.SetOwner(pair_);
        EntryPanel::Callbacks callbacks;
        // The answer is read from editing_ at each call, so a test can switch the mode after the
        // callbacks are set.
        callbacks.is_editing = [this] { return editing_; };
        callbacks.list_selection_changed = [this] { log_.push_back("list"); };
        callbacks.text_selection_changed = [this] { log_.push_back("text"); };
        callbacks.text_line_activated = [this] { log_.push_back("activated"); };
        callbacks.editor_notification = [this](EntryPanelEditor&) { log_.push_back("editor"); };
        panel.SetCallbacks(callbacks);
    }

    // GetSelectedEntry leaves kind alone when nothing is selected, so the starting value 0 then
    // shows up as "0:" with an empty target.
    static std::string SelectedTarget(const EntryPanel& panel) {
        EntryPanelRecord record;
        std::int32_t kind = 0;
        panel.GetSelectedEntry(record, kind);
        return std::to_string(kind) + ":" + Str(record.target);
    }

    // Whether anything but the background shows in the pane's top part.
    static bool HasInk(EntryTextPane& pane) {
        // Update comes first so that pending painting is done before pixels are read. The corner
        // pixel serves as the background colour, which holds as long as nothing is drawn in that
        // corner.
        pane.Update();
        const std::uint32_t background = pane.GetPixel({0, 0}).GetRgbValue();
        for (std::int32_t y = 0; y < 60; ++y) {
            for (std::int32_t x = 0; x < 200; ++x) {
                if (pane.GetPixel({x, y}).GetRgbValue() != background)
                    return true;
            }
        }
        return false;
    }

    // The resources come before host_, whose window is made from them, and engine_ comes before
    // the pair that is given its address.
    HostResources resources_;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    HeadwordEngine engine_{{}};
    LanguagePairRef pair_{&engine_, 1};
    svl::WorkWindow host_{nullptr, kHost};
    bool editing_ = false;
    std::vector<std::string> log_;
};

TEST_F(EntryPanelTest, AWordShowsItsEntriesWithTheFirstTranslationSelected) {
    EntryPanel panel(&host_, kIds);
    Watch(panel);
    const CTransChoiceArray result = Result({FakeReading(
        {{"cat", 1, "gato", {"BothGenders", "Masculine"}}, {"cat", 1, "felino", {}}})});
    panel.ShowEntries(&result, CAccessPath(), CDynString(), 0);
    EXPECT_TRUE(panel.HasEntries());
    EXPECT_FALSE(panel.IsExpression());
    EXPECT_EQ(SelectedTarget(panel), "3:gato");
    EXPECT_TRUE(driver_.IsVisible(kTextPane));
    EXPECT_FALSE(driver_.IsVisible(kListPane));
    EXPECT_TRUE(HasInk(panel.GetTextPane()));

    driver_.PressKey(kTextPane, svl::KeyCode(svl::kKeyDown));
    EXPECT_EQ(SelectedTarget(panel), "3:felino");
    // Entry 0 is the headword line, of kind 1. It has no translation of its own and reads the
    // record of "gato", hence "1:gato".
    panel.SelectEntry(0);
    EXPECT_EQ(SelectedTarget(panel), "1:gato") << "the headword line reads its first record";
    // One entry comes from the Down key and one from SelectEntry; the first ShowEntries added
    // none.
    EXPECT_EQ(log_, (std::vector<std::string>{"text", "text"}));

    panel.ShowEntries(&result, CAccessPath(), "felino", 1);
    EXPECT_EQ(SelectedTarget(panel), "3:felino") << "the current translation is marked";
    EXPECT_EQ(log_.size(), 2u) << "filling the pane reports no selection";
}

TEST_F(EntryPanelTest, AnEmptyResultClearsThePanesAndMayShowTheNotFoundLines) {
    EntryPanel panel(&host_, kIds);
    Watch(panel);
    const CTransChoiceArray empty;
    panel.ShowEntries(&empty, CAccessPath(), "zzyzx", 0);
    EXPECT_FALSE(panel.HasEntries());
    EXPECT_FALSE(HasInk(panel.GetTextPane())) << "nothing drawn by default";
    EntryPanelRecord record;
    // Both variables start with recognisable values, to show that without a selection the record
    // is cleared while kind keeps its 7.
    record.target = "left";
    std::int32_t kind = 7;
    panel.GetSelectedEntry(record, kind);
    EXPECT_EQ(Str(record.target), "");
    EXPECT_EQ(kind, 7);

    panel.GetTextPane().SetShowNotFound(true);
    // A null result is treated like an empty one: the typed word still reaches the first record,
    // and with the switch on something is now drawn.
    panel.ShowEntries(nullptr, CAccessPath(), "zzyzx", 0);
    EXPECT_TRUE(HasInk(panel.GetTextPane()));
    EXPECT_EQ(Str(panel.GetTextPane().GetContents().records[0].headword), "zzyzx");
}

TEST_F(EntryPanelTest, AnExpressionListsItsWordsAndTheKeysMoveThroughThem) {
    EntryPanel panel(&host_, kIds);
    Watch(panel);
    const CTransChoiceArray result =
        Result({FakeExpression({{"hot", 2, "caliente", {}}, {"dog", 1, "perro", {"Masculine"}}})});
    panel.ShowEntries(&result, CAccessPath(), CDynString(), 0);
    ASSERT_TRUE(panel.IsExpression());
    EXPECT_TRUE(driver_.IsVisible(kListPane));
    EXPECT_TRUE(driver_.IsEnabled(kListPane));
    const std::vector<EntryListRow>& rows = panel.GetListPane().GetRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Str(rows[0].source) + "-" + Str(rows[1].source), "hot-dog");
    EXPECT_EQ(Str(rows[0].target) + "-" + Str(rows[1].target), "caliente-perro");
    // The selected word is still "hot", an adjective, yet the line gives the noun and the gender
    // that belong to "dog".
    EXPECT_EQ(Str(panel.GetListPane().GetPartOfSpeechLine()), "Sustantivo  Masculino");
    EXPECT_EQ(SelectedTarget(panel), "3:caliente");

    driver_.PressKey(kListPane, svl::KeyCode(svl::kKeyRight));
    EXPECT_EQ(panel.GetExpressionWord(), 1);
    EXPECT_EQ(SelectedTarget(panel), "3:perro") << "the text pane follows the word";
    // The text pane was refilled for "perro", but just the list's change is reported, since
    // filling a pane does not count as a selection.
    EXPECT_EQ(log_, std::vector<std::string>{"list"});

    struct Case {
        std::uint16_t command;
        bool handled;
        std::uint16_t word;
    };
    // The cases share one panel and build on each other, starting at word 1. Next stays at 1, the
    // first previous goes to 0 and the second stays there. A command at either end still counts as
    // handled, while the unknown 5000 does not.
    const Case cases[] = {{kNextExpressionWord, true, 1}, // already the last
                          {kPreviousExpressionWord, true, 0},
                          {kPreviousExpressionWord, true, 0},
                          {5000, false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(panel.HandleCommand(c.command), c.handled) << c.command;
        EXPECT_EQ(panel.GetExpressionWord(), c.word) << c.command;
    }
    EXPECT_EQ(SelectedTarget(panel), "3:caliente");

    // A single reading after an expression must hide the list pane again and turn its commands
    // off.
    const CTransChoiceArray word = Result({FakeReading({{"cat", 1, "gato", {}}})});
    panel.ShowEntries(&word, CAccessPath(), CDynString(), 0);
    EXPECT_FALSE(driver_.IsVisible(kListPane));
    EXPECT_FALSE(panel.HandleCommand(kNextExpressionWord)) << "only for an expression";
}

TEST_F(EntryPanelTest, TheEditorTakesThePanesPlaceAndMayRefuseToLeave) {
    auto owned = std::make_unique<FakeEditor>(&host_);
    // The reference is taken before the move, because owned is null afterwards. It stays usable
    // while the panel keeps the editor.
    FakeEditor& editor = *owned;
    EntryPanel panel(&host_, kIds, std::move(owned));
    Watch(panel);
    EXPECT_TRUE(editor.has_pair);
    EXPECT_NE(editor.bar, nullptr);
    EXPECT_FALSE(driver_.IsVisible(kEditor));
    EXPECT_TRUE(driver_.IsVisible(kTextPane));

    ASSERT_TRUE(panel.SetEditMode(true));
    EXPECT_TRUE(driver_.IsVisible(kEditor));
    EXPECT_FALSE(driver_.IsVisible(kTextPane));
    // SetEditMode has swapped the windows, but the answer to is_editing comes from the host's
    // side, so the test sets it by hand.
    editing_ = true;
    const CTransChoiceArray result = Result({FakeReading({{"cat", 1, "gato", {}}})});
    panel.ShowEntries(&result, CAccessPath(), CDynString(), 0);
    EXPECT_EQ(editor.shown, std::vector<std::string>{"cat@0"});
    EXPECT_EQ(Str(panel.GetEditorWord()), "gato");
    // Calling an empty std::function would throw, so this also shows that the panel has installed
    // its handler.
    editor.state();
    EXPECT_EQ(log_, std::vector<std::string>{"editor"});

    EXPECT_FALSE(panel.SetEditMode(false)) << "unsaved changes kept";
    EXPECT_TRUE(driver_.IsVisible(kEditor));
    editor.may_close = true;
    EXPECT_TRUE(panel.SetEditMode(false));
    // Both attempts to leave asked the editor, but the refused one did not close it: two
    // questions, one close.
    EXPECT_EQ(editor.asked, 2);
    EXPECT_EQ(editor.closed, 1);
    EXPECT_FALSE(driver_.IsVisible(kEditor));
    EXPECT_TRUE(driver_.IsVisible(kTextPane));
}

TEST_F(EntryPanelTest, TheInteractivePanelHasNoEditorAndItsExpressionsCannotBeClicked) {
    InteractiveEntryPanel panel(&host_, kIds);
    Watch(panel);
    panel.GetTextPane().SetExpressionsSelectable(false);
    EXPECT_FALSE(panel.SetEditMode(true));
    const CTransChoiceArray result = Result(
        {FakeReading({{"hot", 2, "caliente", {}}}), FakeReading({{"hot dog", 1, "perrito", {}}})});
    panel.ShowEntries(&result, CAccessPath(), CDynString(), 0);
    // The line rectangles are read after an Update, so that pending painting is done.
    panel.GetTextPane().Update();
    const std::vector<EntryLine>& lines = panel.GetTextPane().GetContents().lines;
    // The lines are the headword "hot", "caliente", the headword "hot dog", then its source and
    // target. Index 1 is thus a plain translation, and 3 and 4 belong to the expression, whose
    // zero width leaves nothing to click.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_GT(lines[1].rectangle.size.width, 0) << "a translation can be clicked";
    EXPECT_EQ(lines[3].rectangle.size.width, 0) << "an expression's source cannot";
    EXPECT_EQ(lines[4].rectangle.size.width, 0);
}

} // namespace
