/*
 * Keeps a menu's items in a vector and mirrors them into the actions of a Qt widget, a QMenu for a
 * popup and the main window's QMenuBar for a bar. Changes to the items go into the vector first
 * and then through Sync, which does nothing while no widget is attached. Choices come back by id:
 * a triggered action or a matching key leads to Select, which runs the handler. One static pointer
 * remembers the application's menu bar, and SetAppMenu detaches the old bar before it attaches
 * another.
 */
#include "platform/ui/menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/ui/application.h"
#include "platform/ui/key_translation.h"
#include "platform/ui/menu_keys.h"
#include "platform/ui/mnemonic.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/toolkit_language.h"
#include "platform/ui/window.h"

namespace svl {
namespace {

MenuBar*& AppMenu() {
    static MenuBar* menu = nullptr;
    return menu;
}

} // namespace

// A popup's QMenu lives as long as the popup; a bar's QMenuBar is made
// when the bar becomes the window's and belongs to the window from then
// on, which may delete it when it takes another.
struct Menu::Native {
    // Turns null when Qt deletes the widget, so a bar that went with its window is neither written
    // to nor cleaned up.
    QPointer<QWidget> widget;
    bool is_bar = false;
};

Menu::Menu() : native_(std::make_unique<Native>()) {}

Menu::~Menu() {
    if (!native_->is_bar) {
        delete native_->widget.data();
    } else if (QWidget* bar = native_->widget.data()) {
        // The window keeps its bar; it must not call back into this menu.
        for (QAction* action : bar->actions()) {
            // Actions with another parent are only taken off the bar, since deleting them is their
            // owner's task.
            bar->removeAction(action);
            if (action->parent() == bar)
                delete action;
        }
    }
    // Otherwise GetAppMenu would answer a destroyed bar, and the next SetAppMenu would call into
    // it.
    if (AppMenu() == this)
        AppMenu() = nullptr;
}

// A popup has its QMenu from the start, so its items are mirrored as they are inserted, while a
// bar waits for AttachNative. The QMenu has no parent; ~Menu deletes it.
PopupMenu::PopupMenu() {
    auto* menu = new QMenu();
    native_->widget = menu;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { Activate(); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { Deactivate(); });
}

MenuBar::MenuBar() {
    native_->is_bar = true;
}

void* Menu::GetNative() const {
    return native_->widget.data();
}

void Menu::AttachNative(void* bar) {
    native_->widget = static_cast<QWidget*>(bar);
    Sync();
}

// Id 0 marks separators and so finds nothing. Of several items with the same id the first is
// found.
Menu::Item* Menu::FindItem(std::uint16_t id) {
    for (Item& item : items_)
        if (item.id == id && id != 0)
            return &item;
    return nullptr;
}

const Menu::Item* Menu::FindItem(std::uint16_t id) const {
    return const_cast<Menu*>(this)->FindItem(id);
}

void Menu::InsertItem(std::uint16_t id, const String& text, std::uint16_t pos) {
    Item item;
    item.id = id;
    item.text = text;
    // A position at or past the end appends, which is how kMenuAppend (0xFFFF) works.
    items_.insert(pos >= items_.size() ? items_.end() : items_.begin() + pos, item);
    Sync();
}

void Menu::InsertSeparator(std::uint16_t pos) {
    items_.insert(pos >= items_.size() ? items_.end() : items_.begin() + pos, Item{});
    Sync();
}

void Menu::RemoveItem(std::uint16_t pos) {
    if (pos >= items_.size())
        return;
    items_.erase(items_.begin() + pos);
    Sync();
}

std::uint16_t Menu::GetItemId(std::uint16_t pos) const {
    return pos < items_.size() ? items_[pos].id : 0;
}

std::uint16_t Menu::GetItemPos(std::uint16_t id) const {
    for (std::size_t pos = 0; pos < items_.size(); ++pos)
        if (id != 0 && items_[pos].id == id)
            return static_cast<std::uint16_t>(pos);
    return kMenuItemNotFound;
}

bool Menu::IsSeparator(std::uint16_t pos) const {
    return pos < items_.size() && items_[pos].id == 0;
}

void Menu::EnableItem(std::uint16_t id, bool enable) {
    if (Item* item = FindItem(id); item != nullptr && item->enabled != enable) {
        item->enabled = enable;
        Sync();
    }
}

bool Menu::IsItemEnabled(std::uint16_t id) const {
    const Item* item = FindItem(id);
    return item != nullptr && item->enabled;
}

void Menu::SetItemText(std::uint16_t id, const String& text) {
    if (Item* item = FindItem(id)) {
        item->text = text;
        Sync();
    }
}

String Menu::GetItemText(std::uint16_t id) const {
    const Item* item = FindItem(id);
    return item == nullptr ? String() : item->text;
}

void Menu::SetAccelText(std::uint16_t id, const std::string& keys) {
    if (Item* item = FindItem(id)) {
        item->keys = keys;
        Sync();
    }
}

std::string Menu::GetAccelText(std::uint16_t id) const {
    const Item* item = FindItem(id);
    return item == nullptr ? std::string() : item->keys;
}

void Menu::SetPopupMenu(std::uint16_t id, PopupMenu* popup) {
    if (Item* item = FindItem(id)) {
        item->popup = popup;
        Sync();
    }
}

PopupMenu* Menu::GetPopupMenu(std::uint16_t id) const {
    const Item* item = FindItem(id);
    return item == nullptr ? nullptr : item->popup;
}

void Menu::Activate() {
    if (activate_)
        activate_(this);
}

void Menu::Deactivate() {
    if (deactivate_)
        deactivate_(this);
}

void Menu::Select(std::uint16_t id) {
    const Item* item = FindItem(id);
    // Tested here too because Select is also called directly, not just by the toolkit's actions.
    // An item with a popup opens it and is no choice of its own.
    if (item == nullptr || !item->enabled || item->popup != nullptr)
        return;
    // Set before the handler runs, since the handler reads the choice through GetCurItemId.
    current_ = id;
    if (select_)
        select_(this);
}

bool Menu::SelectKey(KeyCode key) {
    // The first match in item order wins, and an item with a popup is searched below, its own key
    // not compared. Full codes are compared, so the modifiers must match too. A key with full code
    // 0 is refused because KeyOfText answers 0 for a text it cannot read, and the two would seem
    // equal.
    for (const Item& item : items_) {
        if (item.popup != nullptr) {
            if (item.popup->SelectKey(key))
                return true;
        } else if (item.id != 0 && item.enabled && !item.keys.empty() && key.GetFullCode() != 0 &&
                   KeyOfText(item.keys).GetFullCode() == key.GetFullCode()) {
            Select(item.id);
            return true;
        }
    }
    return false;
}

std::string Menu::Dump(int depth) const {
    std::string text;
    for (const Item& item : items_) {
        text.append(static_cast<std::size_t>(depth) * 2, ' ');
        if (item.id == 0) {
            text += "-\n";
            continue;
        }
        text += std::to_string(item.id) + " " + item.text.Bytes();
        if (!item.keys.empty())
            text += " [" + item.keys + "]";
        if (!item.enabled)
            text += " (off)";
        text += "\n";
        if (item.popup != nullptr)
            text += item.popup->Dump(depth + 1);
    }
    return text;
}

void Menu::Sync() {
    QWidget* widget = native_->widget.data();
    if (widget == nullptr)
        return;
    // The items as they stand go into the actions there are when the ids
    // still match: a popup that enables its items again as it closes must
    // not take away the action the user is choosing.
    const QList<QAction*> actions = widget->actions();
    // Actions are kept only when their number, the id at each place and their parent all match.
    // One item inserted, removed or moved to another place rebuilds the whole list.
    bool same = actions.size() == static_cast<qsizetype>(items_.size());
    for (std::size_t k = 0; same && k < items_.size(); ++k)
        same = actions[static_cast<qsizetype>(k)]->data().toInt() == items_[k].id &&
               actions[static_cast<qsizetype>(k)]->parent() == widget;
    if (!same) {
        for (QAction* action : actions) {
            widget->removeAction(action);
            // Deleted later and not at once, since Sync may run inside a handler that one of these
            // actions has called.
            if (action->parent() == widget)
                action->deleteLater();
        }
    }
    for (std::size_t k = 0; k < items_.size(); ++k) {
        const Item& item = items_[k];
        QAction* action = same ? actions[static_cast<qsizetype>(k)] : new QAction(widget);
        if (!same) {
            action->setData(static_cast<int>(item.id));
            // The connection keeps a copy of the id and not the item's address, which changes when
            // the vector grows or shifts.
            const std::uint16_t id = item.id;
            if (id != 0)
                QObject::connect(action, &QAction::triggered, action, [this, id] { Select(id); });
        }
        if (item.id == 0) {
            action->setSeparator(true);
        } else {
            // The key is only shown, in the interface language's names (after
            // a tab, where the menu shows keys): the menu bar's key handling
            // carries it out (SelectKey).
            QString text = ToolkitMnemonics(ToQString(item.text));
            if (!item.keys.empty())
                text += u'\t' + ToQString(ShownMenuKeys(item.keys, GetToolkitLanguage()));
            action->setText(text);
            action->setEnabled(item.enabled);
            // The action does not take over the popup's QMenu, which stays with its PopupMenu.
            action->setMenu(item.popup != nullptr ? static_cast<QMenu*>(item.popup->GetNative())
                                                  : nullptr);
        }
        if (!same)
            widget->addAction(action);
    }
}

// The window keeps one toolkit menu bar, which shows the items of the
// menu bar set last.
void SetAppMenu(MenuBar* menu) {
    // Without this, a later change to the old menu would write its items into the bar that now
    // shows another's.
    if (MenuBar* old = AppMenu(); old != nullptr && old != menu)
        old->AttachNative(nullptr);
    // Recorded even when there is no application window yet. The menu is then not attached, and
    // calling again with the same menu once the window exists attaches it.
    AppMenu() = menu;
    Application* application = GetpApp();
    WorkWindow* window = application == nullptr ? nullptr : application->GetAppWindow();
    auto* main = window == nullptr ? nullptr : qobject_cast<QMainWindow*>(window->GetWidget());
    if (main == nullptr)
        return;
    // QMainWindow makes an empty bar when it has none, so this is not null.
    QMenuBar* bar = main->menuBar();
    if (menu != nullptr) {
        menu->AttachNative(bar);
        return;
    }
    // Detaching the old menu only lets go of the widget and leaves its actions in place, so the
    // bar is emptied here.
    for (QAction* action : bar->actions()) {
        bar->removeAction(action);
        if (action->parent() == bar)
            delete action;
    }
}

MenuBar* GetAppMenu() {
    return AppMenu();
}

} // namespace svl
