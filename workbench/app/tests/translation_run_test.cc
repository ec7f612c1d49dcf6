/*
 * Starts translation runs through the toolbar button, the project window's commands or the opening
 * of a text file, and compares status texts, panes and stored translations with what each run
 * should leave. The first two tests go through Run and translate real sentences; the others use
 * RunOnFake, whose engine calls during_sentence while it works on a sentence. That callback is how
 * a test presses a button or reads a pane in the middle of a command that has not returned.
 * Results compared after a run are copied into locals first, as the windows are gone by then.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "documents/project_document.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "platform/ui/application.h"
#include "platform/ui/timer.h"
#include "workbench/app/tests/fake_engine_fixture.h"
#include "workbench/app/tool_bar.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/open_project_dialog.h"
#include "workbench/workspace/translate_progress_dialog.h"

namespace {

using svl::ResType;

constexpr svl::ResId kRunDialog{ResType::kModalDialog, TranslateProgressDialog::kResource};
constexpr svl::ResId kStatus =
    svl::ResId{ResType::kFixedText, TranslateProgressDialog::kStatusId}.In(kRunDialog);
constexpr svl::ResId kUpdateView =
    svl::ResId{ResType::kCheckBox, TranslateProgressDialog::kUpdateViewId}.In(kRunDialog);
constexpr svl::ResId kPause =
    svl::ResId{ResType::kPushButton, TranslateProgressDialog::kPauseId}.In(kRunDialog);
constexpr svl::ResId kResume =
    svl::ResId{ResType::kPushButton, TranslateProgressDialog::kResumeId}.In(kRunDialog);
constexpr svl::ResId kStop =
    svl::ResId{ResType::kPushButton, TranslateProgressDialog::kStopId}.In(kRunDialog);
constexpr svl::ResId kProjectWindowId{ResType::kMDIWindow, ProjectWindow::kResource};
constexpr svl::ResId kOpenDialog{ResType::kModalDialog, OpenProjectDialog::kResource};
constexpr svl::ResId kQuickTranslation = svl::ResId{ResType::kPushButton, 3}.In(kOpenDialog);
constexpr std::uint16_t kFileBarItem = 1101;
constexpr std::uint16_t kSaveItem = 1204;

// The toolbar's button of `number` (its place in the bar's resource).
constexpr svl::ResId ToolbarButton(std::uint16_t number) {
    return svl::ResId{ResType::kPushButton, number}.In(kToolBarId);
}
constexpr svl::ResId kTranslateDocumentButton = ToolbarButton(4);

class TranslationRunTest : public FakeEngineFixture {
protected:
    // Builds the status lines for sentences 1 to `last`, each with the same total: Statuses(10, 3)
    // gives the lines for 1, 2 and 3 of 10. With `last` below `count` it describes a run that was
    // stopped early.
    static std::vector<svl::String> Statuses(int count, int last) {
        std::vector<svl::String> statuses;
        for (int k = 1; k <= last; ++k)
            statuses.emplace_back("Oraci\xF3n " + std::to_string(k) + " de " +
                                  std::to_string(count));
        return statuses;
    }
};

// The translation pane's text of the sentence whose source is `source`
// (without its codes): the sentence chosen in the pane, its text read.
std::string PaneTranslationOf(ProjectWindow& project, const std::string& source) {
    // The first sentence with an equal text is taken, so the sources must be distinct within a
    // test project for the answer to be unambiguous.
    CProjectDocument& document = project.GetDocument();
    for (std::int32_t k = 0; k < document.GetCount(); ++k) {
        // Seek comes first because Current() is read only after it has moved to k; a failed Seek
        // skips the index.
        if (!document.Seek(k) || TextWithoutCodes(document.Current()->source).GetStr() != source)
            continue;
        TextPane& pane = project.GetTranslationPane();
        // GoToSentence selects the sentence, which is why GetSelectedText returns its text; the
        // pane's selection is left changed.
        pane.GoToSentence(k);
        return pane.GetSelectedText().GetStr();
    }
    // ASSERT_ macros cannot be used in a function with a result, so the failure is recorded, an
    // empty string is handed back and the caller goes on.
    ADD_FAILURE() << "no sentence " << source;
    return "";
}

// The main road: the story translated from the toolbar of "lvwin
// story.mtp", saved, closed and read again.
TEST_F(TranslationRunTest, TheToolbarTranslatesAStoryThatIsKeptWhenSavedAndOpenedAgain) {
    const Texts story = {"The black cat sleeps in the small house.", "The dog eats the bread.",
                         "I have a red car."};
    // The literal is split after the byte F1 because a hex escape takes every hex digit that
    // follows; the last letter of the word, an a, would otherwise become part of it.
    const Texts spanish = {"El gato negro duerme en la casa peque\xF1"
                           "a.",
                           "El perro come el pan.", "Tengo un coche rojo."};
    SaveProject("story.mtp", story);
    // Run in the project's directory.
    const std::filesystem::path directory = std::filesystem::current_path();
    // The current directory belongs to the whole process. It is changed so that the bare name
    // "story.mtp" is found, and must stay so through both runs.
    std::filesystem::current_path(work_.Path());
    const std::vector<std::string> arguments = {"story.mtp"};
    std::vector<svl::String> statuses;
    bool dialog_shown = false;
    // Starts as true, so the test fails if the lambda gives up before it asks the driver.
    bool dialog_left = true;
    Texts translated;
    Texts reopened;
    Run(
        [&](WorkbenchApplication&, MainWindow& window) {
            auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
            // A failed ASSERT here leaves only the lambda; Run still returns and the current
            // directory is put back below.
            ASSERT_NE(project, nullptr);
            // Watching starts before the click, because the run is over and the dialog gone when
            // MouseUp returns; the texts it passed through can only be had from the record.
            driver_->WatchText(kStatus);
            driver_->MouseDown(kTranslateDocumentButton, {5, 5});
            driver_->MouseUp(kTranslateDocumentButton, {5, 5});
            statuses = driver_->WatchedTexts(kStatus);
            for (const auto& shown : driver_->ShownWindows())
                dialog_shown = dialog_shown || (shown.id == kRunDialog &&
                                                shown.title == svl::String("Traducir documento"));
            dialog_left = driver_->IsVisible(kRunDialog);
            for (const std::string& sentence : story)
                translated.push_back(PaneTranslationOf(*project, sentence));
            if (HasFailure()) {
                const std::string picture = work_ / "translation-run.png";
                driver_->Grab(kMainWindowId, picture);
                RecordProperty("screenshot", picture);
            }
            // "~Guardar", then the window's close box.
            EXPECT_TRUE(driver_->ChooseMenuItem(kFileBarItem, kSaveItem));
            EXPECT_FALSE(project->GetDocument().IsModified());
            EXPECT_TRUE(driver_->Close(kProjectWindowId));
        },
        arguments);
    EXPECT_EQ(boxes_, 0u);
    // The second run reads the file again from the same argument, so its texts come from what was
    // saved and not from the first run's windows.
    Run(
        [&](WorkbenchApplication&, MainWindow& window) {
            auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
            ASSERT_NE(project, nullptr);
            for (const std::string& sentence : story)
                reopened.push_back(PaneTranslationOf(*project, sentence));
        },
        arguments);
    std::filesystem::current_path(directory);
    EXPECT_EQ(boxes_, 0u) << "a project the workbench saved opens with its own pair";
    EXPECT_EQ(statuses, Statuses(3, 3));
    EXPECT_TRUE(dialog_shown);
    EXPECT_FALSE(dialog_left);
    EXPECT_EQ(translated, spanish);
    EXPECT_EQ(reopened, spanish);
}

// A text file opened with "Traducción rápida" is translated at once.
TEST_F(TranslationRunTest, QuickTranslationOfATextFileTranslatesItWhenItOpens) {
    const std::string path = work_ / "cat.txt";
    std::ofstream(path) << "The black cat sleeps in the small house.\n";
    std::string first;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        // OpenProject shows the dialog itself, so the button press is arranged beforehand; the
        // translation is complete when the call returns.
        driver_->WhenShown(kOpenDialog, [&] { driver_->Click(kQuickTranslation); });
        ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, path.c_str()));
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        first = PaneTranslationOf(*project, "The black cat sleeps in the small house.");
        EXPECT_TRUE(project->GetDocument().IsModified());
        // The translation counts as an unsaved change; clearing the flag lets the window go
        // without one pending.
        project->GetDocument().SetModified(false);
    });
    EXPECT_EQ(first, "El gato negro duerme en la casa peque\xF1"
                     "a.");
}

// Stop, pressed while the engine works on the third of ten sentences,
// ends the run there: that sentence and those after it stay untranslated.
TEST_F(TranslationRunTest, StopDuringTheThirdSentenceLeavesTheRestUntranslated) {
    // No gauge shows -1, so this value would tell that the callback did not reach sentence 3.
    std::int32_t gauge = -1;
    Texts translations;
    std::vector<svl::String> statuses;
    bool dialog_after = true;
    RunOnFake(Numbered(10), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        // Called from within Command below, while the engine is busy with the sentence; the Stop
        // click therefore comes before that sentence's result is stored.
        engine_.during_sentence = [&](int sentence) {
            if (sentence != 3)
                return;
            ASSERT_NE(project.GetRunDialog(), nullptr);
            gauge = project.GetRunDialog()->GetGauge().GetPercent();
            driver_->Click(kStop);
        };
        driver_->WatchText(kStatus);
        EXPECT_TRUE(project.Command(ProjectWindow::kTranslateDocumentCommand));
        statuses = driver_->WatchedTexts(kStatus);
        translations = Translations(project);
        dialog_after = project.GetRunDialog() != nullptr;
    });
    // The gauge counts the sentence in progress: 3 of 10 makes 30 percent, though only two are
    // stored.
    EXPECT_EQ(gauge, 30);
    // The engine was given the third sentence, but its result is dropped: the count is 3 while
    // only two texts remain.
    EXPECT_EQ(engine_.translated, 3);
    EXPECT_EQ(statuses, Statuses(10, 3));
    Texts expected = {Translated(1), Translated(2)};
    // resize fills positions 3 to 10 with empty strings.
    expected.resize(10);
    EXPECT_EQ(translations, expected);
    EXPECT_FALSE(dialog_after);
}

// Nothing to translate: 15317, and every sentence keeps what it holds.
TEST_F(TranslationRunTest, ADocumentWithNothingToTranslateIsLeftAsItWas) {
    // In the first case both sentences already have a translation; in the second they hold codes
    // and no words, so their empty translations do not count as work.
    const struct {
        const char* what;
        Texts sentences;
        std::vector<std::pair<int, std::string>> done;
        Texts translations;
    } cases[] = {
        {"all translated", {"Frase 1.", "Frase 2."}, {{1, "Uno."}, {2, "Dos."}}, {"Uno.", "Dos."}},
        {"codes only", {"<cb1>", "<ci1> <ci0>"}, {}, {"", ""}},
    };
    for (const auto& c : cases) {
        Texts translations;
        std::vector<svl::testing::ShownBox> boxes;
        RunOnFake(c.sentences, c.done, [&](ProjectWindow& project, WorkbenchApplication&) {
            EXPECT_TRUE(project.Command(ProjectWindow::kTranslateDocumentCommand));
            translations = Translations(project);
            boxes = driver_->Boxes();
        });
        // No call to the engine and exactly one box: the command finds out beforehand that there
        // is nothing to do.
        EXPECT_EQ(engine_.translated, 0) << c.what;
        EXPECT_EQ(translations, c.translations) << c.what;
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text, svl::String("No hay oraciones sin traducir en esta selecci\xF3n."))
            << c.what;
    }
}

TEST_F(TranslationRunTest, AHalfTranslatedDocumentCountsOnlyItsEmptySentences) {
    const std::vector<std::pair<int, std::string>> done = {
        {1, "Uno."}, {2, "Dos."}, {4, "Cuatro."}, {6, "Seis."}, {7, "Siete."}, {9, "Nueve."}};
    Texts translations;
    std::vector<svl::String> statuses;
    RunOnFake(Numbered(10), done, [&](ProjectWindow& project, WorkbenchApplication&) {
        driver_->WatchText(kStatus);
        EXPECT_TRUE(project.Command(ProjectWindow::kTranslateDocumentCommand));
        statuses = driver_->WatchedTexts(kStatus);
        translations = Translations(project);
    });
    // Of the ten sentences 1, 2, 4, 6, 7 and 9 are filled, which leaves 3, 5, 8 and 10. The status
    // counts these as 1 to 4 of 4 and not by their place in the document.
    EXPECT_EQ(statuses, Statuses(4, 4));
    EXPECT_EQ(translations, (Texts{"Uno.", "Dos.", Translated(3), "Cuatro.", Translated(5), "Seis.",
                                   "Siete.", Translated(8), "Nueve.", Translated(10)}));
}

// Paused while the engine works on the second sentence and resumed 200 ms
// later: the run waits asleep (one wait, ended by the timer that presses
// "Reanudar") and goes on from that sentence.
TEST_F(TranslationRunTest, APausedRunSleepsUntilResumedAndGoesOnFromTheSentence) {
    Texts translations;
    bool resume_shown = false;
    bool pause_shown = true;
    std::uint64_t paused_at = 0;
    std::uint64_t resumed_at = 0;
    std::uint32_t waits = 0;
    // The timer lives outside the run because its handler and the engine callback both refer to
    // it.
    svl::Timer resume;
    resume.SetTimeout(200);
    // Runs while Command is still waiting in the pause. The visible buttons are read before the
    // click, which ends the pause and changes them.
    resume.SetTimeoutHdl([&](void*) {
        resume.Stop();
        resume_shown = driver_->IsVisible(kResume);
        pause_shown = driver_->IsVisible(kPause);
        resumed_at = driver_->Now();
        driver_->Click(kResume);
        return 0L;
    });
    RunOnFake(Numbered(5), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        engine_.during_sentence = [&](int sentence) {
            if (sentence != 2)
                return;
            driver_->Click(kPause);
            paused_at = driver_->Now();
            resume.Start();
        };
        // Only the waits during the command matter, so the count before it is subtracted.
        const std::uint32_t waits_before = driver_->EventWaitCount();
        EXPECT_TRUE(project.Command(ProjectWindow::kTranslateDocumentCommand));
        waits = driver_->EventWaitCount() - waits_before;
        translations = Translations(project);
    });
    EXPECT_TRUE(resume_shown);
    EXPECT_FALSE(pause_shown);
    // Both times come from the driver's clock; their difference is expected to be the timer's 200
    // exactly.
    EXPECT_EQ(resumed_at - paused_at, 200u);
    EXPECT_GE(waits, 1u);
    EXPECT_LE(waits, 3u) << "the pause waits for events, it does not spin";
    EXPECT_EQ(engine_.translated, 5);
    EXPECT_EQ(translations,
              (Texts{Translated(1), Translated(2), Translated(3), Translated(4), Translated(5)}));
}

// With the update box off the panes stay as they were while the run goes
// on, the translation pane frozen, and show the run's sentences only once
// it is over; with it on, both panes follow the run's sentence.
TEST_F(TranslationRunTest, TheUpdateBoxDecidesWhetherThePanesFollowTheRun) {
    for (const bool update : {false, true}) {
        std::int32_t source_during = -1;
        std::int32_t translation_during = -1;
        bool frozen_during = false;
        bool frozen_after = true;
        std::int32_t before = -1;
        RunOnFake(Numbered(4), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
            TextPane& translation = project.GetTranslationPane();
            before = translation.GetSelectionRange().anchor.sentence;
            // The box starts checked, so the run without updates needs one click, made as soon as
            // the dialog appears.
            if (!update)
                driver_->WhenShown(kRunDialog, [&] { driver_->Click(kUpdateView); });
            engine_.during_sentence = [&](int sentence) {
                if (sentence != 3)
                    return;
                source_during = project.GetSourcePane().GetSelectionRange().anchor.sentence;
                translation_during = translation.GetSelectionRange().anchor.sentence;
                // The translation pane is expected frozen in both modes while the engine works;
                // what differs is the sentence its selection stands in.
                frozen_during = translation.IsNoPaint();
            };
            EXPECT_TRUE(project.Command(ProjectWindow::kTranslateDocumentCommand));
            frozen_after = translation.IsNoPaint();
        });
        EXPECT_TRUE(frozen_during) << update;
        EXPECT_FALSE(frozen_after) << update;
        EXPECT_EQ(translation_during, update ? Sentence(3) : before) << update;
        if (update)
            EXPECT_EQ(source_during, Sentence(3));
    }
}

// 1602 with the caret in one sentence translates it anew, without a
// dialog.
TEST_F(TranslationRunTest, TheSentenceCommandTranslatesTheCaretsSentenceAgain) {
    Texts translations;
    bool dialog_shown = false;
    // Sentence 2 starts with an old translation, which a document run would skip; here it must be
    // replaced.
    RunOnFake(Numbered(3), {{2, "Vieja."}}, [&](ProjectWindow& project, WorkbenchApplication&) {
        TextPane& source = project.GetSourcePane();
        source.GoToSentence(Sentence(2));
        // A bare caret leads to the single-sentence path; with a selection over several sentences
        // the same command opens the dialog, as the next test shows.
        source.CollapseSelection();
        EXPECT_TRUE(project.Command(ProjectWindow::kTranslateSentenceCommand));
        translations = Translations(project);
        for (const auto& shown : driver_->ShownWindows())
            dialog_shown = dialog_shown || shown.id == kRunDialog;
    });
    EXPECT_EQ(translations, (Texts{"", Translated(2), ""}));
    EXPECT_EQ(engine_.translated, 1);
    EXPECT_FALSE(dialog_shown);
}

// With BELL_ON the document run rings when it is over; the run over the
// selected sentences (titled "Traducir oraciones") does not, and
// translates only them.
TEST_F(TranslationRunTest, OnlyTheDocumentRunRingsTheBell) {
    Texts document_run;
    Texts range_run;
    std::uint32_t document_beeps = 0;
    std::uint32_t range_beeps = 0;
    svl::String range_title;
    RunOnFake(Numbered(5), {}, [&](ProjectWindow& project, WorkbenchApplication& application) {
        application.GetConfigFile()->SetBellOn(true);
        EXPECT_TRUE(project.Command(ProjectWindow::kTranslateDocumentCommand));
        document_run = Translations(project);
        document_beeps = driver_->BeepCount();
    });
    // A second run with a fresh project; its beep count is expected to be 0, so the ring of the
    // first run must not carry over into it.
    RunOnFake(Numbered(5), {}, [&](ProjectWindow& project, WorkbenchApplication& application) {
        application.GetConfigFile()->SetBellOn(true);
        // From the start of sentence 2 to the end of sentence 4, so 2, 3 and 4 are translated and
        // 1 and 5 stay empty.
        project.GetSourcePane().SetSelection(
            CTextRange({Sentence(2), 0, CTextPosition::kSide},
                       {Sentence(4), TextPane::kSentenceEnd, CTextPosition::kSide}),
            false, false);
        EXPECT_TRUE(project.Command(ProjectWindow::kTranslateSentenceCommand));
        range_run = Translations(project);
        range_beeps = driver_->BeepCount();
        for (const auto& shown : driver_->ShownWindows())
            if (shown.id == kRunDialog)
                range_title = shown.title;
    });
    EXPECT_EQ(document_run,
              (Texts{Translated(1), Translated(2), Translated(3), Translated(4), Translated(5)}));
    EXPECT_EQ(document_beeps, 1u);
    EXPECT_EQ(range_run, (Texts{"", Translated(2), Translated(3), Translated(4), ""}));
    EXPECT_EQ(range_beeps, 0u);
    EXPECT_EQ(range_title, svl::String("Traducir oraciones"));
}

// An engine without sentence methods translates the plain source text,
// in the document run and for the sentence command.
TEST_F(TranslationRunTest, AnEngineBelowLevelTwoTranslatesThePlainSourceText) {
    engine_.level = 1;
    Texts after_run;
    Texts after_sentence;
    RunOnFake(Numbered(3), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        EXPECT_TRUE(project.Command(ProjectWindow::kTranslateDocumentCommand));
        after_run = Translations(project);
        TextPane& source = project.GetSourcePane();
        source.GoToSentence(Sentence(2));
        source.CollapseSelection();
        // An old text is put in first; without it the unchanged result of the document run would
        // pass for a new translation.
        project.GetDocument().SetSentenceText(kTextTranslation, Sentence(2), "Vieja.");
        EXPECT_TRUE(project.Command(ProjectWindow::kTranslateSentenceCommand));
        after_sentence = Translations(project);
    });
    EXPECT_EQ(after_run, (Texts{"Texto 1.", "Texto 2.", "Texto 3."}));
    EXPECT_EQ(after_sentence, after_run);
    EXPECT_EQ(engine_.translated, 4);
}

// With NOGLOBE no progress callback is installed, and the run still ends.
TEST_F(TranslationRunTest, NoGlobeInstallsNoProgressCallback) {
    Texts translations;
    RunOnFake(Numbered(3), {},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  EXPECT_TRUE(project.Command(ProjectWindow::kTranslateDocumentCommand));
                  // The caret's sentence is done once more, which makes the fourth engine call;
                  // the texts come out the same.
                  EXPECT_TRUE(project.Command(ProjectWindow::kTranslateSentenceCommand));
                  translations = Translations(project);
              },
              {"NOGLOBE"});
    EXPECT_EQ(engine_.callbacks_installed, 0);
    EXPECT_EQ(engine_.translated, 4);
    EXPECT_EQ(translations, (Texts{Translated(1), Translated(2), Translated(3)}));
}

} // namespace
