/*
 * Wraps a QMenu in the Win32 manner: each command item is a QAction that carries its command
 * number in a property, and lookups by command search the menu and its popups. A triggered action
 * goes to Choose, which restores the check mark and then calls the command window's OnCommand. The
 * checked and grayed states are held by the actions themselves, with no copy in CMenu.
 */
#include "platform/ui/mfc/menu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVariant>

#include "platform/ui/mfc/control_key.h"
#include "platform/ui/qt_text.h"

namespace mfc {
namespace {

constexpr const char* kCommandProperty = "mfcCommand";

// Searches depth first in menu order, so the first of two items with the same command wins. An
// action that opens a popup is never the match itself, and separators are passed over because
// their missing property would read as command 0.
QAction* FindItem(const QMenu& menu, int command) {
    for (QAction* action : menu.actions()) {
        if (action->menu() != nullptr) {
            if (QAction* found = FindItem(*action->menu(), command))
                return found;
        } else if (!action->isSeparator() &&
                   action->property(kCommandProperty).toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

CMenu::CMenu() : menu_(std::make_unique<QMenu>()) {}

CMenu::~CMenu() = default;

void CMenu::AppendMenu(std::uint32_t flags, int command, const String& text) {
    if (flags & MF_SEPARATOR) {
        menu_->addSeparator();
        return;
    }
    QAction* action = menu_->addAction(svl::ToQString(text));
    action->setProperty(kCommandProperty, command);
    // Only a checked item shows its mark: an unchecked one shows none, not
    // an empty box.
    action->setCheckable((flags & MF_CHECKED) != 0);
    action->setChecked((flags & MF_CHECKED) != 0);
    action->setEnabled((flags & MF_GRAYED) == 0);
    // The action belongs to this menu's QMenu, so the connection and its captured `this` end with
    // the CMenu.
    QObject::connect(action, &QAction::triggered, [this, command] { Choose(command); });
}

void CMenu::AppendPopup(CMenu& popup, const String& text) {
    popup.menu_->setTitle(svl::ToQString(text));
    // addMenu takes no ownership: the QMenu stays with `popup`.
    menu_->addMenu(popup.menu_.get());
    // A popup with a command window of its own keeps it. Otherwise it takes the one this menu has
    // now, so SetCommandWindow on the outer menu has to come before this call.
    if (popup.command_window_ == nullptr)
        popup.command_window_ = command_window_;
}

int CMenu::CheckMenuItem(int command, std::uint32_t check) {
    QAction* action = FindItem(*menu_, command);
    if (action == nullptr)
        return -1;
    // The former state is 8 or 0, so -1 stays free to mean that no item was found.
    const int former = action->isChecked() ? static_cast<int>(MF_CHECKED) : 0;
    action->setCheckable((check & MF_CHECKED) != 0);
    action->setChecked((check & MF_CHECKED) != 0);
    return former;
}

int CMenu::EnableMenuItem(int command, std::uint32_t enable) {
    QAction* action = FindItem(*menu_, command);
    if (action == nullptr)
        return -1;
    const int former = action->isEnabled() ? 0 : static_cast<int>(MF_GRAYED);
    action->setEnabled((enable & MF_GRAYED) == 0);
    return former;
}

std::uint32_t CMenu::GetMenuState(int command) const {
    const QAction* action = FindItem(*menu_, command);
    // A found item gives only combinations of 0x1 and 0x8, such as 0x9 when checked and grayed, so
    // this value can't be mistaken for a state.
    if (action == nullptr)
        return 0xFFFFFFFFu;
    return (action->isChecked() ? MF_CHECKED : 0) | (action->isEnabled() ? 0 : MF_GRAYED);
}

void CMenu::Choose(int command) {
    // A checked item flips on its own; its state is the program's.
    if (QAction* action = FindItem(*menu_, command); action != nullptr && action->isCheckable())
        action->setChecked(true);
    if (command_window_ != nullptr)
        command_window_->OnCommand(command, 0);
}

CMenuButton::CMenuButton(CWnd& parent, int id, const String& text, CMenu& menu) {
    auto* button = new QPushButton(parent.GetWidget());
    // In a dialog, an auto-default button could be pressed by Enter, which would open the menu.
    button->setAutoDefault(false);
    button->setMenu(menu.GetMenu());
    Attach(button, ControlKeyIn(parent, svl::ResType::kPushButton, id), &parent, id);
    SetWindowText(text);
}

void SetTopMost(CWnd& window, bool top_most) {
    QWidget* widget = window.GetWidget();
    if (widget == nullptr)
        return;
    // Read before the flag changes, so that a window which was hidden stays hidden.
    const bool shown = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, top_most);
    // Changing a window's flags hides it.
    if (shown)
        widget->show();
}

bool IsTopMost(const CWnd& window) {
    const QWidget* widget = window.GetWidget();
    return widget != nullptr && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace mfc
