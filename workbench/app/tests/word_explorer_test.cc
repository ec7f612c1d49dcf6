// The word explorer as the user reaches it: "~Explorar palabras..." over a
// project of the English-Spanish run directory with an unknown word.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/interface/tests/engine_interface_stub.h"
#include "platform/ui/message_box.h"
#include "workbench/app/project_window_maker.h"
#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/editing/lookup_window.h"
#include "workbench/workspace/word_explorer.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr std::uint16_t kExploreCommand = 1712;
constexpr ResId kDialog{ResType::kModelessDialog, WordExplorer::kResource};
constexpr ResId kWord = ResId{ResType::kEdit, WordExplorer::kWordField}.In(kDialog);
constexpr ResId kReplacement = ResId{ResType::kComboBox, WordExplorer::kReplacementBox}.In(kDialog);

constexpr ResId Button(std::uint16_t id) {
    return ResId{ResType::kPushButton, id}.In(kDialog);
}

const ResId kStart = Button(WordExplorer::kStartButton);
const ResId kIgnore = Button(WordExplorer::kIgnoreButton);
const ResId kIgnoreAll = Button(WordExplorer::kIgnoreAllButton);
const ResId kChange = Button(WordExplorer::kChangeButton);
const ResId kChangeAll = Button(WordExplorer::kChangeAllButton);
const ResId kAdd = Button(WordExplorer::kAddButton);

constexpr const char* kFinished = "La exploraci\xF3n de palabras ha terminado.";

// Opens a project with an unknown word and reads the explorer's dialog through the driver. The
// usual path is this: the caret is put before the text, the command starts the walk, the dialog
// stops at an unknown word, and a button deals with that word and moves on, until a message box
// tells the end.
class WordExplorerTest : public ProjectWindowFixture {
protected:
    // The project of an unknown word, twice, the second time capitalised.
    ProjectWindow* OpenZorblax(WorkbenchApplication& application, MainWindow& window) {
        // The two spellings stand in sentences 1 and 2; the third has only known words, so the
        // walk can end after Zorblax.
        const std::string path = SaveProject(
            "zorblax.mtp", {"The zorblax sleeps.", "The Zorblax eats.", "A black cat."});
        // A function with a result cannot use ASSERT_, so nullptr reports the failure and the
        // tests assert on it.
        if (!window.OpenProject(kLangEnglish, kLangSpanish, path.c_str()))
            return nullptr;
        // dynamic_cast gives nullptr for no window or one of another kind, which the line setting
        // the caret has to allow for. The source text begins with the ten characters of
        // "<pa1n1024>", so position 10 is its first letter.
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        // It becomes the active document window once its events are handled.
        application.Reschedule();
        // The caret at the start of the text, nothing selected.
        if (project != nullptr)
            project->GetSourcePane().SetSelection(CTextRange({1, 10}, {1, 10}), false, false);
        return project;
    }

    static std::string SourceText(ProjectWindow& project, std::int32_t sentence) {
        CDynString text;
        EXPECT_TRUE(project.GetDocument().GetSentenceText(kTextSource, sentence, text));
        return std::string(text.GetStr(), text.GetLength());
    }

    // The box's text erased and `text` typed, as the user does.
    void TypeInto(ResId box, const std::string& text) {
        // The caret is not moved first, as the erasing relies on it standing at the end of the
        // box's text.
        for (std::size_t k = driver_->GetText(box).Len(); k > 0; --k)
            ASSERT_TRUE(driver_->PressKey(box, svl::KeyCode(svl::kKeyBackspace)));
        if (!text.empty())
            ASSERT_TRUE(driver_->TypeText(box, text));
    }

    std::string Word() const { return driver_->GetText(kWord).Bytes(); }

    // Boxes add up during one Run, so a later check compares the whole list: two explorations give
    // kFinished twice.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const svl::testing::ShownBox& box : driver_->Boxes())
            texts.push_back(box.text.Bytes());
        return texts;
    }
};

// Ignoring everywhere takes the word without regard to capitals, while ignoring once passes a
// single place: after the first the walk ends, after the second it stops at Zorblax.
TEST_F(WordExplorerTest, IgnoringEverywherePassesTheCapitalisedWordAndTheEndIsSaidOnce) {
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        ProjectWindow* project = OpenZorblax(application, window);
        ASSERT_NE(project, nullptr);
        ASSERT_TRUE(window.Command(kExploreCommand));
        ASSERT_TRUE(driver_->IsVisible(kDialog));
        EXPECT_EQ(driver_->GetTitle(kDialog).Bytes(),
                  "Explorador de palabras - " +
                      std::string(WideToDynString(project->GetLanguagePair().GetName()).GetStr()));
        EXPECT_EQ(Word(), "zorblax");
        EXPECT_EQ(std::string(project->GetSourcePane().GetSelectedText().GetStr()), "zorblax");
        EXPECT_FALSE(driver_->IsEnabled(kStart)) << "a word is pending";
        EXPECT_TRUE(driver_->IsEnabled(kIgnoreAll));

        ASSERT_TRUE(driver_->Click(kIgnoreAll));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kFinished}) << "Zorblax passed silently";
        EXPECT_FALSE(driver_->IsVisible(kDialog));
        // The dialog is no longer visible, yet the application still holds the explorer and its
        // final status.
        EXPECT_EQ(application.GetWordExplorer()->GetStatus(), WordCheckRequest::kPassComplete);

        // A new exploration forgets what was ignored.
        ASSERT_TRUE(window.Command(kExploreCommand));
        ASSERT_TRUE(driver_->IsVisible(kDialog));
        EXPECT_EQ(Word(), "zorblax");
        ASSERT_TRUE(driver_->Click(kIgnore));
        EXPECT_EQ(Word(), "Zorblax");
        ASSERT_TRUE(driver_->Click(kIgnore));
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kFinished, kFinished}));
        EXPECT_FALSE(driver_->IsVisible(kDialog));
    });
}

TEST_F(WordExplorerTest, ChangingReplacesOnceOrEverywhereKeepingCapitals) {
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        ProjectWindow* project = OpenZorblax(application, window);
        ASSERT_NE(project, nullptr);
        ASSERT_TRUE(window.Command(kExploreCommand));
        ASSERT_EQ(Word(), "zorblax");
        // An empty replacement changes nothing and stays on the word.
        TypeInto(kReplacement, "");
        ASSERT_TRUE(driver_->Click(kChange));
        EXPECT_EQ(SourceText(*project, 1), "<pa1n1024>The zorblax sleeps.");
        EXPECT_EQ(Word(), "zorblax");

        TypeInto(kReplacement, "cat");
        // A change also moves on: the click replaces the word in sentence 1 only, and the dialog
        // then shows the one in sentence 2.
        ASSERT_TRUE(driver_->Click(kChange));
        EXPECT_EQ(SourceText(*project, 1), "<pa1n1024>The cat sleeps.");
        EXPECT_EQ(SourceText(*project, 2), "<pa1n1024>The Zorblax eats.");
        ASSERT_EQ(Word(), "Zorblax");
        TypeInto(kReplacement, "cat");
        ASSERT_TRUE(driver_->Click(kChangeAll));
        // The typed "cat" becomes "Cat" because the word it replaces began with a capital.
        EXPECT_EQ(SourceText(*project, 2), "<pa1n1024>The Cat eats.");
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kFinished});
        project->GetDocument().SetModified(false);
    });
}

// The selection holds only the first of the two words. Declining ends the walk and closes the
// dialog; agreeing carries it on to sentence 2.
TEST_F(WordExplorerTest, TheEndOfASelectionAsksWhetherToGoOnIntoTheRest) {
    struct Case {
        std::int32_t answer;
        bool goes_on;
    };
    // Each answer gets a Run of its own, so that the project is unchanged and the list of boxes
    // begins empty.
    for (const Case c : {Case{svl::kRetNo, false}, Case{svl::kRetYes, true}}) {
        Run([&](WorkbenchApplication& application, MainWindow& window) {
            ProjectWindow* project = OpenZorblax(application, window);
            ASSERT_NE(project, nullptr);
            // The 10 code characters and the 19 of "The zorblax sleeps." end at 29, so the range
            // covers the text of sentence 1 exactly.
            project->GetSourcePane().SetSelection(CTextRange({1, 10}, {1, 29}), false, false);
            ASSERT_TRUE(window.Command(kExploreCommand));
            ASSERT_EQ(Word(), "zorblax");
            // The question is asked within the click, so its answer has to be queued first.
            driver_->QueueAnswer(c.answer);
            ASSERT_TRUE(driver_->Click(kIgnore));
            ASSERT_EQ(driver_->Boxes().size(), 1u);
            // The literal is broken after the byte BF, since the D of "Desea" is a hex digit and
            // would be read as part of the escape.
            EXPECT_EQ(driver_->Boxes()[0].text.Bytes(),
                      "La exploraci\xF3n de palabras para esta selecci\xF3n ha terminado.  \xBF"
                      "Desea revisar el resto del documento?");
            EXPECT_EQ(driver_->IsVisible(kDialog), c.goes_on);
            if (c.goes_on)
                EXPECT_EQ(Word(), "Zorblax");
        });
    }
}

TEST_F(WordExplorerTest, AddingOpensTheWordInAnEditingDictionaryWindowOfThePair) {
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        ProjectWindow* project = OpenZorblax(application, window);
        ASSERT_NE(project, nullptr);
        ASSERT_TRUE(window.Command(kExploreCommand));
        ASSERT_EQ(Word(), "zorblax");
        ASSERT_TRUE(driver_->Click(kAdd));
        // The window made by the button is found among the live document windows by its kind; the
        // check of the kind is what permits the static_cast.
        LookupWindow* lookup = nullptr;
        for (MdiChildBase* live : LiveDocWindows())
            if (live->GetWindowKind() == kLookupWindowKind)
                lookup = static_cast<LookupWindow*>(live);
        ASSERT_NE(lookup, nullptr);
        EXPECT_TRUE(lookup->IsEditMode());
        EXPECT_TRUE(lookup->GetLanguagePair().IsEquivalent(project->GetLanguagePair()));
        EXPECT_TRUE(lookup->Content().GetEditor().IsNewEntry()) << "a new word is begun";
    });
}

// The two options reach the text's check: with both, the words in
// capitals and with digits are passed over and the walk ends at once.
TEST_F(WordExplorerTest, TheOptionsPassOverCapitalsAndDigits) {
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        // One word wholly in capitals and one with digits: without the options the walk stops at
        // both, in this order.
        const std::string path = SaveProject("options.mtp", {"The ZORBLAX sleeps r2d2."});
        ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, path.c_str()));
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        application.Reschedule();
        TextPane& pane = project->GetSourcePane();
        pane.SetSelection(CTextRange({1, 10}, {1, 10}), false, false);
        ASSERT_TRUE(window.Command(kExploreCommand));
        ASSERT_EQ(Word(), "ZORBLAX");
        ASSERT_TRUE(driver_->Click(kIgnore));
        ASSERT_EQ(Word(), "r2d2");
        ASSERT_TRUE(driver_->Click(kIgnore));
        ASSERT_EQ(BoxTexts(), std::vector<std::string>{kFinished});

        // The first walk is over by now; the options are set between two explorations and must
        // count for the next one.
        ASSERT_TRUE(driver_->Click(
            ResId{ResType::kCheckBox, WordExplorer::kIgnoreCapitalsBox}.In(kDialog)));
        ASSERT_TRUE(
            driver_->Click(ResId{ResType::kCheckBox, WordExplorer::kIgnoreDigitsBox}.In(kDialog)));
        // The caret goes back to the start, so that the second walk meets the same two words as
        // the first.
        pane.SetSelection(CTextRange({1, 10}, {1, 10}), false, false);
        ASSERT_TRUE(window.Command(kExploreCommand));
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kFinished, kFinished}));
        EXPECT_FALSE(driver_->IsVisible(kDialog));
    });
}

// An English-Spanish engine that knows "The" and "dog" and gives "sleep"
// as the base form of "sleepd".
class DerivingEngine : public CEngineInterfaceStub {
public:
    std::int32_t NewSession() override { return 1; }
    std::int32_t Duplicate(std::int32_t) override { return 1; }
    std::int32_t SessionSourceLang(std::int32_t) override { return LangIdOfLanguage(kLangEnglish); }
    std::int32_t SessionTargetLang(std::int32_t) override { return LangIdOfLanguage(kLangSpanish); }
    std::int32_t IsBaseForm(std::int32_t, const CWideString& word) override {
        const std::string text = WideToDynString(word).GetStr();
        return text == "The" || text == "dog" ? 1 : 0;
    }
    // An empty string stands for no base form.
    CWideString BaseForm(std::int32_t, const CWideString& word) override {
        return WideToDynString(word) == CDynString("sleepd") ? CWideString("sleep") : CWideString();
    }
};

// The base form stands in the replacement box, ready for "~Cambiar".
TEST_F(WordExplorerTest, TheEnginesBaseFormIsTheProposedReplacement) {
    // The language pair is given a pointer to this engine, so the engine is declared outside Run
    // and outlives the windows.
    DerivingEngine engine;
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        auto document = std::make_unique<CProjectDocument>();
        // The text carries the same leading code as a saved project, so that position 10 is again
        // its first letter.
        ASSERT_TRUE(document->SetSentenceText(kTextSource, 1, "<pa1n1024>The dog sleepd."));
        auto* project = static_cast<ProjectWindow*>(MakeProjectWindow(
            window, LanguagePairRef(&engine, engine.NewSession()), std::move(document)));
        ASSERT_NE(project, nullptr);
        application.Reschedule();
        project->GetSourcePane().SetSelection(CTextRange({1, 10}, {1, 10}), false, false);
        ASSERT_TRUE(window.Command(kExploreCommand));
        ASSERT_EQ(Word(), "sleepd");
        EXPECT_EQ(driver_->GetText(kReplacement).Bytes(), "sleep");
        ASSERT_TRUE(driver_->Click(kChange));
        EXPECT_EQ(SourceText(*project, 1), "<pa1n1024>The dog sleep.");
        // IsBaseForm gives 0 for "sleep" too, so an end here also shows that the walk goes on
        // behind the replacement without stopping at it.
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kFinished});
        project->GetDocument().SetModified(false);
    });
}

TEST_F(WordExplorerTest, WithoutADocumentWindowTheCommandShowsNothing) {
    Run([&](WorkbenchApplication&, MainWindow& window) {
        // The command still counts as handled; it just has nothing to explore.
        ASSERT_TRUE(window.Command(kExploreCommand));
        EXPECT_FALSE(driver_->IsVisible(kDialog));
        EXPECT_TRUE(driver_->Boxes().empty());
    });
}

} // namespace
