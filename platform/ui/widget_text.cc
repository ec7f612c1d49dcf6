#include "platform/ui/widget_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

#include "platform/ui/mnemonic.h"
#include "platform/ui/text_fit.h"

namespace svl {
namespace {

// The interface text of a control that shows it with the toolkit's
// mnemonic marks, as it was given.
constexpr char kTextProperty[] = "svlText";

} // namespace

void SetWidgetText(QWidget& widget, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(ToolkitMnemonics(text));
        widget.setProperty(kTextProperty, text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // A label's letter leads to the control after it, its buddy.
        label->setText(label->buddy() != nullptr ? ToolkitMnemonics(text) : WithoutMnemonics(text));
        widget.setProperty(kTextProperty, text);
    } else if (auto* field = qobject_cast<QLineEdit*>(&widget)) {
        field->setText(text);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) {
        // A multi-line field breaks its lines at a carriage return and line
        // feed, as the window programs' texts write them.
        QString lines = text;
        area->setPlainText(lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(ToolkitMnemonics(text));
        widget.setProperty(kTextProperty, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        combo->setEditText(text);
    } else {
        widget.setWindowTitle(text);
        return;
    }
    // A text given while its dialog shows gets the room it needs there too.
    if (const QWidget* window = widget.window();
        window != &widget && window->isVisible() && qobject_cast<const QDialog*>(window) != nullptr)
        FitControlText(widget);
}

QString WidgetText(const QWidget& widget) {
    if (const QVariant given = widget.property(kTextProperty); given.isValid())
        return given.toString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return TildeMnemonics(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return TildeMnemonics(group->title());
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        return field->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&widget))
        return area->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->currentText();
    return widget.windowTitle();
}

void SetLabelBuddy(QLabel& label, QWidget& buddy) {
    label.setBuddy(&buddy);
    if (const QVariant given = label.property(kTextProperty); given.isValid())
        label.setText(ToolkitMnemonics(given.toString()));
}

QString ShownText(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return {};
}

} // namespace svl
