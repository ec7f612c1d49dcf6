// The project window's font command: the font dialog over the active pane,
// and what the user changed applied to its selection.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ui/testing/ui_driver.h"
#include "workbench/app/tests/fake_engine_fixture.h"
#include "workbench/app/tool_bar.h"
#include "workbench/shell/font_dialog.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr std::uint16_t kFontCommand = 1501;
// The control ids below are nested in this one with In(), so the driver looks for them inside the
// font dialog.
constexpr ResId kFont{ResType::kModalDialog, FontDialog::kResource};
constexpr ResId kBold = ResId{ResType::kCheckBox, FormatDialog::kBoldId}.In(kFont);
constexpr ResId kColours = ResId{ResType::kListBox, FormatDialog::kColoursId}.In(kFont);
constexpr ResId kSizes = ResId{ResType::kListBox, FormatDialog::kSizesId}.In(kFont);
constexpr ResId kOk = ResId{ResType::kOKButton, FormatDialog::kOkId}.In(kFont);
constexpr ResId kCancel = ResId{ResType::kCancelButton, FormatDialog::kCancelId}.In(kFont);

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class FontCommandTest : public FakeEngineFixture {};

TEST_F(FontCommandTest, BoldChosenInTheDialogFormatsTheSelectionAndTheToolbarShowsIt) {
    RunOnFake(Numbered(2), {}, [&](ProjectWindow& project, WorkbenchApplication& application) {
        TextPane& pane = project.GetSourcePane();
        pane.SetSelectionRange({{Sentence(1), 0}, {Sentence(1), 4}});
        const CharacterFormat before = pane.GetFontAtCaret();
        // Weight 3 is what the bold box gives. Were the text bold already, clicking the box would
        // take bold away and the later check for 3 would mean nothing.
        ASSERT_NE(before.weight, 3);
        // As if just saved.
        project.GetDocument().SetModified(false);

        // Cancel, and a colour alone (the panes keep no colour), change
        // nothing.
        driver_->WhenShown(kFont, [&] { driver_->Click(kCancel); });
        // Command returns only once the dialog has closed, so what to do in it must be handed to
        // WhenShown beforehand.
        EXPECT_TRUE(project.Command(kFontCommand));
        driver_->WhenShown(kFont, [&] {
            // Confirmed with OK, unlike the cancelled run, so the command does get a changed
            // format back and must itself find nothing to apply.
            driver_->SelectEntry(kColours, 16);
            driver_->Click(kOk);
        });
        EXPECT_TRUE(project.Command(kFontCommand));
        // Covers both runs above, since the flag was last cleared before the first of them.
        EXPECT_FALSE(project.GetDocument().IsModified());
        EXPECT_EQ(pane.GetFontAtCaret(), before);

        // Set inside the dialog's callback and checked after the command. It starts false, so a
        // callback that never ran fails the test.
        bool bold_shown_unchecked = false;
        driver_->WhenShown(kFont, [&] {
            bold_shown_unchecked = !driver_->IsChecked(kBold);
            driver_->Click(kBold);
            driver_->Click(kOk);
        });
        EXPECT_TRUE(project.Command(kFontCommand));
        EXPECT_TRUE(bold_shown_unchecked);
        const CharacterFormat after = pane.GetFontAtCaret();
        EXPECT_EQ(after.weight, 3);
        // Only the bold box was touched, so face and height must come through as they were.
        EXPECT_EQ(after.face_name, before.face_name);
        EXPECT_EQ(after.height, before.height);
        EXPECT_TRUE(project.GetDocument().IsModified());
        // The tool bar must follow the pane's new format without the selection being moved again.
        EXPECT_EQ(application.GetMainWindow()->GetToolBar().GetShownFont().weight, 3);
    });
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(FontCommandTest, ASelectionOfTwoSizesShowsNoSizeAndTakesBold) {
    RunOnFake(Numbered(2), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        TextPane& pane = project.GetSourcePane();
        // The first sentence gets the largest size.
        pane.SetSelectionRange({{Sentence(1), 0}, {Sentence(1), 4}});
        const std::int16_t before = pane.GetFontAtCaret().height;
        driver_->WhenShown(kFont, [&] {
            // The number of sizes is read from the list itself. Entries count from 0, so with 12
            // sizes the last is entry 11; an empty list stops here instead of selecting -1.
            const int count = static_cast<int>(driver_->GetEntries(kSizes).size());
            ASSERT_GT(count, 0);
            driver_->SelectEntry(kSizes, count - 1);
            driver_->Click(kOk);
        });
        EXPECT_TRUE(project.Command(kFontCommand));
        // Secures the premise of the second half: with equal sizes in both sentences the selection
        // would not be mixed.
        ASSERT_NE(pane.GetFontAtCaret().height, before);

        // Both sentences: the size list shows no size; bold reaches both.
        pane.SetSelectionRange({{Sentence(1), 0}, {Sentence(2), 4}});
        // A height of 0 stands for a selection whose sizes differ.
        ASSERT_EQ(pane.GetFontOfSelection().height, 0);
        // Starts at 0, not -1, so that the check for "no entry selected" fails if the dialog never
        // opened.
        int size_shown = 0;
        driver_->WhenShown(kFont, [&] {
            size_shown = driver_->GetSelectedEntry(kSizes);
            driver_->Click(kBold);
            driver_->Click(kOk);
        });
        EXPECT_TRUE(project.Command(kFontCommand));
        EXPECT_EQ(size_shown, -1);
        EXPECT_EQ(pane.GetFontAtCaret().weight, 3);
    });
    EXPECT_EQ(boxes_, 0u);
}

} // namespace
