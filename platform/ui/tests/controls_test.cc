/*
 * Drives the dialog controls as a user would and checks what the program sees of it. The fixture
 * makes the application and registers the resources; a test then builds a dialog before its
 * controls, which take text and place from the resource of their number within that dialog.
 * Execute blocks until the dialog ends, so the user's part is handed to the driver beforehand
 * through WhenShown, and that callback has to bring the end about.
 */
#include "platform/ui/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_wait.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kFirst{ResType::kModalDialog, 290};
constexpr ResId kSecond{ResType::kModalDialog, 291};
constexpr ResId kOk{ResType::kOKButton, 1};
constexpr ResId kCancel{ResType::kCancelButton, 2};
constexpr ResId kField{ResType::kEdit, 3};

// A rectangle in dialog units in pixels of the application's font: a
// quarter of the letters' average width across, an eighth of the height
// down, rounded.
svl::Rectangle DialogUnits(const svl::Rectangle& units) {
    const QFontMetrics metrics(QApplication::font());
    // The 52 letters' advance is halved with rounding after the division by 26: an advance of 390
    // gives 15, then (15 + 1) / 2 = 8 pixels for the average letter.
    const int across =
        (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 +
         1) /
        2;
    const int down = metrics.height();
    // Adding half the divisor rounds to the nearest pixel. With letters 8 wide and 16 high, 6
    // units become (48 + 2) / 4 = 12 across and (96 + 4) / 8 = 12 down.
    const auto x = [&](int value) { return (value * across + 2) / 4; };
    const auto y = [&](int value) { return (value * down + 4) / 8; };
    return {{x(units.position.x), y(units.position.y)},
            {x(units.size.width), y(units.size.height)}};
}

class ControlsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the application already exists here. The
    // resources have to be in place before a test makes its controls, which read them on
    // construction.
    ControlsTest() {
        svl::ResMgr& resources = svl::GetResMgr();
        // Both dialogs number their first button 1.
        resources.SetWindow(kOk.In(kFirst), {"Aceptar", {{6, 6}, {80, 26}}});
        resources.SetWindow(kOk.In(kSecond), {"Cerrar", {{20, 40}, {90, 30}}});
        resources.SetWindow(kCancel.In(kFirst), {"Cancelar", {{90, 6}, {80, 26}}});
        resources.SetWindow({ResType::kFixedText, 4, ResType::kModalDialog, 290}, {"Nombre:", {}});
        resources.SetWindow({ResType::kGroupBox, 5, ResType::kModalDialog, 290}, {"Opciones", {}});
        resources.SetWindow({ResType::kScrollBar, 6, ResType::kModalDialog, 290},
                            {"", {{0, 0}, {16, 120}}});
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(ControlsTest, AControlIsMadeFromItsOwnDialogsResource) {
    svl::ModalDialog first(nullptr, kFirst);
    svl::ModalDialog second(nullptr, kSecond);
    // Both buttons are given the same bare number; the parent dialog is what tells them apart, and
    // GetResId returns the number joined with it.
    svl::OKButton accept(&first, kOk);
    svl::OKButton close(&second, kOk);
    EXPECT_EQ(accept.GetResId(), kOk.In(kFirst));
    EXPECT_EQ(accept.GetText(), svl::String("Aceptar"));
    EXPECT_EQ(close.GetText(), svl::String("Cerrar"));
    // Just the position is compared, so the zero size passed along is a filler; the next check
    // does the same with the position.
    EXPECT_EQ(accept.GetPosPixel(), DialogUnits({{6, 6}, {0, 0}}).position);
    EXPECT_EQ(close.GetSizePixel(), DialogUnits({{0, 0}, {90, 30}}).size);
    EXPECT_EQ(driver_.GetText(kOk.In(kSecond)), svl::String("Cerrar"));
    // A control with no resource is made empty.
    svl::Edit field(&first, kField);
    EXPECT_EQ(field.GetText(), svl::String());
}

TEST_F(ControlsTest, ADialogsUnitsFollowItsFont) {
    const QFont general = QApplication::font();
    // The font is set before the dialog is made, and DialogUnits measures the application's font
    // anew, so the expected pixels grow along with the dialog's at 18 points.
    for (const int points : {9, 18}) {
        QFont font = general;
        font.setPointSize(points);
        QApplication::setFont(font);
        svl::ModalDialog dialog(nullptr, kSecond);
        svl::OKButton close(&dialog, kOk);
        EXPECT_EQ(close.GetPosPixel(), DialogUnits({{20, 40}, {0, 0}}).position) << points;
        EXPECT_EQ(close.GetSizePixel(), DialogUnits({{0, 0}, {90, 30}}).size) << points;
    }
    // The font belongs to the whole application. The checks in the loop are EXPECT, not ASSERT, so
    // a failure there still gets as far as restoring it.
    QApplication::setFont(general);
    // Other windows' rectangles are pixels.
    svl::GetResMgr().SetWindow({ResType::kWorkWindow, 9}, {"", {{0, 0}, {300, 200}}});
    svl::WorkWindow window(nullptr, {ResType::kWorkWindow, 9});
    EXPECT_EQ(window.GetSizePixel(), (svl::Size{300, 200}));
}

TEST_F(ControlsTest, OkAndCancelEndTheDialogUnlessTheProgramHandlesTheClick) {
    svl::ModalDialog dialog(nullptr, kFirst);
    svl::OKButton ok(&dialog, kOk);
    svl::CancelButton cancel(&dialog, kCancel);
    // The click has to be arranged before Execute, which does not return until the dialog ends. OK
    // answers 1 and Cancel 0 as long as no click handler is set.
    driver_.WhenShown(kFirst, [&] { driver_.Click(kOk.In(kFirst)); });
    EXPECT_EQ(dialog.Execute(), 1);
    driver_.WhenShown(kFirst, [&] { driver_.Click(kCancel.In(kFirst)); });
    EXPECT_EQ(dialog.Execute(), 0);
    int clicks = 0;
    // With a handler set, the button's own answer of 1 gives way to what the handler passes to
    // EndDialog, here 7. A handler that ended nothing would leave Execute waiting.
    ok.SetClickHdl([&](void*) {
        ++clicks;
        dialog.EndDialog(7);
        return 0L;
    });
    driver_.WhenShown(kFirst, [&] { driver_.Click(kOk.In(kFirst)); });
    EXPECT_EQ(dialog.Execute(), 7);
    EXPECT_EQ(clicks, 1);
}

// Return presses the push button that has the focus, and from any other
// control the default button, OK.
TEST_F(ControlsTest, ReturnPressesTheFocusedButtonElseTheDefaultOne) {
    svl::ModalDialog dialog(nullptr, kFirst);
    svl::OKButton ok(&dialog, kOk);
    svl::CancelButton cancel(&dialog, kCancel);
    svl::Edit field(&dialog, kField);
    const struct {
        svl::Window* focus;
        // Cancel with the focus answers 0 although OK is the default button; the edit field does
        // not take Return for itself, so OK answers 1 from there.
        std::int32_t answer;
    } kCases[] = {{&cancel, 0}, {&ok, 1}, {&field, 1}};
    for (const auto& [focus, answer] : kCases) {
        SCOPED_TRACE(svl::ResIdName(focus->GetResId()));
        // The structured binding is copied into a capture of its own because, before C++20, a
        // lambda cannot capture one directly.
        driver_.WhenShown(kFirst, [&, focus = focus] {
            focus->GrabFocus();
            // If the key could not be pressed, the dialog would stay open and Execute would hang
            // the test. Ending it with -1, which is no case's answer, turns that into a plain
            // failure.
            if (!driver_.PressKeyAtFocus(kFirst, svl::KeyCode(svl::kKeyReturn)))
                dialog.EndDialog(-1);
        });
        EXPECT_EQ(dialog.Execute(), answer);
    }
}

// A dialog shown beside the others that turns modal to wait for the user
// is the active window again, the keys going to its focused button.
TEST_F(ControlsTest, AWindowTurnedModalToWaitIsActiveWithItsKeys) {
    svl::ModelessDialog dialog(nullptr, kSecond);
    svl::OKButton close(&dialog, kOk);
    svl::ModalWait wait(dialog);
    // The comma expression ends the wait and then yields the 0L a handler must return.
    close.SetClickHdl([&](void*) { return wait.End(), 0L; });
    dialog.Show();
    ASSERT_TRUE(driver_.Activate(kSecond));
    close.GrabFocus();
    bool active = false;
    // Set after Show has returned, so the first, modeless showing cannot set it off. The flag
    // starts false, so a callback that did not run fails the test as well.
    driver_.WhenShown(kSecond, [&] {
        active = driver_.IsActive(kSecond);
        if (!driver_.PressKeyAtFocus(kSecond, svl::KeyCode(svl::kKeyReturn)))
            dialog.Hide();
    });
    EXPECT_TRUE(wait.Execute());
    EXPECT_TRUE(active);
}

// One dialog holds a control of nearly every kind. Numbers 10 to 16 have no resource and start
// empty, while the label and the group take their texts from the fixture.
TEST_F(ControlsTest, ChoicesListsAndBars) {
    svl::ModalDialog dialog(nullptr, kFirst);
    svl::RadioButton left(&dialog, {ResType::kRadioButton, 10});
    svl::RadioButton right(&dialog, {ResType::kRadioButton, 11});
    svl::CheckBox check(&dialog, {ResType::kCheckBox, 12});
    svl::TriStateBox tri(&dialog, {ResType::kTriStateBox, 13});
    svl::FixedText label(&dialog, {ResType::kFixedText, 4});
    svl::GroupBox group(&dialog, {ResType::kGroupBox, 5});
    svl::ComboBox combo(&dialog, {ResType::kComboBox, 15});
    svl::ScrollBar bar(&dialog, {ResType::kScrollBar, 6});
    svl::MultiLineEdit text(&dialog, {ResType::kMultiLineEdit, 16});
    dialog.Show();

    // The two radio buttons share a dialog and so exclude each other: the click on the right one
    // must clear the left one without the program's help.
    left.Check();
    driver_.Click(right.GetResId());
    EXPECT_FALSE(left.IsChecked());
    EXPECT_TRUE(driver_.IsChecked(right.GetResId()));
    int clicks = 0;
    check.SetClickHdl([&](void*) { return ++clicks, 0L; });
    driver_.Click(check.GetResId());
    EXPECT_TRUE(check.IsChecked());
    EXPECT_EQ(clicks, 1);
    tri.SetState(svl::TriState::kDontKnow);
    EXPECT_EQ(tri.GetState(), svl::TriState::kDontKnow);
    tri.SetState(svl::TriState::kCheck);
    EXPECT_EQ(tri.GetState(), svl::TriState::kCheck);
    EXPECT_EQ(driver_.GetText(label.GetResId()), svl::String("Nombre:"));
    EXPECT_EQ(group.GetText(), svl::String("Opciones"));

    // The text is set before there are entries, to show that inserting them neither replaces it
    // nor selects one. Positions count from 0, so the second entry is at 1.
    combo.SetText("propio");
    combo.InsertEntry("uno");
    combo.InsertEntry("dos");
    EXPECT_EQ(combo.GetText(), svl::String("propio"));
    EXPECT_EQ(combo.GetEntryPos("dos"), 1);
    EXPECT_EQ(combo.GetEntryCount(), 2);

    bar.SetRange(1, 9);
    // A thumb position beyond the range is held at its end: 12 in a range of 1 to 9 becomes 9.
    bar.SetThumbPos(12);
    EXPECT_EQ(bar.GetThumbPos(), 9);
    EXPECT_EQ(bar.GetRangeMin(), 1);

    text.SetText("una\ndos");
    EXPECT_EQ(text.GetText(), svl::String("una\ndos"));
}

// A list and a drop-down list keep their entries and selection alike; the
// select handler runs for the user's choices only.
TEST_F(ControlsTest, BothKindsOfListKeepTheirEntriesAndSelection) {
    for (const svl::ListBoxKind kind : {svl::ListBoxKind::kList, svl::ListBoxKind::kDropDown}) {
        SCOPED_TRACE(kind == svl::ListBoxKind::kList ? "list" : "drop-down list");
        svl::ModalDialog dialog(nullptr, kFirst);
        svl::ListBox list(&dialog, {ResType::kListBox, 14}, kind);
        dialog.Show();
        for (const char* entry : {"uno", "dos", "tres"})
            list.InsertEntry(entry);
        // Inserting at 0 moves the others down, giving cero, uno, dos, tres at 0 to 3. That is why
        // the checks below find \"dos\" at 2 and \"tres\" at 3, and an index past the end gives an
        // empty string.
        EXPECT_EQ(list.InsertEntry("cero", 0), 0);
        EXPECT_EQ(list.GetEntryCount(), 4);
        EXPECT_EQ(list.GetEntry(3), svl::String("tres"));
        EXPECT_EQ(list.GetEntry(9), svl::String());
        EXPECT_EQ(list.GetEntryPos("dos"), 2);
        EXPECT_EQ(list.GetEntryPos("cuatro"), svl::kListBoxEntryNotFound);
        // Filling a list selects nothing, and this holds for the drop-down kind too.
        EXPECT_EQ(list.GetSelectEntryPos(), svl::kListBoxEntryNotFound);
        int selections = 0;
        list.SetSelectHdl([&](void*) { return ++selections, 0L; });
        // The driver chooses as the user does, so the handler runs and the count becomes 1. The
        // SelectEntryPos calls below change the selection from the program and must leave the
        // count there.
        EXPECT_TRUE(driver_.SelectEntry(list.GetResId(), 1));
        EXPECT_EQ(list.GetSelectEntry(), svl::String("uno"));
        EXPECT_EQ(selections, 1);
        list.SelectEntryPos(1, false);
        list.SelectEntryPos(2);
        EXPECT_EQ(list.GetSelectEntryPos(), 2);
        EXPECT_EQ(selections, 1);
        // Taking out \"cero\" moves the rest up again, so \"uno\" is back at 0.
        list.RemoveEntry(0);
        EXPECT_EQ(list.GetEntry(0), svl::String("uno"));
        list.Clear();
        EXPECT_EQ(list.GetEntryCount(), 0);
    }
}

// A drop-down list is as high as its field and needs the width of its
// widest entry, which the layout check holds it to.
TEST_F(ControlsTest, ADropDownListNeedsTheWidthOfItsWidestEntry) {
    constexpr ResId kThird{ResType::kModalDialog, 292};
    svl::ResMgr& resources = svl::GetResMgr();
    resources.SetWindow(kThird, {"Listas", {{0, 0}, {300, 120}}});
    // The width of 40 units is chosen to hold \"10\" but not the long font name inserted later, so
    // the same list passes the layout check first and fails it afterwards.
    resources.SetWindow(ResId{ResType::kListBox, 14}.In(kThird), {"", {{6, 40}, {40, 60}}});
    resources.SetWindow(ResId{ResType::kComboBox, 15}.In(kThird), {"", {{6, 6}, {80, 60}}});
    svl::ModalDialog dialog(nullptr, kThird);
    svl::ListBox list(&dialog, {ResType::kListBox, 14}, svl::ListBoxKind::kDropDown);
    svl::ComboBox combo(&dialog, {ResType::kComboBox, 15});
    dialog.Show();
    EXPECT_EQ(list.GetSizePixel().height, combo.GetSizePixel().height);
    // The minimum width comes from the entries, so an empty list asks for none.
    EXPECT_EQ(list.CalcMinimumSize().width, 0) << "no entries";
    list.InsertEntry("10");
    const std::int32_t short_width = list.CalcMinimumSize().width;
    EXPECT_GT(short_width, 0);
    EXPECT_EQ(svl::testing::LayoutFaults(kThird), std::vector<std::string>{});
    list.InsertEntry("Nimbus Sans Narrow Bold Condensed");
    const std::int32_t long_width = list.CalcMinimumSize().width;
    EXPECT_GT(long_width, short_width);
    const std::vector<std::string> faults = svl::testing::LayoutFaults(kThird);
    // A single fault also shows that the combo box, which has no entries, is not complained of.
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("ListBox 14"), std::string::npos) << faults[0];
    // Giving the list exactly its minimum width must satisfy the check, which ties CalcMinimumSize
    // and LayoutFaults to the same measure.
    list.SetSizePixel({long_width, list.GetSizePixel().height});
    EXPECT_EQ(svl::testing::LayoutFaults(kThird), std::vector<std::string>{});
}

TEST_F(ControlsTest, TextExtentsComeFromTheControlsFont) {
    svl::ModalDialog dialog(nullptr, kFirst);
    svl::FixedText label(&dialog, {ResType::kFixedText, 4});
    const svl::Size short_text = label.GetCtrlTextSize("W");
    const svl::Size long_text = label.GetCtrlTextSize("WWWWWWWWWW");
    EXPECT_GT(short_text.height, 0);
    EXPECT_EQ(long_text.height, short_text.height);
    // Ten letters should be about ten times as wide as one; asking for more than five leaves room
    // for the rounding and spacing of whatever font the machine has.
    EXPECT_GT(long_text.width, 5 * short_text.width);
    EXPECT_EQ(label.GetCtrlTextSize("").width, 0);
}

// A field that notes every key and takes F2 for itself.
class NotingEdit : public svl::Edit {
public:
    using svl::Edit::Edit;
    std::vector<std::uint16_t> keys;
    std::vector<char> characters;

    // Notes the key before passing it on, so the lists hold keys the field does not act on as
    // well. F2 stops here; the others go to the base class, without which typing and pasting would
    // not change the text.
    void KeyInput(const svl::KeyEvent& event) override {
        keys.push_back(event.GetKeyCode().GetFullCode());
        characters.push_back(event.GetCharCode());
        if (event.GetKeyCode().GetCode() != svl::kKeyF1 + 1)
            svl::Edit::KeyInput(event);
    }
};

TEST_F(ControlsTest, KeysReachTheFocusedWindowWithTheLayersCodes) {
    svl::ModalDialog dialog(nullptr, kFirst);
    NotingEdit field(&dialog, kField);
    dialog.Show();
    const ResId key = kField.In(kFirst);
    // Typed text comes as its keys; modifier keys alone never come.
    driver_.TypeText(key, "aB");
    driver_.PressKey(key, svl::KeyCode(svl::kKeyF1 + 1));
    driver_.PressKey(key, svl::KeyCode(svl::kKeyHome | svl::kKeyShift));
    driver_.PressKey(key, svl::KeyCode(svl::kKeyPageDown | svl::kKeyMod1 | svl::kKeyMod2));
    driver_.PressKey(key, svl::KeyCode(svl::kKeyDown));
    EXPECT_EQ(field.keys,
              (std::vector<std::uint16_t>{
                  svl::kKeyA, svl::kKeyA + 1, svl::kKeyF1 + 1, svl::kKeyHome | svl::kKeyShift,
                  svl::kKeyPageDown | svl::kKeyMod1 | svl::kKeyMod2, svl::kKeyDown}));
    EXPECT_EQ(field.characters, (std::vector<char>{'a', 'B', 0, 0, 0, 0}));
    EXPECT_EQ(field.GetText(), svl::String("aB"));
    int edits = 0;
    // The handler is set after the typing, so the count starts from the program's own SetText,
    // which must not run it.
    field.SetModifyHdl([&](void*) { return ++edits, 0L; });
    field.SetText("aB");
    EXPECT_EQ(edits, 0);
    // The base handling is the field's own: Ctrl+V pastes.
    driver_.SetClipboardText("pegado");
    // End puts the caret behind \"aB\", so the pasted text is appended.
    driver_.PressKey(key, svl::KeyCode(svl::kKeyEnd));
    // V is 21 letters after A. The paste inserts six characters but counts as one modification.
    driver_.PressKey(key, svl::KeyCode(svl::kKeyA + 21 | svl::kKeyMod1));
    EXPECT_EQ(field.GetText(), svl::String("aBpegado"));
    EXPECT_EQ(edits, 1);
}

} // namespace
