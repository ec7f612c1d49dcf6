// The word search window in the offscreen workbench, over the
// English-Spanish pair of the run directory the build made (read only).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/editing/word_search_window.h"
#include "workbench/shell/language_pair_dialog.h"

namespace {

using svl::ResId;
using svl::ResType;

// Goes to the project window's own Command, while the item below goes to the main window's.
constexpr std::uint16_t kLookUpInflection = 1617;
constexpr std::uint16_t kInflectionsItem = 1702;
constexpr ResId kPairDialog{ResType::kModalDialog, LanguagePairDialog::kResource};
constexpr ResId kProjectWindowId{ResType::kMDIWindow, ProjectWindow::kResource};
const ResId kReverse =
    ResId{ResType::kFixedBitmap, WordSearchContent::kReverseButton}.In(kWordSearchWindowId);

// Copies by length and not up to the first null byte, so the bytes compared are the whole text the
// string holds.
std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// Does not stop at the first match, so with several search windows open it answers the last one
// listed, and null when there is none. The kind is compared before the static cast because the
// cast itself checks nothing.
WordSearchWindow* FrontWordSearchWindow() {
    WordSearchWindow* found = nullptr;
    for (MdiChildBase* window : LiveDocWindows())
        if (window->GetWindowKind() == kWordSearchWindowKind)
            found = static_cast<WordSearchWindow*>(window);
    return found;
}

// What the window shows: the reading's root, the form's name in the list,
// the current row's word and whether it is bold.
struct SearchView {
    // Plain copies, so a test can fill the view while the workbench runs and check it after the
    // windows are gone.
    std::string root;
    std::string form;
    std::string current;
    bool bold = false;
};

SearchView ViewOf(WordSearchWindow& window) {
    WordSearchContent& content = window.Content();
    SearchView shown;
    shown.root = Str(ReadingRoot(content.GetReading(), 0));
    shown.form = content.GetFormsList().GetSelectEntry().Bytes();
    shown.current = Str(content.GetView().GetSelectedForm());
    const std::vector<InflectionRow>& rows = content.GetView().GetRows();
    const std::uint8_t row = content.GetView().GetCurrentItem();
    // The current item may lie past the end, as with an empty list, so the index is checked before
    // the row is read; bold then stays false.
    shown.bold = row < rows.size() && rows[row].searched;
    return shown;
}

class WordSearchAppTest : public ProjectWindowFixture {};

TEST_F(WordSearchAppTest, TheInflectionsItemOpensANewWindowForEachPairTheDialogGives) {
    // Starts at 1 so that the check for 0 also fails if the body passed to Run is never entered.
    std::uint32_t after_cancel = 1;
    std::uint32_t opened = 0;
    std::string search;
    std::string title;
    Run([&](WorkbenchApplication&, MainWindow& main) {
        // The handler is set before the command, because the count taken straight after the
        // command already depends on how the dialog was answered.
        driver_->WhenShown(kPairDialog, [&] {
            driver_->Click(ResId{ResType::kCancelButton, 2}.In(kPairDialog));
        });
        main.Command(kInflectionsItem);
        after_cancel = CountWordSearchWindows();
        for (int times = 0; times < 2; ++times) {
            driver_->WhenShown(kPairDialog, [&] {
                driver_->Click(ResId{ResType::kOKButton, 1}.In(kPairDialog));
            });
            main.Command(kInflectionsItem);
        }
        opened = CountWordSearchWindows();
        // Without a window both texts stay empty, and the checks after Run fail instead of a null
        // pointer being read.
        if (WordSearchWindow* window = FrontWordSearchWindow()) {
            search = window->Content().GetWordList().GetSearchBox().GetText().Bytes();
            title = window->GetText().Bytes();
        }
    });
    EXPECT_EQ(after_cancel, 0u);
    EXPECT_EQ(opened, 2u);
    EXPECT_FALSE(search.empty()) << "the source language's own name";
    EXPECT_TRUE(title.ends_with(" Inflexiones")) << title;
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(WordSearchAppTest, LookingUpAPastTenseOpensTheVerbOnItsPastRow) {
    SearchView shown;
    Run([&](WorkbenchApplication&, MainWindow& main) {
        const std::string path = SaveProject("ran.mtp", {"The dog ran."});
        // A failed ASSERT leaves just this lambda; the view then stays empty and the checks after
        // Run fail as well.
        ASSERT_TRUE(main.OpenProject(kLangEnglish, kLangSpanish, path.c_str()));
        auto* project = dynamic_cast<ProjectWindow*>(main.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        driver_->Activate(kProjectWindowId);
        project->GetSourcePane().GrabFocus();
        // Lets waiting events, such as those of the focus change, run before the selection is set.
        svl::GetpApp()->Reschedule();
        // After the paragraph code "<pa1n1024>" and "The dog ".
        project->GetSourcePane().SetSelection(CTextRange({1, 18}, {1, 21}), false, false);
        // The selection runs from 18 to 21: ten characters of paragraph code and eight of "The dog
        // " stand before the three letters of "ran".
        EXPECT_TRUE(project->Command(kLookUpInflection));
        WordSearchWindow* window = FrontWordSearchWindow();
        ASSERT_NE(window, nullptr);
        shown = ViewOf(*window);
    });
    EXPECT_EQ(shown.root, "run");
    EXPECT_EQ(shown.form, "Formas verbales") << "named in the interface language";
    EXPECT_EQ(shown.current, "ran");
    EXPECT_TRUE(shown.bold);
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(WordSearchAppTest, TheSpanishPluralIsBoldOnceTheWindowTurnsToSpanish) {
    SearchView english;
    SearchView spanish;
    std::string title;
    Run([&](WorkbenchApplication& application, MainWindow&) {
        WordSearchWindow* window =
            ShowWordSearchWindow(EnglishSpanish(application), CDynString("houses"));
        ASSERT_NE(window, nullptr);
        english = ViewOf(*window);
        // Turns the same window round, so the second lookup searches Spanish forms. The title is
        // read after the click and must still end in the interface language's word.
        driver_->Click(kReverse);
        title = window->GetText().Bytes();
        window->LookUpWord(CDynString("casas"), true);
        spanish = ViewOf(*window);
    });
    EXPECT_EQ(english.root, "house");
    EXPECT_EQ(english.current, "houses");
    EXPECT_TRUE(english.bold);
    EXPECT_TRUE(title.ends_with(" Inflexiones")) << title;
    EXPECT_EQ(spanish.root, "casa");
    EXPECT_EQ(spanish.current, "casas");
    EXPECT_TRUE(spanish.bold);
    EXPECT_EQ(boxes_, 0u);
}

} // namespace
