#pragma once

#include <QString>

class QWidget;

// The text a control shows, whatever its toolkit class: a button's or a
// label's caption, a field's text, a group's title. Included by the
// layer's sources only.
namespace svl {

void SetWidgetText(QWidget& widget, const QString& text);
// The window title of a widget that is no control.
QString WidgetText(const QWidget& widget);

} // namespace svl
