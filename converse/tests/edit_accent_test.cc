// The accent box in a dialog, typed into offscreen as a user types.
#include <gtest/gtest.h>

#include <memory>

#include "converse/accent_table.h"
#include "converse/edit_accent.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/move_window.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::KeyCode;
using svl::ResId;
using svl::ResType;

// Types into an accent box inside a small dialog and checks what Ctrl+A does to the character
// before the caret. The dialog's template holds only the OK button; the box is created in code and
// given its accent table before the dialog is shown. Run opens the dialog modally, plays the keys
// and ends it, so each test starts with an empty box.
constexpr int kDialog = 102;
constexpr int kInput = 1001;

const mfc::DialogTemplate& Template() {
    static const mfc::DialogTemplate dialog{
        kDialog,
        "Conversaci\xF3n",
        200,
        60,
        {{mfc::ControlKind::kButton, mfc::IDOK, "OK", 140, 40, 50, 14}}};
    return dialog;
}

class AccentDialog : public mfc::CDialog {
public:
    explicit AccentDialog(std::string_view table)
        : CDialog(Template(), nullptr), input(std::make_unique<CEditAccent>(*this, kInput)) {
        input->SetAccentTable(table);
        // These are dialog units, like the numbers of the template; MapDialogRect turns them into
        // pixels, which MoveWindow takes.
        int x = 10, y = 10, width = 180, height = 14;
        MapDialogRect(x, y, width, height);
        mfc::MoveWindow(*input, x, y, width, height);
    }

    std::unique_ptr<CEditAccent> input;
};

// The names of the controls include the dialog they are in, so this has to match the kind and
// number under which Run shows it.
const ResId kInputKey = ResId{ResType::kEdit, kInput}.In({ResType::kModalDialog, kDialog});
const KeyCode kCtrlA{static_cast<std::uint16_t>(svl::LetterKey('A') | svl::kKeyMod1)};

class EditAccentTest : public ::testing::Test {
protected:
    // Runs `typing` in the shown dialog, then ends it.
    void Run(std::string_view table, const std::function<void()>& typing) {
        AccentDialog dialog(table);
        // `typing` runs inside DoModal, while the dialog is open, and EndDialog then lets DoModal
        // return.
        driver_.WhenShown({ResType::kModalDialog, kDialog}, [&] {
            typing();
            dialog.EndDialog(mfc::IDOK);
        });
        dialog.DoModal();
    }

    svl::Application application_;
    mfc::CWinApp app_{"Conversaci\xF3n"};
    svl::testing::UiDriver driver_;
};

TEST_F(EditAccentTest, CtrlATurnsTheCharacterBeforeTheCaretIntoItsNextForm) {
    Run(SpanishAccentTable(), [&] {
        driver_.TypeText(kInputKey, "n");
        driver_.PressKey(kInputKey, kCtrlA);
        EXPECT_EQ(driver_.GetText(kInputKey), "\xF1");
        // Characters beyond ASCII come through the driver's key events.
        driver_.TypeText(kInputKey, " se\xF1");
        driver_.PressKey(kInputKey, kCtrlA);
        // The forms go round: 'n' became \xF1 above, and here \xF1 becomes 'n' again. The first
        // \xF1 is not before the caret and stays.
        EXPECT_EQ(driver_.GetText(kInputKey), "\xF1 sen");
    });
}

TEST_F(EditAccentTest, OnlyTheCharacterBeforeTheCaretChangesAndCtrlANeverSelectsAll) {
    Run(GermanAccentTable(), [&] {
        driver_.TypeText(kInputKey, "ubo");
        // Two steps left take the caret from the end of "ubo" to just after 'u'.
        driver_.PressKey(kInputKey, KeyCode(svl::kKeyLeft));
        driver_.PressKey(kInputKey, KeyCode(svl::kKeyLeft));
        driver_.PressKey(kInputKey, kCtrlA);
        EXPECT_EQ(driver_.GetText(kInputKey), "\xFC"
                                              "bo");
        // The caret stayed after the changed character: typing goes on there.
        driver_.TypeText(kInputKey, "x");
        EXPECT_EQ(driver_.GetText(kInputKey), "\xFCxbo");
        // After 'x', in no group, nothing changes and nothing is selected.
        driver_.PressKey(kInputKey, kCtrlA);
        // Had Ctrl+A selected the text, this 'y' would have replaced all of it.
        driver_.TypeText(kInputKey, "y");
        EXPECT_EQ(driver_.GetText(kInputKey), "\xFCxybo");
        // At the start of the box nothing changes.
        driver_.PressKey(kInputKey, KeyCode(svl::kKeyHome));
        driver_.PressKey(kInputKey, kCtrlA);
        EXPECT_EQ(driver_.GetText(kInputKey), "\xFCxybo");
    });
}

TEST_F(EditAccentTest, ASelectionLeavesTheTextAsItIs) {
    Run(SpanishAccentTable(), [&] {
        driver_.TypeText(kInputKey, "ae");
        // Shift+Left selects 'e' and leaves the caret after 'a', so there is a character before it
        // and only the selection keeps the text unchanged.
        driver_.PressKey(kInputKey, KeyCode(svl::kKeyLeft | svl::kKeyShift));
        driver_.PressKey(kInputKey, kCtrlA);
        EXPECT_EQ(driver_.GetText(kInputKey), "ae");
    });
}

} // namespace
