#include "platform/ui/testing/drawing_driver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cstdint>
#include <initializer_list>

#include "platform/ui/font_face.h"

namespace svl::testing {

DrawingDriver::DrawingDriver() {
    SetFixedFontMetrics(true);
}

DrawingDriver::~DrawingDriver() {
    SetFixedFontMetrics(false);
}

namespace {

// Sends the mouse events of a left button at `pixel`, as the toolkit
// delivers them (a double click's second press comes as the double click).
// The events of one gesture follow each other by a millisecond; gestures
// lie ten seconds apart, so that no click counts with the one before.
void SendLeft(QWidget& widget, Point pixel, std::initializer_list<QEvent::Type> types) {
    static std::uint64_t clock = 0;
    clock += 10000;
    const QPointF local(pixel.x, pixel.y);
    const QPointF global = widget.mapToGlobal(local);
    for (const QEvent::Type type : types) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(++clock);
        QApplication::sendEvent(&widget, &event);
    }
    QApplication::processEvents();
}

} // namespace

void DrawingDriver::Click(DrawingControl& control, Point pixel) {
    if (QWidget* widget = control.GetWidget())
        SendLeft(*widget, pixel, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

void DrawingDriver::DoubleClick(DrawingControl& control, Point pixel) {
    if (QWidget* widget = control.GetWidget()) {
        SendLeft(*widget, pixel,
                 {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                  QEvent::MouseButtonRelease});
    }
}

void DrawingDriver::TripleClick(DrawingControl& control, Point pixel) {
    if (QWidget* widget = control.GetWidget()) {
        SendLeft(*widget, pixel,
                 {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                  QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                  QEvent::MouseButtonRelease});
    }
}

} // namespace svl::testing
