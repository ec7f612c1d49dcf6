#include "platform/ui/widget_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace svl {

void SetWidgetText(QWidget& widget, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
    } else if (auto* field = qobject_cast<QLineEdit*>(&widget)) {
        field->setText(text);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) {
        // A multi-line field breaks its lines at a carriage return and line
        // feed, as the window programs' texts write them.
        QString lines = text;
        area->setPlainText(lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        combo->setEditText(text);
    } else {
        widget.setWindowTitle(text);
    }
}

QString WidgetText(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        return field->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&widget))
        return area->toPlainText();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->currentText();
    return widget.windowTitle();
}

} // namespace svl
