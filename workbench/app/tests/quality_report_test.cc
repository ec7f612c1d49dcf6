// The quality checks of a developer's build: the QA report and the
// commands that take translations as the new QA texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/file_area.h"
#include "platform/tests/viewer_stub.h"
#include "platform/ui/message_box.h"
#include "platform/ui/timer.h"
#include "workbench/app/tests/fake_engine_fixture.h"
#include "workbench/workspace/comparison_dialog.h"

namespace {

namespace fs = std::filesystem;

// The command numbers are written out here and have to stay equal to those the project window
// handles; otherwise Command would not reach the report or the QA updates.
constexpr std::uint16_t kQaReport = 1609;
constexpr std::uint16_t kCurrentIsBetter = 1611;
constexpr std::uint16_t kAllAreBetter = 1612;
// One blank and 58 dashes. The blank is part of it because the report puts a sentence number
// directly in front.
const std::string kSeparator = " " + std::string(58, '-');

// Opened as binary so that the "\r\n" line ends can be compared exactly. A file that cannot be
// opened gives an empty string, which then fails the comparison.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The data area is a directory of the test's own, whose name holds a blank
// and a ';', for the life of the object.
class DataAreaIn {
public:
    explicit DataAreaIn(const fs::path& directory) {
        // Finds the present directory by resolving the one-letter name "x" and cutting that letter
        // off again: "/d/x" leaves "/d/", which the destructor can set back.
        std::string probe = ResolvedFileName(AREA_DATA, CDynString("x")).GetStr();
        probe.pop_back();
        previous_ = probe;
        fs::create_directories(directory);
        // The area is a prefix to which file names are joined, so it has to end in a slash.
        SetFileArea1((directory.string() + "/").c_str());
    }
    // The area is global to the process. A copy would put the old one back while the other object
    // is still relying on the new.
    DataAreaIn(const DataAreaIn&) = delete;
    DataAreaIn& operator=(const DataAreaIn&) = delete;
    ~DataAreaIn() { SetFileArea1(previous_.c_str()); }

private:
    std::string previous_;
};

class QualityReportTest : public FakeEngineFixture {
protected:
    // Each of the test's sentences gets the QA text given by its number.
    void SetQaTexts(ProjectWindow& project, const std::vector<std::pair<int, std::string>>& texts) {
        // Sentence() turns the test's own count into the document's sentence number. A failed
        // ASSERT ends this helper, not the calling test, whose later checks then see the old
        // texts.
        for (const auto& [number, text] : texts)
            ASSERT_TRUE(project.GetDocument().SetSentenceText(2, Sentence(number), text.c_str()));
    }

    Texts QaTexts(ProjectWindow& project) const {
        return TextsOf(project, &CProjectSentence::qa_text);
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : driver_->Boxes())
            texts.push_back(box.text.Bytes());
        return texts;
    }

    // The blank and the ';' would split the path if it were put into a command line without care,
    // so the viewer's arguments show whether it arrived in one piece.
    const fs::path data_ = work_ / "data area; qa";
};

TEST_F(QualityReportTest, TheReportListsOnlyTheDifferingSentencesAndReachesTheViewerWhole) {
    const ViewerStub viewer(work_);
    std::string all_equal;
    std::string one_differs;
    RunOnFake({"Frase 1.", "", "Frase 3.", "Frase 4."}, {{1, "Uno."}, {3, "Tres."}, {4, "Cuatro."}},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  // The workbench sets the data area as it starts.
                  const DataAreaIn area(data_);
                  // Sentence 2 is codes only; sentence 4 is kept as it is.
                  SetQaTexts(project, {{1, "Uno. "}, {2, "nunca"}, {3, "Tres."}, {4, "nunca"}});
                  // The kind can be set only on the current sentence, so the document is moved to
                  // sentence 4 first.
                  ASSERT_TRUE(project.GetDocument().Seek(Sentence(4)));
                  project.GetDocument().Current()->kind = kSentenceKeptAsIs;
                  // No sentence may be listed here: 1 differs from its QA text only by a blank at
                  // the end, 2 has nothing to translate, 3 is equal and 4 is kept as it is.
                  EXPECT_TRUE(project.Command(kQaReport));
                  all_equal = ReadAll(data_ / "qa.txt");
                  // Changes sentence 3 alone; the second report has to replace the first in the
                  // same file, not be added to it.
                  SetQaTexts(project, {{3, "Tres otra vez."}});
                  EXPECT_TRUE(project.Command(kQaReport));
                  one_differs = ReadAll(data_ / "qa.txt");
              });
    EXPECT_EQ(all_equal, kSeparator + "\r\nNumber Incorrect:0\r\n");
    // A listed sentence gives its number and the separator, then source, translation and QA text
    // on a line each. The closing separator and the count follow.
    EXPECT_EQ(one_differs, std::to_string(Sentence(3)) + kSeparator +
                               "\r\n<pa1n1024>Frase 3.\r\nTres.\r\nTres otra vez.\r\n" +
                               kSeparator + "\r\nNumber Incorrect:1\r\n");
    EXPECT_EQ(viewer.Arguments(),
              (std::vector<std::string>{viewer.Program(), (data_ / "qa.txt").string()}));
}

TEST_F(QualityReportTest, TheCurrentTranslationBecomesTheQaTextOnlyWhenTheAnswerIsYes) {
    std::vector<std::string> boxes;
    RunOnFake(Numbered(2), {{1, "Uno."}, {2, "Dos."}},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  SetQaTexts(project, {{1, "Antes."}, {2, "Antes."}});
                  // The command works on the current sentence, so the first one is chosen
                  // explicitly.
                  project.SetSentenceBoth(Sentence(1));
                  driver_->QueueAnswer(svl::kRetNo);
                  EXPECT_TRUE(project.Command(kCurrentIsBetter));
                  EXPECT_EQ(QaTexts(project), (Texts{"Antes.", "Antes."}));
                  driver_->QueueAnswer(svl::kRetYes);
                  EXPECT_TRUE(project.Command(kCurrentIsBetter));
                  // Only the current sentence takes over its translation. The second keeps
                  // "Antes." although its translation differs too.
                  EXPECT_EQ(QaTexts(project), (Texts{"Uno.", "Antes."}));
                  boxes = BoxTexts();
              });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Source: '<pa1n1024>Frase 1.'\nPrev: 'Antes.'\nCurrent: "
                        "'Uno.'\n\nIs the current better than the previous?");
}

TEST_F(QualityReportTest, AcceptingEveryTranslationAsksFirstAndCountsTheChangedSentences) {
    std::vector<std::string> boxes;
    RunOnFake(Numbered(3), {{1, "Uno."}, {2, "Dos."}, {3, "Tres."}},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  // The first QA text already equals its translation, so accepting all changes two
                  // of the three, and the message has to say 2.
                  SetQaTexts(project, {{1, "Uno."}, {2, "Antes."}, {3, ""}});
                  driver_->QueueAnswer(svl::kRetCancel);
                  EXPECT_TRUE(project.Command(kAllAreBetter));
                  EXPECT_EQ(QaTexts(project), (Texts{"Uno.", "Antes.", ""}));
                  driver_->QueueAnswer(svl::kRetOk);
                  EXPECT_TRUE(project.Command(kAllAreBetter));
                  EXPECT_EQ(QaTexts(project), (Texts{"Uno.", "Dos.", "Tres."}));
                  boxes = BoxTexts();
              });
    // The question appears for both commands, but the closing message only after OK; a cancelled
    // command ends without one. That makes boxes 0 and 1 the questions and box 2 the result.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1], "Update all QA strings to equal current translation.");
    EXPECT_EQ(boxes[2], "All QA strings now equal current translation.\n        "
                        "2 sentences changed");
}

} // namespace

namespace {

constexpr svl::ResId kComparison{svl::ResType::kModalDialog, ComparisonDialog::kResource};
// The control ids are qualified by the dialog, so the driver looks for each of them inside the
// comparison only.
constexpr svl::ResId kPause =
    svl::ResId{svl::ResType::kPushButton, ComparisonDialog::kPauseId}.In(kComparison);
constexpr svl::ResId kResume =
    svl::ResId{svl::ResType::kPushButton, ComparisonDialog::kResumeId}.In(kComparison);
constexpr svl::ResId kStop =
    svl::ResId{svl::ResType::kPushButton, ComparisonDialog::kStopId}.In(kComparison);
constexpr svl::ResId kDone =
    svl::ResId{svl::ResType::kPushButton, ComparisonDialog::kDoneId}.In(kComparison);
constexpr svl::ResId kStatus =
    svl::ResId{svl::ResType::kFixedText, ComparisonDialog::kStatusId}.In(kComparison);
constexpr svl::ResId kSame =
    svl::ResId{svl::ResType::kFixedText, ComparisonDialog::kSameId}.In(kComparison);
constexpr svl::ResId kDifferent =
    svl::ResId{svl::ResType::kFixedText, ComparisonDialog::kDifferentId}.In(kComparison);

TEST_F(QualityReportTest, TheComparisonCountsTheTranslatableSentencesAndKeepsTheQaTexts) {
    std::vector<std::string> shown;
    RunOnFake({"Frase 1.", "", "Frase 3.", "Frase 4."}, {},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  // Sentence 1 gets exactly what the fake engine will produce, and sentence 3
                  // something else, which gives one equal and one different.
                  SetQaTexts(project, {{1, Translated(1)}, {3, "Otra cosa."}, {4, "nunca"}});
                  ASSERT_TRUE(project.GetDocument().Seek(Sentence(4)));
                  project.GetDocument().Current()->kind = kSentenceKeptAsIs;
                  // Has to be registered before RunComparison, which returns only when the dialog
                  // has closed. The limit of 100 rounds keeps a comparison that never finishes
                  // from hanging the test.
                  driver_->WhenShown(kComparison, [&] {
                      // The run goes on in idle time; the counts stay on
                      // screen until "Listo".
                      for (int k = 0; k < 100 && !driver_->IsVisible(kDone); ++k)
                          svl::GetpApp()->Reschedule();
                      // Read before "Listo" is clicked, because that click closes the dialog and
                      // its texts with it.
                      shown = {driver_->GetText(kStatus).Bytes(), driver_->GetText(kSame).Bytes(),
                               driver_->GetText(kDifferent).Bytes()};
                      EXPECT_FALSE(driver_->IsVisible(kStop));
                      driver_->Click(kDone);
                  });
                  project.RunComparison();
                  // The kept sentence is not touched.
                  EXPECT_EQ(Translations(project), (Texts{Translated(1), "", Translated(3), ""}));
                  EXPECT_EQ(QaTexts(project), (Texts{Translated(1), "", "Otra cosa.", "nunca"}));
              });
    // Two of the four sentences reach the engine, which is also the total in "2 de 2": the one
    // with codes only and the kept one are left out of both.
    EXPECT_EQ(engine_.translated, 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"Oraci\xF3n 2 de 2", "1", "1"}));
}

TEST_F(QualityReportTest, StopEndsTheComparisonAtOnceWithoutStoringTheSentenceInProgress) {
    bool closed = false;
    RunOnFake(Numbered(3), {{1, "Uno."}, {2, "Dos."}, {3, "Tres."}},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  // The engine calls this while it is translating, so the click on Stop lands in
                  // the middle of the second sentence.
                  engine_.during_sentence = [&](int translated) {
                      if (translated == 2)
                          driver_->Click(kStop);
                  };
                  project.RunComparison();
                  // Cleared as soon as the comparison is over, so that later translations do not
                  // click on a dialog that is gone.
                  engine_.during_sentence = nullptr;
                  closed = !driver_->Exists(kComparison) || !driver_->IsVisible(kComparison);
                  // The first result was stored before the stop. The second sentence was begun,
                  // which is why the engine counts 2, but its result is dropped and "Dos." stays.
                  EXPECT_EQ(Translations(project), (Texts{Translated(1), "Dos.", "Tres."}));
              });
    EXPECT_TRUE(closed);
    EXPECT_EQ(engine_.translated, 2);
    EXPECT_EQ(boxes_, 0u);
}

// Paused on the second sentence and resumed by a timer: the comparison
// goes on from that sentence, and the counts stay until "Listo".
TEST_F(QualityReportTest, APausedComparisonGoesOnOnceResumed) {
    bool resume_shown = false;
    std::string different;
    svl::Timer resume;
    resume.SetTimeout(200);
    // Stops the timer first, so that it acts once. The buttons are looked at before the click,
    // because Resume itself changes which of them is shown.
    resume.SetTimeoutHdl([&](void*) {
        resume.Stop();
        resume_shown = driver_->IsVisible(kResume) && !driver_->IsVisible(kPause);
        driver_->Click(kResume);
        return 0L;
    });
    RunOnFake(Numbered(3), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        engine_.during_sentence = [&](int translated) {
            if (translated == 2) {
                // The timer is started only with the pause. It is what ends the pause, since the
                // test's code does nothing else to resume the comparison.
                driver_->Click(kPause);
                resume.Start();
            }
        };
        driver_->WhenShown(kComparison, [&] {
            for (int k = 0; k < 100 && !driver_->IsVisible(kDone); ++k)
                svl::GetpApp()->Reschedule();
            different = driver_->GetText(kDifferent).Bytes();
            driver_->Click(kDone);
        });
        project.RunComparison();
        engine_.during_sentence = nullptr;
        EXPECT_EQ(Translations(project), (Texts{Translated(1), Translated(2), Translated(3)}));
    });
    EXPECT_TRUE(resume_shown);
    // This test sets no QA texts, so each of the three translations differs from an empty one.
    EXPECT_EQ(different, "3");
    // Exactly three: the sentence during which the pause came is finished after resuming, not
    // translated a second time.
    EXPECT_EQ(engine_.translated, 3);
}

} // namespace
