/*
 * Checks menus, the accelerator tables and the key names that menus show. Menus are built from
 * items with ids, nested through SetPopupMenu and hung on a bar that SetAppMenu makes the
 * application's; the bar's text dump, or the ids noted by select handlers, then show what
 * happened. A key pressed through the driver goes to the focused field first, and only what the
 * field passes on can reach an accelerator or a menu item. Bars and tables are locals of a test,
 * so they are taken off the application before they are destroyed.
 */
#include "platform/ui/menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <cstdint>
#include <vector>

#include "platform/ui/accelerator.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu_keys.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kFrame{ResType::kWorkWindow, 90};
constexpr ResId kDialog{ResType::kModalDialog, 91};
constexpr ResId kField{ResType::kEdit, 1};

class MenuTest : public ::testing::Test {
protected:
    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(MenuTest, ItemsAreInsertedRemovedAndNestedByIdAndPosition) {
    svl::PopupMenu file;
    svl::PopupMenu print;
    file.InsertItem(10, "~Abrir...");
    file.InsertItem(30, "~Salir");
    // Without a position an item goes to the end; with one it goes in front of the item now there.
    // From 10, 30 the separator at 1 gives 10, -, 30, and then 20 at 1 gives 10, 20, -, 30.
    file.InsertSeparator(1);
    file.InsertItem(20, "~Imprimir", 1);
    file.SetAccelText(10, "Ctrl+A");
    print.InsertItem(21, "~Origen");
    file.SetPopupMenu(20, &print);
    file.EnableItem(30, false);
    svl::MenuBar bar;
    bar.InsertItem(1, "~Archivo");
    bar.SetPopupMenu(1, &file);
    // Each level is indented by two more spaces, and a popup's items follow directly under the
    // item that opens it.
    EXPECT_EQ(bar.Dump(), "1 ~Archivo\n"
                          "  10 ~Abrir... [Ctrl+A]\n"
                          "  20 ~Imprimir\n"
                          "    21 ~Origen\n"
                          "  -\n"
                          "  30 ~Salir (off)\n");
    EXPECT_EQ(file.GetItemPos(30), 3);
    EXPECT_EQ(file.GetItemPos(99), svl::kMenuItemNotFound);
    EXPECT_TRUE(file.IsSeparator(2));
    // A separator has no id of its own and answers 0.
    EXPECT_EQ(file.GetItemId(2), 0);
    file.SetItemText(10, "~Otro");
    EXPECT_EQ(file.GetItemText(10), svl::String("~Otro"));
    // RemoveItem takes a position, not an id: 2 is the separator, which moves item 30 up from 3 to
    // 2. Position 9 is past the end and changes nothing.
    file.RemoveItem(2);
    file.RemoveItem(9);
    EXPECT_EQ(file.GetItemCount(), 3);
    EXPECT_EQ(file.GetItemId(2), 30);
}

TEST_F(MenuTest, HandlersSeeOpeningChoosingAndClosing) {
    svl::PopupMenu menu;
    menu.InsertItem(5, "~Cinco");
    menu.InsertItem(6, "~Seis");
    menu.EnableItem(6, false);
    // Opening is noted as -1 and closing as -2, which can't be mistaken for an item's id, so one
    // list shows the order of all three handlers.
    std::vector<long> calls;
    menu.SetActivateHdl([&](void*) { return calls.push_back(-1), 0L; });
    menu.SetDeactivateHdl([&](void*) { return calls.push_back(-2), 0L; });
    menu.SetSelectHdl(
        [&](void* m) { return calls.push_back(static_cast<svl::Menu*>(m)->GetCurItemId()), 0L; });
    svl::WorkWindow frame(nullptr, kFrame);
    svl::MenuBar bar;
    bar.InsertItem(1, "~Menu");
    bar.SetPopupMenu(1, &menu);
    svl::SetAppMenu(&bar);
    EXPECT_EQ(driver_.MenuTree(), "1 ~Menu\n  5 ~Cinco\n  6 ~Seis (off)\n");
    // A disabled item gives no command.
    EXPECT_TRUE(driver_.ChooseMenuItem(1, 6));
    EXPECT_TRUE(driver_.ChooseMenuItem(1, 5));
    // The bar has no item 2, so no menu opens and no handler is called.
    EXPECT_FALSE(driver_.ChooseMenuItem(2, 5));
    EXPECT_EQ(calls, (std::vector<long>{-1, -2, -1, 5, -2}));
    svl::SetAppMenu(nullptr);
    EXPECT_EQ(driver_.MenuTree(), "");
}

// A field that takes F2 for itself and passes every other key on.
class KeepingEdit : public svl::Edit {
public:
    using svl::Edit::Edit;
    void KeyInput(const svl::KeyEvent& event) override {
        // The base class passes on the keys it doesn't use, so leaving out its call keeps F2 from
        // the accelerators.
        if (event.GetKeyCode().GetCode() != svl::kKeyF1 + 1)
            svl::Edit::KeyInput(event);
    }
};

TEST_F(MenuTest, AcceleratorsGetOnlyTheKeysTheFocusedWindowPassesOn) {
    svl::ModalDialog dialog(nullptr, kDialog);
    KeepingEdit field(&dialog, kField);
    dialog.Show();
    const ResId key = kField.In(kDialog);
    std::vector<std::uint16_t> ids;
    const auto note = [&](void* table) {
        return ids.push_back(static_cast<svl::Accelerator*>(table)->GetCurItemId()), 0L;
    };
    svl::Accelerator first;
    // This entry must never fire: the field keeps F2, although the table holds it.
    first.InsertItem(100, svl::KeyCode(svl::kKeyF1 + 1));
    first.InsertItem(101, svl::KeyCode(svl::kKeyF1 + 2));
    // The same key as the entry above; the earlier entry wins, so F3 gives 101 and never 102.
    first.InsertItem(102, svl::KeyCode(svl::kKeyF1 + 2));
    first.SetSelectHdl(note);
    {
        // The inner scope ends this table's life while it is still inserted, with no RemoveAccel
        // call, to show that its destruction takes it out.
        svl::Accelerator later;
        later.InsertItem(200, svl::KeyCode(svl::kKeyF1 + 3 | svl::kKeyShift));
        later.SetSelectHdl(note);
        svl::InsertAccel(&first);
        svl::InsertAccel(&later);
        // Of these four presses two give an id. F2 stays in the field, F3 gives 101 from the first
        // table, plain F4 matches nothing because the entry asks for Shift, and Shift+F4 gives 200
        // from the second table.
        driver_.PressKey(key, svl::KeyCode(svl::kKeyF1 + 1));
        driver_.PressKey(key, svl::KeyCode(svl::kKeyF1 + 2));
        driver_.PressKey(key, svl::KeyCode(svl::kKeyF1 + 3));
        driver_.PressKey(key, svl::KeyCode(svl::kKeyF1 + 3 | svl::kKeyShift));
    }
    // A table that went is no longer searched.
    driver_.PressKey(key, svl::KeyCode(svl::kKeyF1 + 3 | svl::kKeyShift));
    svl::RemoveAccel(&first);
    driver_.PressKey(key, svl::KeyCode(svl::kKeyF1 + 2));
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{101, 200}));
    // Keys no table holds reach the field.
    driver_.TypeText(key, "ab");
    EXPECT_EQ(field.GetText(), svl::String("ab"));
}

// The keys the application's menu bar shows choose their enabled items from
// the application window, a nested popup's too, and not from a dialog.
TEST_F(MenuTest, TheKeysTheMenuBarShowsChooseItsItemsInTheApplicationWindow) {
    svl::PopupMenu file;
    svl::PopupMenu print;
    file.InsertItem(10, "~Traducir");
    // The text does more than label the item: no accelerator table is inserted in this test, so
    // the keys pressed below are matched against these texts.
    file.SetAccelText(10, "Ctrl+D");
    file.InsertItem(11, "~Buscar");
    file.SetAccelText(11, "Ctrl+B");
    file.EnableItem(11, false);
    file.InsertItem(12, "~Imprimir");
    print.InsertItem(21, "~Primera");
    print.SetAccelText(21, "Shift+Ctrl+Up");
    file.SetPopupMenu(12, &print);
    std::vector<std::uint16_t> chosen;
    const auto note = [&](void* m) {
        return chosen.push_back(static_cast<svl::Menu*>(m)->GetCurItemId()), 0L;
    };
    file.SetSelectHdl(note);
    print.SetSelectHdl(note);
    svl::WorkWindow frame(nullptr, kFrame);
    KeepingEdit frame_field(&frame, kField);
    frame.Show();
    frame_field.Show();
    svl::MenuBar bar;
    bar.InsertItem(1, "~Archivo");
    bar.SetPopupMenu(1, &file);
    svl::SetAppMenu(&bar);
    const ResId in_frame = kField.In(kFrame);
    // kKeyMod1 is the modifier that the menu texts call Ctrl.
    const svl::KeyCode ctrl_d(svl::LetterKey('D') | svl::kKeyMod1);
    driver_.PressKey(in_frame, ctrl_d);
    // Ctrl+B belongs to a disabled item and does nothing. Shift+Ctrl+Up reaches item 21 in the
    // nested popup, while Ctrl+Up without Shift matches no text, which leaves 10 and 21.
    driver_.PressKey(in_frame, svl::KeyCode(svl::LetterKey('B') | svl::kKeyMod1));
    driver_.PressKey(in_frame, svl::KeyCode(svl::kKeyUp | svl::kKeyMod1 | svl::kKeyShift));
    driver_.PressKey(in_frame, svl::KeyCode(svl::kKeyUp | svl::kKeyMod1));
    EXPECT_EQ(chosen, (std::vector<std::uint16_t>{10, 21}));
    svl::ModalDialog dialog(nullptr, kDialog);
    KeepingEdit field(&dialog, kField);
    dialog.Show();
    // The bar is still set and its item 10 still enabled, so only the dialog having the key can
    // keep the count at 2.
    driver_.PressKey(kField.In(kDialog), ctrl_d);
    EXPECT_EQ(chosen.size(), 2u) << "no menu command from a dialog";
    svl::SetAppMenu(nullptr);
}

// Chosen in the toolkit's popup as the user does, an item is carried out
// though the popup, closing, enables its other items again.
TEST_F(MenuTest, AnItemChosenInThePopupRunsThoughItsItemsAreEnabledAgainAsItCloses) {
    svl::PopupMenu edit;
    edit.InsertItem(5, "~Deshacer");
    edit.InsertItem(6, "B~uscar");
    std::vector<std::uint16_t> chosen;
    // Item 5 is disabled while the popup is open and enabled again as it closes, so the items
    // change around the very moment of the choice.
    edit.SetActivateHdl([&](void*) { return edit.EnableItem(5, false), 0L; });
    edit.SetDeactivateHdl([&](void*) { return edit.EnableItem(5, true), 0L; });
    edit.SetSelectHdl(
        [&](void* m) { return chosen.push_back(static_cast<svl::Menu*>(m)->GetCurItemId()), 0L; });
    svl::WorkWindow frame(nullptr, kFrame);
    frame.Show();
    svl::MenuBar bar;
    bar.InsertItem(1, "~Editar");
    bar.SetPopupMenu(1, &edit);
    svl::SetAppMenu(&bar);
    // The toolkit's own menu is driven here with real events, not through the driver's
    // ChooseMenuItem, so that closing and choosing come in the toolkit's order.
    auto* popup = static_cast<QMenu*>(edit.GetNative());
    popup->popup(QPoint(10, 10));
    QApplication::processEvents();
    ASSERT_TRUE(popup->isVisible());
    // Action 1 is the second item, id 6; the Return key sent next chooses whichever action is
    // active.
    popup->setActiveAction(popup->actions().at(1));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(popup, &press);
    QApplication::processEvents();
    EXPECT_EQ(chosen, (std::vector<std::uint16_t>{6}));
    // Enabled again, which shows that the closing handler ran as well as the choice.
    EXPECT_TRUE(edit.IsItemEnabled(5));
    svl::SetAppMenu(nullptr);
}

} // namespace

namespace {

// The keys a menu shows are in the interface language's key names.
TEST(MenuKeysTest, KeysAreShownInTheInterfaceLanguagesNames) {
    const struct {
        const char* keys;
        const char* language;
        // Expected in single-byte engine text, where FA is the accented u. Only key names are
        // translated; letters, function keys and the plus signs stay, and the Dutch case comes
        // back unchanged.
        const char* shown;
    } cases[] = {
        {"Ctrl+D", "es", "Ctrl+D"},
        {"Shift+Ctrl+Up", "es", "May\xFAs+Ctrl+Arriba"},
        {"Del", "es", "Supr"},
        {"Ctrl+D", "de", "Strg+D"},
        {"Shift+Ctrl+Down", "fr", "Maj+Ctrl+Bas"},
        {"Shift+F5", "it", "Maiusc+F5"},
        {"Ctrl+Up", "pt", "Ctrl+Para cima"},
        {"Shift+Ctrl+Up", "en", "Shift+Ctrl+Up"},
        {"Ctrl+Del", "nl", "Ctrl+Del"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(svl::ShownMenuKeys(test.keys, test.language).Bytes(), test.shown)
            << test.keys << " " << test.language;
}

} // namespace
