// Menus on a menu button, edit fields, the top-most hint and descriptor
// watches of the MFC-shaped face, driven offscreen.
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/mfc/descriptor_watch.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/edit.h"
#include "platform/ui/mfc/menu.h"
#include "platform/ui/mfc/testing/menu_items.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr int kDialog = 210;
constexpr int kMenuButton = 1001;
constexpr int kEdit = 1002;

// The template has no controls; the dialog below creates its button and edit field itself.
const mfc::DialogTemplate& Template() {
    static const mfc::DialogTemplate dialog{kDialog, "Menus", 300, 120, {}};
    return dialog;
}

ResId Modal() {
    return {ResType::kModalDialog, kDialog};
}
ResId Control(ResType type, int id) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(Modal());
}

// A dialog with a menu button (two items, a separator and a popup of two)
// and an edit field; it logs the commands it gets.
class MenuDialog : public mfc::CDialog {
public:
    MenuDialog() : CDialog(Template(), nullptr) {
        // Commands of the menu are sent to this dialog, where OnCommand records them.
        menu.SetCommandWindow(this);
        menu.AppendMenu(mfc::MF_STRING, 16, "&About");
        menu.AppendMenu(mfc::MF_STRING | mfc::MF_CHECKED, 96, "On &top");
        menu.AppendMenu(mfc::MF_SEPARATOR);
        popup.AppendMenu(mfc::MF_STRING, 128, "First");
        popup.AppendMenu(mfc::MF_STRING | mfc::MF_GRAYED, 144, "Second");
        menu.AppendPopup(popup, "&Choice");
        button = std::make_unique<mfc::CMenuButton>(*this, kMenuButton, "Menu", menu);
        edit = std::make_unique<mfc::CEdit>(*this, kEdit);
    }
    bool OnCommand(int id, int code) override {
        commands.push_back(id);
        return CDialog::OnCommand(id, code);
    }

    // Both menus are declared before the button that uses them, so they are destroyed after it.
    mfc::CMenu menu;
    mfc::CMenu popup;
    std::unique_ptr<mfc::CMenuButton> button;
    std::unique_ptr<mfc::CEdit> edit;
    std::vector<int> commands;
};

class MfcMenuTest : public testing::Test {
protected:
    svl::Application application;
    mfc::CWinApp app{"Sample"};
    svl::testing::UiDriver driver;

    void Check(MenuDialog& dialog);
};

TEST_F(MfcMenuTest, ItemsCarryTheirStateAndReachTheCommandWindow) {
    MenuDialog dialog;
    driver.WhenShown(Modal(), [&] {
        // The checks are in a method of their own because a failed ASSERT returns from the
        // function it stands in. That way EndDialog is still reached and DoModal does not hang.
        Check(dialog);
        dialog.EndDialog(mfc::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), mfc::IDOK);
}

void MfcMenuTest::Check(MenuDialog& dialog) {
    using mfc::testing::MenuItem;
    // The fields are command, text, checked, enabled and depth. The items of "&Choice" follow it
    // at depth 1, and both the separator and the popup have command 0.
    const std::vector<MenuItem> expected = {
        {16, "&About", false, true, 0}, {96, "On &top", true, true, 0},
        {0, "", false, true, 0},        {0, "&Choice", false, true, 0},
        {128, "First", false, true, 1}, {144, "Second", false, false, 1},
    };
    EXPECT_EQ(mfc::testing::MenuItems(Control(ResType::kPushButton, kMenuButton)), expected);
    EXPECT_EQ(dialog.menu.GetMenuState(96), mfc::MF_CHECKED);
    EXPECT_EQ(dialog.menu.GetMenuState(144), mfc::MF_GRAYED);
    // All bits set means that no item has this command, which keeps it apart from 0, an item with
    // no state bits.
    EXPECT_EQ(dialog.menu.GetMenuState(999), 0xFFFFFFFFu);
    // An unchecked item shows no box for a mark, a checked one its mark.
    const QList<QAction*> actions = dialog.menu.GetMenu()->actions();
    EXPECT_FALSE(actions[0]->isCheckable());
    EXPECT_TRUE(actions[1]->isCheckable());
    // Choosing an item leaves its check mark to the program.
    ASSERT_TRUE(mfc::testing::ChooseMenuItem(Control(ResType::kPushButton, kMenuButton), 96));
    // Triggering a checkable QAction toggles it, so the mark would be lost here if the menu did
    // not keep it.
    EXPECT_EQ(dialog.menu.GetMenuState(96), mfc::MF_CHECKED);
    ASSERT_TRUE(mfc::testing::ChooseMenuItem(Control(ResType::kPushButton, kMenuButton), 128));
    EXPECT_FALSE(mfc::testing::ChooseMenuItem(Control(ResType::kPushButton, kMenuButton), 144));
    // The grayed item 144 was refused, so it left no command behind.
    EXPECT_EQ(dialog.commands, (std::vector<int>{96, 128}));
    // Popup items are reached through the menu that holds them.
    EXPECT_EQ(dialog.menu.CheckMenuItem(128, mfc::MF_CHECKED), 0);
    // The result is the state before the call: 0 the first time, MF_CHECKED now. The popup itself
    // then shows the mark gone.
    EXPECT_EQ(dialog.menu.CheckMenuItem(128, mfc::MF_UNCHECKED), static_cast<int>(mfc::MF_CHECKED));
    EXPECT_EQ(dialog.popup.GetMenuState(128), 0u);
    EXPECT_EQ(dialog.menu.EnableMenuItem(144, mfc::MF_ENABLED), static_cast<int>(mfc::MF_GRAYED));
    // An unknown command gives -1, which cannot be taken for an earlier state.
    EXPECT_EQ(dialog.menu.CheckMenuItem(999, mfc::MF_CHECKED), -1);
    // The edit field takes typing; the window can be kept on top.
    driver.TypeText(Control(ResType::kEdit, kEdit), "42");
    EXPECT_EQ(dialog.edit->GetWindowText(), svl::String("42"));
    mfc::SetTopMost(dialog, true);
    EXPECT_TRUE(mfc::IsTopMost(dialog));
    EXPECT_TRUE(dialog.IsWindowVisible());
    mfc::SetTopMost(dialog, false);
    EXPECT_FALSE(mfc::IsTopMost(dialog));
}

TEST_F(MfcMenuTest, ADescriptorWatchCallsBackWhileTheDescriptorIsReadable) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    int calls = 0;
    {
        mfc::CDescriptorWatch watch(ends[0], [&] {
            char byte = 0;
            // Takes one byte per call, so after the first call "b" is still waiting and the watch
            // has to call again.
            if (::read(ends[0], &byte, 1) == 1)
                ++calls;
        });
        ASSERT_EQ(::write(ends[1], "ab", 2), 2);
        // The limit of 100 rounds makes a watch that never calls fail the test instead of blocking
        // it.
        for (int round = 0; round < 100 && calls < 2; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(calls, 2);
    }
    // Gone with the watch.
    ASSERT_EQ(::write(ends[1], "c", 1), 1);
    // Nobody reads the "c", so the descriptor stays readable; these rounds give a watch that was
    // still active the chance to call back and raise the count.
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(calls, 2);
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace
