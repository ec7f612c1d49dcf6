/*
 * Runs the workbench's modal dialogs without a user and checks what they show and what they
 * answer. A test builds a session over fake engines, or a temporary directory tree, makes the
 * dialog, and registers with the driver what to do once the dialog is shown. Execute then runs
 * that action and returns when a click or a close ends the dialog, so the action must be
 * registered first. The answers are read from the dialog object afterwards. The file filters are
 * checked the same way, with a queued cancel in place of an action.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/help.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/directory_dialog.h"
#include "workbench/shell/file_filters.h"
#include "workbench/shell/language_pair_dialog.h"
#include "workbench/shell/open_project_dialog.h"
#include "workbench/shell/tests/fake_language_pairs.h"
#include "workbench/shell/translation_session.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kPairDialog{ResType::kModalDialog, LanguagePairDialog::kResource};
constexpr ResId kOpenDialog{ResType::kModalDialog, OpenProjectDialog::kResource};
constexpr ResId kDirectoryDialog{ResType::kModalDialog, DirectoryDialog::kResource};

// The fake engines name a pair by these numbers, so English to Spanish appears in the dialogs as
// "9 / 10".
constexpr std::int32_t kEnglish = 9;
constexpr std::int32_t kSpanish = 10;
constexpr std::int32_t kFrench = 12;
constexpr std::int32_t kGerman = 7;

class ShellDialogsTest : public ::testing::Test {
protected:
    // Only the windows whose text or size a test depends on are registered here. The list box of
    // the pair dialog needs a real height, as the dialog cuts it down to whole lines.
    ShellDialogsTest() {
        svl::ResMgr& resources = svl::GetResMgr();
        resources.SetWindow(kPairDialog, {"Seleccione traductor", {}});
        resources.SetWindow(ResId{ResType::kListBox, 6}.In(kPairDialog),
                            {"", {{6, 20}, {100, 90}}});
        resources.SetWindow(ResId{ResType::kGroupBox, 9}.In(kPairDialog),
                            {"Pareja de idiomas", {{6, 6}, {100, 70}}});
        resources.SetWindow(kOpenDialog, {"Abrir", {}});
        resources.SetWindow(ResId{ResType::kPushButton, 3}.In(kOpenDialog),
                            {"~Traducción rápida", {}});
        resources.SetWindow(kDirectoryDialog, {"Establecer directorio de destino", {}});
        resources.SetWindow(ResId{ResType::kListBox, 4}.In(kDirectoryDialog),
                            {"", {{6, 40}, {200, 120}}});
    }

    // A session over engines of `level` offering `pairs` each.
    TranslationSession& Session(const std::vector<std::vector<std::pair<int, int>>>& engines,
                                std::int32_t level = 2) {
        for (const auto& pairs : engines) {
            // The name is built from the count before the insertion, so the first engine is
            // "Engine 0". A deque keeps its elements in place when it grows at the end, so
            // pointers to earlier engines stay valid.
            engines_.emplace_back("Engine " + std::to_string(engines_.size()), level, pairs);
        }
        // The directory works on the fixture's own engines and log through pointers. A second call
        // adds to the same engines and replaces the session, which ends the reference handed out
        // before.
        session_ =
            std::make_unique<TranslationSession>(std::make_unique<FakeDirectory>(&engines_, &log_));
        return *session_;
    }

    // Returns the lines in the order the list shows them, so a test checks the order along with
    // the contents.
    std::vector<std::string> Entries(const svl::ListBox& list) const {
        std::vector<std::string> entries;
        for (std::uint16_t i = 0; i < list.GetEntryCount(); ++i) {
            entries.push_back(list.GetEntry(i).Bytes());
        }
        return entries;
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    // The engines and the log stand before the session because it reaches them through pointers:
    // members are destroyed in reverse order, so the session goes first.
    std::deque<FakeEngine> engines_;
    std::vector<std::string> log_;
    std::unique_ptr<TranslationSession> session_;
    TempDirectory work_;
};

TEST_F(ShellDialogsTest, TwoPairsOfOneEngineAreTwoRadioButtons) {
    // The last argument is the source language to filter by; 0 lets every pair through.
    LanguagePairDialog dialog(nullptr, kPairDialog,
                              Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}}), 0);
    const ResId first = ResId{ResType::kRadioButton, 7}.In(kPairDialog);
    const ResId second = ResId{ResType::kRadioButton, 8}.In(kPairDialog);
    const ResId list = ResId{ResType::kListBox, 6}.In(kPairDialog);
    driver_.WhenShown(kPairDialog, [&] {
        EXPECT_TRUE(driver_.IsVisible(first));
        EXPECT_TRUE(driver_.IsVisible(second));
        // Radio buttons and the list exclude each other: when one is in use, the other has to be
        // hidden.
        EXPECT_FALSE(driver_.IsVisible(list));
        EXPECT_FALSE(driver_.IsVisible(ResId{ResType::kFixedText, 5}.In(kPairDialog)));
        EXPECT_EQ(driver_.GetText(first), svl::String("9 / 10"));
        EXPECT_EQ(driver_.GetText(second), svl::String("10 / 9"));
        EXPECT_TRUE(driver_.IsChecked(first));
        driver_.Click(second);
        driver_.Click(ResId{ResType::kOKButton, 1}.In(kPairDialog));
    });
    // These hold before the dialog is shown: the mode is settled in the constructor, and the first
    // pair is chosen in advance.
    EXPECT_TRUE(dialog.IsRadioMode());
    EXPECT_EQ(dialog.GetSelectedIndex(), 0);
    ASSERT_EQ(dialog.Execute(), 1);
    // The index counts the pairs in the order the engine offers them, so the second button gives
    // 1, Spanish to English.
    EXPECT_EQ(dialog.GetSelectedIndex(), 1);
    EXPECT_EQ(dialog.GetSelectedSource(), kSpanish);
    EXPECT_EQ(dialog.GetSelectedTarget(), kEnglish);
}

TEST_F(ShellDialogsTest, OtherwiseTheListHoldsEveryPair) {
    LanguagePairDialog dialog(
        nullptr, kPairDialog,
        Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}, {{kEnglish, kFrench}}}), 0);
    EXPECT_FALSE(dialog.IsRadioMode());
    EXPECT_EQ(Entries(dialog.GetPairList()),
              (std::vector<std::string>{"9 / 10", "10 / 9", "9 / 12"}));
    EXPECT_EQ(dialog.GetPairList().GetSelectEntryPos(), 0);
    EXPECT_EQ(dialog.GetSelectedIndex(), 0);
    // Whole lines within the resource's height, as wide as the longest
    // name and its frame.
    const std::int32_t line = dialog.GetPairList().GetCtrlTextSize("!").height;
    // Together with the two bounds below, this pins the height to the largest multiple of a line
    // that fits. With a line of 16 and a height of 90, for instance, only 80 passes: it divides by
    // 16, is at most 90 and is more than 74.
    EXPECT_EQ(dialog.GetPairList().GetSizePixel().height % line, 0);
    // A list made from the same resource but not adjusted by the dialog gives the height to
    // compare with.
    svl::ModalDialog scratch(nullptr, kPairDialog);
    const svl::ListBox as_made(&scratch, {ResType::kListBox, 6});
    EXPECT_LE(dialog.GetPairList().GetSizePixel().height, as_made.GetSizePixel().height);
    EXPECT_GT(dialog.GetPairList().GetSizePixel().height, as_made.GetSizePixel().height - line);
    EXPECT_EQ(dialog.GetPairList().GetSizePixel().width,
              dialog.GetPairList().GetCtrlTextSize("10 / 9").width + 40);
}

TEST_F(ShellDialogsTest, ASourceFilterListsOnlyItsPairs) {
    TranslationSession& session =
        Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}, {kEnglish, kFrench}}}, 1);
    // Engines of level 1 have their name and version added to each pair, which the default level 2
    // leaves out. The pair 10 / 9 is dropped because its source is not English.
    LanguagePairDialog english(nullptr, kPairDialog, session, kEnglish);
    EXPECT_EQ(Entries(english.GetPairList()),
              (std::vector<std::string>{"9 / 10 - Engine 0 Ver 1.0", "9 / 12 - Engine 0 Ver 1.0"}));
}

TEST_F(ShellDialogsTest, AFilterNoPairHasGivesAnEmptyListAndNoPair) {
    // Two pairs of one engine would give radio buttons, but the filter is applied first and leaves
    // none, so the dialog takes the list.
    LanguagePairDialog dialog(nullptr, kPairDialog,
                              Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}}), kGerman);
    EXPECT_FALSE(dialog.IsRadioMode());
    EXPECT_EQ(dialog.GetPairList().GetEntryCount(), 0);
    driver_.WhenShown(kPairDialog, [&] {
        driver_.Click(ResId{ResType::kOKButton, 1}.In(kPairDialog));
    });
    // OK ends the dialog with 1 even when nothing could be chosen. A caller has to look at the
    // index or the pair too, as the result alone does not tell that a pair exists.
    ASSERT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(dialog.GetSelectedIndex(), -1);
    EXPECT_TRUE(dialog.GetSelectedPair().IsEmpty());
}

TEST_F(ShellDialogsTest, ADoubleClickEndsWithThatPair) {
    // Three pairs bring up the list, which is what takes the double click.
    LanguagePairDialog dialog(
        nullptr, kPairDialog,
        Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}, {kEnglish, kFrench}}}), 0);
    driver_.WhenShown(kPairDialog, [&] {
        // Entry 1 is the second line. No click on OK follows: the double click both selects the
        // entry and ends the dialog.
        driver_.DoubleClickEntry(ResId{ResType::kListBox, 6}.In(kPairDialog), 1);
    });
    ASSERT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(dialog.GetSelectedIndex(), 1);
    const LanguagePairRef pair = dialog.GetSelectedPair();
    ASSERT_FALSE(pair.IsEmpty());
    // The cast holds because the session was built over FakeEngine objects alone. The engine's
    // last recorded direction must be the chosen one, 1, so asking for the pair also sets the
    // engine to it.
    const auto* engine = static_cast<FakeEngine*>(pair.GetEngine());
    ASSERT_FALSE(engine->directions.empty());
    EXPECT_EQ(engine->directions.back().second, 1);
    // Each wait state entered on the way must have been left again, or the program would stay
    // marked as busy.
    EXPECT_EQ(application_.GetWaitDepth(), 0);
}

TEST_F(ShellDialogsTest, QuickTranslationEndsWithOkAndTheFlag) {
    OpenProjectDialog dialog(nullptr, kOpenDialog,
                             Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}}));
    EXPECT_TRUE(dialog.IsRadioMode());
    EXPECT_FALSE(dialog.IsQuickTranslation());
    driver_.WhenShown(kOpenDialog, [&] {
        driver_.Click(ResId{ResType::kPushButton, 3}.In(kOpenDialog));
    });
    // The button ends the dialog with the same result as OK, so the flag is what tells the two
    // apart. The pair chosen in advance is still the answer.
    ASSERT_EQ(dialog.Execute(), 1);
    EXPECT_TRUE(dialog.IsQuickTranslation());
    EXPECT_EQ(dialog.GetSelectedIndex(), 0);
}

TEST_F(ShellDialogsTest, HelpOpensTheWorkbenchHelpAtTheDialogsId) {
    // The documentation directory belongs to the process and not to the dialog, so it is set back
    // to empty after the run to keep it from reaching other tests.
    svl::Help::SetDocumentationDirectory(work_.Path());
    OpenProjectDialog dialog(nullptr, kOpenDialog,
                             Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}}));
    driver_.WhenShown(kOpenDialog, [&] {
        driver_.Click(ResId{ResType::kHelpButton, 5}.In(kOpenDialog));
        // Help leaves the dialog open, so it must be closed here for Execute to return.
        driver_.Close(kOpenDialog);
    });
    dialog.Execute();
    svl::Help::SetDocumentationDirectory("");
    // No page in the directory: the box says so.
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text, svl::HelpNotShownText(work_ / "lvwin/open-project.html"));
}

TEST_F(ShellDialogsTest, OpeningWithEngineDetailsListsThePairs) {
    // The same two pairs gave radio buttons at level 2. At level 1 the entries carry engine
    // details, and the dialog uses the list.
    OpenProjectDialog dialog(nullptr, kOpenDialog,
                             Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}}, 1));
    EXPECT_FALSE(dialog.IsRadioMode());
    EXPECT_EQ(dialog.GetPairList().GetEntryCount(), 2);
}

// One call that fills a file dialog and what the dialog must hold afterwards. `add` is a plain
// function pointer, so the lambdas in the table may capture nothing.
struct FilterCase {
    const char* what;
    void (*add)(svl::FileDialog&);
    std::vector<svl::String> filters;
    const char* current;
    const char* extension;
    // FilterFormatCode of the chosen type.
    const char* code;
};

TEST_F(ShellDialogsTest, FileFiltersComeFromOneTable) {
    // The chosen filter need not be the first: for "M2" the rich text filter leads, but plain text
    // is current and decides the extension and the code. A code the table does not know adds no
    // filter and leaves all three texts empty.
    const FilterCase cases[] = {
        {"projects",
         &AddProjectFilters,
         {"Proyectos (*.mtp)", "HTML (*.htm)", "Rich Text Format (*.rtf)", "Texto (*.txt)",
          "Todos los archivos (*.*)"},
         "Proyectos (*.mtp)",
         "MTP",
         "M2"},
        {"HTML",
         [](svl::FileDialog& d) { AddDocumentFilters(d, "HT"); },
         {"HTML (*.htm)", "Texto (*.txt)"},
         "HTML (*.htm)",
         "HTM",
         "HT"},
        {"project text",
         [](svl::FileDialog& d) { AddDocumentFilters(d, "M2"); },
         {"Rich Text Format (*.rtf)", "Texto (*.txt)"},
         "Texto (*.txt)",
         "TXT",
         "AS"},
        {"plain text",
         [](svl::FileDialog& d) { AddDocumentFilters(d, "AS"); },
         {"Texto (*.txt)"},
         "Texto (*.txt)",
         "TXT",
         "AS"},
        {"unknown code", [](svl::FileDialog& d) { AddDocumentFilters(d, "XX"); }, {}, "", "", ""},
        {"saving a project",
         &AddSaveFilters,
         {"Proyectos (*.mtp)"},
         "Proyectos (*.mtp)",
         "MTP",
         "M2"},
    };
    // The driver keeps the dialogs of all cases, so the count grows by one each time round.
    std::size_t shown = 0;
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        svl::FileDialog dialog(nullptr, svl::kWbOpen);
        c.add(dialog);
        EXPECT_EQ(dialog.GetCurFilter(), svl::String(c.current));
        EXPECT_EQ(dialog.GetDefaultExt(), svl::String(c.extension));
        EXPECT_STREQ(FilterFormatCode(dialog).GetStr(), c.code);
        // The cancel has to be queued before Execute, which takes it as the user's answer and
        // returns 0.
        driver_.QueueFileCancel();
        EXPECT_EQ(dialog.Execute(), 0);
        // Stops the test when no dialog was recorded, because back() on an empty list is
        // undefined.
        ASSERT_EQ(driver_.FileDialogs().size(), ++shown);
        EXPECT_EQ(driver_.FileDialogs().back().filters, c.filters);
    }
}

class DirectoryDialogTest : public ShellDialogsTest {
protected:
    // Writing the file also makes the directories `sub` and `sub/inner`, the tree the tests walk
    // through.
    DirectoryDialogTest() { work_.Write("sub/inner/file.txt", "x"); }

    const ResId edit_ = ResId{ResType::kEdit, 6}.In(kDirectoryDialog);
    const ResId list_ = ResId{ResType::kListBox, 4}.In(kDirectoryDialog);
    // OK is a plain push button in this dialog, where the pair dialog has one of the OK type.
    const ResId ok_ = ResId{ResType::kPushButton, 1}.In(kDirectoryDialog);
};

TEST_F(DirectoryDialogTest, AMissingPathOpensAtTheCurrentDirectory) {
    DirectoryDialog dialog(nullptr, kDirectoryDialog, svl::String(work_ / "missing"));
    EXPECT_EQ(dialog.GetDirectory(), svl::String(platform::CurrentDirectory()));
}

TEST_F(DirectoryDialogTest, EnteringASubdirectoryLeavesTheCurrentDirectoryAlone) {
    // The current directory is shared by the whole process, so browsing must work on paths alone
    // and leave it as it was.
    const std::string before = platform::CurrentDirectory();
    DirectoryDialog dialog(nullptr, kDirectoryDialog, svl::String(work_.Path()));
    driver_.WhenShown(kDirectoryDialog, [&] {
        EXPECT_EQ(driver_.GetText(edit_), svl::String(work_.Path()));
        // "..", then "sub".
        EXPECT_TRUE(driver_.SelectEntry(list_, 1));
        // Selecting the entry enters it at once, and the path field follows without a further
        // click.
        EXPECT_EQ(driver_.GetText(edit_), svl::String(work_ / "sub"));
        EXPECT_TRUE(driver_.IsEnabled(ok_));
        driver_.Click(ok_);
    });
    ASSERT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(dialog.GetDirectory(), svl::String(work_ / "sub"));
    EXPECT_EQ(platform::CurrentDirectory(), before);
}

TEST_F(DirectoryDialogTest, ThePathFieldEnablesOkOnlyForADirectory) {
    DirectoryDialog dialog(nullptr, kDirectoryDialog, svl::String(work_.Path()));
    driver_.WhenShown(kDirectoryDialog, [&] {
        // The text is added to the path already in the field. `inner` lies under `sub` and not
        // directly in the work directory, so the path names nothing.
        driver_.TypeText(edit_, "/inner");
        EXPECT_FALSE(driver_.IsEnabled(ok_));
        // "<work>/inner" is no directory: OK stays disabled.
        driver_.Click(ok_);
        driver_.Close(kDirectoryDialog);
    });
    // The result is 0 because the close ended the dialog; had the click on the disabled button
    // counted, it would be 1.
    EXPECT_EQ(dialog.Execute(), 0);

    // A fresh dialog starts again from the work directory, so the typed text makes a path that
    // exists, and OK works on each level of it at once.
    DirectoryDialog typed(nullptr, kDirectoryDialog, svl::String(work_.Path()));
    driver_.WhenShown(kDirectoryDialog, [&] {
        driver_.TypeText(edit_, "/sub/inner");
        EXPECT_TRUE(driver_.IsEnabled(ok_));
        driver_.Click(ok_);
    });
    ASSERT_EQ(typed.Execute(), 1);
    EXPECT_EQ(typed.GetDirectory(), svl::String(work_ / "sub/inner"));
}

} // namespace
