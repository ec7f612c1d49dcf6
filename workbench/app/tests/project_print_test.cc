// The project window's print commands on a project of the fake engine,
// printed to the test driver's PDF printer and checked on the recording of
// each job: its pages and the texts drawn on them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "core/block_pool.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/drawing_driver.h"
#include "workbench/app/tests/fake_engine_fixture.h"
#include "workbench/shell/application_base.h"
#include "workbench/workspace/print_status_dialog.h"

namespace {

constexpr std::uint16_t kPrintSource = ProjectWindow::kPrintSourceCommand;
constexpr std::uint16_t kPrintTranslation = ProjectWindow::kPrintTranslationCommand;
constexpr std::uint16_t kPrintLineByLine = ProjectWindow::kPrintLineByLineCommand;
constexpr svl::ResId kStatusDialogId{svl::ResType::kModelessDialog, PrintStatusDialog::kResource};
// The control is addressed through its dialog, so the driver finds the page number inside the
// status dialog and not an equal id elsewhere.
constexpr svl::ResId kStatusPageId =
    svl::ResId{svl::ResType::kFixedText, PrintStatusDialog::kPageNumberId}.In(kStatusDialogId);
constexpr svl::ResId kStatusCancelId =
    svl::ResId{svl::ResType::kPushButton, PrintStatusDialog::kCancelId}.In(kStatusDialogId);

// A third of an inch at the fixed metrics' 96 pixels per inch.
constexpr std::int32_t kTopMargin = 32;

// The pages of a PDF file.
int PdfPageCount(const std::string& path) {
    // Binary mode keeps the bytes as they stand in the file.
    std::ifstream in(path, std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The lookahead rejects a letter after "Page", so the "/Type /Pages" tree node is not counted:
    // a file with one page answers 1, not 2. The blanks between the two names are optional. Page
    // objects are found only where they stand in the file as plain text.
    const std::regex page("/Type\\s*/Page(?![a-zA-Z])");
    return static_cast<int>(std::distance(std::sregex_iterator(data.begin(), data.end(), page),
                                          std::sregex_iterator()));
}

// Words(3) is "palabra palabra palabra": single blanks between the words and none at either end,
// which lets a test rebuild the text exactly from its printed lines.
std::string Words(int count) {
    std::string text;
    for (int k = 0; k < count; ++k)
        text += k == 0 ? "palabra" : " palabra";
    return text;
}

class ProjectPrintTest : public FakeEngineFixture {
protected:
    // RunOnFake with the test driver's PDF printer and the fixed-metrics
    // fonts; the jobs recorded, the files printed and the boxes shown are
    // kept once the step is done.
    void RunPrinting(const Texts& sentences, const std::vector<std::pair<int, std::string>>& done,
                     const std::function<void(ProjectWindow&, WorkbenchApplication&)>& step) {
        RunOnFake(sentences, done, [&](ProjectWindow& project, WorkbenchApplication& application) {
            // Lives until the lambda returns, so it covers the whole step and Keep.
            svl::testing::DrawingDriver metrics;
            // Set before the step, which may still choose another printer directory of its own.
            // The PDF files go to the test's directory.
            driver_->UsePdfPrinter(work_.Path());
            step(project, application);
            // The results are copied while the driver still exists: ProjectWindowFixture::Run
            // holds it as a local and sets driver_ to null at its end. The checks after the run
            // therefore read the copies, not the driver.
            Keep();
        });
    }

    // Replaces what an earlier call kept, so the members hold the state at the last call. A test
    // that does not go through RunPrinting has to call it inside its own step.
    void Keep() {
        jobs_ = driver_->RecordedJobs();
        files_ = driver_->PrintedFiles();
        box_texts_.clear();
        for (const auto& box : driver_->Boxes())
            box_texts_.push_back(box.text.Bytes());
    }

    const std::vector<svl::PrintedJob>& Jobs() const { return jobs_; }

    static std::string StringOf(std::uint16_t id) { return svl::GetResMgr().GetString(id).Bytes(); }

    std::vector<svl::PrintedJob> jobs_;
    std::vector<std::string> files_;
    std::vector<std::string> box_texts_;
};

// Whether a printed text is a block number.
bool IsNumber(const svl::PrintedText& text) {
    // The empty text is ruled out first, because find_first_not_of also answers npos for it. "12"
    // is a number, "Frase 1." is not; a sentence made only of digits would be mistaken for one, so
    // the tests' sentences hold letters.
    return !text.text.empty() && text.text.find_first_not_of("0123456789") == std::string::npos;
}

// The texts of a page without the block numbers.
std::vector<svl::PrintedText> BodyTexts(const svl::PrintedPage& page) {
    std::vector<svl::PrintedText> body;
    for (const auto& text : page.texts)
        if (!IsNumber(text))
            body.push_back(text);
    return body;
}

// The complement of BodyTexts: each text of the page lands in exactly one of the two, in the order
// it was drawn.
std::vector<std::string> NumbersOf(const svl::PrintedPage& page) {
    std::vector<std::string> numbers;
    for (const auto& text : page.texts)
        if (IsNumber(text))
            numbers.push_back(text.text);
    return numbers;
}

TEST_F(ProjectPrintTest, LineByLineNumbersBlocksAndLeavesAGapOnlyAfterATranslation) {
    // Translations in their sentences' paragraphs, as a run writes them.
    RunPrinting(Numbered(3), {{1, "<pa1n1024>" + Translated(1)}, {3, "<pa1n1024>" + Translated(3)}},
                [&](ProjectWindow& project, WorkbenchApplication&) {
                    // Queued before the command, because the print dialog comes up and takes its
                    // answer while the command runs.
                    driver_->QueuePrintAnswer(svl::kRetOk);
                    EXPECT_TRUE(project.Command(kPrintLineByLine));
                });
    ASSERT_EQ(Jobs().size(), 1u);
    const svl::PrintedJob& job = Jobs()[0];
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(NumbersOf(job.pages[0]), (std::vector<std::string>{"1", "2", "3"}));
    const std::vector<svl::PrintedText> body = BodyTexts(job.pages[0]);
    std::vector<std::string> texts;
    for (const auto& text : body)
        texts.push_back(text.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Frase 1.", Translated(1), "Frase 2.", "Frase 3.",
                                               Translated(3)}));
    ASSERT_EQ(body.size(), 5u);
    EXPECT_EQ(body[0].position.y, kTopMargin);
    // No empty line after the source that has no translation; one wherever
    // the kind changes.
    const std::int32_t line = body[3].position.y - body[2].position.y;
    // With a height of 0 the distance checks below would also hold for texts drawn on top of each
    // other.
    ASSERT_GT(line, 0);
    EXPECT_EQ(body[1].position.y, body[0].position.y + 2 * line);
    EXPECT_EQ(body[2].position.y, body[1].position.y + 2 * line);
    EXPECT_EQ(body[4].position.y, body[3].position.y + 2 * line);
    // The number stands left of the block's text.
    for (const auto& text : job.pages[0].texts) {
        if (text.text == "1") {
            EXPECT_LT(text.position.x, body[0].position.x);
        }
    }
}

TEST_F(ProjectPrintTest, ABlockTallerThanAPageStartsANewPageAndGoesOnOnTheNext) {
    // 900 words of seven letters, 899 blanks and the full stop make 7200 characters, more than one
    // page takes.
    const std::string long_text = Words(900) + ".";
    RunPrinting({"Frase 1.", long_text}, {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        driver_->QueuePrintAnswer(svl::kRetOk);
        EXPECT_TRUE(project.Command(kPrintLineByLine));
    });
    ASSERT_EQ(Jobs().size(), 1u);
    const svl::PrintedJob& job = Jobs()[0];
    // One page for the short block, then at least two for the long one. The indexes below rely on
    // it.
    ASSERT_GE(job.pages.size(), 3u);
    // The long block does not use up the rest of the first page: it moves whole to the second,
    // which starts with its number at the top margin.
    EXPECT_EQ(NumbersOf(job.pages[0]), (std::vector<std::string>{"1"}));
    EXPECT_EQ(BodyTexts(job.pages[0]).size(), 1u);
    EXPECT_EQ(NumbersOf(job.pages[1]), (std::vector<std::string>{"2"}));
    EXPECT_EQ(BodyTexts(job.pages[1]).front().position.y, kTopMargin);
    // Split line by line, never cut: the pages after the first hold the
    // whole text.
    std::string printed;
    for (std::size_t p = 1; p < job.pages.size(); ++p) {
        if (p > 1) {
            // A block's number is drawn once, where the block starts, and is not repeated on the
            // pages it continues on.
            EXPECT_TRUE(NumbersOf(job.pages[p]).empty());
        }
        // One blank is put back for each line break, so a word that was lost, doubled or cut in
        // two makes the comparison fail.
        for (const auto& text : BodyTexts(job.pages[p]))
            printed += (printed.empty() ? "" : " ") + text.text;
    }
    EXPECT_EQ(printed, long_text);
}

TEST_F(ProjectPrintTest, CancellingThePrintDialogPrintsNothingAndKeepsOneCopy) {
    std::vector<std::uint16_t> copies;
    RunPrinting(Numbered(2), {}, [&](ProjectWindow& project, WorkbenchApplication& application) {
        driver_->QueuePrintAnswer(svl::kRetCancel);
        // Answers are taken in order: the first command gets the cancel, the second the OK with 3
        // copies.
        driver_->QueuePrintAnswer(svl::kRetOk, 3);
        EXPECT_TRUE(project.Command(kPrintSource));
        // Read after each command, so the first value shows that the cancelled dialog left the
        // count at 1. The command answers true even when it is cancelled.
        copies.push_back(application.GetPrinter().GetCopyCount());
        EXPECT_TRUE(project.Command(kPrintSource));
        copies.push_back(application.GetPrinter().GetCopyCount());
    });
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(copies, (std::vector<std::uint16_t>{1, 3}));
    EXPECT_TRUE(box_texts_.empty());
}

TEST_F(ProjectPrintTest, WithoutADefaultPrinterTheBoxSaysSoAndNothingPrints) {
    // RunOnFake directly, since RunPrinting would set up the PDF printer that this test must not
    // have.
    RunOnFake(Numbered(2), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        driver_->QueuePrintAnswer(svl::kRetOk);
        for (const std::uint16_t command : {4001, 4002, 4003})
            EXPECT_TRUE(project.Command(command));
        Keep();
    });
    EXPECT_TRUE(Jobs().empty());
    // One box for each of the three commands, all with the same text. It is looked up in the
    // resources, not spelled out here.
    EXPECT_EQ(box_texts_, std::vector<std::string>(3, StringOf(15315)));
}

TEST_F(ProjectPrintTest, CancelInTheStatusDialogEndsTheJobWithThePagesPrinted) {
    std::size_t pages_without_cancel = 0;
    RunPrinting(Numbered(150), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        driver_->QueuePrintAnswer(svl::kRetOk);
        EXPECT_TRUE(project.Command(kPrintSource));
        // The first job runs to its end and gives the page count to compare with.
        pages_without_cancel = driver_->RecordedJobs().back().pages.size();
        driver_->QueuePrintAnswer(svl::kRetOk);
        // Registered only after the first job, so the click cancels the second one alone.
        driver_->WhenShown(kStatusDialogId, [&] { driver_->Click(kStatusCancelId); });
        EXPECT_TRUE(project.Command(kPrintSource));
    });
    ASSERT_EQ(Jobs().size(), 2u);
    EXPECT_EQ(pages_without_cancel, 3u);
    // One page out of three: the page under way is finished and the rest are dropped. The job then
    // counts as aborted and not as ended.
    EXPECT_EQ(Jobs()[1].pages.size(), 1u);
    EXPECT_TRUE(Jobs()[1].aborted);
    EXPECT_FALSE(Jobs()[1].ended);
    EXPECT_TRUE(box_texts_.empty());
}

TEST_F(ProjectPrintTest, TheSourceToThePdfPrinterHasThePagesTheRecordingHas) {
    std::vector<svl::String> page_numbers;
    RunPrinting(Numbered(150), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        driver_->QueuePrintAnswer(svl::kRetOk);
        // The watch starts before the command because the status dialog is up only while the job
        // prints.
        driver_->WatchText(kStatusPageId);
        EXPECT_TRUE(project.Command(kPrintSource));
        page_numbers = driver_->WatchedTexts(kStatusPageId);
    });
    // The status dialog starts at 1 and shows each page printed before the
    // last.
    EXPECT_EQ(page_numbers, (std::vector<svl::String>{"1", "1", "2"}));
    ASSERT_EQ(Jobs().size(), 1u);
    ASSERT_EQ(files_.size(), 1u);
    EXPECT_GT(Jobs()[0].pages.size(), 1u);
    EXPECT_EQ(PdfPageCount(files_[0]), static_cast<int>(Jobs()[0].pages.size()));
    // The first page begins with the first sentence, the last ends with the
    // last.
    EXPECT_EQ(Jobs()[0].pages.front().texts.front().text, "Frase 1.");
    EXPECT_EQ(Jobs()[0].pages.back().texts.back().text, "Frase 150.");
}

// The texts of each printed line, joined, in order.
std::vector<std::string> PrintedLines(const svl::PrintedPage& page) {
    std::vector<std::string> lines;
    std::int32_t y = -1;
    for (const auto& text : page.texts) {
        if (lines.empty() || text.position.y != y)
            lines.emplace_back();
        y = text.position.y;
        lines.back() += text.text;
    }
    return lines;
}

TEST_F(ProjectPrintTest, TheTranslationPrintsAsItsPaneShowsIt) {
    std::vector<std::string> shown;
    std::string title;
    RunPrinting(Numbered(3), {{1, "<pa1n1024>" + Translated(1)}, {3, "<pa1n1024>" + Translated(3)}},
                [&](ProjectWindow& project, WorkbenchApplication& application) {
                    driver_->QueuePrintAnswer(svl::kRetOk);
                    EXPECT_TRUE(project.Command(kPrintTranslation));
                    // ShownLines selects the whole pane, so it comes after the command and the
                    // print does not meet that selection.
                    shown = ShownLines(project.GetTranslationPane());
                    title = application.GetAppWindow()->GetText().Bytes();
                });
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Jobs()[0].name, title);
    ASSERT_EQ(Jobs()[0].pages.size(), 1u);
    // An empty line of the pane has no counterpart in PrintedLines, which knows only the texts
    // drawn.
    std::erase(shown, std::string());
    EXPECT_EQ(PrintedLines(Jobs()[0].pages[0]), shown);
    // The pane shows the source of sentence 2, which has no translation, and the print does the
    // same.
    EXPECT_EQ(shown, (std::vector<std::string>{Translated(1), "Frase 2.", Translated(3)}));
}

TEST_F(ProjectPrintTest, AJobThatCannotStartShowsTheErrorForAPaneOnly) {
    RunPrinting(Numbered(2), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        // Replaces the printer directory RunPrinting has set with one that does not exist, so no
        // PDF file can be created.
        driver_->UsePdfPrinter(std::string(work_.Path()) + "/missing/directory");
        driver_->QueuePrintAnswer(svl::kRetOk);
        driver_->QueuePrintAnswer(svl::kRetOk);
        EXPECT_TRUE(project.Command(kPrintSource));
        EXPECT_TRUE(project.Command(kPrintLineByLine));
    });
    // Two commands but one text: printing the source pane reports the error, line by line stays
    // silent. Both still answer true.
    EXPECT_EQ(box_texts_, (std::vector<std::string>{StringOf(ProjectWindow::kPrintErrorString)}));
}

TEST_F(ProjectPrintTest, LowMemoryStopsTheJobAfterItsFirstPage) {
    RunPrinting(Numbered(150), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        driver_->QueuePrintAnswer(svl::kRetOk);
        // The order matters: the pools are freed and the heap refuses while the block is
        // requested, and the refusal is lifted again before printing.
        FreeBlockPools();
        SetBlockHeapRefusal(true);
        BlockBuffer* held = BlockAlloc(BlockClient::String, 500);
        SetBlockHeapRefusal(false);
        // Makes sure the shortage is really there; without it the job would print all its pages
        // and the checks below would say nothing about low memory.
        ASSERT_TRUE(StringMemoryLow());
        EXPECT_TRUE(project.Command(kPrintSource));
        // Held until the command has returned, so the block stays taken during the whole job.
        BlockRelease(BlockClient::String, held);
    });
    ASSERT_EQ(Jobs().size(), 1u);
    // The same 150 sentences fill three pages when nothing stops the job.
    EXPECT_EQ(Jobs()[0].pages.size(), 1u);
    EXPECT_TRUE(Jobs()[0].aborted);
    EXPECT_EQ(box_texts_.size(), 1u);
}

} // namespace
