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
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (pdf.rfind("%PDF", 0) != 0)
        return -1;
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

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
    EXPECT_FALSE(printer.StartJob("Otro"));
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(printer.StartPage());
        EXPECT_FALSE(printer.StartPage());
        EXPECT_TRUE(printer.EndPage());
    }
    EXPECT_TRUE(printer.EndJob());
    EXPECT_FALSE(printer.IsJobActive());
    ASSERT_EQ(driver_.PrintedFiles().size(), 1u);
    EXPECT_EQ(driver_.PrintedFiles()[0], output_ / "job-1.pdf");
    EXPECT_EQ(PageCount(driver_.PrintedFiles()[0]), 3);

    // An aborted job ends with the pages drawn so far; the next job goes to
    // a new file.
    ASSERT_TRUE(printer.StartJob("Proyecto"));
    EXPECT_TRUE(printer.StartPage());
    EXPECT_TRUE(printer.EndPage());
    EXPECT_TRUE(printer.StartPage());
    printer.AbortJob();
    EXPECT_FALSE(printer.IsJobActive());
    EXPECT_FALSE(printer.EndPage());
    EXPECT_FALSE(printer.EndJob());
    ASSERT_EQ(driver_.PrintedFiles().size(), 2u);
    EXPECT_EQ(driver_.PrintedFiles()[1], output_ / "job-2.pdf");
    EXPECT_EQ(PageCount(driver_.PrintedFiles()[1]), 2);
}

TEST_F(PrinterTest, ThePrintDialogSetsTheCopiesAndACancelLeavesThem) {
    driver_.UsePdfPrinter(output_.Path());
    svl::Printer printer;
    printer.SetCopyCount(1, false);
    svl::PrintDialog dialog(nullptr, 0x24);
    dialog.SetPrinter(&printer);
    driver_.QueuePrintAnswer(svl::kRetCancel);
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_EQ(printer.GetCopyCount(), 1);
    driver_.QueuePrintAnswer(svl::kRetOk, 3);
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(printer.GetCopyCount(), 3);
    EXPECT_TRUE(driver_.PrintedFiles().empty());

    driver_.QueuePrintAnswer(svl::kRetOk);
    EXPECT_TRUE(printer.Setup());
    EXPECT_FALSE(printer.Setup());
}

} // namespace
