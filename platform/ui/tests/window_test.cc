/*
 * Exercises windows, controls, dialogs, idle handlers and waiting through two sides at once: the
 * program's own objects, and a UiDriver that finds the same windows by resource key and closes,
 * clicks, types or moves them as a user would. Tests that enter a blocking loop register their
 * WhenShown callback first, because only that callback can end the loop. Time-dependent tests move
 * the driver's clock instead of sleeping. Keys and window resources are set up once for all tests
 * in the fixture.
 */
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPoint>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/sound.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_events.h"

namespace {

constexpr svl::ResId kFrame{svl::ResType::kWorkWindow, 300};
constexpr svl::ResId kDialog{svl::ResType::kModalDialog, 301};
// Controls are known under their window.
constexpr svl::ResId kButton = svl::ResId{svl::ResType::kPushButton, 302}.In(kFrame);
// No resource is set for this key, so the field is built without a stored title or rectangle.
constexpr svl::ResId kField = svl::ResId{svl::ResType::kEdit, 303}.In(kFrame);

// Fills the shared resource manager before a test builds its windows, which read title and size
// from it in their constructors.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        svl::GetResMgr().SetWindow(kFrame, {"Ventana", {{10, 20}, {320, 240}}});
        svl::GetResMgr().SetWindow(kButton, {"~Aceptar", {}});
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(WindowTest, AWindowTakesItsResourceAndIsFoundByItsKey) {
    svl::WorkWindow frame(nullptr, kFrame);
    EXPECT_EQ(frame.GetText(), svl::String("Ventana"));
    EXPECT_EQ(frame.GetOutputSizePixel(), (svl::Size{320, 240}));
    EXPECT_FALSE(driver_.IsVisible(kFrame));
    frame.Show();
    EXPECT_TRUE(driver_.IsVisible(kFrame));
    frame.SetText("Traducción");
    EXPECT_EQ(driver_.GetTitle(kFrame), svl::String("Traducción"));
    ASSERT_EQ(driver_.ShownWindows().size(), 1u);
    // The record keeps the title the window had when it was shown, not the later "Traducción".
    EXPECT_EQ(driver_.ShownWindows()[0].title, svl::String("Ventana"));
    // The first work window built becomes the application's window, without a call to say so.
    EXPECT_EQ(application_.GetAppWindow(), &frame);
}

TEST_F(WindowTest, ClosingTheApplicationWindowEndsExecuteAndAnotherWindowDoesNot) {
    svl::WorkWindow frame(nullptr, kFrame);
    // Built second, so it isn't the application window, and closing it must not end the loop.
    svl::WorkWindow other(nullptr, {svl::ResType::kWorkWindow, 304});
    other.Show();
    // Registered before Show, and runs once the frame is seen. The other window is closed first,
    // then the frame, whose closing lets Execute return 0.
    driver_.WhenShown(kFrame, [&] {
        driver_.Close({svl::ResType::kWorkWindow, 304});
        driver_.Close(kFrame);
    });
    frame.Show();
    EXPECT_EQ(application_.Execute(), 0);
    EXPECT_FALSE(frame.IsVisible());
    EXPECT_FALSE(other.IsVisible());
}

TEST_F(WindowTest, AWindowThatRefusesToCloseStaysOpen) {
    struct Stubborn : svl::WorkWindow {
        using svl::WorkWindow::WorkWindow;
        // The driver's Close goes through this virtual function, so a false here keeps the window
        // on the screen.
        bool Close() override { return false; }
    } frame(nullptr, kFrame);
    frame.Show();
    driver_.Close(kFrame);
    EXPECT_TRUE(frame.IsVisible());
}

// A document window's close box asks its Close: refused, the window stays.
TEST_F(WindowTest, ADocumentWindowsCloseBoxAsksItsClose) {
    constexpr svl::ResId kDocument{svl::ResType::kMDIWindow, 305};
    struct Asked : svl::MDIWindow {
        using svl::MDIWindow::MDIWindow;
        bool Close() override {
            ++asked;
            // The base Close, which hides the window, runs only once `agree` is true. The count
            // rises either way, which gives 2 for one refused and one accepted request.
            return agree && svl::MDIWindow::Close();
        }
        int asked = 0;
        bool agree = false;
    };
    svl::WorkWindow frame(nullptr, kFrame);
    frame.Show();
    Asked document(&frame, kDocument);
    document.Show();
    driver_.Close(kDocument);
    EXPECT_TRUE(document.IsVisible());
    document.agree = true;
    driver_.Close(kDocument);
    EXPECT_FALSE(document.IsVisible());
    EXPECT_EQ(document.asked, 2);
}

// A document window's output size is its content inside the frame and
// title bar, where its controls stand.
TEST_F(WindowTest, ADocumentWindowsContentLiesInsideItsFrame) {
    constexpr svl::ResId kDocument{svl::ResType::kMDIWindow, 306};
    svl::WorkWindow frame(nullptr, kFrame);
    frame.Show();
    svl::MDIWindow document(&frame, kDocument);
    document.Show();
    // Sets the size of the content; the whole window must come out taller than 200, since the
    // title bar is added to it.
    document.SetOutputSizePixel({300, 200});
    EXPECT_EQ(document.GetOutputSizePixel(), (svl::Size{300, 200}));
    const svl::Size whole = document.GetSizePixel();
    EXPECT_GT(whole.height, 200);
    const svl::ResId button_id = svl::ResId{svl::ResType::kPushButton, 1}.In(kDocument);
    svl::PushButton button(&document, button_id);
    button.SetPosSizePixel({0, 0}, {80, 20});
    // Position (0, 0) is the corner of the content. Mapped to the whole window, its y has to be
    // above 0, or the button would lie under the title bar.
    EXPECT_GT(button.GetWidget()->mapTo(document.GetWidget(), QPoint(0, 0)).y(), 0)
        << "the button stands below the title bar";
}

// A document window is no top-level window of its own, but a test waits
// for it to show as for any other window.
TEST_F(WindowTest, TheDriverSeesADocumentWindowShown) {
    constexpr svl::ResId kDocument{svl::ResType::kMDIWindow, 307};
    svl::WorkWindow frame(nullptr, kFrame);
    frame.Show();
    svl::MDIWindow document(&frame, kDocument);
    document.SetText("Proyecto");
    bool seen = false;
    // Closing the frame from here is what ends Execute. If the driver missed the document window,
    // the loop would have nothing to stop it.
    driver_.WhenShown(kDocument, [&] {
        seen = true;
        driver_.Close(kFrame);
    });
    document.Show();
    EXPECT_EQ(application_.Execute(), 0);
    EXPECT_TRUE(seen);
    // The frame was shown first and has index 0, so the document is at index 1.
    ASSERT_EQ(driver_.ShownWindows().size(), 2u);
    EXPECT_EQ(driver_.ShownWindows()[1].title, svl::String("Proyecto"));
}

TEST_F(WindowTest, MinimumSizeAndMaximisedState) {
    svl::WorkWindow frame(nullptr, kFrame);
    // Setting a minimum also enlarges a window that is already smaller: 320 x 240 becomes 400 x
    // 300 at once.
    frame.SetMinOutputSizePixel({400, 300});
    EXPECT_EQ(frame.GetMinOutputSizePixel(), (svl::Size{400, 300}));
    EXPECT_EQ(frame.GetOutputSizePixel(), (svl::Size{400, 300}));
    // A size below the minimum is raised to it, not refused.
    frame.SetOutputSizePixel({100, 100});
    EXPECT_EQ(frame.GetOutputSizePixel(), (svl::Size{400, 300}));
    // Called while the window is still hidden; the state has to last through Show.
    frame.Maximize();
    frame.Show();
    EXPECT_TRUE(frame.IsMaximized());
    EXPECT_TRUE(driver_.IsMaximized(kFrame));
    EXPECT_GT(svl::GetFullScreenSize().width, 0);
}

// Counts the moves of a top-level window and where each left it.
class MoveRecorder : public svl::WindowEventHandler {
public:
    // Keeps a reference, so the window must outlive the recorder or at least its last event.
    explicit MoveRecorder(svl::Window& window) : window_(window) {}
    // Asks the window for its position during the event, which shows that the new position is
    // already in place when the handler is called.
    void Move() override { positions.push_back(window_.GetPosPixel()); }
    std::vector<svl::Point> positions;

private:
    svl::Window& window_;
};

TEST_F(WindowTest, ATopLevelWindowsMovesReachItsHandlerAndTheScreensAreKnown) {
    svl::WorkWindow frame(nullptr, kFrame);
    MoveRecorder recorder(frame);
    svl::SetWindowEventHandler(frame, &recorder);
    frame.Show();
    // Showing the window can cause moves of its own. They are delivered now and then cleared, so
    // that only the move asked for below is left.
    QCoreApplication::processEvents();
    recorder.positions.clear();
    ASSERT_TRUE(driver_.MoveWindow(kFrame, {60, 70}));
    ASSERT_FALSE(recorder.positions.empty());
    // One request may arrive as several moves, so only the last position is compared.
    EXPECT_EQ(recorder.positions.back(), (svl::Point{60, 70}));
    // The recorder is destroyed before the frame, as it was declared later. Without this the frame
    // would be left with a pointer to a dead handler.
    svl::SetWindowEventHandler(frame, nullptr);

    const std::vector<svl::Rectangle> screens = svl::GetScreenAreas();
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.front().size, svl::GetFullScreenSize()) << "the primary screen first";
}

TEST_F(WindowTest, ControlsAreClickedAndTypedIntoAsByAUser) {
    svl::WorkWindow frame(nullptr, kFrame);
    // The control is given its plain key, but the driver looks it up under kButton, the key inside
    // the frame.
    svl::PushButton button(&frame, {svl::ResType::kPushButton, 302});
    svl::Edit field(&frame, {svl::ResType::kEdit, 303});
    int clicks = 0;
    button.SetClickHdl([&](void* caller) {
        // The handler gets the control that was clicked as its argument.
        EXPECT_EQ(caller, &button);
        ++clicks;
        return 0L;
    });
    frame.Show();
    // The "~" of the resource stays in the text that the driver reads back.
    EXPECT_EQ(driver_.GetText(kButton), svl::String("~Aceptar"));
    EXPECT_TRUE(driver_.Click(kButton));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver_.TypeText(kField, "Año 3 €"));
    EXPECT_EQ(field.GetEditText(), svl::String("Año 3 €"));
    EXPECT_EQ(driver_.GetText(kField), svl::String("Año 3 €"));
    // A key that no control has gives false, so a mistyped key in a test can't pass for a click.
    EXPECT_FALSE(driver_.Click({svl::ResType::kPushButton, 999}));
}

TEST_F(WindowTest, AModalDialogAnswersWhatEndDialogGives) {
    svl::WorkWindow frame(nullptr, kFrame);
    svl::ModalDialog dialog(&frame, kDialog);
    // Execute blocks until the dialog ends, so the call that ends it has to be waiting beforehand.
    // The number given to EndDialog comes back as the result.
    driver_.WhenShown(kDialog, [&] { dialog.EndDialog(7); });
    EXPECT_EQ(dialog.Execute(), 7);
    // The same dialog runs a second time. Closed from its frame instead of by EndDialog, it
    // answers 0, and the earlier 7 is not kept.
    driver_.WhenShown(kDialog, [&] { driver_.Close(kDialog); });
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(WindowTest, AChildWindowGoneWithItsParentIsNotFreedTwice) {
    // On the heap, so that the parent can be destroyed while its child object, on the stack, is
    // still alive.
    auto frame = std::make_unique<svl::WorkWindow>(nullptr, kFrame);
    svl::ModelessDialog dialog(frame.get(), kDialog);
    frame.reset();
    // The parent took the child's widget with it, so the child must know it has none; otherwise
    // its destructor would free the widget again at the end of the test.
    EXPECT_EQ(dialog.GetWidget(), nullptr);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(application_.GetAppWindow(), nullptr);
}

// The first call comes as soon as the loop runs, whatever the clock; then
// one every 50 ms.
TEST_F(WindowTest, IdleHandlersRunInPriorityOrderUntilRemoved) {
    std::vector<int> calls;
    // push_back returns nothing, so the comma supplies the 0L a handler has to return. This one is
    // inserted first but has the number 20, and the one with 10 runs before it.
    const int late = application_.InsertIdleHdl([&](void*) { return calls.push_back(2), 0L; }, 20);
    const int early = application_.InsertIdleHdl([&](void*) { return calls.push_back(1), 0L; }, 10);
    EXPECT_TRUE(calls.empty());
    // Runs the loop without moving the clock, which is enough for the first call.
    application_.Reschedule();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    // One millisecond short of the interval, so nothing runs; the next step completes the 50.
    driver_.AdvanceClock(49);
    EXPECT_TRUE(calls.empty());
    driver_.AdvanceClock(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    application_.RemoveIdleHdl(early);
    calls.clear();
    // Two intervals of 50 ms with only the late handler left give two calls.
    driver_.AdvanceClock(100);
    EXPECT_EQ(calls, (std::vector<int>{2, 2}));
    application_.RemoveIdleHdl(late);
    driver_.AdvanceClock(100);
    // The list was not cleared after the last removal, so its size of 2 means that no further call
    // came.
    EXPECT_EQ(calls.size(), 2u);
}

// A loop that waits for a flag over WaitForEvents sleeps: under the
// driver's clock each wait moves the clock to the next timer.
TEST_F(WindowTest, WaitingForEventsSleepsUntilTheTimerThatEndsTheWait) {
    bool resumed = false;
    svl::Timer resume;
    resume.SetTimeout(200);
    resume.SetTimeoutHdl([&](void*) {
        resumed = true;
        // Stops the timer so that it calls once; the flag set above ends the loop.
        resume.Stop();
        return 0L;
    });
    resume.Start();
    const std::uint64_t start = driver_.Now();
    while (!resumed)
        application_.WaitForEvents();
    EXPECT_EQ(driver_.Now() - start, 200u);
    // A single wait covers the whole 200 ms. A loop that polled would need more waits to reach the
    // same time.
    EXPECT_EQ(driver_.EventWaitCount(), 1u);
}

TEST_F(WindowTest, TheDriverKeepsBeepsAndTheTextsOfWatchedControls) {
    svl::WorkWindow frame(nullptr, kFrame);
    svl::PushButton button(&frame, {svl::ResType::kPushButton, 302});
    button.SetText("before");
    // Watching begins here, so "before" is not in the list, while both later texts are, in order.
    driver_.WatchText(kButton);
    button.SetText("one");
    button.SetText("two");
    EXPECT_EQ(driver_.WatchedTexts(kButton),
              (std::vector<svl::String>{svl::String("one"), svl::String("two")}));
    // A control that isn't watched gives an empty list, even one that was never built, as here.
    EXPECT_TRUE(driver_.WatchedTexts(kField).empty());
    EXPECT_EQ(driver_.BeepCount(), 0u);
    svl::Sound::Beep();
    EXPECT_EQ(driver_.BeepCount(), 1u);
}

TEST_F(WindowTest, InputIsNotedOnce) {
    svl::WorkWindow frame(nullptr, kFrame);
    svl::Edit field(&frame, {svl::ResType::kEdit, 303});
    frame.Show();
    EXPECT_FALSE(application_.AnyInput());
    driver_.TypeText(kField, "a");
    // Asking also clears the note, so the second call finds nothing. A program that needs the
    // answer twice has to keep it.
    EXPECT_TRUE(application_.AnyInput());
    EXPECT_FALSE(application_.AnyInput());
}

} // namespace
