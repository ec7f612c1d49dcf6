/*
 * Searches all the application's widgets for a resource key: the first visible match ends the
 * search, otherwise the last hidden one is returned.
 */
#include "platform/ui/testing/find_widget.h"

#include <QApplication>

#include "platform/ui/window_ids.h"

namespace svl::testing {

QWidget* FindWidget(ResId id) {
    QWidget* hidden = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        ResId key;
        if (!WidgetResId(*widget, key) || key != id)
            continue;
        if (widget->isVisible())
            return widget;
        hidden = widget;
    }
    return hidden;
}

} // namespace svl::testing
