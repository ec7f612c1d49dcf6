/*
 * Wraps the toolkit's application object and event loop, and adds idle handlers, a flag for user
 * input and a wait that also works under a manual clock. The constructor starts the toolkit if
 * none exists, hooks two event filters into it and tells the timer queue; the destructor undoes
 * this while the toolkit still exists. Idle handlers sit in one map, walked both by a repeating
 * timer and by a single queued zero-time event.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <map>
#include <utility>

#include "platform/ui/control_mnemonics.h"
#include "platform/ui/driver_records.h"
#include "platform/ui/timer.h"
#include "platform/ui/timer_queue.h"
#include "platform/ui/toolkit_start.h"
#include "platform/user_language.h"

namespace svl {
namespace {

Application* current_application = nullptr;

// Notes each key and mouse input the windows get.
class InputWatch : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            seen = true;
            break;
        default:
            break;
        }
        // The base filter answers false, so the input is only noted and still reaches its
        // receiver.
        return QObject::eventFilter(object, event);
    }
};

// Idle calls come from a timer of the layer's clock, so that the loop does
// not spin while a handler stays in place.
constexpr std::uint32_t kIdleIntervalMilliseconds = 50;

} // namespace

struct Application::State {
    // Declared first so that it is destroyed last, after the filters, the timer and the idle
    // context below. Stays null when a toolkit application already existed, which is then used but
    // not owned.
    std::unique_ptr<QApplication> toolkit;
    InputWatch input;
    ControlMnemonics mnemonics;
    Timer idle_timer;
    // The zero-time idle calls belong to it, so that none comes after the
    // application went.
    QObject idle_context;
    // Keyed by priority, with the handle and the handler as value; handlers of equal priority keep
    // the order in which they were inserted.
    std::multimap<std::uint16_t, std::pair<int, Link>> idle_handlers;
    int next_idle_handle = 1;
    // A zero-time pass over the handlers is waiting in the event loop.
    bool idle_pass_queued = false;
    bool quit_on_last_window_closed = true;

    bool HasIdleHandler(int handle) const {
        for (const auto& [priority, entry] : idle_handlers)
            if (entry.first == handle)
                return true;
        return false;
    }

    // Each handler in place, in the order of priority; one a handler
    // removed before its turn is not called.
    void CallIdleHandlers(Application* application) {
        // Walks a copy because a handler may insert or remove entries, which could invalidate the
        // loop's iterator. A handler inserted during the pass is not in the copy and waits for a
        // later pass.
        const auto handlers = idle_handlers;
        for (const auto& [priority, entry] : handlers)
            if (HasIdleHandler(entry.first))
                entry.second(application);
    }
};

Application::Application() : state_(std::make_unique<State>()) {
    if (QApplication::instance() == nullptr) {
        state_->toolkit = StartToolkit();
    }
    // The application window's close ends the loop (WorkWindow::Close), not
    // the toolkit's count of windows: boxes shown before Execute must not end
    // it.
    state_->quit_on_last_window_closed = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(&state_->input);
    qApp->installEventFilter(&state_->mnemonics);
    state_->idle_timer.SetTimeout(kIdleIntervalMilliseconds);
    state_->idle_timer.SetTimeoutHdl([this](void*) {
        state_->CallIdleHandlers(this);
        return 0L;
    });
    TimerQueue::Get().ToolkitStarted();
    current_application = this;
}

Application::~Application() {
    // Cleared only while it still points here, so that the end of an older object does not unset a
    // newer one.
    if (current_application == this)
        current_application = nullptr;
    state_->idle_timer.Stop();
    TimerQueue::Get().ToolkitEnding();
    qApp->removeEventFilter(&state_->mnemonics);
    qApp->removeEventFilter(&state_->input);
    QApplication::setQuitOnLastWindowClosed(state_->quit_on_last_window_closed);
}

int Application::Execute() {
    return QApplication::exec();
}

void Application::Quit() {
    QCoreApplication::quit();
}

void Application::Reschedule() {
    QCoreApplication::processEvents();
}

void Application::WaitForEvents() {
    ++GetDriverRecords().event_waits;
    TimerQueue& queue = TimerQueue::Get();
    if (queue.IsManualClock()) {
        // Does not block here. The events come first, so that a timer started by one of them can
        // count when the clock moves on.
        QCoreApplication::processEvents();
        queue.AdvanceToNextTimer();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Application::Wait(bool on) {
    if (on) {
        // Override cursors form a stack, so each switch on needs its own switch off: after two
        // calls with true and one with false, the wait pointer still shows.
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

bool Application::AnyInput() {
    // Reads and clears the flag in one step, so a second call with no input in between answers
    // false.
    return std::exchange(state_->input.seen, false);
}

int Application::InsertIdleHdl(const Link& handler, std::uint16_t priority) {
    const int handle = state_->next_idle_handle++;
    state_->idle_handlers.emplace(priority, std::make_pair(handle, handler));
    if (!state_->idle_timer.IsActive())
        state_->idle_timer.Start();
    // One queued pass serves all the handlers inserted before it runs: three inserted in a row
    // give one event, not three.
    if (!state_->idle_pass_queued) {
        state_->idle_pass_queued = true;
        QTimer::singleShot(0, &state_->idle_context, [this] {
            // Cleared before the handlers run, so that one of them inserting another handler
            // queues a new pass.
            state_->idle_pass_queued = false;
            state_->CallIdleHandlers(this);
        });
    }
    return handle;
}

void Application::RemoveIdleHdl(int handle) {
    auto& handlers = state_->idle_handlers;
    for (auto entry = handlers.begin(); entry != handlers.end(); ++entry) {
        if (entry->second.first == handle) {
            // Erasing invalidates the iterator, so the loop must end here; handles are unique, so
            // there is no second match.
            handlers.erase(entry);
            break;
        }
    }
    // A zero-time pass already queued is not cancelled; with no handlers left it calls nothing.
    if (handlers.empty())
        state_->idle_timer.Stop();
}

Application* GetpApp() {
    return current_application;
}

Size GetFullScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QRect area = screen->availableGeometry();
    return {area.width(), area.height()};
}

std::vector<Rectangle> GetScreenAreas() {
    std::vector<Rectangle> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr)
        return areas;
    const auto add = [&areas](const QScreen& screen) {
        const QRect area = screen.availableGeometry();
        areas.push_back({{area.x(), area.y()}, {area.width(), area.height()}});
    };
    add(*primary);
    // The toolkit's list includes the primary screen, which was added above and is skipped here.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            add(*screen);
    return areas;
}

std::string GetSystemLanguage() {
    return platform::UserLanguageCode();
}

} // namespace svl
