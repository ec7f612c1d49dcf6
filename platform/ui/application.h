#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/link.h"

namespace svl {

class WorkWindow;

// The program's application object: the toolkit's application and its
// event loop. One lives at a time; GetpApp answers it.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Runs the event loop until Quit (or until the application window is
    // closed); answers the loop's exit code.
    int Execute();
    // Ends the running Execute; before Execute, nothing.
    void Quit();
    // Handles the events waiting now and returns.
    void Reschedule();
    // Sleeps until an event comes, then handles the events waiting and
    // returns: a loop that waits for a button's click over this call uses
    // no processor meanwhile. Under the test driver's clock, the clock moves
    // on to the next timer instead (the time the program sleeps passes).
    void WaitForEvents();
    // Switches the wait pointer on (true) or off (false).
    virtual void Wait(bool on);
    // True when a key or mouse input reached a window since the last call.
    bool AnyInput();

    // The window boxes are shown over; the first WorkWindow made, until it
    // goes or another is set.
    WorkWindow* GetAppWindow() const { return app_window_; }
    void SetAppWindow(WorkWindow* window) { app_window_ = window; }

    // Calls `handler` while the event loop has nothing else to do, those of
    // lower priority numbers first: once as soon as the loop has handled
    // what is waiting (a zero-time event, also under the test driver's
    // clock), then every 50 ms of the layer's clock until it is removed.
    // Answers a number (never 0) for RemoveIdleHdl.
    int InsertIdleHdl(const Link& handler, std::uint16_t priority);
    void RemoveIdleHdl(int handle);

private:
    struct State;
    std::unique_ptr<State> state_;
    WorkWindow* app_window_ = nullptr;
};

// The MDI program's application object: its application window is the
// frame of the document windows (MDIWindow).
class MDIApplication : public Application {};

// The application object alive; null when there is none.
Application* GetpApp();

// The size of a maximised window's client area on the primary screen.
Size GetFullScreenSize();
// The area a window may take on each screen (without the desktop's
// panels), the primary screen first; none without a screen.
std::vector<Rectangle> GetScreenAreas();

// The language of the user's locale (LC_ALL, LC_MESSAGES, LANG) as its
// two-letter code in lower case ("es", "fr"); empty for the C locale.
std::string GetSystemLanguage();

} // namespace svl
