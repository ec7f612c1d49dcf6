#pragma once

#include <QString>

class QLabel;
class QWidget;

// The text a control shows, whatever its toolkit class: a button's or a
// label's caption, a field's text, a group's title. Included by the
// layer's sources only.
namespace svl {

void SetWidgetText(QWidget& widget, const QString& text);
// The text as it was given ('~' the mnemonic mark); the window title of a
// widget that is no control.
QString WidgetText(const QWidget& widget);
// The label's mnemonic letter leads to `buddy`.
void SetLabelBuddy(QLabel& label, QWidget& buddy);
// The text a button, label or group box shows, with the toolkit's marks
// ('&' the mnemonic, "&&" a plain '&'); empty for other widgets.
QString ShownText(const QWidget& widget);

} // namespace svl
