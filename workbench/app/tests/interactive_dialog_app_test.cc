// The interactive dialog on the English-Spanish engine of the run
// directory, opened by the project window's command as the user opens it.

#include "workbench/workspace/interactive_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/project_document.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/layout_check.h"
#include "workbench/app/tests/fake_engine_fixture.h"
#include "workbench/editing/entry_panel_lines.h"
#include "workbench/shell/message_box.h"
#include "workbench/workspace/sentence_fields.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModalDialog, InteractiveDialog::kResource};

// Names a control inside the interactive dialog.
ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kDialog);
}

// These ids are const and not constexpr because Child is an ordinary function; they are set at
// start-up from kDialog, which is a compile-time constant.
const ResId kSourcePane = Child(ResType::kControl, InteractiveDialog::kSourcePaneId);
const ResId kTextPane = Child(ResType::kControl, InteractiveDialog::kEntryPanelIds.text_pane);
const ResId kLiteralBox = Child(ResType::kCheckBox, InteractiveDialog::kLiteralId);
const ResId kAccept = Child(ResType::kPushButton, InteractiveDialog::kAcceptId);
const ResId kCancel = Child(ResType::kPushButton, InteractiveDialog::kCancelId);
const ResId kPrevious = Child(ResType::kFixedBitmap, InteractiveDialog::kPreviousId);
const ResId kNext = Child(ResType::kFixedBitmap, InteractiveDialog::kNextId);
const ResId kTranslate = Child(ResType::kFixedBitmap, InteractiveDialog::kTranslateId);

// A bitmap button pressed and released under the mouse.
void ClickPicture(svl::testing::UiDriver& driver, const ResId& button) {
    // Press and release fall on the same point, so the release ends on the button where the press
    // began.
    driver.MouseDown(button, {2, 2});
    driver.MouseUp(button, {2, 2});
}

// Copies by length, so a zero byte inside the text would not cut it short.
std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// A pane's pieces as they read, blanks included.
std::string Strip(SentenceWordPane& pane) {
    // Each piece brings its own leading blank, if it has one: "The" followed by "black" with
    // blank_before reads "The black".
    std::string shown;
    for (const WordStripItem& item : pane.GetItems())
        shown += (item.blank_before ? " " : "") + Str(item.text);
    return shown;
}

std::string SelectedPiece(SentenceWordPane& pane) {
    // The selected word is counted without the placeholder that leads the items, hence the 1 added
    // below. In "The black cat sleeps." the word "cat" is number 2 and item 3; -1 means that no
    // word is selected.
    const std::int32_t entry = pane.GetSelectedWord();
    return entry < 0 ? "" : Str(pane.GetItems()[static_cast<std::size_t>(entry) + 1].text);
}

// The stored translation and detail text of sentence `number`.
struct Stored {
    // Kept with its inline codes, unlike what the fixture's Translations returns, because the
    // tests look for those codes.
    std::string translation;
    CSentenceRecordRef record;
};

// Reads the project's document, not the dialog, so it shows only what was really stored. Seek
// moves the document's current sentence, from which both fields are taken; if there is no such
// sentence, both stay empty.
Stored StoredSentence(ProjectWindow& project, std::int32_t number) {
    Stored stored;
    CProjectDocument& document = project.GetDocument();
    if (document.Seek(number) && document.Current() != nullptr) {
        stored.translation = Str(document.Current()->translation);
        stored.record.FromText(document.Current()->extra_text);
    }
    return stored;
}

// The first word record of the source word `word`, as the engine read it.
CWordRecordRef RecordOf(const CSentenceRecordRef& record, const std::string& word) {
    // Compares the whole word, case included, and takes the first match. A word that is not found
    // gives an empty record.
    for (std::uint32_t i = 0; i < record.GetWordRecordCount(); ++i)
        if (Str(record.GetWordRecord(i).GetText1()) == word)
            return record.GetWordRecord(i);
    return {};
}

// The run directory's engine, and the fake engine of the command tests; one
// suite, since the documents' working directory serves the whole process.
class InteractiveDialogTest : public FakeEngineFixture {
protected:
    // Opens the project of `sentences` (the first translated as a run
    // translated it, without detail) at sentence 1 and runs `step` in the
    // interactive dialog that command 1618 opens; `after` runs once it
    // closed.
    void RunDialog(const std::vector<std::string>& sentences,
                   const std::function<void(ProjectWindow&, InteractiveDialog&)>& step,
                   const std::function<void(ProjectWindow&)>& after = {}) {
        // Uses Run and not RunOnFake: the project is saved to a file and opened by the main window
        // for English and Spanish, so engine_ takes no part.
        Run([&](WorkbenchApplication&, MainWindow& window) {
            const std::string path = SaveProject("cat.mtp", sentences, {{1, kTranslation}});
            ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, path.c_str()));
            auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
            ASSERT_NE(project, nullptr);
            // The dialog works on the project's current sentence, so this must come before the
            // command.
            project->SetSentenceBoth(1);
            bool shown = false;
            // The dialog is modal: this callback runs inside the Command call below and has to be
            // registered before it.
            driver_->WhenShown(kDialog, [&] {
                shown = true;
                InteractiveDialog* dialog = project->GetInteractiveDialog();
                ASSERT_NE(dialog, nullptr);
                step(*project, *dialog);
                // A step may have closed the dialog with Accept. If it is still open it must be
                // cancelled here, or Command would not return.
                if (driver_->IsVisible(kDialog))
                    driver_->Click(kCancel);
            });
            EXPECT_TRUE(project->Command(ProjectWindow::kInteractiveCommand));
            // Without this, a dialog that never opened would skip the checks in `step` unnoticed.
            EXPECT_TRUE(shown);
            // The project window gives out its dialog only while it is open, so steps must not
            // keep the pointer.
            EXPECT_EQ(project->GetInteractiveDialog(), nullptr);
            if (after)
                after(*project);
            // The changed project closes with the workbench, unsaved.
            driver_->QueueAnswer(kAnswerNo);
        });
    }

    // "cat" selected in the source pane with the arrow keys, from "The".
    void SelectCat() {
        // Each press moves one word on: from "The" to "black", then to "cat".
        driver_->PressKey(kSourcePane, svl::KeyCode(svl::kKeyRight));
        driver_->PressKey(kSourcePane, svl::KeyCode(svl::kKeyRight));
    }

    static constexpr const char* kCat = "The black cat sleeps.";
    static constexpr const char* kTranslation = "El gato negro duerme.";
};

// Follows one word through the whole path: selected, ticked as literal, translated again,
// accepted, then read back from the document. Much of what the dialog shows is copied into locals
// while it is open and compared after it has closed.
TEST_F(InteractiveDialogTest, ALiteralWordTranslatedAgainIsStoredInTheProjectOnAccept) {
    std::string source;
    std::string target;
    std::string cat_target;
    std::string entry_word;
    bool literal_after_translating = false;
    std::vector<std::string> faults;
    std::string title;
    std::string pair_name;
    bool closes_meanwhile = true;
    RunDialog(
        {kCat},
        [&](ProjectWindow& project, InteractiveDialog& dialog) {
            // The layout can be measured only while the dialog is on the screen.
            faults = svl::testing::LayoutFaults(kDialog);
            title = driver_->GetTitle(kDialog).Bytes();
            pair_name = WideToDynString(project.GetForwardPair().GetName()).GetStr();
            // The project window must refuse to close under its open dialog. The variable starts
            // true, so a step that never ran fails too.
            closes_meanwhile = project.Close();
            source = Strip(dialog.GetSourcePane());
            target = Strip(dialog.GetTargetPane());
            SelectCat();
            EXPECT_EQ(SelectedPiece(dialog.GetSourcePane()), "cat");
            // The target pane's selection follows the source word's meaning and not its position:
            // "cat" is the third source word, "gato" the second target word.
            cat_target = SelectedPiece(dialog.GetTargetPane());
            const EntryPanelContents& entries = dialog.GetEntryPanel().GetTextPane().GetContents();
            if (!entries.records.empty())
                entry_word = Str(entries.records[0].source);
            // The tick only records the wish; the target words change when the sentence is
            // translated again, so the order of these two clicks matters.
            driver_->Click(kLiteralBox);
            ClickPicture(*driver_, kTranslate);
            // Fetched after translating. The literal mark is looked up by a word's index in this
            // list together with the sentence record, so both must come from the same translation.
            const CStringPairList words = dialog.GetTargetWords();
            for (std::uint32_t i = 0; i < words.GetCount(); ++i)
                if (Str(words.GetFirst(i)) == "cat")
                    literal_after_translating = IsLiteralResultWord(i, dialog.GetSentenceRecord());
            driver_->Click(kAccept);
            EXPECT_FALSE(driver_->IsVisible(kDialog));
        },
        [&](ProjectWindow& project) {
            // The dialog is gone by now, so this can only come from the document.
            const Stored stored = StoredSentence(project, 1);
            // A literal word is stored between these two codes.
            EXPECT_NE(stored.translation.find("<cz1l1>cat<cz1l0>"), std::string::npos)
                << stored.translation;
            // The mark is kept in the detail record as well as in the translation's codes; both
            // must agree.
            EXPECT_TRUE(RecordOf(stored.record, "cat").HasFlag1());
            EXPECT_TRUE(project.GetDocument().IsModified());
        });
    // The entry panel lays its text pane against its bar's edge, as it does
    // in the dictionary window; nothing else may overlap.
    std::erase(faults, "ModalDialog 1258 Control 302 overlaps ModalDialog 1258 ScrollBar 304");
    // The excused overlap is matched by its full text, ids included, so a renumbered control would
    // be reported here.
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_EQ(title, pair_name + "  Interactivo");
    EXPECT_FALSE(closes_meanwhile);
    EXPECT_EQ(source, "The black cat sleeps.");
    // Taken before anything was ticked or translated, so it is the project's stored translation.
    EXPECT_EQ(target, kTranslation);
    EXPECT_EQ(cat_target, "gato");
    EXPECT_EQ(entry_word, "cat");
    EXPECT_TRUE(literal_after_translating);
}

// Neither Translate nor Accept is clicked here: answering Yes when moving on has to translate the
// sentence with the ticked box and store it.
TEST_F(InteractiveDialogTest, ATickedBoxIsKeptWhenMovingOnIsAnsweredYes) {
    std::string next_source;
    RunDialog(
        {kCat, "The dog runs."},
        [&](ProjectWindow& project, InteractiveDialog& dialog) {
            SelectCat();
            driver_->Click(kLiteralBox);
            EXPECT_TRUE(dialog.HasPendingChanges());
            // The question comes up during the click, so its answer must be waiting already.
            driver_->QueueAnswer(svl::kRetYes);
            ClickPicture(*driver_, kNext);
            EXPECT_EQ(driver_->Boxes().size(), 1u);
            EXPECT_EQ(project.GetCurrentSentence(), 2);
            // The pending state belongs to the sentence left behind; the new one starts without
            // changes.
            EXPECT_FALSE(dialog.HasPendingChanges());
            next_source = Strip(dialog.GetSourcePane());
        },
        [&](ProjectWindow& project) {
            const Stored stored = StoredSentence(project, 1);
            // "cat" in place of "gato" shows that the sentence was translated again before it was
            // stored, not merely saved as it stood.
            EXPECT_NE(stored.translation.find("<cz1l1>cat<cz1l0>"), std::string::npos)
                << stored.translation;
            EXPECT_TRUE(RecordOf(stored.record, "cat").HasFlag1());
        });
    EXPECT_EQ(next_source, "The dog runs.");
}

TEST_F(InteractiveDialogTest, MovingBackFromTheFirstSentenceAsksAndStays) {
    RunDialog({kCat, "The dog runs."}, [&](ProjectWindow& project, InteractiveDialog& dialog) {
        // The button shows its disabled state and takes no click.
        SelectCat();
        driver_->Click(kLiteralBox);
        ClickPicture(*driver_, kPrevious);
        EXPECT_TRUE(driver_->Boxes().empty());
        driver_->QueueAnswer(svl::kRetNo);
        // Calls the move directly, since the disabled button cannot reach it. The pending tick
        // still raises the question, but there is no sentence before the first, so the dialog
        // stays.
        dialog.MoveToSentence(-1);
        EXPECT_EQ(driver_->Boxes().size(), 1u);
        EXPECT_EQ(project.GetCurrentSentence(), 1);
        EXPECT_EQ(Strip(dialog.GetSourcePane()), "The black cat sleeps.");
        // Answered No: the project keeps its translation.
        EXPECT_EQ(StoredSentence(project, 1).translation.find("<cz1l1>"), std::string::npos);
    });
}

TEST_F(InteractiveDialogTest, AnotherTranslationChosenForAWordIsTranslatedAgain) {
    std::string chosen;
    std::string translated;
    RunDialog({kCat}, [&](ProjectWindow&, InteractiveDialog& dialog) {
        // Three presses from "The" reach the fourth word.
        for (int k = 0; k < 3; ++k)
            driver_->PressKey(kSourcePane, svl::KeyCode(svl::kKeyRight));
        ASSERT_EQ(SelectedPiece(dialog.GetSourcePane()), "sleeps");
        // Down the entry lines to the verb's second translation.
        InteractiveEntryPanel& panel = dialog.GetEntryPanel();
        // The number of lines bounds the key presses, so a missing translation ends the loop and
        // fails the checks below instead of looping forever.
        const std::size_t lines = panel.GetTextPane().GetContents().lines.size();
        // Starts with an empty target, so at least one key press is made before a match can end
        // the loop.
        EntryPanelRecord selected;
        std::int32_t kind = 0;
        for (std::size_t k = 0; k < lines && Str(selected.target) != "suspender"; ++k) {
            driver_->PressKey(kTextPane, svl::KeyCode(svl::kKeyDown));
            panel.GetSelectedEntry(selected, kind);
        }
        // Moving to another entry is already a change; no further confirmation is needed.
        EXPECT_TRUE(dialog.HasPendingChanges());
        // Read before translating: the choice is in the word's record at once, and the translation
        // then takes it from there.
        chosen = Str(RecordOf(dialog.GetSentenceRecord(), "sleeps").GetText3());
        ClickPicture(*driver_, kTranslate);
        const CStringPairList words = dialog.GetTargetWords();
        for (std::uint32_t i = 0; i < words.GetCount(); ++i)
            translated += Str(words.GetFirst(i)) + " ";
    });
    EXPECT_EQ(chosen, "suspender");
    // The chosen "suspender" appears in its inflected form. The full stop is a word of its own,
    // and the loop puts a blank after each word, the last included.
    EXPECT_EQ(translated, "El gato negro suspende . ");
}

// Over an engine that refuses every sentence: its error is shown, and the
// dialog and the project keep the sentence as it was.
TEST_F(InteractiveDialogTest, ARefusedSentenceShowsTheEnginesErrorAndChangesNothing) {
    std::vector<std::string> translations;
    std::vector<std::string> shown_after;
    RunOnFake(
        Numbered(1), {{1, Translated(1)}}, [&](ProjectWindow& project, WorkbenchApplication&) {
            // The document begins with sentences of its own, so the test's first sentence is
            // reached through Sentence(1) and not by index 1.
            project.SetSentenceBoth(Sentence(1));
            driver_->WhenShown(kDialog, [&] {
                InteractiveDialog* dialog = project.GetInteractiveDialog();
                ASSERT_NE(dialog, nullptr);
                // The fake engine gives no record: only the placeholders.
                EXPECT_EQ(dialog->GetSourcePane().GetItems().size(), 1u);
                EXPECT_EQ(dialog->GetSourcePane().GetSelectedWord(), -1);
                // Counted before the refusal, to compare with what is left after it.
                const std::uint32_t words = dialog->GetTargetWords().GetCount();
                // Switched on only now, so that the dialog opens over a willing engine and just
                // the clicks below are refused.
                engine_.refuse = true;
                ClickPicture(*driver_, kTranslate);
                EXPECT_EQ(dialog->GetTargetWords().GetCount(), words);
                // Accept meets the same refusal, which gives the second of the two message boxes
                // counted after the run.
                driver_->Click(kAccept);
                EXPECT_TRUE(driver_->IsVisible(kDialog)) << "a refused sentence is not stored";
                for (const auto& box : driver_->Boxes())
                    shown_after.push_back(box.text.Bytes());
                driver_->Click(kCancel);
            });
            EXPECT_TRUE(project.Command(ProjectWindow::kInteractiveCommand));
            // Copied while the project window still exists; the run closes it before the
            // comparison below.
            translations = Translations(project);
        });
    // With kRefusedError at 11 this reads "(error 11).", the part of the message that carries the
    // engine's own number.
    const std::string error = "(error " + std::to_string(SentenceEngine::kRefusedError) + ").";
    ASSERT_EQ(shown_after.size(), 2u);
    for (const std::string& text : shown_after)
        EXPECT_NE(text.find(error), std::string::npos) << text;
    EXPECT_EQ(translations, (Texts{Translated(1)}));
}

} // namespace
