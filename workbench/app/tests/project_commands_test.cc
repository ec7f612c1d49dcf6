// The project window's commands, sent as the menus and toolbar send them,
// on a project of the fake engine in front of the offscreen workbench.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/file_area.h"
#include "documents/project_document.h"
#include "platform/shared_library.h"
#include "platform/speech/tts_api.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "workbench/app/tests/fake_engine_fixture.h"
#include "workbench/shell/file_filters.h"
#include "workbench/workspace/mdf_error.h"

namespace {

namespace fs = std::filesystem;

// Runs project window commands by number on small projects and checks the document, the panes, the
// files written and the boxes shown. The fake engine stands in for translation, so expected texts
// are known in advance. Answers and file names are queued on the driver before the command that
// asks for them, since the command does not return until it has them. Commands that depend on the
// active pane need Focus first, and tests that check the modified flag clear it before the
// command. Each RunOnFake call starts a project of its own.
constexpr std::uint16_t kNextSentence = 1406;
constexpr std::uint16_t kUndo = 1301;
constexpr std::uint16_t kPaste = 1304;
constexpr std::uint16_t kMarkLiteral = 1503;
constexpr svl::ResId kProjectWindowId{svl::ResType::kMDIWindow, ProjectWindow::kResource};

// Opened as binary so that the bytes compare exactly, line ends included. A file that cannot be
// opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a text file, without their line ends.
std::vector<std::string> LinesOf(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream text(ReadAll(path));
    for (std::string line; std::getline(text, line);) {
        // The file was read as binary and getline removes only the line feed, so "Uno.\r\n"
        // arrives here as "Uno.\r".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The directory of a file area, as names are put into it.
std::string AreaDirectory(int area) {
    // A one-letter name is resolved in the area and that letter taken off again, so "/run/data/x"
    // gives "/run/data/" with the separator kept. The probe must stay one character long, as a
    // single pop_back removes it.
    std::string probe = ResolvedFileName(area, CDynString("x")).GetStr();
    probe.pop_back();
    return probe;
}

// The conversion tests' stand-in filter selector in place of the run
// directory's for the life of the object: it fails half-way through a
// document of format "XX".
class StandInSelector {
public:
    StandInSelector()
        : home_(GetFileArea0().GetStr()), data_(AreaDirectory(AREA_DATA)),
          user_(AreaDirectory(AREA_USER)) {
        InitFileAreas((std::string(LV_TEST_SELECTOR_DIRECTORY) + "/").c_str());
    }
    StandInSelector(const StandInSelector&) = delete;
    StandInSelector& operator=(const StandInSelector&) = delete;
    // The home directory goes back first and the data and user directories after it, so that
    // whatever InitFileAreas sets for those two is replaced by the saved values.
    ~StandInSelector() {
        InitFileAreas(home_.c_str());
        SetFileArea1(data_.c_str());
        SetFileArea2(user_.c_str());
    }

private:
    std::string home_;
    std::string data_;
    std::string user_;
};

class ProjectCommandsTest : public FakeEngineFixture {
protected:
    // The texts of the boxes shown since the driver was made.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : driver_->Boxes())
            texts.push_back(box.text.Bytes());
        return texts;
    }

    // The pane gets the focus as a click would give it, and becomes the
    // window's active pane.
    void Focus(ProjectWindow& project, TextPane& pane) {
        // A modal dialog that closed leaves no window active.
        driver_->Activate(kMainWindowId);
        // The order matters: the main window is activated, then the project window in it, and only
        // then can the pane take the focus. Reschedule lets waiting events run before the active
        // pane is checked.
        driver_->Activate(kProjectWindowId);
        pane.GrabFocus();
        svl::GetpApp()->Reschedule();
        ASSERT_EQ(&project.GetActivePane(), &pane);
    }

    // Moves the document to the sentence and leaves it there. The text is returned as stored, with
    // codes such as "<pa1n1024>", so compare it with another stored text or strip the codes first.
    static std::string TranslationOf(ProjectWindow& project, std::int32_t sentence) {
        CProjectDocument& document = project.GetDocument();
        EXPECT_TRUE(document.Seek(sentence));
        return document.Current()->translation.GetStr();
    }
};

TEST_F(ProjectCommandsTest, ACommandIsRefusedWhileARunGoesOnAndTakenAfterIt) {
    std::vector<bool> answers;
    bool after = false;
    RunOnFake(Numbered(3), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        // The engine calls this in the middle of a run, once for each sentence, which is how a
        // command can be sent while the translation command is still at work.
        engine_.during_sentence = [&](int) { answers.push_back(project.Command(kNextSentence)); };
        EXPECT_TRUE(project.Command(ProjectWindow::kTranslateDocumentCommand));
        // Taken off before the next command, so that answers holds only what was said during the
        // run.
        engine_.during_sentence = nullptr;
        after = project.Command(kNextSentence);
        EXPECT_EQ(Translations(project), (Texts{Translated(1), Translated(2), Translated(3)}));
    });
    // Three sentences, three refusals. The translations checked above show that the refused
    // commands did not disturb the run.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(after);
}

TEST_F(ProjectCommandsTest, CommandsOfOtherWindowsAreLeftToTheMainWindow) {
    RunOnFake(Numbered(1), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        // False tells the caller that the project window did not take the command, which leaves it
        // free for the main window. True, as in the loop below, means taken, even when nothing
        // visible comes of it.
        for (const std::uint16_t id : {1201, 1202, 1206, 1208, 1209, 1310, 1603, 1605, 1614})
            EXPECT_FALSE(project.Command(id)) << id;
        // Those whose windows are still to come are taken quietly.
        for (const std::uint16_t id : {1215, 1401, 1402})
            EXPECT_TRUE(project.Command(id)) << id;
    });
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(ProjectCommandsTest, LookingUpTheSelectedWordOpensADictionaryWindowOnItOnce) {
    std::vector<std::string> boxes;
    std::size_t windows = 0;
    RunOnFake({"Gato negro."}, {{1, "Black cat."}},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  Focus(project, project.GetSourcePane());
                  // After the source's paragraph code "<pa1n1024>".
                  const std::int32_t sentence = Sentence(1);
                  // The code takes up positions 0 to 9, so "Gato" lies from 10 up to, but not
                  // including, 14.
                  project.GetSourcePane().SetSelection(CTextRange({sentence, 10}, {sentence, 14}),
                                                       false, false);
                  EXPECT_TRUE(project.Command(1606));
                  // The translation was given without a code, so its positions count from the
                  // first letter: in "Black cat." the word "cat" runs from 6 to 9. The focus has
                  // to move here first, as the command looks up the selection of the active pane.
                  Focus(project, project.GetTranslationPane());
                  project.GetTranslationPane().SetSelection(
                      CTextRange({sentence, 6}, {sentence, 9}), false, false);
                  EXPECT_TRUE(project.Command(1606));
                  for (MdiChildBase* window : LiveDocWindows())
                      if (window->GetWindowKind() == kLookupWindowKind)
                          ++windows;
                  boxes = BoxTexts();
              });
    // The fake engine knows no word: each look-up says which word it
    // looked for, and the second reuses the window of the same pair.
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"No se encontr\xF3 la palabra 'Gato' en el diccionario.",
                                        "No se encontr\xF3 la palabra 'cat' en el diccionario."}));
    EXPECT_EQ(windows, 1u);
}

TEST_F(ProjectCommandsTest, SavingAnUnnamedProjectAsksForANameAndShowsIt) {
    const fs::path path = work_ / "named.mtp";
    std::string title_before;
    std::string title_after;
    std::string dialog_title;
    RunOnFake(Numbered(2), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        // Kept from before the save, because the dialog's title is built from the old name and the
        // window's title changes with the new one.
        title_before = project.GetText().Bytes();
        driver_->QueueFile(path.string());
        EXPECT_TRUE(project.Command(ProjectWindow::kSaveCommand));
        title_after = project.GetText().Bytes();
        ASSERT_FALSE(driver_->FileDialogs().empty());
        dialog_title = driver_->FileDialogs().back().title.Bytes();
        EXPECT_FALSE(project.GetDocument().IsModified());
    });
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(dialog_title, "Guardar " + title_before + " como");
    // Only the end is compared, so whatever stands before the file name in the title is left open.
    EXPECT_TRUE(title_after.ends_with(" named.mtp")) << title_after;
}

TEST_F(ProjectCommandsTest, TheClipboardIsPastedUpTo32767Bytes) {
    // Sentences of 100 characters each, cut to the size asked for.
    const auto text_of = [](std::size_t size) {
        std::string text;
        while (text.size() < size)
            text += "Esta es una oraci\xF3n de relleno que llena el portapapeles con texto "
                    "corriente de prueba para ver. ";
        // The loop stops at or past the size asked for, and the cut brings it down to the exact
        // byte, which the limit test depends on.
        text.resize(size);
        return text;
    };
    // The two sizes on either side of the limit: 32767, the largest signed 16-bit number, is still
    // pasted, and one byte more is not.
    const struct {
        std::size_t size;
        bool pasted;
    } cases[] = {{32767, true}, {32768, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::int32_t before = 0;
        std::int32_t after = 0;
        RunOnFake(Numbered(1), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
            driver_->SetClipboardText(text_of(c.size));
            before = project.GetDocument().GetCount();
            // The command counts as taken in both cases. Whether anything was pasted shows in the
            // sentence count, and a refusal in the one box.
            EXPECT_TRUE(project.Command(kPaste));
            after = project.GetDocument().GetCount();
        });
        EXPECT_EQ(after > before, c.pasted);
        EXPECT_EQ(boxes_, c.pasted ? 0u : 1u);
    }
}

TEST_F(ProjectCommandsTest, TheTooLongClipboardIsRefusedInWords) {
    RunOnFake(Numbered(1), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        // Cleared so that the flag checked at the end can only have been set by the refused paste.
        project.GetDocument().SetModified(false);
        driver_->SetClipboardText(std::string(40000, 'a'));
        EXPECT_TRUE(project.Command(kPaste));
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                                  "Datos en portapapeles son demasiado largos para pegarlos"}));
        EXPECT_FALSE(project.GetDocument().IsModified());
    });
}

TEST_F(ProjectCommandsTest, ResettingALiteralSentenceOnlyMarksTheProjectModified) {
    RunOnFake(Numbered(3), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        project.GetSourcePane().GoToSentence(Sentence(2));
        // Marking a sentence as literal makes its own source text the translation, so sentence 2
        // reads "Frase 2." once its codes are stripped.
        EXPECT_TRUE(project.Command(kMarkLiteral));
        const std::string literal = TranslationOf(project, Sentence(2));
        EXPECT_EQ(TextWithoutCodes(literal.c_str()).GetStr(), std::string("Frase 2."));
        project.GetDocument().SetModified(false);
        project.GetSourcePane().GoToSentence(Sentence(2));
        EXPECT_TRUE(project.Command(ProjectWindow::kResetSentenceCommand));
        // The reset leaves the literal text in place, codes included, yet the project counts as
        // modified. The flag was cleared just before, so it comes from the reset and not from the
        // marking.
        EXPECT_EQ(TranslationOf(project, Sentence(2)), literal);
        EXPECT_TRUE(project.GetDocument().IsModified());
    });
}

TEST_F(ProjectCommandsTest, ResettingTheDocumentEmptiesEveryTranslationOnlyWhenAnsweredYes) {
    const std::vector<std::pair<int, std::string>> done = {{1, "<pa1n1024>Uno."},
                                                           {2, "<pa1n1024>Dos."}};
    // The pane is listed apart from the translations because it shows the source text where a
    // translation is empty: after Yes the document holds "" for sentence 1 and the pane shows
    // "Frase 1.".
    const struct {
        std::int32_t answer;
        Texts translations;
        Texts pane;
    } cases[] = {
        {svl::kRetYes, {"", ""}, {"Frase 1.", "Frase 2."}},
        {svl::kRetNo, {"Uno.", "Dos."}, {"Uno.", "Dos."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        RunOnFake(Numbered(2), done, [&](ProjectWindow& project, WorkbenchApplication&) {
            project.GetDocument().SetModified(false);
            driver_->QueueAnswer(c.answer);
            EXPECT_TRUE(project.Command(ProjectWindow::kResetDocumentCommand));
            EXPECT_EQ(Translations(project), c.translations);
            Texts shown;
            for (const std::string& line : ShownLines(project.GetTranslationPane()))
                if (!line.empty())
                    shown.push_back(line);
            EXPECT_EQ(shown, c.pane);
            EXPECT_EQ(project.GetDocument().IsModified(), c.answer == svl::kRetYes);
        });
        // boxes_ counts the boxes of one run, so it is 1 in both rounds and does not add up to 2.
        EXPECT_EQ(boxes_, 1u);
    }
}

TEST_F(ProjectCommandsTest, TheTranslationIsSavedAsTextThroughTheTextFilter) {
    const fs::path path = work_ / "translation.txt";
    std::string current_filter;
    RunOnFake(Numbered(2), {{1, "<pa1n1024>Uno."}, {2, "<pa1n1024>Dos."}},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  driver_->QueueFile(path.string());
                  EXPECT_TRUE(project.Command(ProjectWindow::kSaveTranslationCommand));
                  ASSERT_FALSE(driver_->FileDialogs().empty());
                  current_filter = driver_->FileDialogs().back().current_filter.Bytes();
                  EXPECT_EQ(driver_->FileDialogs().back().title,
                            svl::String("Guardar traducci\xF3n como"));
              });
    EXPECT_EQ(boxes_, 0u);
    EXPECT_EQ(current_filter, "Texto (*.txt)");
    std::vector<std::string> lines = LinesOf(path);
    // Blank lines are dropped, so the test fixes the texts and their order but not the spacing
    // between paragraphs. That the codes are gone is checked too, as "<pa1n1024>Uno." must come
    // out as "Uno.".
    std::erase(lines, "");
    EXPECT_EQ(lines, (std::vector<std::string>{"Uno.", "Dos."}));
}

TEST_F(ProjectCommandsTest, AFailedExportShowsTheConversionErrorAndKeepsTheOldFile) {
    const fs::path path = work_ / "kept.txt";
    std::ofstream(path) << "old text\n";
    std::vector<std::string> boxes;
    std::string expected;
    RunOnFake(Numbered(2), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        // A document of the format the stand-in selector breaks down on.
        project.GetDocument().SetFormat("XX");
        const StandInSelector selector;
        driver_->QueueFile(path.string());
        // The file exists already, so the save asks before it writes over it. Without this Yes the
        // export would not get as far as the failing filter.
        driver_->QueueAnswer(svl::kRetYes);
        EXPECT_TRUE(project.Command(ProjectWindow::kSaveSourceCommand));
        boxes = BoxTexts();
        // The selector's answer: a filter that broke down.
        expected = MdfErrorText(562, false).text.GetStr();
    });
    ASSERT_FALSE(boxes.empty());
    // The last box is the one compared, because the question about the existing file comes before
    // the error.
    EXPECT_EQ(boxes.back(), expected);
    EXPECT_EQ(ReadAll(path), "old text\n");
    // Everything left in the work directory is listed, so a partly written or temporary file from
    // the failed export would show up beside the old one.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(work_.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, (std::vector<std::string>{"kept.txt"}));
}

TEST_F(ProjectCommandsTest, UndoRestoresATranslationAndSelectsItInItsPane) {
    RunOnFake(Numbered(2), {{1, "<pa1n1024>Uno."}},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  const std::string before = TranslationOf(project, Sentence(1));
                  TextPane& translation = project.GetTranslationPane();
                  Focus(project, translation);
                  translation.GoToSentence(Sentence(1));
                  driver_->SetClipboardText("Otra cosa.");
                  EXPECT_TRUE(project.Command(kPaste));
                  // Makes sure the paste did change the translation. Otherwise the comparison
                  // after the undo would pass without anything having been restored.
                  EXPECT_NE(TranslationOf(project, Sentence(1)), before);
                  EXPECT_TRUE(project.GetDocument().CanUndo());
                  // Undo from the other pane: the edit's pane becomes active.
                  Focus(project, project.GetSourcePane());
                  EXPECT_TRUE(project.Command(kUndo));
                  EXPECT_EQ(TranslationOf(project, Sentence(1)), before);
                  EXPECT_EQ(&project.GetActivePane(), &translation);
                  // The selection reads as "Uno.", without the paragraph code that the stored
                  // translation begins with.
                  EXPECT_EQ(translation.GetSelectedText().GetStr(), std::string("Uno."));
                  // The paste was a single step, so one undo uses up all there was.
                  EXPECT_FALSE(project.GetDocument().CanUndo());
                  // Nothing left to undo: the beep.
                  const std::uint32_t beeps = driver_->BeepCount();
                  EXPECT_TRUE(project.Command(kUndo));
                  EXPECT_EQ(driver_->BeepCount(), beeps + 1);
              });
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(ProjectCommandsTest, ImportAppendsAFilesSentencesWhenAnsweredYes) {
    const fs::path file = work_ / "more.txt";
    std::ofstream(file) << "Frase 3.\nFrase 4.\n";
    const struct {
        std::int32_t answer;
        Texts sources;
    } cases[] = {
        {svl::kRetYes, Numbered(4)},
        {svl::kRetNo, Numbered(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        RunOnFake(Numbered(2), {},
                  [&](ProjectWindow& project, WorkbenchApplication&) {
                      project.GetDocument().SetModified(false);
                      // The question and the file dialog are answered from separate queues. In the
                      // No round the import stops at the question and the queued file name is not
                      // needed.
                      driver_->QueueAnswer(c.answer);
                      driver_->QueueFile(file.string());
                      EXPECT_TRUE(project.Command(ProjectWindow::kImportCommand));
                      // Yes gives the two old sentences followed by the two from the file, which
                      // is the same list as Numbered(4). No leaves Numbered(2).
                      EXPECT_EQ(Sources(project), c.sources);
                      EXPECT_EQ(project.GetDocument().IsModified(), c.answer == svl::kRetYes);
                  },
                  {"DEVELOP"});
        EXPECT_EQ(boxes_, 1u) << "the question alone";
    }
}

TEST_F(ProjectCommandsTest, AFileNoFilterReadsLeavesTheProjectAsItWas) {
    const fs::path file = work_ / "report.pdf";
    std::ofstream(file) << "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::string> boxes;
    std::string expected;
    RunOnFake(Numbered(2), {},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  project.GetDocument().SetModified(false);
                  driver_->QueueAnswer(svl::kRetYes);
                  driver_->QueueFile(file.string());
                  EXPECT_TRUE(project.Command(ProjectWindow::kImportCommand));
                  EXPECT_EQ(Sources(project), Numbered(2));
                  EXPECT_FALSE(project.GetDocument().IsModified());
                  boxes = BoxTexts();
                  // A file the selector does not recognise.
                  expected = MdfErrorText(533, true).text.GetStr();
              },
              {"DEVELOP"});
    // Asserted before back() is used. The user has agreed and picked a file by then, so the
    // failure comes as a second box, and the checks inside the run show that the project kept its
    // sentences and its clear flag.
    ASSERT_EQ(boxes.size(), 2u) << "the question, then the filter's error";
    EXPECT_EQ(boxes.back(), expected);
}

TEST_F(ProjectCommandsTest, SayReadsTheSelectionInTheVoiceOfThePanesLanguage) {
    // The log is read from inside the loaded library, so this has to be the same library that the
    // say command speaks through. The object stays alive to the end of the test because the two
    // function pointers lead into it.
    platform::SharedLibrary fake(LV_FAKE_SPEECH_LIBRARY);
    // FindSymbol gives an untyped address, and nothing checks the cast. If the signature of either
    // function in the fake library changes, the type here must change with it.
    const auto reset = reinterpret_cast<void (*)(std::int32_t)>(fake.FindSymbol("FakeTtsReset"));
    const auto log = reinterpret_cast<const char* (*)()>(fake.FindSymbol("FakeTtsLog"));
    ASSERT_NE(reset, nullptr);
    ASSERT_NE(log, nullptr);
    // Keeps only the lines on opening a voice and on speaking a text, so other calls in the log do
    // not affect the comparison.
    const auto spoken = [&] {
        std::vector<std::string> lines;
        std::istringstream text(log());
        for (std::string line; std::getline(text, line);)
            if (line.starts_with("TtsInitialize") || line.starts_with("TtsSpeakText"))
                lines.push_back(line);
        return lines;
    };
    std::vector<std::string> source_speech;
    std::vector<std::string> translation_speech;
    RunOnFake(Numbered(3), {{3, "<pa1n1024>Tres."}},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  reset(kTtsOk);
                  // The caret in sentence 2 of the source: from there to the
                  // end, in English.
                  project.GetSourcePane().GoToSentence(Sentence(2));
                  // GoToSentence selects the whole sentence, and with that selection only sentence
                  // 2 would be read. Collapsed to a caret, it makes the command read on to the end
                  // of the document.
                  project.GetSourcePane().CollapseSelection();
                  EXPECT_TRUE(project.Command(ProjectWindow::kSayCommand));
                  source_speech = spoken();
                  // Without this second reset the log would still hold the English lines when the
                  // Spanish ones are read.
                  reset(kTtsOk);
                  // Sentence 3 selected in the translation: it alone, in
                  // Spanish.
                  Focus(project, project.GetTranslationPane());
                  project.GetTranslationPane().GoToSentence(Sentence(3));
                  EXPECT_TRUE(project.Command(ProjectWindow::kSayCommand));
                  translation_speech = spoken();
              });
    // One voice is opened for both sentences, and each sentence is spoken by a call of its own.
    // The number after the text matches its length: 8 for "Frase 2." and, in the check below, 5
    // for "Tres.".
    EXPECT_EQ(source_speech,
              (std::vector<std::string>{"TtsInitialize E", "TtsSpeakText 7 1 Frase 2. 8 1",
                                        "TtsSpeakText 7 1 Frase 3. 8 1"}));
    EXPECT_EQ(translation_speech,
              (std::vector<std::string>{"TtsInitialize S", "TtsSpeakText 7 1 Tres. 5 1"}));
}

TEST_F(ProjectCommandsTest, DebuggingStepsTheCurrentSentenceOrSaysWhyItCannot) {
    constexpr svl::ResId kDebugger{svl::ResType::kModalDialog, 287};
    constexpr svl::ResId kExit = svl::ResId{svl::ResType::kPushButton, 105}.In(kDebugger);
    constexpr std::uint16_t kDebugCommand = 1608;
    std::string title;
    std::vector<std::string> boxes;
    RunOnFake(Numbered(2), {},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  project.GetSourcePane().GoToSentence(Sentence(2));
                  // The debugger is modal, so the step both reads its title and leaves through the
                  // exit button. Without the click the command would not return.
                  driver_->WhenShown(kDebugger, [&] {
                      title = driver_->GetTitle(kDebugger).Bytes();
                      EXPECT_TRUE(driver_->Click(kExit));
                  });
                  EXPECT_TRUE(project.Command(kDebugCommand));
                  EXPECT_EQ(project.GetCurrentSentence(), Sentence(2));
                  // An engine that cannot begin the run: the message, no window.
                  engine_.debug_begin_answer = 5;
                  EXPECT_TRUE(project.Command(kDebugCommand));
                  // The list covers both commands, so the single message expected below also shows
                  // that the first one brought up no box.
                  for (const svl::testing::ShownBox& box : driver_->Boxes())
                      boxes.push_back(box.text.Bytes());
              },
              {"DEVELOP"});
    EXPECT_EQ(title, "Depurador");
    EXPECT_EQ(boxes,
              std::vector<std::string>{"No fue posible iniciar el proceso de traducci\xF3n."});
}

} // namespace
