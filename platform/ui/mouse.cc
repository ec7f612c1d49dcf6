/*
 * Passes a widget's mouse presses, releases and moves on to a MouseHandler, and answers a few
 * questions about a window's position and activity. SetMouseHandler puts one MouseFilter on the
 * widget and afterwards only swaps its handler pointer. The filter watches the widget, and for a
 * scroll area its viewport too, and reports positions in the widget's coordinates. It does not
 * consume events, so the widget still handles them itself.
 */
#include "platform/ui/mouse.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/window.h"

namespace svl {
namespace {

constexpr const char* kMouseFilterName = "svl_mouse";

std::uint16_t ButtonsOf(Qt::MouseButtons buttons) {
    std::uint16_t result = 0;
    if (buttons & Qt::LeftButton)
        result |= kMouseLeft;
    if (buttons & Qt::MiddleButton)
        result |= kMouseMiddle;
    if (buttons & Qt::RightButton)
        result |= kMouseRight;
    return result;
}

// Hands the widget's mouse events to the handler; a child of the widget,
// found by its name.
class MouseFilter : public QObject {
public:
    // Being a child of the widget, the filter is deleted with it and can be found again by name.
    explicit MouseFilter(QWidget* widget) : QObject(widget), widget_(widget) {
        setObjectName(kMouseFilterName);
        // Without tracking, moves would arrive only while a button is held.
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        // A list's mouse events reach its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            viewport_ = area->viewport();
            viewport_->setMouseTracking(true);
            viewport_->installEventFilter(this);
        }
    }
    MouseHandler* handler = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if ((object != widget_ && object != viewport_) || handler == nullptr)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        QPoint at = mouse.position().toPoint();
        // Viewport positions count from the viewport's own corner, which a frame or header can
        // shift from the widget's.
        if (object == viewport_)
            at = viewport_->mapTo(widget_, at);
        const Point position{at.x(), at.y()};
        // A press or release reports the one button that changed, through button(); a move reports
        // all those held, through buttons(), so left and right together give kMouseLeft |
        // kMouseRight.
        if (event->type() == QEvent::MouseButtonPress) {
            handler->MouseButtonDown(MouseEvent(position, 1, ButtonsOf(mouse.button())));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            handler->MouseButtonUp(MouseEvent(position, 1, ButtonsOf(mouse.button())));
        } else {
            handler->MouseMove(MouseEvent(position, 0, ButtonsOf(mouse.buttons())));
        }
        // The window's own handling follows.
        return false;
    }

private:
    QWidget* widget_;
    QWidget* viewport_ = nullptr;
};

} // namespace

// Null leaves the filter in place but idle. The handler is kept as a plain pointer, so it must
// outlive the widget or be unset first.
void SetMouseHandler(Window& window, MouseHandler* handler) {
    QWidget* widget = window.GetWidget();
    if (widget == nullptr)
        return;
    // The search is for a plain QObject, so the cast relies on no other direct child bearing this
    // name.
    auto* filter = static_cast<MouseFilter*>(
        widget->findChild<QObject*>(kMouseFilterName, Qt::FindDirectChildrenOnly));
    if (filter == nullptr)
        filter = new MouseFilter(widget);
    filter->handler = handler;
}

bool IsWindowActive(const Window& window) {
    const QWidget* widget = window.GetWidget();
    return widget != nullptr && widget->isActiveWindow();
}

bool IsInsideWindow(const Window& window, Point position) {
    const Size size = window.GetOutputSizePixel();
    // The far edges are outside: a width of 200 accepts x from 0 to 199.
    return position.x >= 0 && position.y >= 0 && position.x < size.width &&
           position.y < size.height;
}

Point ScreenToWindow(const Window& window, Point position) {
    const QWidget* widget = window.GetWidget();
    // With no widget to map through, the screen position comes back unchanged.
    if (widget == nullptr)
        return position;
    const QPoint local = widget->mapFromGlobal(QPoint(position.x, position.y));
    return {local.x(), local.y()};
}

} // namespace svl
