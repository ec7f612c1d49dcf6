/*
 * Finds a widget by its id, whatever its kind, to resize it or read its size.
 */
#include "platform/ui/mfc/testing/window_size.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/window_ids.h"

namespace mfc::testing {
namespace {

// The first widget with the id wins; null when none has it.
QWidget* FindWindow(svl::ResId id) {
    for (QWidget* widget : QApplication::allWidgets()) {
        svl::ResId key;
        if (svl::WidgetResId(*widget, key) && key == id)
            return widget;
    }
    return nullptr;
}

} // namespace

bool ResizeWindow(svl::ResId id, int width, int height) {
    QWidget* widget = FindWindow(id);
    if (widget == nullptr)
        return false;
    widget->resize(width, height);
    // Delivers events still queued after the resize, so a caller can check the new layout at once.
    QApplication::processEvents();
    return true;
}

bool WindowSize(svl::ResId id, int& width, int& height) {
    const QWidget* widget = FindWindow(id);
    if (widget == nullptr)
        return false;
    // The outputs are written only on success; on failure they keep the caller's values.
    width = widget->width();
    height = widget->height();
    return true;
}

} // namespace mfc::testing
