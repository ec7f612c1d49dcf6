// The dictionary editor on an X server with a window manager, used as a
// user uses it: every window it opens is checked with the layout check
// (designed size, every control shown and inside, no overlaps, no text
// cut), its keys are pressed, and a picture of it is left in the build
// directory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editorapp/editor_lookup_window.h"
#include "editorapp/editor_word_search_window.h"
#include "editorapp/tests/editor_fixture.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/window_picture.h"
#include "workbench/editing/entry_panel.h"
#include "workbench/editing/word_list_panel.h"

namespace {

using svl::KeyCode;
using svl::ResId;
using svl::ResType;
using svl::testing::LayoutFaults;
using svl::testing::SaveWindowPicture;

constexpr ResId kLookup = EditorLookupWindow::kResource;
constexpr ResId kWordSearch = EditorWordSearchWindow::kResource;

ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kLookup);
}

ResId Button(LookupContent::Button button) {
    return Child(ResType::kFixedBitmap, button);
}

const ResId kSearchBox = Child(ResType::kComboBox, kLookupWordListIds.search_box);

std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

std::string Target(EditorLookupWindow& window) {
    EntryPanelRecord record;
    std::int32_t kind = 0;
    window.Content().GetEntryPanel().GetSelectedEntry(record, kind);
    return std::string(record.target.GetStr(), record.target.GetLength());
}

class EditorDisplayTest : public EditorFixture {
protected:
    // The window of `id` as the layout check sees it, with its picture.
    void Check(ResId id, const std::string& picture) {
        EXPECT_EQ(Lines(LayoutFaults(id)), "") << picture;
        SaveWindowPicture(id, picture);
    }

    // Looks `word` up by keyboard: typed into the search box, which has the
    // focus when the window comes to the front, and Return.
    void LookUpByKeyboard(const std::string& word) {
        ASSERT_TRUE(driver_->Activate(kLookup));
        ResId focus;
        ASSERT_TRUE(driver_->GetFocus(focus));
        ASSERT_EQ(focus, kSearchBox);
        ASSERT_TRUE(driver_->TypeAtFocus(kLookup, svl::String(word)));
        ASSERT_TRUE(driver_->PressKeyAtFocus(kLookup, KeyCode(svl::kKeyReturn)));
    }
};

TEST_F(EditorDisplayTest, TheDictionaryWindowAndEveryWindowItsCommandsOpen) {
    std::string giraffe;
    const int status = RunEditor([&](EditorApplication& application, EditorLookupWindow& window) {
        Check(kLookup, "lexedit-dictionary-window");
        LookUpByKeyboard("giraffe");
        giraffe = Target(window);
        Check(kLookup, "lexedit-dictionary-window-entry");

        // "Buscar" hides the word list and shows it again.
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kSearchButton)));
        Check(kLookup, "lexedit-dictionary-window-entries-only");
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kSearchButton)));
        // The other direction, and back.
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kReverseButton)));
        Check(kLookup, "lexedit-dictionary-window-reversed");
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kReverseButton)));
        LookUpByKeyboard("giraffe");

        // The inflections open in a window of their own.
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kInflectButton)));
        application.Reschedule();
        ASSERT_TRUE(driver_->IsVisible(kWordSearch));
        ASSERT_TRUE(driver_->Activate(kWordSearch));
        Check(kWordSearch, "lexedit-inflections-window");
        EXPECT_TRUE(driver_->PressKeyAtFocus(kWordSearch, KeyCode(svl::kKeyTab)));
        EXPECT_TRUE(driver_->PressKeyAtFocus(kWordSearch, KeyCode(svl::kKeyTab)));
        EXPECT_TRUE(driver_->Close(kWordSearch));
        application.Reschedule();
        EXPECT_FALSE(driver_->Exists(kWordSearch));
        // The buttons work in the window in front.
        ASSERT_TRUE(driver_->Activate(kLookup));

        ASSERT_TRUE(driver_->Click(Button(LookupContent::kCopyButton)));

        // The entry editor takes the entry panel's place.
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kEditButton)));
        ASSERT_TRUE(window.Content().IsEditMode());
        Check(kLookup, "lexedit-entry-editor");
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kEditButton)));
        EXPECT_FALSE(window.Content().IsEditMode());

        Check(kLookup, "lexedit-dictionary-window-at-the-end");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(giraffe, "jirafa");
}

} // namespace
