/*
 * Drives project windows inside a running workbench and checks their titles, panes, splitter,
 * menus, saving and closing. Each test hands Run a lambda that opens or makes a window, acts on
 * it, and copies what it sees into locals declared outside; most expectations follow once Run has
 * returned and the window pointers are no longer used. Answers for message boxes and file dialogs
 * are queued in the order they will be asked for, before the action that opens them. Counts read
 * after Run also cover the closing of the workbench, so an unexpected question at the end shows
 * up.
 */
#include "workbench/workspace/project_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/interface/tests/engine_interface_stub.h"
#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/message_box.h"

namespace {

// A saved English-Spanish project of three sentences, two translated.
class ProjectWindowTest : public ProjectWindowFixture {
protected:
    // The translation keys count from 1, so key 2 belongs to "Two cats.". The third sentence has
    // no key, which gives the tests one untranslated sentence. The file name is fixed, so a second
    // call in the same test writes the same path again.
    std::string SaveStory() {
        return SaveProject("story.mtp", {"One dog.", "Two cats.", "Three."},
                           {{1, "Un perro."}, {2, "Dos gatos."}});
    }

    // The saved story opened as a user opens it.
    ProjectWindow* OpenStory(MainWindow& window) {
        // Failure is reported as null because gtest's ASSERT macros work only in functions
        // returning void; each caller has to check the pointer before it uses it.
        if (!window.OpenProject(kLangEnglish, kLangSpanish, SaveStory().c_str()))
            return nullptr;
        // The cast gives null as well when the last window is missing or of another class.
        return dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
    }
};

TEST_F(ProjectWindowTest, AnOpenedProjectShowsItsSentencesInBothPanesUnderThePairsName) {
    bool opened = false;
    std::string title;
    std::string pair_name;
    std::vector<std::string> source;
    std::vector<std::string> translation;
    int accelerators = 0;
    bool panes_shown = false;
    std::int32_t moved = 0;
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        opened = window.OpenProject(kLangEnglish, kLangSpanish, SaveStory().c_str());
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        // A failed ASSERT leaves only the lambda. The checks after Run still execute and then see
        // the initial values of the locals, such as an empty title.
        ASSERT_NE(project, nullptr);
        title = project->GetText().Bytes();
        pair_name = WideToDynString(project->GetLanguagePair().GetName()).GetStr();
        source = ShownLines(project->GetSourcePane());
        translation = ShownLines(project->GetTranslationPane());
        accelerators = application.GetAcceleratorKind();
        panes_shown =
            project->GetSourcePane().IsVisible() && project->GetTranslationPane().IsVisible();
        // Starting from a known sentence makes the result of the next command definite: from 1 it
        // has to arrive at 2.
        project->GetSourcePane().GoToSentence(1);
        EXPECT_TRUE(project->Command(TextPane::kNextCommand));
        moved = project->GetCurrentSentence();
    });
    EXPECT_TRUE(opened);
    // Guards the title check below, which would also pass with an empty or half-built pair name.
    EXPECT_NE(pair_name.find(" / "), std::string::npos) << pair_name;
    // The title holds the pair's name, one blank and the file name without its directory, although
    // the project was opened by its full path.
    EXPECT_EQ(title, pair_name + " story.mtp");
    // Each sentence on its line, each translation beside its sentence; the
    // untranslated sentence shows its source.
    EXPECT_EQ(source, (std::vector<std::string>{"One dog.", "Two cats.", "Three."}));
    EXPECT_EQ(translation, (std::vector<std::string>{"Un perro.", "Dos gatos.", "Three."}));
    // Opening alone has to switch the application to the project window's accelerators; the test
    // never activates the window itself.
    EXPECT_EQ(accelerators, ProjectWindow::kAccelerators);
    EXPECT_TRUE(panes_shown);
    EXPECT_EQ(moved, 2);
}

// A changed project closed with "No" is asked about once: when the main
// window closes afterwards it does not ask again, and the workbench ends.
TEST_F(ProjectWindowTest, AChangedProjectClosedWithNoIsNotAskedAgain) {
    bool closed = false;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, SaveStory().c_str()));
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        // Marks the document changed without touching its text, which is enough to make closing
        // ask.
        project->GetDocument().SetModified();
        // A second question would take the second answer, so that the
        // workbench still ends and the count shows it.
        driver_->QueueAnswer(kAnswerNo);
        driver_->QueueAnswer(kAnswerNo);
        // The first call uses up one "No". The second goes through the same pointer, so Close has
        // to leave the window object alive, and it has to return true without opening another box.
        closed = project->Close();
        EXPECT_TRUE(project->Close()) << "a closed window agrees at once";
    });
    EXPECT_TRUE(closed);
    // Counted over the whole run, so it includes the main window's closing at the end. A repeated
    // question there would make it 2.
    EXPECT_EQ(boxes_, 1u);
}

// Only the step between the two numbers is checked, since the first number depends on how many
// unnamed projects the process has already made.
TEST_F(ProjectWindowTest, UnnamedProjectsTakeTheNextRunningNumber) {
    std::vector<std::string> titles;
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        const LanguagePairRef pair = EnglishSpanish(application);
        ASSERT_FALSE(pair.IsEmpty());
        for (int k = 0; k < 2; ++k) {
            // The document is new and has no path, which is what makes the window fall back to a
            // numbered name. The unique_ptr hands it over, so the test keeps no document of its
            // own.
            MdiChildBase* made =
                MakeProjectWindow(window, pair, std::make_unique<CProjectDocument>());
            ASSERT_NE(made, nullptr);
            titles.push_back(made->GetText().Bytes());
        }
    });
    ASSERT_EQ(titles.size(), 2u);
    const std::string untitled = "Sin título ";
    // Searched from the end, because the pair's name stands in front and the number follows
    // directly after this text.
    const std::size_t cut = titles[0].rfind(untitled);
    ASSERT_NE(cut, std::string::npos) << titles[0];
    // If the first title ends in 3, the second has to have the same beginning and end in 4.
    const int first = std::stoi(titles[0].substr(cut + untitled.size()));
    EXPECT_EQ(titles[1], titles[0].substr(0, cut) + untitled + std::to_string(first + 1));
}

TEST_F(ProjectWindowTest, SaveAsNamesTheProjectAndItsTitle) {
    std::string title;
    std::string name;
    const std::string path = work_ / "named.mtp";
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        auto document = std::make_unique<CProjectDocument>();
        auto* project = static_cast<ProjectWindow*>(
            MakeProjectWindow(window, EnglishSpanish(application), std::move(document)));
        ASSERT_NE(project, nullptr);
        // The path has to be queued before the command, which opens the file dialog and takes its
        // answer from the queue before returning.
        driver_->QueueFile(path.c_str());
        EXPECT_TRUE(project->Command(ProjectWindow::kSaveAsCommand));
        title = project->GetText().Bytes();
        name = project->GetDocumentPath().GetStr();
    });
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(name, path);
    // The last 10 characters are the blank and the 9 of "named.mtp", so the title shows the bare
    // file name while the document path keeps the full one.
    EXPECT_EQ(title.substr(title.size() - 10), " named.mtp");
}

// A changed project that was never saved: Yes opens the save-as dialog, and
// cancelling it keeps the window, as Cancel does; No at last closes it.
TEST_F(ProjectWindowTest, ANeverSavedProjectStaysWhenItsSaveAsOrTheQuestionIsCancelled) {
    std::vector<bool> shown_after;
    std::size_t dialogs = 0;
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        auto* project = static_cast<ProjectWindow*>(MakeProjectWindow(
            window, EnglishSpanish(application), std::make_unique<CProjectDocument>()));
        ASSERT_NE(project, nullptr);
        project->GetDocument().SetModified();
        // Taken while the window certainly exists. After the final close the test asks by this id
        // alone and no longer goes through the project pointer.
        const svl::ResId id = project->GetResId();
        // Two answers for one close: "Yes" goes to the question, the cancel to the save-as dialog
        // that "Yes" opens.
        driver_->QueueAnswer(kAnswerYes);
        driver_->QueueFileCancel();
        driver_->Close(id);
        // Being visible is not enough: the window also has to be still registered as a live
        // document window, so a close that was half carried out is noticed.
        shown_after.push_back(driver_->IsVisible(id) && IsLiveDocWindow(project));
        dialogs = driver_->FileDialogs().size();
        driver_->QueueAnswer(kAnswerCancel);
        driver_->Close(id);
        shown_after.push_back(driver_->IsVisible(id) && IsLiveDocWindow(project));
        driver_->QueueAnswer(kAnswerNo);
        driver_->Close(id);
        shown_after.push_back(driver_->IsVisible(id));
    });
    EXPECT_EQ(shown_after, (std::vector<bool>{true, true, false}));
    // Read after the first close, where "Yes" led to the one save-as dialog.
    EXPECT_EQ(dialogs, 1u);
    // One question for each of the three closes. The document stays changed after both cancelled
    // attempts, so it is asked about again, and the end of the workbench adds no fourth box.
    EXPECT_EQ(boxes_, 3u);
}

TEST_F(ProjectWindowTest, WithDevelopMovingKeepsOneStatusAtTheTitlesEnd) {
    std::string plain;
    std::vector<std::string> titles;
    Run(
        [&](WorkbenchApplication&, MainWindow& window) {
            ProjectWindow* project = OpenStory(window);
            ASSERT_NE(project, nullptr);
            // Read before the first move, so it serves as the title without a status.
            plain = project->GetText().Bytes();
            driver_->Activate(project->GetResId());
            for (int k = 0; k < 3; ++k) {
                // Sent to the main window and not to the project, so the command has to find its
                // way to the active document window; that is why the project is activated first.
                window.Command(TextPane::kNextCommand);
                titles.push_back(project->GetText().Bytes());
            }
        },
        {"DEVELOP"});
    ASSERT_EQ(titles.size(), 3u);
    for (const std::string& title : titles) {
        // The status takes 5 characters and has to replace the one before it. If statuses piled
        // up, the second title would be 10 characters longer than the plain one and the third 15.
        ASSERT_EQ(title.size(), plain.size() + 5) << title;
        EXPECT_EQ(title.substr(0, plain.size()), plain);
        const std::string status = title.substr(plain.size());
        EXPECT_TRUE(status == ProjectWindow::kQaPassed || status == ProjectWindow::kQaFailed)
            << status;
    }
}

// Dragged to 10 pixels from the window's top, the splitter stops at 64;
// while it is dragged the strip shows inverted across the source pane, and
// released it moves there with the panes on either side of it.
TEST_F(ProjectWindowTest, TheSplitterStopsSixtyFourPixelsFromTheTop) {
    bool inverted = false;
    std::int32_t top = 0;
    std::int32_t source_bottom = 0;
    std::int32_t translation_top = 0;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        ProjectWindow* project = OpenStory(window);
        ASSERT_NE(project, nullptr);
        Splitter& splitter = project->GetSplitter();
        TextPane& source = project->GetSourcePane();
        const svl::ResId id = splitter.GetResId();
        // Mouse positions are relative to the splitter, so this start is subtracted to aim at a
        // row of the window: with a start of 200, y = -190 means row 10.
        const std::int32_t start = splitter.GetPosPixel().y;
        // The splitter has to begin well below the limit. Otherwise the probed pixel could lie
        // under it from the start, and the drag would prove nothing.
        ASSERT_GT(start, ProjectWindow::kSplitterLimit + Splitter::kHeight);
        // A pixel of the strip at 64 (63 to 66 in the window), in the pane.
        const auto strip = [&source] {
            // Row 64 of the window is turned into a row of the pane by subtracting the pane's own
            // top, then into logical units, which is what GetPixel is given.
            return source.GetPixel(
                source.PixelToLogic(svl::Point{30, 64 - source.GetPosPixel().y}));
        };
        const svl::Color before = strip();
        ASSERT_TRUE(driver_->MouseDown(id, {20, 2}));
        ASSERT_TRUE(driver_->MouseMove(id, {20, 10 - start}));
        // Has to be read between the move and the release, because the inverted strip is there
        // only while dragging.
        inverted = strip() != before;
        ASSERT_TRUE(driver_->MouseUp(id, {20, 10 - start}));
        top = splitter.GetPosPixel().y;
        source_bottom = source.GetPosPixel().y + source.GetOutputSizePixel().height;
        translation_top = project->GetTranslationPane().GetPosPixel().y;
    });
    EXPECT_TRUE(inverted);
    EXPECT_EQ(top, ProjectWindow::kSplitterLimit);
    // The panes overlap the splitter by one row on each side. With the splitter at 64 the source
    // pane ends at 65, so its last row, 64, is the splitter's first.
    EXPECT_EQ(source_bottom, top + 1);
    // In the same way the translation pane begins on the splitter's last row.
    EXPECT_EQ(translation_top, top + Splitter::kHeight - 1);
}

TEST_F(ProjectWindowTest, AStoredSizeIsTheOpenedWindowsOutputSize) {
    // Two different sizes, so that a fixed default size could not satisfy both rounds.
    for (const svl::Size stored : {svl::Size{640, 480}, svl::Size{520, 360}}) {
        svl::Size opened;
        Run([&](WorkbenchApplication& application, MainWindow& window) {
            // The width goes into the low 16 bits and the height into the high 16: 640 x 480
            // becomes 480 * 65536 + 640 = 31457920. It has to be set before the project is opened,
            // since the window takes its size from it then.
            application.GetSettings()->SetProjectWindowSize(
                static_cast<std::uint32_t>(stored.width) | static_cast<std::uint32_t>(stored.height)
                                                               << 16);
            ProjectWindow* project = OpenStory(window);
            ASSERT_NE(project, nullptr);
            opened = project->GetOutputSizePixel();
        });
        EXPECT_EQ(opened, stored) << stored.width << " x " << stored.height;
    }
}

TEST_F(ProjectWindowTest, ResizingAMaximisedWindowKeepsTheStoredSize) {
    const svl::Size stored{520, 360};
    bool maximised = false;
    svl::Size grown;
    svl::Size kept;
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        ConfigFile& settings = *application.GetSettings();
        settings.SetProjectWindowSize(static_cast<std::uint32_t>(stored.width) |
                                      static_cast<std::uint32_t>(stored.height) << 16);
        ProjectWindow* project = OpenStory(window);
        ASSERT_NE(project, nullptr);
        // Both the request and the resulting state are checked; in a window of normal size the
        // resizing below would not test the rule.
        maximised =
            driver_->Maximize(project->GetResId()) && driver_->IsMaximized(project->GetResId());
        // Growing the main window makes the maximised project window grow with it, which is a
        // resize the user did not make on the project window itself.
        const svl::Size frame = window.GetOutputSizePixel();
        window.SetOutputSizePixel({frame.width + 40, frame.height + 30});
        // Lets pending events run, so that the resize has reached the project window before its
        // size and the settings are read.
        application.Reschedule();
        grown = project->GetOutputSizePixel();
        kept = settings.GetWindowSize(ConfigFile::kProjectWindow);
    });
    EXPECT_TRUE(maximised);
    // Shows that the window really had another size when the settings were read. Without this, an
    // unchanged stored size could simply mean that nothing was resized.
    EXPECT_NE(grown, stored);
    EXPECT_EQ(kept, stored);
}

// The items' states as a popup opening sets them: a named project offers
// "Revertir a guardado"; cut, copy and delete follow the active pane's
// selection; nothing to undo yet.
TEST_F(ProjectWindowTest, OpeningAPopupSetsTheProjectItemsByTheWindowsState) {
    std::string collapsed;
    std::string selected;
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        ProjectWindow* project = OpenStory(window);
        ASSERT_NE(project, nullptr);
        driver_->Activate(project->GetResId());
        project->GetSourcePane().GoToSentence(1);
        // Leaves a caret with nothing selected, for the first of the two snapshots.
        project->GetSourcePane().CollapseSelection();
        application.UpdateMenus();
        // A copy of the menu state as text, so both states can be compared after the menus have
        // changed again or are gone.
        collapsed = driver_->MenuTree();
        project->GetSourcePane().SelectAll();
        application.UpdateMenus();
        selected = driver_->MenuTree();
    });
    // Whether item `id` of the tree is enabled; false when it is missing.
    const auto on = [](const std::string& tree, int id) {
        std::istringstream lines(tree);
        // The blank after the number keeps a shorter id from matching the beginning of a longer
        // one: "120 " does not match a line starting "1204 ".
        const std::string key = std::to_string(id) + " ";
        for (std::string line; std::getline(lines, line);) {
            const std::size_t start = line.find_first_not_of(' ');
            if (start != std::string::npos && line.compare(start, key.size(), key) == 0)
                return line.find("(off)") == std::string::npos;
        }
        // A missing item is a failure of its own; returning false alone would let the EXPECT_FALSE
        // checks pass for an item that is not in the menu.
        ADD_FAILURE() << "no item " << id;
        return false;
    };
    EXPECT_TRUE(on(collapsed, 1207));
    EXPECT_TRUE(on(collapsed, 1204));
    EXPECT_FALSE(on(collapsed, 1301));
    EXPECT_FALSE(on(collapsed, 1302));
    // This item was off in the first snapshot and is on here, so its state is worked out anew each
    // time the menus are updated.
    EXPECT_TRUE(on(selected, 1302));
    EXPECT_TRUE(on(selected, 1305));
}

// Reopened from its file, a changed project shows the stored text again in
// a new document; a file that no longer reads leaves the window its
// document, the error shown.
TEST_F(ProjectWindowTest, ReopenReadsTheProjectAgainOrKeepsTheOneItHas) {
    std::string reread;
    bool kept = false;
    std::size_t boxes_before_missing = 0;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        ProjectWindow* project = OpenStory(window);
        ASSERT_NE(project, nullptr);
        const std::string path = project->GetDocumentPath().GetStr();
        // The change exists only in memory; the file still holds "Un perro.", which is what the
        // reopened window has to show.
        ASSERT_TRUE(project->GetDocument().SetSentenceText(kTextTranslation, 1, "Cambiado."));
        EXPECT_TRUE(project->Reopen(CDynString(path.c_str())));
        reread = Shown(project->GetTranslationPane());
        // Reopening also starts the view afresh: the position returns to 0, ahead of the
        // sentences, and the source pane is active.
        EXPECT_EQ(project->GetCurrentSentence(), 0);
        EXPECT_EQ(&project->GetActivePane(), &project->GetSourcePane());
        // Taken after the successful reopening, which replaced the document; an address from
        // before it would no longer be the one to compare with.
        CProjectDocument* before = &project->GetDocument();
        // Makes the last check independent of any box shown so far: exactly one more may follow,
        // the error for the missing file, and closing the unchanged document adds none.
        boxes_before_missing = driver_->Boxes().size();
        EXPECT_FALSE(project->Reopen(CDynString((work_ / "gone.mtp").c_str())));
        kept = &project->GetDocument() == before;
    });
    EXPECT_NE(reread.find("Un perro."), std::string::npos) << reread;
    EXPECT_EQ(reread.find("Cambiado."), std::string::npos) << reread;
    EXPECT_TRUE(kept);
    EXPECT_EQ(boxes_, boxes_before_missing + 1);
}

// The pane that gets the focus becomes the active one, which the text
// operations and the navigation commands go to.
TEST_F(ProjectWindowTest, AClickedPaneBecomesTheActivePane) {
    std::vector<bool> translation_active;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        ProjectWindow* project = OpenStory(window);
        ASSERT_NE(project, nullptr);
        driver_->Activate(project->GetResId());
        // Translation first, then source, so the second click has to undo what the first one did.
        // A window that ignored clicks would give the same answer twice.
        for (TextPane* pane : {&project->GetTranslationPane(), &project->GetSourcePane()}) {
            ASSERT_TRUE(driver_->MouseDown(pane->GetResId(), {40, 8}));
            ASSERT_TRUE(driver_->MouseUp(pane->GetResId(), {40, 8}));
            translation_active.push_back(&project->GetActivePane() ==
                                         &project->GetTranslationPane());
        }
    });
    EXPECT_EQ(translation_active, (std::vector<bool>{true, false}));
}

// An engine that counts the sessions it duplicates and logs the directions
// it is told; English-Spanish is its direction 0, Spanish-English 1.
class CountingEngine : public CEngineInterfaceStub {
public:
    // The session to copy is ignored; each call hands out the next number, 100, then 101, so every
    // copy can be told from the session it came from.
    std::int32_t Duplicate(std::int32_t) override {
        ++duplicates;
        return next_session_++;
    }
    // Every session reports English to Spanish whatever its number, so a reversed pair can come
    // only from asking for the other direction.
    std::int32_t SessionSourceLang(std::int32_t) override { return LangIdOfLanguage(kLangEnglish); }
    std::int32_t SessionTargetLang(std::int32_t) override { return LangIdOfLanguage(kLangSpanish); }
    // Pairs other than the two known ones get -1, meaning that there is no such direction.
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        if (source == LangIdOfLanguage(kLangEnglish) && target == LangIdOfLanguage(kLangSpanish))
            return 0;
        if (source == LangIdOfLanguage(kLangSpanish) && target == LangIdOfLanguage(kLangEnglish))
            return 1;
        return -1;
    }
    void SetDirection(std::int32_t session, std::int32_t direction) override {
        directions.emplace_back(session, direction);
    }

    int duplicates = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> directions;

private:
    // Starts far from 7, the session the test passes in, so an original and a copy cannot be
    // confused.
    std::int32_t next_session_ = 100;
};

TEST_F(ProjectWindowTest, SetLanguagePairGivesBothReferencesSessionsOfTheirOwn) {
    // Declared outside Run, so the engine outlives the windows whose language pairs point to it.
    CountingEngine engine;
    int duplicates = 0;
    std::int32_t reverse = 0;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        ProjectWindow* project = OpenStory(window);
        ASSERT_NE(project, nullptr);
        const LanguagePairRef pair(&engine, 7);
        project->SetLanguagePair(pair);
        // Read straight after the call, so that only the copies made by SetLanguagePair are
        // counted.
        duplicates = engine.duplicates;
        reverse = project->GetReversePair().GetSession();
    });
    EXPECT_EQ(duplicates, 2);
    EXPECT_NE(reverse, 7);
    // Only the reverse session is told a direction. If it was given 101, the log has to be exactly
    // {101, 1}; a direction set on the forward session would add an entry.
    const std::vector<std::pair<std::int32_t, std::int32_t>> reversed = {{reverse, 1}};
    EXPECT_EQ(engine.directions, reversed);
}

} // namespace
