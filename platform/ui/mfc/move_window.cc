/*
 * Sets and reads a window's place through its Qt widget. Without a widget, moving does nothing and
 * the readers answer zeros.
 */
#include "platform/ui/mfc/move_window.h"

#include <QWidget>

#include "platform/ui/mfc/wnd.h"

namespace mfc {

void MoveWindow(CWnd& window, int x, int y, int width, int height) {
    if (QWidget* widget = window.GetWidget())
        widget->setGeometry(x, y, width, height);
}

void GetWindowRect(const CWnd& window, int& x, int& y, int& width, int& height) {
    x = y = width = height = 0;
    if (const QWidget* widget = window.GetWidget()) {
        // For a child widget, x and y count from its parent's corner, not the screen's.
        x = widget->x();
        y = widget->y();
        width = widget->width();
        height = widget->height();
    }
}

void GetWindowSize(const CWnd& window, int& width, int& height) {
    int x = 0;
    int y = 0;
    GetWindowRect(window, x, y, width, height);
}

} // namespace mfc
