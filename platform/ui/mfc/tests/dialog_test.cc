// Dialogs of the MFC-shaped face, driven offscreen as a user drives them.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/help_table.h"
#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mfc/wait_cursor.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr int kDialog = 200;
constexpr int kList = 1004;
constexpr int kGo = 1000;
constexpr int kLabel = 1006;

// Built at the first call and kept until the program ends, so dialogs can refer to it without
// owning it. The last label has id -1, which the first test uses to show that such a control
// cannot be looked up.
const mfc::DialogTemplate& Template() {
    static const mfc::DialogTemplate dialog{
        kDialog,
        "Choose",
        300,
        200,
        {
            {mfc::ControlKind::kStatic, kLabel, "start", 10, 10, 100, 20},
            {mfc::ControlKind::kListBox, kList, "", 10, 40, 150, 100, mfc::LBS_STANDARD},
            {mfc::ControlKind::kDefaultButton, kGo, "&Go", 200, 40, 80, 25},
            {mfc::ControlKind::kButton, mfc::IDCANCEL, "Cancel", 200, 70, 80, 25},
            {mfc::ControlKind::kStatic, -1, "a label", 10, 150, 100, 20},
        }};
    return dialog;
}

ResId Modal() {
    return {ResType::kModalDialog, kDialog};
}
// Nests the control's key in its dialog's key, so equal control ids in different dialogs stay
// apart. Ids are cut to 16 bits; those used here fit.
ResId Control(ResType type, int id, ResId dialog = Modal()) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(dialog);
}

// A dialog that fills its list, logs the notifications it gets and ends
// with 42 on "&Go".
class ChoiceDialog : public mfc::CDialog {
public:
    ChoiceDialog() : CDialog(Template(), nullptr) {}

    std::vector<std::string> log;
    int ticks = 0;
    int quits = 0;

    // Returning true marks the notification as handled. The rest goes to the base class, which is
    // how Cancel gets to end the dialog.
    bool OnCommand(int id, int code) override {
        if (id == kList && code == mfc::LBN_SELCHANGE) {
            const int selected = GetListBox(kList)->GetCurSel();
            log.push_back("select " + GetListBox(kList)->GetText(selected).Bytes());
            return true;
        }
        if (id == kGo && code == mfc::BN_CLICKED) {
            EndDialog(42);
            return true;
        }
        return CDialog::OnCommand(id, code);
    }

protected:
    bool OnInitDialog() override {
        // The texts go in unsorted, and each carries its first letter as item data. AddString
        // returns the row where the text landed, so the data is attached to the right item even as
        // later ones are sorted in before it.
        mfc::CListBox* list = GetListBox(kList);
        for (const char* text : {"pear", "Apple", "fig", "banana"})
            list->SetItemData(list->AddString(text), static_cast<std::intptr_t>(text[0]));
        // Made by the program, this selection must not reach OnCommand; the first test checks that
        // the log lacks it.
        list->SetCurSel(0);
        SetDlgItemText(kLabel, "ready");
        return true;
    }
    void OnTimer(std::uintptr_t id) override {
        ++ticks;
        // Stops the timer from inside its own handler, the case the timer test is after.
        if (ticks == 3)
            KillTimer(id);
    }
    void OnQuit() override {
        ++quits;
        // 7 differs from 42 and from IDCANCEL, so the answer alone tells which way the dialog
        // ended.
        EndDialog(7);
    }
};

// The members are built in this order and torn down in reverse, so the application outlives the
// driver and the windows made in a test.
class MfcDialogTest : public testing::Test {
protected:
    svl::Application application;
    mfc::CWinApp app{"Sample"};
    svl::testing::UiDriver driver;
};

TEST_F(MfcDialogTest, SortedNotifyingListAndEndDialog) {
    ChoiceDialog dialog;
    // The steps are registered before DoModal, because DoModal returns only once the dialog has
    // ended. They must therefore end it themselves, here by the click on "&Go".
    driver.WhenShown(Modal(), [&] {
        EXPECT_EQ(driver.GetTitle(Modal()), svl::String("Choose"));
        EXPECT_EQ(driver.GetText(Control(ResType::kFixedText, kLabel)), svl::String("ready"));
        mfc::CListBox* list = dialog.GetListBox(kList);
        ASSERT_EQ(list->GetCount(), 4);
        const char* sorted[] = {"Apple", "banana", "fig", "pear"};
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(list->GetText(row), svl::String(sorted[row])) << row;
            // The letters 'A', 'b', 'f' and 'p' in this order show that the item data moved with
            // its text during sorting.
            EXPECT_EQ(list->GetItemData(row), sorted[row][0]) << row;
        }
        EXPECT_EQ(list->GetCurSel(), 0);
        // Row 2 of the sorted list is "fig", the one entry expected in the log.
        EXPECT_TRUE(driver.SelectEntry(Control(ResType::kListBox, kList), 2));
        EXPECT_EQ(list->GetCurSel(), 2);
        EXPECT_TRUE(driver.Click(Control(ResType::kPushButton, kGo)));
    });
    EXPECT_EQ(dialog.DoModal(), 42);
    // The program's own SetCurSel told no one; the user's choice did.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"select fig"}));
    EXPECT_FALSE(dialog.IsWindowVisible());
    // The list can still be read after the dialog has ended; row 9 is past its four rows.
    EXPECT_EQ(dialog.GetListBox(kList)->GetItemData(9), mfc::LB_ERR);
    EXPECT_EQ(dialog.GetDlgItem(-1), nullptr);
}

TEST_F(MfcDialogTest, EscapeCloseBoxAndCancelEndWithIdCancel) {
    // Way 0 presses Escape, 1 uses the close box, 2 clicks Cancel. Each round has a fresh dialog,
    // so no state carries over.
    for (int way = 0; way < 3; ++way) {
        ChoiceDialog dialog;
        driver.WhenShown(Modal(), [&] {
            if (way == 0)
                driver.PressKey(Modal(), svl::KeyCode(svl::kKeyEscape));
            else if (way == 1)
                driver.Close(Modal());
            else
                driver.Click(Control(ResType::kPushButton, mfc::IDCANCEL));
        });
        EXPECT_EQ(dialog.DoModal(), mfc::IDCANCEL) << way;
    }
}

// Return presses the push button that has the focus, and from any other
// control the default button.
TEST_F(MfcDialogTest, ReturnPressesTheFocusedButtonElseTheDefaultOne) {
    const struct {
        int focus;
        // Focus on Cancel must answer IDCANCEL although "&Go" is the default button; focus on the
        // list must fall back to "&Go" and its 42.
        int answer;
    } kCases[] = {{mfc::IDCANCEL, mfc::IDCANCEL}, {kGo, 42}, {kList, 42}};
    for (const auto& [focus, answer] : kCases) {
        SCOPED_TRACE(focus);
        ChoiceDialog dialog;
        driver.WhenShown(Modal(), [&, focus = focus] {
            dialog.GetDlgItem(focus)->SetFocus();
            // If the key cannot be delivered, -1 ends the dialog, so the test fails on the answer
            // instead of waiting in DoModal for good.
            if (!driver.PressKeyAtFocus(Modal(), svl::KeyCode(svl::kKeyReturn)))
                dialog.EndDialog(-1);
        });
        EXPECT_EQ(dialog.DoModal(), answer);
    }
}

TEST_F(MfcDialogTest, TimersFollowTheLayersClockAndStopWithTheDialog) {
    ChoiceDialog dialog;
    driver.WhenShown(Modal(), [&] {
        dialog.SetTimer(5, 200);
        // The period is 200, so 199 brings no tick and one more brings the first.
        driver.AdvanceClock(199);
        EXPECT_EQ(dialog.ticks, 0);
        driver.AdvanceClock(1);
        EXPECT_EQ(dialog.ticks, 1);
        // The third tick kills its own timer.
        driver.AdvanceClock(1000);
        // A further 1000 has room for five ticks, but the handler kills the timer at the third, so
        // the count stops there.
        EXPECT_EQ(dialog.ticks, 3);
        // False, because the handler has already removed timer 5.
        EXPECT_FALSE(dialog.KillTimer(5));
        // This timer is still running when the dialog ends. The 1000 added after DoModal would
        // give ten ticks of 100, so an unchanged count shows that it stopped with the dialog.
        dialog.SetTimer(6, 100);
        dialog.EndDialog(mfc::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), mfc::IDOK);
    driver.AdvanceClock(1000);
    EXPECT_EQ(dialog.ticks, 3);
    EXPECT_EQ(dialog.SetTimer(0, 100), 0u);
}

// Execute returns only if the quit gets past the dialog's nested loop to the outer one. The answer
// starts at 0, so IDCANCEL also proves that DoModal came back. OnQuit is not called on this path.
TEST_F(MfcDialogTest, QuitClosesTheModalDialogAndEndsTheOuterLoop) {
    ChoiceDialog dialog;
    driver.WhenShown(Modal(), [] { QCoreApplication::quit(); });
    int answer = 0;
    // Queued to run once Execute has started its loop, so that the modal loop is nested in it.
    QTimer::singleShot(0, [&] { answer = dialog.DoModal(); });
    application.Execute();
    EXPECT_EQ(answer, mfc::IDCANCEL);
    EXPECT_EQ(dialog.quits, 0);
}

// Unlike quit in the test above, exit leaves the loops without asking the windows to close. The
// dialog then hears of it through OnQuit, whose EndDialog(7) supplies the answer.
TEST_F(MfcDialogTest, ExitWhileModalReachesOnQuit) {
    ChoiceDialog dialog;
    driver.WhenShown(Modal(), [] { QCoreApplication::exit(0); });
    int answer = 0;
    QTimer::singleShot(0, [&] { answer = dialog.DoModal(); });
    application.Execute();
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(dialog.quits, 1);
}

TEST_F(MfcDialogTest, ModelessDialogStaysBesideAndHidesOnEnd) {
    ChoiceDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const ResId modeless{ResType::kModelessDialog, kDialog};
    EXPECT_TRUE(driver.IsVisible(modeless));
    // A second Create fails while the dialog exists; the list still holds four entries, so it was
    // not filled again.
    EXPECT_FALSE(dialog.Create());
    EXPECT_EQ(dialog.GetListBox(kList)->GetCount(), 4);
    // The same template appears under a modeless key here, so the control's key has to be built on
    // that one. Cancel hides the dialog instead of ending a loop.
    EXPECT_TRUE(driver.Click(Control(ResType::kPushButton, mfc::IDCANCEL, modeless)));
    EXPECT_FALSE(driver.IsVisible(modeless));
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST_F(MfcDialogTest, MessageBoxAnswersByItsWin32Bits) {
    struct Case {
        std::uint32_t type;
        std::vector<std::int32_t> queued; // empty: closed
        int answer;
    };
    // With nothing queued the box is closed, and the answer depends on its buttons: IDOK for a
    // lone OK, IDCANCEL where there is a Cancel, IDNO for Yes and No.
    const Case cases[] = {
        {mfc::MB_OK, {mfc::IDOK}, mfc::IDOK},
        {mfc::MB_OK | mfc::MB_ICONERROR, {}, mfc::IDOK},
        {mfc::MB_OKCANCEL, {}, mfc::IDCANCEL},
        {mfc::MB_YESNO | mfc::MB_ICONQUESTION, {mfc::IDNO}, mfc::IDNO},
        {mfc::MB_YESNO, {}, mfc::IDNO},
        {mfc::MB_YESNOCANCEL | mfc::MB_DEFBUTTON2, {mfc::IDYES}, mfc::IDYES},
        {mfc::MB_ABORTRETRYIGNORE, {mfc::IDRETRY}, mfc::IDRETRY},
        {mfc::MB_RETRYCANCEL, {}, mfc::IDCANCEL},
    };
    std::size_t shown = 0;
    for (const Case& row : cases) {
        for (std::int32_t answer : row.queued)
            driver.QueueAnswer(answer);
        // The markup and the ampersand must come through unchanged, as the text check below
        // confirms.
        EXPECT_EQ(mfc::MessageBox(nullptr, "<b>a & b</b>", "Title", row.type), row.answer)
            << row.type;
        // One more box than before, neither none nor two. The assertion also guards the calls to
        // back() that follow.
        ASSERT_EQ(driver.Boxes().size(), ++shown);
        EXPECT_EQ(driver.Boxes().back().bits, static_cast<std::int32_t>(row.type));
        EXPECT_EQ(driver.Boxes().back().text, svl::String("<b>a & b</b>"));
        EXPECT_EQ(driver.Boxes().back().title, svl::String("Title"));
    }
    // Without a caption a box takes the application's name.
    mfc::MessageBox(nullptr, "text", "", mfc::MB_OK);
    EXPECT_EQ(driver.Boxes().back().title, svl::String("Sample"));
}

TEST_F(MfcDialogTest, WaitCursorsNestAndRestoreTheCursor) {
    EXPECT_FALSE(mfc::IsWaitCursorShown());
    {
        mfc::CWaitCursor outer;
        EXPECT_TRUE(mfc::IsWaitCursorShown());
        {
            mfc::CWaitCursor inner;
            EXPECT_TRUE(mfc::IsWaitCursorShown());
        }
        // The inner cursor is gone, but the outer one still holds the wait state.
        EXPECT_TRUE(mfc::IsWaitCursorShown());
    }
    EXPECT_FALSE(mfc::IsWaitCursorShown());
}

TEST_F(MfcDialogTest, HelpGoesThroughTheTableByFileNameAndContext) {
    std::vector<std::string> shown;
    mfc::SetHelpViewer([&](const std::string& page) {
        shown.push_back(page);
        return true;
    });
    // The name is registered in capitals and without a directory, yet it must match
    // "/opt/prog/pvhelps.hlp". Context 4 has no entry, and other.hlp has none for 3, so both calls
    // fail and the viewer sees one page.
    mfc::SetHelpPage("PVHELPS.HLP", 3, "/doc/translate.html");
    app.SetHelpFilePath("/opt/prog/pvhelps.hlp");
    EXPECT_TRUE(app.WinHelp(3));
    EXPECT_FALSE(app.WinHelp(4));
    app.SetHelpFilePath("/opt/prog/other.hlp");
    EXPECT_FALSE(app.WinHelp(3));
    EXPECT_EQ(shown, (std::vector<std::string>{"/doc/translate.html"}));
    // The viewer refers to the local vector, so it has to be removed before that goes out of
    // scope.
    mfc::SetHelpViewer({});
}

} // namespace

namespace {

constexpr int kChecks = 210;

// Check boxes, radio buttons, edit fields and a drop-down list, logging
// what reaches the dialog.
class ChecksDialog : public mfc::CDialog {
public:
    ChecksDialog()
        : CDialog(
              mfc::DialogTemplate{
                  kChecks,
                  "Checks",
                  300,
                  200,
                  {
                      {mfc::ControlKind::kCheckBox, 1071, "&New window", 10, 10, 120, 12},
                      {mfc::ControlKind::kRadioButton, 1000, "One", 10, 30, 80, 12},
                      {mfc::ControlKind::kRadioButton, 1001, "Two", 10, 45, 80, 12},
                      {mfc::ControlKind::kMultiLineEdit, 1022, "", 10, 60, 150, 40},
                      {mfc::ControlKind::kEdit, 1024, "", 10, 105, 150, 12},
                      {mfc::ControlKind::kComboBox, 1070, "", 10, 125, 100, 60},
                      {mfc::ControlKind::kButton, mfc::IDOK, "OK", 200, 10, 50, 14},
                  }},
              nullptr) {}

    std::vector<std::string> log;

    bool OnCommand(int id, int code) override {
        // Entries have the form "id:code", such as "1071:0" for a click on the check box. OK is
        // left out of the log but still handled by the base class.
        if (id != mfc::IDOK)
            log.push_back(std::to_string(id) + ":" + std::to_string(code));
        return CDialog::OnCommand(id, code);
    }

protected:
    bool OnInitDialog() override {
        // Starts with "Two" checked, so that the later click on "One" has a button to clear.
        GetButton(1001)->SetCheck(mfc::BST_CHECKED);
        GetEdit(1022)->SetWindowText("first\r\nsecond");
        mfc::CComboBox* combo = GetComboBox(1070);
        combo->AddString("Yes");
        combo->AddString("No");
        combo->SetCurSel(1);
        return true;
    }
};

} // namespace

TEST_F(MfcDialogTest, ChecksRadioButtonsEditsAndDropDownLists) {
    ChecksDialog dialog;
    const ResId shown{ResType::kModalDialog, kChecks};
    driver.WhenShown(shown, [&] {
        const ResId check = Control(ResType::kCheckBox, 1071, shown);
        EXPECT_FALSE(driver.IsChecked(check));
        EXPECT_TRUE(driver.Click(check));
        EXPECT_TRUE(driver.IsChecked(check));
        EXPECT_EQ(dialog.GetButton(1071)->GetCheck(), mfc::BST_CHECKED);

        EXPECT_TRUE(driver.IsChecked(Control(ResType::kRadioButton, 1001, shown)));
        EXPECT_TRUE(driver.Click(Control(ResType::kRadioButton, 1000, shown)));
        // Checking "One" must clear "Two": the two radio buttons work as a group.
        EXPECT_EQ(dialog.GetButton(1000)->GetCheck(), mfc::BST_CHECKED);
        EXPECT_EQ(dialog.GetButton(1001)->GetCheck(), mfc::BST_UNCHECKED);

        const ResId area = Control(ResType::kMultiLineEdit, 1022, shown);
        // The text was set with "\r\n" but the driver reads a plain "\n".
        EXPECT_EQ(driver.GetText(area), svl::String("first\nsecond"));
        const ResId field = Control(ResType::kEdit, 1024, shown);
        EXPECT_TRUE(driver.TypeText(field, "abc"));
        EXPECT_EQ(dialog.GetEdit(1024)->GetWindowText(), svl::String("abc"));

        EXPECT_EQ(dialog.GetComboBox(1070)->GetCurSel(), 1);
        EXPECT_EQ(driver.GetText(Control(ResType::kComboBox, 1070, shown)), svl::String("No"));
        EXPECT_EQ(dialog.GetComboBox(1070)->GetLBText(0), svl::String("Yes"));
        // The list has two entries, so 5 is out of range and is refused.
        EXPECT_EQ(dialog.GetComboBox(1070)->SetCurSel(5), mfc::CB_ERR);
        dialog.EndDialog(mfc::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), mfc::IDOK);
    // The clicks told the dialog; the program's own checks told no one.
    EXPECT_NE(std::find(dialog.log.begin(), dialog.log.end(), "1071:0"), dialog.log.end());
    // Looks for single entries instead of comparing the whole log, as typing and other changes may
    // add lines of their own.
    EXPECT_NE(std::find(dialog.log.begin(), dialog.log.end(), "1000:0"), dialog.log.end());
}
