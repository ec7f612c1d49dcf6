/*
 * Drives ApplicationBase with a UiDriver that supplies message box answers and keeps the boxes
 * shown, and with a subclass that logs each call of Wait. The cases follow the message hook
 * through the application's lifetime, the nesting of wait calls, the dialog counter, the line
 * height and the printer. Each test builds its own application, and where a driver is used it is
 * declared after the application, so it goes away first.
 */
#include "workbench/shell/application_base.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/message_hook.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/message_box.h"

namespace {

// Logs the wait pointer's switches.
class CountingApplication : public ApplicationBase {
public:
    void Wait(bool on) override {
        switches.push_back(on);
        ApplicationBase::Wait(on);
    }
    std::vector<bool> switches;
};

TEST(ApplicationBaseTest, LibraryMessagesAndTheShellsBoxesReachTheUser) {
    // Taken before the application exists, so that the check after the inner scope can show that
    // the hook is back to its former value once the application is gone.
    const MessageHookFn hook_before = MessageHook;
    {
        ApplicationBase application;
        svl::testing::UiDriver driver;
        driver.QueueAnswer(kAnswerOk);
        ReportMessage("x");
        WarnLowMemory();
        // Queued only after the first two boxes, so that this answer goes to the yes/no box and
        // not to the low-memory warning.
        driver.QueueAnswer(kAnswerNo);
        EXPECT_EQ(ShowMessageBox(kYesNoBox, "¿Seguir?"), kAnswerNo);
        ASSERT_EQ(driver.Boxes().size(), 3u);
        EXPECT_EQ(driver.Boxes()[0].text, svl::String("x"));
        EXPECT_EQ(driver.Boxes()[0].bits, 528);
        EXPECT_EQ(driver.Boxes()[1].text,
                  svl::String("Memory is dangerously low.  Save all work and close some windows"));
        EXPECT_EQ(driver.Boxes()[2].bits, kYesNoBox);
        EXPECT_EQ(driver.Boxes()[2].text, svl::String("¿Seguir?"));
    }
    EXPECT_EQ(MessageHook, hook_before);
    // With application and driver gone, a yes/no box answers kAnswerCancel.
    EXPECT_EQ(ShowMessageBox(kYesNoBox, "after"), kAnswerCancel);
}

TEST(ApplicationBaseTest, NestedWaitsSwitchThePointerOnceEachWay) {
    CountingApplication application;
    for (int i = 0; i < 3; ++i)
        application.BeginWait();
    EXPECT_EQ(application.GetWaitDepth(), 3);
    for (int i = 0; i < 3; ++i)
        application.EndWait();
    // One EndWait more than there were BeginWaits: it must neither switch the pointer again nor
    // take the depth below 0.
    application.EndWait();
    EXPECT_EQ(application.switches, (std::vector<bool>{true, false}));
    EXPECT_EQ(application.GetWaitDepth(), 0);
}

TEST(ApplicationBaseTest, CountsAndLineHeight) {
    ApplicationBase application;
    application.IncrementDialogCount();
    application.DecrementDialogCount();
    // The second decrement meets a count of 0 and has to leave it there.
    application.DecrementDialogCount();
    EXPECT_EQ(application.GetDialogCount(), 0);
    // Pairs of font height and expected line height, which fit rounding up to a multiple of 4: 13
    // gives 16, 16 stays, 17 gives 20 and 0 stays 0.
    const std::pair<int, int> kHeights[] = {{13, 16}, {16, 16}, {17, 20}, {0, 0}};
    for (const auto& [font, line] : kHeights) {
        application.SetLineHeight(font);
        EXPECT_EQ(application.GetLineHeight(), line) << font;
    }
}

TEST(ApplicationBaseTest, ThePrinterIsMadeAnewUntilTheSystemHasADefaultOne) {
    ApplicationBase application;
    svl::testing::UiDriver driver;
    svl::Printer* without = &application.GetPrinter();
    EXPECT_EQ(without->GetName(), svl::String());
    EXPECT_FALSE(without->StartJob("x"));

    TempDirectory output;
    driver.UsePdfPrinter(output.Path(), "Oficina");
    svl::Printer& printer = application.GetPrinter();
    EXPECT_EQ(printer.GetName(), svl::String("Oficina"));
    printer.SetCopyCount(2, false);
    // Once a named printer is found the same object comes back, so the copy count set on it is
    // still there.
    EXPECT_EQ(&application.GetPrinter(), &printer);
    EXPECT_EQ(application.GetPrinter().GetCopyCount(), 2);
    ASSERT_TRUE(printer.StartJob("Proyecto"));
    EXPECT_TRUE(printer.StartPage());
    EXPECT_TRUE(printer.EndPage());
    EXPECT_TRUE(printer.EndJob());
    EXPECT_EQ(driver.PrintedFiles().size(), 1u);
}

} // namespace
