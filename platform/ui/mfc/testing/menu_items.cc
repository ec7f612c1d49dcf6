/*
 * Reads and drives the menu attached to a push button, which is found by its id among the
 * application's widgets. Listing and choosing share one walk that flattens the menu with its
 * submenus, while key presses go to whichever popup is open, once it is known to belong to that
 * button.
 */
#include "platform/ui/mfc/testing/menu_items.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include "platform/ui/key_translation.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_ids.h"

namespace mfc::testing {
namespace {

// Null both when no push button has the id and when the button found has no menu, so callers need
// one check.
QMenu* MenuOf(svl::ResId button) {
    for (QWidget* widget : QApplication::allWidgets()) {
        svl::ResId key;
        auto* push = qobject_cast<QPushButton*>(widget);
        if (push != nullptr && svl::WidgetResId(*widget, key) && key == button)
            return push->menu();
    }
    return nullptr;
}

// Walks depth first and appends to both vectors in step, so actions[i] is the action behind
// items[i]. ChooseMenuItem relies on that pairing. A popup's own entry comes before its contents.
void Collect(const QMenu& menu, int depth, std::vector<QAction*>& actions,
             std::vector<MenuItem>& items) {
    for (QAction* action : menu.actions()) {
        MenuItem item;
        item.depth = depth;
        item.enabled = action->isEnabled();
        // A separator keeps the defaults: no text, command 0, unchecked.
        if (!action->isSeparator()) {
            item.text = svl::FromQString(action->text());
            // An action that opens a submenu counts as command 0, since it leads to items and is
            // no choice itself.
            item.command = action->menu() != nullptr ? 0 : action->property("mfcCommand").toInt();
            item.checked = action->isChecked();
        }
        items.push_back(item);
        actions.push_back(action);
        if (action->menu() != nullptr)
            Collect(*action->menu(), depth + 1, actions, items);
    }
}

// Whether `popup` is the menu or one of its submenus, however deep.
bool Holds(const QMenu& menu, const QMenu* popup) {
    if (&menu == popup)
        return true;
    for (const QAction* action : menu.actions()) {
        if (action->menu() != nullptr && Holds(*action->menu(), popup))
            return true;
    }
    return false;
}

// The open popup that belongs to the button's menu: the menu itself or a
// submenu open in it; null when none is open.
QMenu* OpenMenuOf(svl::ResId button) {
    const QMenu* menu = MenuOf(button);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The active popup may belong to something else, such as another button's menu, so it counts
    // only when found in this menu's tree.
    return menu != nullptr && popup != nullptr && Holds(*menu, popup) ? popup : nullptr;
}

} // namespace

std::vector<MenuItem> MenuItems(svl::ResId button) {
    std::vector<MenuItem> items;
    std::vector<QAction*> actions;
    if (const QMenu* menu = MenuOf(button))
        Collect(*menu, 0, actions, items);
    return items;
}

bool ChooseMenuItem(svl::ResId button, int command) {
    const QMenu* menu = MenuOf(button);
    // Separators and popups carry command 0, so a search for 0 would match one of them.
    if (menu == nullptr || command == 0)
        return false;
    std::vector<MenuItem> items;
    std::vector<QAction*> actions;
    Collect(*menu, 0, actions, items);
    for (std::size_t at = 0; at < items.size(); ++at) {
        // A disabled item is skipped and the search goes on, so a later enabled item with the same
        // command can still be chosen.
        if (items[at].command == command && items[at].enabled) {
            actions[at]->trigger();
            return true;
        }
    }
    return false;
}

bool IsMenuShown(svl::ResId button) {
    const QMenu* menu = MenuOf(button);
    if (menu == nullptr || !menu->isVisible() || menu->screen() == nullptr)
        return false;
    // A menu that is visible but partly off its screen counts as not shown.
    return menu->screen()->geometry().contains(menu->frameGeometry());
}

bool PressMenuKey(svl::ResId button, svl::KeyCode key) {
    QMenu* popup = OpenMenuOf(button);
    if (popup == nullptr)
        return false;
    // Letters are sent in lower case whatever the modifiers: Key_C lies 2 after Key_A, and 'a' + 2
    // is 'c'. Other keys carry empty text.
    const Qt::Key qtKey = svl::ToQtKey(key);
    const Qt::KeyboardModifiers modifiers = svl::ToQtModifiers(key);
    // A letter carries its character, which the menu matches against the
    // items' mnemonics.
    const QString text = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z
                             ? QString(QChar(static_cast<char16_t>(qtKey - Qt::Key_A + 'a')))
                             : QString();
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(popup, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(popup, &release);
    return true;
}

} // namespace mfc::testing
