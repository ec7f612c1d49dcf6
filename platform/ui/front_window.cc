#include "platform/ui/front_window.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace svl {

void BringToFront(QWidget& widget) {
    QWidget* window = widget.window();
    if (!window->isVisible())
        return;
    window->raise();
    QWindow* handle = window->windowHandle();
    if (handle == nullptr)
        return;
    // The request goes to the window itself: the toolkit takes a dialog for
    // active while the window it stands over is, and its activateWindow
    // then asks nothing of the system.
    handle->requestActivate();
    // A window hidden and shown again at once (to become modal) still holds
    // the system's focus, which never left it for the toolkit: the hiding
    // took the toolkit's active window away, and nothing would give it
    // back.
    if (QGuiApplication::focusWindow() == handle && QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

int ExecInFront(QDialog& dialog) {
    // Once the dialog's own event loop runs, the dialog is shown.
    QTimer::singleShot(0, &dialog, [&dialog] { BringToFront(dialog); });
    return dialog.exec();
}

} // namespace svl
