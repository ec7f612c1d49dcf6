#include "platform/ui/mfc/testing/menu_items.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include "platform/ui/qt_text.h"
#include "platform/ui/window_ids.h"

namespace mfc::testing {
namespace {

QMenu* MenuOf(svl::ResId button) {
    for (QWidget* widget : QApplication::allWidgets()) {
        svl::ResId key;
        auto* push = qobject_cast<QPushButton*>(widget);
        if (push != nullptr && svl::WidgetResId(*widget, key) && key == button)
            return push->menu();
    }
    return nullptr;
}

void Collect(const QMenu& menu, int depth, std::vector<QAction*>& actions,
             std::vector<MenuItem>& items) {
    for (QAction* action : menu.actions()) {
        MenuItem item;
        item.depth = depth;
        item.enabled = action->isEnabled();
        if (!action->isSeparator()) {
            item.text = svl::FromQString(action->text());
            item.command = action->menu() != nullptr ? 0 : action->property("mfcCommand").toInt();
            item.checked = action->isChecked();
        }
        items.push_back(item);
        actions.push_back(action);
        if (action->menu() != nullptr)
            Collect(*action->menu(), depth + 1, actions, items);
    }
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
    if (menu == nullptr || command == 0)
        return false;
    std::vector<MenuItem> items;
    std::vector<QAction*> actions;
    Collect(*menu, 0, actions, items);
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (items[at].command == command && items[at].enabled) {
            actions[at]->trigger();
            return true;
        }
    }
    return false;
}

} // namespace mfc::testing
