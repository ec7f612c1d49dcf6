// The dictionary editor's windows over the English-Spanish pair of the run
// directory: looking words up, and the places and sizes kept in
// "Ledit.cfg" from one run to the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editorapp/editor_lookup_window.h"
#include "editorapp/editor_word_search_window.h"
#include "editorapp/tests/editor_fixture.h"
#include "workbench/editing/entry_panel.h"
#include "workbench/editing/word_list_panel.h"

namespace {

using svl::ResId;
using svl::ResType;

// The control ids are qualified by the dictionary window, so the driver looks for the control in
// that window.
ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(EditorLookupWindow::kResource);
}

const ResId kSearchBox = Child(ResType::kComboBox, kLookupWordListIds.search_box);

// Gives the translation of the entry selected in the entry panel. GetSelectedEntry also fills in a
// kind, which isn't needed here.
std::string Target(EditorLookupWindow& window) {
    EntryPanelRecord record;
    std::int32_t kind = 0;
    window.Content().GetEntryPanel().GetSelectedEntry(record, kind);
    return std::string(record.target.GetStr(), record.target.GetLength());
}

// Runs on the built run directory itself, without a private copy, so tests here must not edit the
// dictionaries. The configuration directory belongs to the fixture object: it lasts over several
// RunEditor calls in one test and is new for the next test.
class EditorWindowsTest : public EditorFixture {};

TEST_F(EditorWindowsTest, AWordTypedShowsItsEntryAndItsInflectionsOpenInAWindowOfTheirOwn) {
    std::string house;
    std::string searched;
    bool word_search_active = false;
    std::size_t windows_left = 0;
    svl::Point search_position;
    svl::Size search_size;
    // Has to be written before RunEditor, which builds and starts the application that reads it.
    WriteSettings("INFL_WIN_POS:30x40\r\nINFL_WIN_SIZE:700x500\r\n");
    const int status = RunEditor([&](EditorApplication& application, EditorLookupWindow& window) {
        driver_->Activate(kLookup);
        driver_->TypeText(kSearchBox, "house");
        driver_->PressKey(kSearchBox, svl::KeyCode(svl::kKeyReturn));
        house = Target(window);
        driver_->Click(Child(ResType::kFixedBitmap, LookupContent::kInflectButton));
        // Lets the application handle what the click left pending before its window list is
        // searched.
        application.Reschedule();
        EditorWordSearchWindow* search = nullptr;
        for (const auto& open : application.GetWindows())
            if (auto* found = dynamic_cast<EditorWordSearchWindow*>(open.get()))
                search = found;
        // A failure here leaves only the lambda; RunEditor still closes the dictionary window, so
        // the program ends and the checks below run.
        ASSERT_NE(search, nullptr);
        // The pointer is borrowed from the application's window list, so whatever is wanted from
        // the window is copied out before it is closed.
        searched = search->Content().GetWordList().GetSearchBox().GetText().Bytes();
        word_search_active = application.GetActiveWindow() == search;
        search_position = search->GetPosPixel();
        search_size = search->GetOutputSizePixel();
        driver_->Close(EditorWordSearchWindow::kResource);
        windows_left = application.GetWindows().size();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(house, "casa");
    EXPECT_EQ(searched, "house");
    EXPECT_TRUE(word_search_active);
    EXPECT_EQ(search_position, (svl::Point{30, 40})) << "the stored place";
    EXPECT_EQ(search_size, (svl::Size{700, 500}));
    EXPECT_EQ(windows_left, 1u) << "closing the word search window leaves the dictionary's";
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(EditorWindowsTest, TheWindowComesBackWhereItWasLeftAndAMaximisedSizeIsNotKept) {
    ASSERT_EQ(RunEditor([&](EditorApplication&, EditorLookupWindow& window) {
                  driver_->MoveWindow(kLookup, {40, 30});
                  // The size is set relative to the minimum, 20 wider and 10 higher, so that it is
                  // a legal size whatever the controls need and can't be mistaken for the minimum
                  // itself.
                  window.SetOutputSizePixel(
                      {window.GetMinimumSize().width + 20, window.GetMinimumSize().height + 10});
                  // Maximised last, so the window is closed in that state; the second run must
                  // still show the size set just before.
                  driver_->Maximize(kLookup);
              }),
              0);
    svl::Point position;
    svl::Size size;
    svl::Size layout;
    ASSERT_EQ(RunEditor([&](EditorApplication&, EditorLookupWindow& window) {
                  position = window.GetPosPixel();
                  size = window.GetOutputSizePixel();
                  layout = window.GetMinimumSize();
              }),
              0);
    EXPECT_EQ(position, (svl::Point{40, 30}));
    EXPECT_EQ(size, (svl::Size{layout.width + 20, layout.height + 10}));
}

TEST_F(EditorWindowsTest, ADamagedSettingsFileNeverPutsTheWindowOutOfReach) {
    struct Case {
        const char* what;
        const char* content;
        svl::Point position;
        // A stored size too small grows to what the controls need; without
        // one the window takes its designed size.
        bool stored;
    };
    // A width of 0 discards the whole size, so the stored height of 300 is ignored as well while
    // the position 5x6 is kept. A size of 3x2 counts as stored and grows to the minimum, and the
    // blank line before it doesn't hide it.
    const Case kCases[] = {
        {"a size of 0 takes the designed one",
         "DICT_WIN_SIZE:0x300\r\nDICT_WIN_POS:5x6\r\n",
         {5, 6},
         false},
        {"off every screen", "DICT_WIN_POS:-5000x-5000\r\n", {0, 0}, false},
        {"too small, after a blank line",
         "DICT_WIN_POS:8x9\r\n\r\nDICT_WIN_SIZE:3x2\r\n",
         {8, 9},
         true},
    };
    for (const Case& test : kCases) {
        // Each run stores its own window place when it ends, so the damaged content is written
        // anew before every start.
        WriteSettings(test.content);
        svl::Point position;
        svl::Size size;
        svl::Size layout;
        ASSERT_EQ(RunEditor([&](EditorApplication&, EditorLookupWindow& window) {
                      position = window.GetPosPixel();
                      size = window.GetOutputSizePixel();
                      layout = window.GetMinimumSize();
                  }),
                  0)
            << test.what;
        EXPECT_EQ(position, test.position) << test.what;
        // The designed size is 600x420, but each dimension gives way to the minimum if that is
        // larger: a minimum of 640x400 would give 640x420.
        const svl::Size expected =
            test.stored ? layout
                        : svl::Size{std::max(600, layout.width), std::max(420, layout.height)};
        EXPECT_EQ(size, expected) << test.what;
    }
}

} // namespace
