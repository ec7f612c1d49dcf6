// The main window's dialogs that collect choices and change nothing: the
// About box, the multiple-file dialogs and the phrase assistant, opened by
// their commands in the workbench of the run directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/file_system.h"
#include "platform/ui/key_event.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/editing/phrase_assistant.h"
#include "workbench/shell/about_dialog.h"
#include "workbench/shell/directory_dialog.h"
#include "workbench/shell/language_pair_dialog.h"
#include "workbench/workspace/multi_file_dialog.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr std::uint16_t kAboutItem = 2008;
constexpr std::uint16_t kMultipleFilesItem = 1615;
constexpr std::uint16_t kPhraseAssistantItem = 1709;

constexpr ResId kAbout{ResType::kModalDialog, AboutDialog::kResource};
constexpr ResId kMulti{ResType::kModalDialog, MultiFileDialog::kResource};
// Control numbers are given together with their dialog; number 1, for example, is used for buttons
// of several dialogs below.
constexpr ResId kShownDirectory =
    ResId{ResType::kFixedText, MultiFileDialog::kDirectoryId}.In(kMulti);
constexpr ResId kPairName = ResId{ResType::kFixedText, MultiFileDialog::kPairNameId}.In(kMulti);
constexpr ResId kStart = ResId{ResType::kPushButton, MultiFileDialog::kStartId}.In(kMulti);
constexpr ResId kLog = ResId{ResType::kCheckBox, MultiFileDialog::kLogId}.In(kMulti);
constexpr ResId kFileSelection{ResType::kModalDialog, FileSelectionDialog::kResource};
constexpr ResId kDirectory{ResType::kModalDialog, DirectoryDialog::kResource};
constexpr ResId kPair{ResType::kModalDialog, LanguagePairDialog::kResource};
constexpr ResId kPhrases{ResType::kModalDialog, PhraseAssistant::kResource};

// Adds typing and a directory snapshot to the shared fixture. The tests register a handler for
// each dialog before the command or click that opens it, copy what they read into locals, and
// compare after Run has returned.
class ToolDialogsTest : public ProjectWindowFixture {
protected:
    // The field's text erased and `text` typed, as the user does.
    void TypeInto(ResId field, const std::string& text) {
        // Backspace deletes what stands before the caret, so the caret has to be at the end first.
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(driver_->PressKey(field, svl::KeyCode(svl::kKeyEnd)));
        // The length is read once, before the first deletion: a text of 5 characters gets exactly
        // 5 presses, even if the field reacts to them by changing its text.
        for (std::size_t k = driver_->GetText(field).Len(); k > 0; --k)
            ASSERT_TRUE(driver_->PressKey(field, svl::KeyCode(svl::kKeyBackspace)));
        ASSERT_TRUE(driver_->TypeText(field, text));
    }

    // Every file of the test's directory with its modification time.
    std::map<std::string, std::int64_t> Files() const {
        std::map<std::string, std::int64_t> files;
        // The iterator yields directories too, so an added or removed file may show twice: as its
        // own entry and in the time of its directory.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(work_.Path()))
            files[entry.path().string()] = platform::FileModificationTime(entry.path().string());
        return files;
    }
};

// The version is read while the box is up, since the command returns only once OK has closed it.
// Only the beginning is compared, leaving what follows the number open.
TEST_F(ToolDialogsTest, TheAboutItemShowsTheEnginesVersion) {
    std::string version;
    Run([&](WorkbenchApplication&, MainWindow& main) {
        driver_->WhenShown(kAbout, [&] {
            version = driver_->GetText(ResId{ResType::kFixedText, 8}.In(kAbout)).Bytes();
            driver_->Click(ResId{ResType::kOKButton, 1}.In(kAbout));
        });
        main.Command(kAboutItem);
    });
    EXPECT_TRUE(version.starts_with("Versión: 2.0.0")) << version;
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(ToolDialogsTest, MultipleFilesCollectsChoicesAndStartingTouchesNoFile) {
    work_.Write("uno.txt", "One sentence.\n");
    // This file also brings in the subdirectory "out", which the directory dialog is pointed at
    // later.
    work_.Write("out/dos.rtf", "{\\rtf1 Two.}");
    // Paths and times are taken before the run; the comparison at the end notices files added,
    // removed or rewritten with a new time, not a change that leaves the time as it was.
    const std::map<std::string, std::int64_t> before = Files();
    std::string opened_on;
    std::string after_cancel;
    std::string after_choice;
    std::string pair_before;
    std::string pair_after_cancel;
    std::string pair_after_choice;
    std::string selection_directory;
    bool closed_by_start = false;
    Run([&](WorkbenchApplication&, MainWindow& main) {
        // Each inner dialog is opened and answered inside this handler, while the multiple-file
        // dialog is still running. For the directory and the pair, cancelling comes first, so that
        // a kept value can be told from a newly chosen one.
        driver_->WhenShown(kMulti, [&] {
            opened_on = driver_->GetText(kShownDirectory).Bytes();
            pair_before = driver_->GetText(kPairName).Bytes();
            // The directory dialog: cancelled, then confirmed on "out".
            driver_->WhenShown(kDirectory, [&] {
                driver_->Click(ResId{ResType::kCancelButton, 2}.In(kDirectory));
            });
            driver_->Click(
                ResId{ResType::kPushButton, MultiFileDialog::kSetDirectoryId}.In(kMulti));
            after_cancel = driver_->GetText(kShownDirectory).Bytes();
            driver_->WhenShown(kDirectory, [&] {
                TypeInto(ResId{ResType::kEdit, 6}.In(kDirectory), work_ / "out");
                // This button is addressed as a push button, unlike the pair dialog's OK button;
                // type and number must both fit the resource.
                driver_->Click(ResId{ResType::kPushButton, 1}.In(kDirectory));
            });
            driver_->Click(
                ResId{ResType::kPushButton, MultiFileDialog::kSetDirectoryId}.In(kMulti));
            after_choice = driver_->GetText(kShownDirectory).Bytes();
            // The pair dialog: cancelled, then confirmed.
            driver_->WhenShown(kPair, [&] {
                driver_->Click(ResId{ResType::kCancelButton, 2}.In(kPair));
            });
            driver_->Click(ResId{ResType::kPushButton, MultiFileDialog::kSelectPairId}.In(kMulti));
            pair_after_cancel = driver_->GetText(kPairName).Bytes();
            driver_->WhenShown(kPair, [&] {
                driver_->Click(ResId{ResType::kOKButton, 1}.In(kPair));
            });
            driver_->Click(ResId{ResType::kPushButton, MultiFileDialog::kSelectPairId}.In(kMulti));
            pair_after_choice = driver_->GetText(kPairName).Bytes();
            // The file selection shows the current directory; its answer
            // is not used.
            driver_->WhenShown(kFileSelection, [&] {
                selection_directory =
                    driver_
                        ->GetText(ResId{ResType::kFixedText, FileSelectionDialog::kDirectoryId}.In(
                            kFileSelection))
                        .Bytes();
                driver_->Click(
                    ResId{ResType::kOKButton, FileSelectionDialog::kOkId}.In(kFileSelection));
            });
            driver_->Click(ResId{ResType::kPushButton, MultiFileDialog::kEditFilesId}.In(kMulti));
            // The log box is switched before starting, so the unchanged directory at the end also
            // shows that no log was written there.
            driver_->Click(kLog);
            driver_->Click(kStart);
            // Asked before the handler ends, so it is Start that closed the dialog and not the end
            // of the run.
            closed_by_start = !driver_->IsVisible(kMulti);
        });
        main.Command(kMultipleFilesItem);
    });
    EXPECT_EQ(opened_on, platform::CurrentDirectory());
    EXPECT_EQ(after_cancel, opened_on);
    EXPECT_EQ(after_choice, work_ / "out");
    EXPECT_EQ(pair_before, "(ninguna)");
    EXPECT_EQ(pair_after_cancel, pair_before);
    // The name of the pair is not fixed here; it only has to differ from the text shown before and
    // hold something.
    EXPECT_NE(pair_after_choice, pair_before);
    EXPECT_FALSE(pair_after_choice.empty());
    EXPECT_EQ(selection_directory, platform::CurrentDirectory());
    EXPECT_TRUE(closed_by_start);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(ToolDialogsTest, TheMenusOfferNeitherToolDialogButTheirCommandsOpenThem) {
    std::string menus;
    std::string phrase_title;
    bool multi_shown = false;
    Run([&](WorkbenchApplication&, MainWindow& main) {
        // The tree is copied as one string, item texts with their tildes, so the searches below
        // must include the tilde.
        menus = driver_->MenuTree();
        driver_->WhenShown(kPhrases, [&] {
            phrase_title = driver_->GetTitle(kPhrases).Bytes();
            driver_->Click(ResId{ResType::kOKButton, PhraseAssistant::kOkId}.In(kPhrases));
        });
        main.Command(kPhraseAssistantItem);
        driver_->WhenShown(kMulti, [&] {
            multi_shown = true;
            driver_->Click(ResId{ResType::kCancelButton, MultiFileDialog::kCancelId}.In(kMulti));
        });
        main.Command(kMultipleFilesItem);
    });
    EXPECT_EQ(menus.find("~Múltiples archivos..."), std::string::npos);
    EXPECT_EQ(menus.find("~Asistente para frases..."), std::string::npos);
    // Finding the About item rules out an empty menu tree, with which the two searches above would
    // succeed as well.
    EXPECT_NE(menus.find("~Acerca de Varnemont Lumivox Pro..."), std::string::npos);
    EXPECT_EQ(phrase_title, "Asistente para expresiones : ");
    EXPECT_TRUE(multi_shown);
    EXPECT_EQ(boxes_, 0u);
}

} // namespace
