#include "platform/ui/control_mnemonics.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QWidget>

namespace svl {
namespace {

// The document window that holds the widget; null outside one.
QMdiSubWindow* DocumentWindowOf(QWidget* widget) {
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget())
        if (auto* window = qobject_cast<QMdiSubWindow*>(widget))
            return window;
    return nullptr;
}

// The one shown and enabled button of the window whose mnemonic is the
// key; null when none is, or several are (the toolkit then goes from one to
// the next).
QAbstractButton* ButtonOfMnemonic(QWidget& window, const QKeySequence& key) {
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled() ||
            QKeySequence::mnemonic(button->text()) != key)
            continue;
        if (found != nullptr)
            return nullptr;
        found = button;
    }
    return found;
}

} // namespace

bool ControlMnemonics::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.modifiers() != Qt::AltModifier)
        return false;
    QMdiSubWindow* window = DocumentWindowOf(qobject_cast<QWidget*>(object));
    if (window == nullptr)
        return false;
    QAbstractButton* button = ButtonOfMnemonic(*window, QKeySequence(key.keyCombination()));
    if (button == nullptr)
        return false;
    event->accept();
    button->animateClick();
    return true;
}

} // namespace svl
