#include "platform/ui/mfc/move_window.h"

#include <QWidget>

#include "platform/ui/mfc/wnd.h"

namespace mfc {

void MoveWindow(CWnd& window, int x, int y, int width, int height) {
    if (QWidget* widget = window.GetWidget())
        widget->setGeometry(x, y, width, height);
}

} // namespace mfc
