// Mnemonics, the default button and texts that fit their controls, in the
// layer's dialogs.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window_ids.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModalDialog, 400};

// Gives the full id, dialog included, under which a resource is registered and the driver finds a
// control. The controls' constructors take the bare id instead.
ResId In(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kDialog);
}

// The toolkit's widget of a layer window.
QWidget& WidgetOf(const svl::Window& window) {
    return *window.GetWidget();
}

class DialogTextTest : public ::testing::Test {
protected:
    DialogTextTest() {
        // The resource manager is shared by the whole process, so it is emptied first; otherwise a
        // text or place from an earlier test could reach a control of the same number.
        svl::GetResMgr() = svl::ResMgr();
        svl::GetResMgr().SetWindow(kDialog, {"Prueba", {{0, 0}, {200, 100}}});
    }

    // Has to be called before the control is made, since the control reads its resource on
    // construction.
    void Place(ResType type, std::uint16_t id, const char* text, svl::Rectangle units) {
        svl::GetResMgr().SetWindow(In(type, id), {text, units});
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(DialogTextTest, TildeMarksTheMnemonicAndTheTextReadsBackAsGiven) {
    struct Case {
        const char* given;
        const char* shown; // with the toolkit's marks
    };
    // A tilde before a character becomes the toolkit's ampersand, and an ampersand of the text is
    // doubled so that it is not taken for a mark. Two tildes stand for one, and a tilde at the end
    // marks nothing and stays. So \"~Guardar & salir\" shows as \"&Guardar && salir\".
    const std::vector<Case> cases = {
        {"~Aceptar", "&Aceptar"},
        {"A~yuda", "A&yuda"},
        {"Guardar & salir", "Guardar && salir"},
        {"~Guardar & salir", "&Guardar && salir"},
        {"50~~ m\xE1s", "50~ m\xC3\xA1s"},
        {"Fin~", "Fin~"},
        {"Sin marca", "Sin marca"},
    };
    svl::ModalDialog dialog(nullptr, kDialog);
    svl::PushButton button(&dialog, {ResType::kPushButton, 1});
    svl::CheckBox box(&dialog, {ResType::kCheckBox, 2});
    for (const Case& c : cases) {
        button.SetText(c.given);
        box.SetText(c.given);
        EXPECT_EQ(button.GetText(), svl::String(c.given));
        EXPECT_EQ(driver_.GetText(In(ResType::kPushButton, 1)), svl::String(c.given));
        // The cast holds as long as the layer builds its push buttons and check boxes on
        // QAbstractButton; another widget would need another way to its text.
        EXPECT_EQ(static_cast<QAbstractButton&>(WidgetOf(button)).text().toStdString(), c.shown);
        EXPECT_EQ(static_cast<QAbstractButton&>(WidgetOf(box)).text().toStdString(), c.shown);
    }
}

TEST_F(DialogTextTest, ALabelsLetterLeadsToTheControlAfterIt) {
    Place(ResType::kFixedText, 1, "~Nombre:", {{4, 4}, {40, 10}});
    Place(ResType::kEdit, 2, "", {{48, 4}, {80, 12}});
    Place(ResType::kFixedText, 3, "~Solo", {{4, 30}, {40, 10}});
    svl::ModalDialog dialog(nullptr, kDialog);
    svl::FixedText name(&dialog, {ResType::kFixedText, 1});
    // The order of construction matters: the label leads to the control made after it. The second
    // label is made last and so has none.
    svl::Edit field(&dialog, {ResType::kEdit, 2});
    svl::FixedText alone(&dialog, {ResType::kFixedText, 3});
    auto& label = static_cast<QLabel&>(WidgetOf(name));
    EXPECT_EQ(label.buddy(), &WidgetOf(field));
    EXPECT_EQ(label.text().toStdString(), "&Nombre:");
    // Without a control to lead to, the letter is shown plain.
    EXPECT_EQ(static_cast<QLabel&>(WidgetOf(alone)).text().toStdString(), "Solo");
    // Dropping the mark concerns the widget's text alone; the program still reads the tilde it
    // gave.
    EXPECT_EQ(alone.GetText(), svl::String("~Solo"));
}

TEST_F(DialogTextTest, ReturnAndAltWithTheLetterReachTheButtons) {
    Place(ResType::kEdit, 1, "", {{4, 4}, {100, 12}});
    Place(ResType::kPushButton, 2, "~Traducir", {{4, 20}, {50, 14}});
    Place(ResType::kOKButton, 3, "~Aceptar", {{60, 20}, {50, 14}});
    Place(ResType::kCancelButton, 4, "~Cancelar", {{116, 20}, {50, 14}});
    svl::ModalDialog dialog(nullptr, kDialog);
    svl::Edit field(&dialog, {ResType::kEdit, 1});
    svl::PushButton translate(&dialog, {ResType::kPushButton, 2});
    svl::OKButton ok(&dialog, {ResType::kOKButton, 3});
    svl::CancelButton cancel(&dialog, {ResType::kCancelButton, 4});
    int translated = 0;
    translate.SetClickHdl([&](void*) {
        ++translated;
        return 0L;
    });
    // T is 19 letters after A, and C is 2. The cast is needed because the bitwise or yields an
    // int, which braces would refuse to narrow.
    const svl::KeyCode alt_t{static_cast<std::uint16_t>(svl::kKeyMod2 | (svl::kKeyA + 19))};
    const svl::KeyCode alt_c{static_cast<std::uint16_t>(svl::kKeyMod2 | (svl::kKeyA + 2))};
    const svl::KeyCode enter{svl::kKeyReturn};
    // Alt+T presses the translate button, which counts and leaves the dialog open. Return, sent to
    // the edit field, then falls to the default button, so Execute answers 1.
    driver_.WhenShown(kDialog, [&] {
        field.GrabFocus();
        driver_.PressKey(In(ResType::kEdit, 1), alt_t);
        driver_.PressKey(In(ResType::kEdit, 1), enter);
    });
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(translated, 1);
    // Alt+C answers 0 through Cancel, and the count of 1 shows that the second run did not touch
    // the translate button.
    driver_.WhenShown(kDialog, [&] { driver_.PressKey(In(ResType::kEdit, 1), alt_c); });
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_EQ(translated, 1);
}

TEST_F(DialogTextTest, ALongTextWidensItsControlIntoFreeSpaceOnly) {
    const char* long_text = "Un texto mucho m\xE1s largo que su bot\xF3n";
    // The button ends at 24 units and its neighbour starts at 60, so it can grow by less than 36,
    // too little for its text. The check box lies below both, with nothing to its right.
    Place(ResType::kPushButton, 1, long_text, {{4, 4}, {20, 14}});
    Place(ResType::kPushButton, 2, "Otro", {{60, 4}, {40, 14}});
    Place(ResType::kCheckBox, 3, long_text, {{4, 40}, {20, 10}});
    svl::ModalDialog dialog(nullptr, kDialog);
    svl::PushButton hemmed(&dialog, {ResType::kPushButton, 1});
    svl::PushButton neighbour(&dialog, {ResType::kPushButton, 2});
    svl::CheckBox free(&dialog, {ResType::kCheckBox, 3});
    const svl::Point neighbour_place = neighbour.GetPosPixel();
    // Taken before the dialog is shown, to compare with the width after the texts have been
    // fitted.
    const std::int32_t before = hemmed.GetSizePixel().width;
    std::vector<std::string> faults;
    driver_.WhenShown(kDialog, [&] {
        // The faults are gathered while the dialog is on the screen, since Execute returns after
        // it has ended.
        faults = svl::testing::LayoutFaults(kDialog);
        dialog.EndDialog(1);
    });
    dialog.Execute();
    // The first stops short of its neighbour, whose place stays; the box
    // gets what its text needs.
    EXPECT_GT(hemmed.GetSizePixel().width, before);
    EXPECT_LT(hemmed.GetPosPixel().x + hemmed.GetSizePixel().width, neighbour.GetPosPixel().x);
    EXPECT_EQ(neighbour.GetPosPixel(), neighbour_place);
    // One fault is expected: the hemmed button still lacks width. None for the check box means it
    // got what it needed.
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0]);
    EXPECT_NE(faults[0].find("ModalDialog 400 PushButton 1"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("pixels across"), std::string::npos) << faults[0];
}

TEST_F(DialogTextTest, TheCheckFindsOverlapsAndAllowsGroupsAroundControls) {
    Place(ResType::kGroupBox, 1, "Grupo", {{2, 2}, {120, 50}});
    // The radio buttons share the area from 30 to 58 across and 16 to 24 down, which is a fault.
    // The group box encloses both, and that must not count as an overlap.
    Place(ResType::kRadioButton, 2, "Uno", {{8, 14}, {50, 10}});
    Place(ResType::kRadioButton, 3, "Dos", {{30, 16}, {50, 10}});
    // It reaches 150 + 80 = 230 units across in a dialog 200 wide.
    Place(ResType::kPushButton, 4, "Mucho", {{150, 80}, {80, 14}});
    // No control is made by hand here: the dialog builds them from the resources placed above, so
    // those must come first.
    svl::testing::ResourceDialog dialog(kDialog);
    dialog.Show();
    const std::vector<std::string> faults = svl::testing::LayoutFaults(kDialog);
    const std::vector<std::string> expected = {
        "ModalDialog 400 RadioButton 2 overlaps ModalDialog 400 RadioButton 3",
        "ModalDialog 400 PushButton 4 runs out of its window",
    };
    // The order of the faults is left open; the count after the loop rules out further ones.
    for (const std::string& fault : expected)
        EXPECT_NE(std::find(faults.begin(), faults.end(), fault), faults.end()) << fault;
    EXPECT_EQ(faults.size(), expected.size()) << ::testing::PrintToString(faults);
}

} // namespace
