/*
 * Passes a window's toolkit events on to its WindowEventHandler. An event filter on the widget
 * holds the handler pointer; SetWindowEventHandler finds that filter by its object name, or makes
 * it, and then only swaps the pointer. The filter lets every event through, so the widget still
 * handles it. Handlers are called straight from the filter, before the widget's own handling,
 * except for a document window's size changes, which are queued.
 */
#include "platform/ui/window_events.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>
#include <utility>

#include "platform/ui/window.h"

namespace svl {
namespace {

constexpr const char* kEventFilterName = "svl_window_events";

class WindowEventFilter : public QObject {
public:
    explicit WindowEventFilter(QWidget* widget) : QObject(widget), widget_(widget) {
        setObjectName(kEventFilterName);
        widget->installEventFilter(this);
    }
    WindowEventHandler* handler = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object != widget_ || handler == nullptr)
            return false;
        switch (event->type()) {
        case QEvent::WindowActivate:
            handler->Activate();
            break;
        case QEvent::WindowDeactivate:
            handler->Deactivate();
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (qobject_cast<QMdiSubWindow*>(widget_) != nullptr) {
                PostResize();
            } else {
                handler->Resize();
            }
            break;
        case QEvent::Move:
            // A document window moving inside its frame is not a top-level window, so its moves
            // are not reported.
            if (widget_->isWindow())
                handler->Move();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A document window's handler hears of a new size once the window has
    // handled it: a maximised document window, resized, is not maximised
    // until its own handling makes it so again.
    void PostResize() {
        // The flag joins changes: a Resize and a WindowStateChange arriving before the queued call
        // runs give one handler call.
        if (std::exchange(resize_posted_, true))
            return;
        // With `this` as context, Qt drops the queued call if the filter is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the handler runs, so that a size change the handler itself causes
                // is posted again.
                resize_posted_ = false;
                // The handler may have been unset since the call was posted.
                if (handler != nullptr)
                    handler->Resize();
            },
            Qt::QueuedConnection);
    }

    QWidget* widget_;
    bool resize_posted_ = false;
};

} // namespace

void SetWindowEventHandler(Window& window, WindowEventHandler* handler) {
    QWidget* widget = window.GetWidget();
    if (widget == nullptr)
        return;
    // Direct children only: a widget nested inside this one may have its own filter under the same
    // name.
    auto* filter = static_cast<WindowEventFilter*>(
        widget->findChild<QObject*>(kEventFilterName, Qt::FindDirectChildrenOnly));
    if (filter == nullptr)
        filter = new WindowEventFilter(widget);
    filter->handler = handler;
}

bool IsWindowMinimized(const Window& window) {
    const QWidget* widget = window.GetWidget();
    return widget != nullptr && widget->isMinimized();
}

bool IsWindowMaximized(const Window& window) {
    const QWidget* widget = window.GetWidget();
    return widget != nullptr && widget->isMaximized();
}

} // namespace svl
