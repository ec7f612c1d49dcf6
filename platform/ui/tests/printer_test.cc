/*
 * Drives a Printer and a PrintDialog against the driver's PDF printer and checks the results in
 * three places: the return values, the PDF files written, and the driver's recording of jobs,
 * pages and texts. Without UsePdfPrinter there is no default printer, and jobs are refused. The
 * calls nest strictly: StartJob, then StartPage and EndPage for each page, then EndJob or
 * AbortJob. The tests also make calls out of that order and expect false.
 */
#include "platform/ui/printer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/tests/temp_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

// The number of pages of a PDF file the toolkit wrote.
int PageCount(const std::string& path) {
    // A file that can't be opened reads as empty and so ends in the -1 below, which no expected
    // page count equals.
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind with position 0 compares at the start of the file only, without searching the rest.
    if (pdf.rfind("%PDF", 0) != 0)
        return -1;
    // The last character class keeps out the page tree's own "/Type /Pages" entry: for three pages
    // and one tree node the count is 3, not 4.
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Members are built in this order and destroyed in reverse, so the driver goes before the
// application, and the directory that receives the PDF files goes last.
class PrinterTest : public ::testing::Test {
protected:
    TempDirectory output_;
    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(PrinterTest, WithoutADefaultPrinterNothingPrintsAndNoDialogShows) {
    EXPECT_EQ(svl::Printer::GetDefaultName(), svl::String());
    svl::Printer printer;
    EXPECT_EQ(printer.GetName(), svl::String());
    EXPECT_FALSE(printer.StartJob("Proyecto"));
    EXPECT_FALSE(printer.StartPage());
    EXPECT_FALSE(printer.EndJob());
    EXPECT_FALSE(printer.Setup());
    svl::PrintDialog dialog(nullptr, 0x24);
    dialog.SetPrinter(&printer);
    // An accepting answer is waiting, so the 0 from Execute comes from the lack of a printer and
    // not from a cancel.
    driver_.QueuePrintAnswer(svl::kRetOk, 2);
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_TRUE(driver_.PrintedFiles().empty());
}

TEST_F(PrinterTest, AJobPrintsItsPagesIntoTheTestsPdfFile) {
    driver_.UsePdfPrinter(output_.Path());
    EXPECT_EQ(svl::Printer::GetDefaultName(), svl::String("PDF"));
    svl::Printer printer;
    EXPECT_EQ(printer.GetName(), svl::String("PDF"));
    EXPECT_GT(printer.GetOutputSizePixel().width, 0);
    EXPECT_GT(printer.GetResolution().height, 0);
    ASSERT_TRUE(printer.StartJob("Proyecto"));
    // A second job is refused while one is open, and the refusal leaves no file: only job-1.pdf is
    // listed below.
    EXPECT_FALSE(printer.StartJob("Otro"));
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(printer.StartPage());
        // A page has to be ended before the next one starts. The refused calls add no pages, so
        // the file holds 3 and not 6.
        EXPECT_FALSE(printer.StartPage());
        EXPECT_TRUE(printer.EndPage());
    }
    EXPECT_TRUE(printer.EndJob());
    EXPECT_FALSE(printer.IsJobActive());
    ASSERT_EQ(driver_.PrintedFiles().size(), 1u);
    EXPECT_EQ(driver_.PrintedFiles()[0], output_ / "job-1.pdf");
    // The file is read only after EndJob, when the document is complete.
    EXPECT_EQ(PageCount(driver_.PrintedFiles()[0]), 3);

    // An aborted job ends with the pages drawn so far; the next job goes to
    // a new file.
    ASSERT_TRUE(printer.StartJob("Proyecto"));
    EXPECT_TRUE(printer.StartPage());
    EXPECT_TRUE(printer.EndPage());
    // This page is still open when the job is aborted, yet it counts: the file ends with 2 pages.
    EXPECT_TRUE(printer.StartPage());
    printer.AbortJob();
    EXPECT_FALSE(printer.IsJobActive());
    // After the abort neither a page nor a job is open, so both end calls report false.
    EXPECT_FALSE(printer.EndPage());
    EXPECT_FALSE(printer.EndJob());
    ASSERT_EQ(driver_.PrintedFiles().size(), 2u);
    EXPECT_EQ(driver_.PrintedFiles()[1], output_ / "job-2.pdf");
    EXPECT_EQ(PageCount(driver_.PrintedFiles()[1]), 2);
}

TEST_F(PrinterTest, ThePrintDialogSetsTheCopiesAndACancelLeavesThem) {
    driver_.UsePdfPrinter(output_.Path());
    svl::Printer printer;
    // A known starting count, so that the cancelled dialog can be seen to leave 1 and the accepted
    // one to set 3.
    printer.SetCopyCount(1, false);
    svl::PrintDialog dialog(nullptr, 0x24);
    dialog.SetPrinter(&printer);
    driver_.QueuePrintAnswer(svl::kRetCancel);
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_EQ(printer.GetCopyCount(), 1);
    driver_.QueuePrintAnswer(svl::kRetOk, 3);
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(printer.GetCopyCount(), 3);
    // Accepting the dialog only sets up the printer; printing takes a StartJob.
    EXPECT_TRUE(driver_.PrintedFiles().empty());

    // One answer for two calls: the first Setup uses it up, and the second finds the queue empty
    // and returns false.
    driver_.QueuePrintAnswer(svl::kRetOk);
    EXPECT_TRUE(printer.Setup());
    EXPECT_FALSE(printer.Setup());
}

TEST_F(PrinterTest, TheRecordingHoldsEachPageWithItsTextsAndHowTheJobEnded) {
    driver_.UsePdfPrinter(output_.Path());
    svl::Printer printer;
    const svl::Font font("Arial", 16);
    // No page is open yet, so the text is refused. The recording checked at the end has no trace
    // of it.
    EXPECT_FALSE(printer.DrawText({0, 0}, "fuera", font));

    // Drawing in the pixels of a 96-dpi device: the page shrinks to them.
    const svl::Size pixels = printer.GetOutputSizePixel();
    // The expected size multiplies before it divides, in whole numbers: 4960 pixels at 600 dpi
    // give 4960 * 96 / 600 = 793. Dividing 96 by 600 first would give 0.
    const svl::Size resolution = printer.GetResolution();
    printer.SetDrawingResolution({96, 96});
    EXPECT_EQ(printer.GetDrawingOutputSize().width, pixels.width * 96 / resolution.width);
    EXPECT_EQ(printer.GetDrawingOutputSize().height, pixels.height * 96 / resolution.height);

    ASSERT_TRUE(printer.StartJob("Proyecto"));
    ASSERT_TRUE(printer.StartPage());
    EXPECT_TRUE(printer.DrawText({10, 32}, "Frase 1.", font));
    EXPECT_TRUE(printer.DrawText({10, 48}, "Frase 2.", font));
    EXPECT_TRUE(printer.EndPage());
    // Between two pages there is nothing to draw on. The first page keeps its two texts and the
    // second gets only its own.
    EXPECT_FALSE(printer.DrawText({10, 32}, "entre", font));
    ASSERT_TRUE(printer.StartPage());
    EXPECT_TRUE(printer.DrawText({10, 32}, "Frase 3.", svl::Font("Arial", 10)));
    EXPECT_TRUE(printer.EndPage());
    EXPECT_TRUE(printer.EndJob());

    ASSERT_TRUE(printer.StartJob("Otro"));
    ASSERT_TRUE(printer.StartPage());
    // Aborted with its page open and empty; the recording still lists that page.
    printer.AbortJob();

    const std::vector<svl::PrintedJob>& jobs = driver_.RecordedJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].name, "Proyecto");
    // How a job finished is kept in two separate flags: the first job has only `ended` set, the
    // second only `aborted`.
    EXPECT_TRUE(jobs[0].ended);
    EXPECT_FALSE(jobs[0].aborted);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    ASSERT_EQ(jobs[0].pages[0].texts.size(), 2u);
    EXPECT_EQ(jobs[0].pages[0].texts[1].text, "Frase 2.");
    EXPECT_EQ(jobs[0].pages[0].texts[1].position, (svl::Point{10, 48}));
    ASSERT_EQ(jobs[0].pages[1].texts.size(), 1u);
    EXPECT_EQ(jobs[0].pages[1].texts[0].font_height, 10);
    EXPECT_FALSE(jobs[1].ended);
    EXPECT_TRUE(jobs[1].aborted);
    EXPECT_EQ(jobs[1].pages.size(), 1u);
    // The PDF file has to agree with the recording of the same job.
    EXPECT_EQ(PageCount(driver_.PrintedFiles()[0]), 2);
}

} // namespace
