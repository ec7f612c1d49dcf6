/*
 * Exercises the workbench's window layer through a UI driver: dialogs, filtered and numeric
 * fields, message boxes, string conversions, and document and tool windows. The fixture's
 * application logs menu and accelerator calls, and the driver types keys, activates windows,
 * answers boxes and records them. Windows tell the application about their life and activation, so
 * construction, destruction and scope ends are steps of the tests. Activation that follows
 * construction is picked up by a call to Reschedule before it is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/key_filter_edit.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/min_max_info_hook.h"
#include "workbench/shell/numeric_edit.h"
#include "workbench/shell/plain_button.h"
#include "workbench/shell/sv_strings.h"
#include "workbench/shell/tool_window.h"
#include "workbench/shell/window_sizes.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kFrame{ResType::kWorkWindow, 1};
constexpr ResId kDialog{ResType::kModalDialog, 700};
constexpr ResId kField{ResType::kEdit, 1};
constexpr ResId kDocument{ResType::kMDIWindow, 800};

// Logs the menu bars, accelerator tables and item states it is asked for.
class RecordingApplication : public ApplicationBase {
public:
    // The overrides only log, and the tests compare the whole list, so an extra, missing or
    // reordered call fails. Tests clear the list just before the step they look at.
    void SetMenuBar(int kind) override { calls.push_back("menu " + std::to_string(kind)); }
    void SetAccelerators(int kind) override {
        calls.push_back("accelerators " + std::to_string(kind));
    }
    void EnableSaveItems(bool on) override { calls.push_back(on ? "save on" : "save off"); }
    void EnablePrint(bool on) override { calls.push_back(on ? "print on" : "print off"); }
    std::vector<std::string> calls;
};

class WindowBasesTest : public ::testing::Test {
protected:
    WindowBasesTest() {
        svl::ResMgr& resources = svl::GetResMgr();
        resources.SetString(kNumericErrorTitleString, "Error numérico");
        resources.SetString(kNumberOutOfRangeString, "Número fuera de rango.");
        resources.SetString(4316, "¿Desea rechazar todos los cambios?");
        // The percent sign in the middle is the marker that ShowErrorIdArg replaces with its
        // argument.
        resources.SetString(4351, "'La palabra '%' no fue encontrada");
        resources.SetWindow(kDocument, {"Documento", {{0, 0}, {270, 100}}});
        // This height sets both the thickness of fitted scroll bars and the step between cascading
        // windows.
        application_.SetLineHeight(20);
        // The counter lives outside the fixture, so it is reset for each test; otherwise the first
        // window's place would depend on the tests run before.
        SetCascadeCounter(0);
    }

    RecordingApplication application_;
    svl::testing::UiDriver driver_;
};

// A dialog that notes every key its field leaves to it.
class NotingDialog : public DialogBase {
public:
    using DialogBase::DialogBase;
    // The key is noted before the base class handles it, so a key that the base stops is noted
    // too.
    void KeyInput(const svl::KeyEvent& event) override {
        keys.push_back(event.GetKeyCode().GetFullCode());
        DialogBase::KeyInput(event);
    }
    std::vector<std::uint16_t> keys;
};

// Takes capital letters only: the code is counted from A, so Ctrl('C') is kKeyA + 2 with the Ctrl
// modifier bit.
constexpr svl::KeyCode Ctrl(char letter) {
    return svl::KeyCode(static_cast<std::uint16_t>(svl::kKeyA + (letter - 'A')) | svl::kKeyMod1);
}

// The count follows construction and destruction, not showing: neither dialog is shown here.
TEST_F(WindowBasesTest, ADialogCountsForItsWholeLife) {
    {
        DialogBase first(nullptr, kDialog);
        EXPECT_EQ(application_.GetDialogCount(), 1);
        {
            DialogBase second(nullptr, {ResType::kModalDialog, 701});
            EXPECT_EQ(application_.GetDialogCount(), 2);
        }
        EXPECT_EQ(application_.GetDialogCount(), 1);
    }
    EXPECT_EQ(application_.GetDialogCount(), 0);
}

// Ctrl keys are dropped in the workbench's fields, except the editing keys,
// which the user needs for copy and paste.
TEST_F(WindowBasesTest, AFilteredFieldPastesAndDropsOtherCtrlKeys) {
    NotingDialog dialog(nullptr, kDialog);
    KeyFilterEdit field(&dialog, kField);
    dialog.Show();
    const ResId key = kField.In(kDialog);
    driver_.TypeText(key, "abc");
    driver_.PressKey(key, Ctrl('A'));
    driver_.PressKey(key, Ctrl('C'));
    // End drops the selection left by Ctrl+A. Without it the paste would replace the selected
    // text, leaving "abc" instead of "abcabc".
    driver_.PressKey(key, svl::KeyCode(svl::kKeyEnd));
    driver_.PressKey(key, Ctrl('V'));
    EXPECT_EQ(field.GetText(), svl::String("abcabc"));
    // The clipboard now holds text the field never had, so the next paste must read it from there
    // and not from an earlier copy.
    driver_.SetClipboardText("pegado");
    driver_.PressKey(key, Ctrl('V'));
    EXPECT_EQ(field.GetText(), svl::String("abcabcpegado"));
    // Undo takes back only the last paste, not the one before it.
    driver_.PressKey(key, Ctrl('Z'));
    EXPECT_EQ(field.GetText(), svl::String("abcabc"));
    // Ctrl+B and Ctrl+Shift+V neither reach the field nor go on to the
    // dialog.
    driver_.PressKey(key, Ctrl('B'));
    // The filter looks at the whole key code: V with Ctrl is an editing key, but the same letter
    // with Shift added is dropped.
    driver_.PressKey(key, svl::KeyCode(Ctrl('V').GetFullCode() | svl::kKeyShift));
    EXPECT_EQ(field.GetText(), svl::String("abcabc"));
    EXPECT_TRUE(dialog.keys.empty());
    // In the dialog itself Ctrl keys go no further, others go on.
    driver_.PressKey(kDialog, Ctrl('B'));
    driver_.PressKey(kDialog, svl::KeyCode(svl::kKeyF1));
    EXPECT_EQ(dialog.keys, (std::vector<std::uint16_t>{Ctrl('B').GetFullCode(), svl::kKeyF1}));
}

// Each answer is queued before the call that opens its box. The yes-or-no helpers turn it into
// true or false, while AskIdYesNoCancel and AskTextOk return the code itself.
TEST_F(WindowBasesTest, MessageBoxesTakeTheirBitsAndAnswer) {
    driver_.QueueAnswer(svl::kRetYes);
    EXPECT_TRUE(AskId(4316));
    driver_.QueueAnswer(svl::kRetYes);
    EXPECT_TRUE(AskText("¿Seguro?", false));
    driver_.QueueAnswer(svl::kRetNo);
    EXPECT_FALSE(QueryBoxId(nullptr, 4316));
    driver_.QueueAnswer(svl::kRetCancel);
    EXPECT_EQ(AskIdYesNoCancel(4316), svl::kRetCancel);
    driver_.QueueAnswer(svl::kRetOk);
    EXPECT_EQ(AskTextOk("Listo"), svl::kRetOk);
    driver_.QueueAnswer(svl::kRetOk);
    ShowErrorIdArg(4351, "casa");
    driver_.QueueAnswer(svl::kRetOk);
    // Without an argument the percent sign is ordinary text and must come through unchanged.
    ShowErrorText("100% listo");
    driver_.QueueAnswer(svl::kRetOk);
    ShowInfoText("Información");
    // One row for each box, in call order. AskText with false carries 0x2000 where AskId carries
    // 0x1000. The errors' 528 is 0x210, the 0x10 of the plain boxes with 0x200 added.
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {0x1040, "¿Desea rechazar todos los cambios?"},
        {0x2040, "¿Seguro?"},
        {0x1040, "¿Desea rechazar todos los cambios?"},
        {0x1080, "¿Desea rechazar todos los cambios?"},
        {0x10, "Listo"},
        {528, "'La palabra 'casa' no fue encontrada"},
        {528, "100% listo"},
        {0x10, "Información"},
    };
    // The sizes are asserted first, as the loop indexes both lists together.
    ASSERT_EQ(driver_.Boxes().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(driver_.Boxes()[i].bits, expected[i].first) << i;
        EXPECT_EQ(driver_.Boxes()[i].text, svl::String(expected[i].second)) << i;
    }
}

TEST_F(WindowBasesTest, BarsTakeTheLineHeightAndButtonsTellTheirSize) {
    DialogBase dialog(nullptr, kDialog);
    svl::ScrollBar vertical(&dialog, {ResType::kScrollBar, 2});
    svl::ScrollBar horizontal(&dialog, {ResType::kScrollBar, 3});
    PlainButton button(&dialog, {ResType::kPushButton, 4});
    SetWindowSizePixel(vertical, 15, 120);
    SetWindowSizePixel(horizontal, 200, 15);
    // Only the thickness changes, from 15 to the line height of 20: the width of the vertical bar
    // and the height of the horizontal one. The lengths of 120 and 200 stay.
    FitVerticalScrollBar(vertical);
    FitHorizontalScrollBar(horizontal);
    EXPECT_EQ(vertical.GetSizePixel(), (svl::Size{20, 120}));
    EXPECT_EQ(horizontal.GetSizePixel(), (svl::Size{200, 20}));
    SetWindowSizePixel(button, 80, 26);
    EXPECT_EQ(button.GetOwnSizePixel(), (svl::Size{80, 26}));
}

TEST(SvStringsTest, ConversionsAndMarkers) {
    CWideString wide(u"a\u00F1\u20AC");
    // The euro sign has no place in the 8-bit set used here and becomes a full stop.
    EXPECT_EQ(ToSvString(wide), svl::String("a\xF1."));
    EXPECT_TRUE(FromSvString(svl::String("a\xF1")) == CWideString(u"a\u00F1"));
    EXPECT_STREQ(ConvertedCopy(CWideString(u"\u00F1"), 1, 1).GetStr(), "\xF1");
    // Character set 0 has at A4 what set 1 has at F1, so converting 0 to 1 changes the value,
    // while 1 to 1 in the line above keeps it.
    EXPECT_STREQ(ConvertedCopy(CWideString(u"\u00A4"), 0, 1).GetStr(), "\xF1");
    EXPECT_TRUE(ConvertCharSet(CWideString(u"\u00A4"), 0, 1) == CWideString(u"\u00F1"));
    // Only the first marker is replaced; a second one stays as text.
    EXPECT_STREQ(ReplaceMarker("% y %", '%', "uno").GetStr(), "uno y %");
    EXPECT_STREQ(ReplaceMarker("sin marca", '#', "x").GetStr(), "sin marca");
    // The marker is whatever character the caller names, so with '#' the percent sign is left
    // alone.
    EXPECT_EQ(ReplaceMarkerInSvString("en #: %", '#', "ES"), svl::String("en ES: %"));
}

TEST_F(WindowBasesTest, ANumberFieldReadsStrictlyOrLaxly) {
    DialogBase dialog(nullptr, kDialog);
    NumericEdit field(&dialog, kField);
    // Values are whole numbers scaled by the decimals: with two, the text 1.5 reads as 150.
    field.SetRange(NumericEdit::kDefaultMinimum, NumericEdit::kDefaultMaximum, 2);
    struct Case {
        const char* text;
        std::int32_t strict;
        std::int32_t lax;
    };
    // Extra decimals are cut, not rounded: 1.567 gives 156. Blanks may surround a number but not
    // split it, and a comma is no decimal sign. The strict reading answers kNotANumber for bad or
    // out-of-range text, where the lax one gives 0 or the nearest limit. The long row of zeros
    // shows that size is judged by value, not by the count of digits.
    const Case kCases[] = {
        {"1.5", 150, 150},
        {"1.567", 156, 156},
        {"12 ", 1200, 1200},
        {" \t-3", -300, -300},
        {"+.5", 50, 50},
        {"", 0, 0},
        {"1 2", NumericEdit::kNotANumber, 0},
        {"1.2.3", NumericEdit::kNotANumber, 0},
        {"1,5", NumericEdit::kNotANumber, 0},
        {"99999999999", NumericEdit::kNotANumber, NumericEdit::kDefaultMaximum},
        {"-0000000000000000000000001", -100, -100},
    };
    for (const Case& test : kCases) {
        field.SetText(test.text);
        EXPECT_EQ(field.GetValue(true), test.strict) << test.text;
        EXPECT_EQ(field.GetValue(false), test.lax) << test.text;
    }
    // The limits are scaled too: 0 to 1000 means 0.00 to 10.00. So 10.5 is 1050 and is held to
    // 1000 in the lax reading, and -1 is -100 and becomes 0.
    field.SetRange(0, 1000, 2);
    field.SetText("10.5");
    EXPECT_EQ(field.GetValue(true), NumericEdit::kNotANumber);
    EXPECT_EQ(field.GetValue(false), 1000);
    field.SetText("-1");
    EXPECT_EQ(field.GetValue(false), 0);
}

TEST_F(WindowBasesTest, ANumberFieldShowsLeadingZerosAndTheSignFirst) {
    DialogBase dialog(nullptr, kDialog);
    NumericEdit field(&dialog, kField);
    // The sign has to be put before the padding zeros: -5 is shown as -0.05.
    const std::pair<std::int32_t, const char*> kTwoDecimals[] = {
        {5, "0.05"}, {-5, "-0.05"}, {150, "1.50"}, {0, "0.00"}, {-12345, "-123.45"}};
    field.SetRange(-100000, 100000, 2);
    for (const auto& [value, text] : kTwoDecimals) {
        field.SetValue(value);
        EXPECT_EQ(field.GetText(), svl::String(text)) << value;
        // Reading the shown text back strictly must return the value that was set.
        EXPECT_EQ(field.GetValue(true), value) << text;
    }
    field.SetRange(NumericEdit::kDefaultMinimum, NumericEdit::kDefaultMaximum, 0);
    // The default minimum is one above the lowest 32-bit value, so its magnitude still fits in the
    // type.
    field.SetValue(NumericEdit::kDefaultMinimum);
    EXPECT_EQ(field.GetText(), svl::String("-2147483647"));
}

// A passing value shows no box, so the three checks leave two.
TEST_F(WindowBasesTest, ValidateNamesTheRangeUnlessItIsTheDefault) {
    DialogBase dialog(nullptr, kDialog);
    NumericEdit field(&dialog, kField);
    field.SetRange(NumericEdit::kDefaultMinimum, NumericEdit::kDefaultMaximum, 2);
    field.SetText("1.50");
    EXPECT_TRUE(field.Validate());
    field.SetText("abc");
    EXPECT_FALSE(field.Validate());
    // The text "2" is 200 at two decimals, above the limit of 100. This range is not the default,
    // so the box names it, written with the field's decimals as 0.00 to 1.00.
    field.SetRange(0, 100, 2);
    field.SetText("2");
    EXPECT_FALSE(field.Validate());
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_EQ(driver_.Boxes()[0].bits, 528);
    EXPECT_EQ(driver_.Boxes()[0].title, svl::String("Error numérico"));
    EXPECT_EQ(driver_.Boxes()[0].text, svl::String("Número fuera de rango."));
    EXPECT_EQ(driver_.Boxes()[1].text, svl::String("Número fuera de rango. [0.00...1.00]"));
}

// A document window that answers a minimum size of its own.
class SizedDocument : public MdiChildBase {
public:
    using MdiChildBase::MdiChildBase;
    // The base class answers 1 by 1, so a size of 200 by 150 can only come from this override.
    svl::Size GetMinimumSize() const override { return {200, 150}; }
};

TEST_F(WindowBasesTest, NewDocumentWindowsCascadeAndStartAgainAtTheEdge) {
    svl::WorkWindow frame(nullptr, kFrame);
    // The width is chosen for the cascade: at a step of 20 and a width of 270, the second window
    // ends at 290 and still fits in 300.
    frame.SetOutputSizePixel({300, 400});
    frame.Show();
    std::vector<std::unique_ptr<MdiChildBase>> windows;
    std::vector<svl::Point> places;
    for (int i = 0; i < 4; ++i) {
        windows.push_back(std::make_unique<MdiChildBase>(&frame, kDocument));
        places.push_back(windows.back()->GetPosPixel());
        EXPECT_TRUE(windows.back()->IsVisible());
        EXPECT_EQ(windows.back()->GetSizePixel(), (svl::Size{270, 100}));
        EXPECT_EQ(windows.back()->GetMinOutputSizePixel(), (svl::Size{1, 1}));
    }
    // The third would end at 310, past the frame's 300: it starts at the
    // left edge with its vertical offset, and the next at the corner.
    EXPECT_EQ(places, (std::vector<svl::Point>{{0, 0}, {20, 20}, {0, 40}, {0, 0}}));
    // The third window started the count again at 0; the fourth was placed with 0 and moved it on
    // to 1.
    EXPECT_EQ(GetCascadeCounter(), 1);
    // Windows enter the live list when made and leave it when destroyed, so clearing the vector
    // below empties it.
    EXPECT_EQ(LiveDocWindows().size(), 4u);
    EXPECT_EQ(windows[0]->GetWindowKind(), kPlainDocWindow);
    // The base class handles no command and reports that by answering false.
    EXPECT_FALSE(windows[0]->Command(1));
    EXPECT_EQ(windows[0]->GetMinimumSize(), (svl::Size{1, 1}));
    EXPECT_EQ(windows[0]->GetFontAtCaret(), CharacterFormat());
    windows.clear();
    EXPECT_TRUE(LiveDocWindows().empty());
}

// A window of 270 by 100 is too large for the frame of 200 by 91 in both directions.
TEST_F(WindowBasesTest, AWindowTallerThanTheSpaceIsCutToIt) {
    svl::WorkWindow frame(nullptr, kFrame);
    frame.SetOutputSizePixel({200, 91});
    frame.Show();
    // A count of 3 would put the window 60 pixels in. It does not fit there, so it goes to the
    // corner and is cut down.
    SetCascadeCounter(3);
    MdiChildBase window(&frame, kDocument);
    EXPECT_EQ(window.GetPosPixel(), (svl::Point{0, 0}));
    EXPECT_EQ(window.GetSizePixel(), (svl::Size{200, 60}));
}

TEST_F(WindowBasesTest, TheActiveDocumentWindowIsOnlyALiveOne) {
    svl::WorkWindow frame(nullptr, kFrame);
    frame.SetOutputSizePixel({600, 400});
    frame.Show();
    auto first = std::make_unique<SizedDocument>(&frame, kDocument);
    MdiChildBase second(&frame, {ResType::kMDIWindow, 801});
    // Lets the activation of the newest window arrive; the second was made last, so it is the
    // active one.
    application_.Reschedule();
    EXPECT_EQ(application_.GetActiveDocWindow(), &second);
    driver_.Activate(kDocument);
    EXPECT_EQ(application_.GetActiveDocWindow(), first.get());
    // Activation gives the window its minimum size, while the flag is set.
    EXPECT_EQ(first->GetMinOutputSizePixel(), (svl::Size{200, 150}));
    // The flag is global and takes effect at once on the window that has its minimum size, with no
    // new activation. It is set again right after, so the tests that follow find it on.
    SetMinimumSizeFlag(false);
    EXPECT_EQ(first->GetMinOutputSizePixel(), (svl::Size{1, 1}));
    SetMinimumSizeFlag(true);
    EXPECT_EQ(first->GetMinOutputSizePixel(), (svl::Size{200, 150}));
    // Kept for comparison only; the window is destroyed on the next line and the pointer is not
    // followed.
    const MdiChildBase* gone = first.get();
    first.reset();
    EXPECT_NE(application_.GetActiveDocWindow(), gone);
    EXPECT_EQ(LiveDocWindows(), (std::vector<MdiChildBase*>{&second}));
    // A window that is not in the list is never answered.
    MdiChildBase unlisted(nullptr, {ResType::kMDIWindow, 802});
    // The answer does not fall back to the second window, although that one is still alive and
    // listed.
    application_.SetActiveDocWindow(&unlisted);
    EXPECT_EQ(application_.GetActiveDocWindow(), nullptr);
}

TEST_F(WindowBasesTest, ToolWindowsSwitchTheMenuBarAndAccelerators) {
    svl::WorkWindow frame(nullptr, kFrame);
    frame.SetOutputSizePixel({600, 400});
    frame.Show();
    {
        // Whatever the setup of the frame logged is dropped, so the list below starts with the
        // construction of the tool window.
        application_.calls.clear();
        auto tool = std::make_unique<ToolWindow>(&frame, kDocument);
        application_.Reschedule();
        // Made in front, it is activated as a tool window.
        EXPECT_EQ(application_.calls,
                  (std::vector<std::string>{"accelerators 0", "accelerators 0", "menu 1"}));
        EXPECT_EQ(tool->GetWindowKind(), kToolWindowKind);
        // With no options of its own, the window still hands out a set, that of the application,
        // so GetOptions has something to return.
        EXPECT_FALSE(tool->HasOptions());
        EXPECT_EQ(tool->GetOptions()->GetKind(), OptionSet::kApplicationKind);
        EXPECT_FALSE(tool->HasLanguagePair());
        EXPECT_TRUE(tool->GetFileName().IsEmpty());
        auto other = std::make_unique<MdiChildBase>(&frame, ResId{ResType::kMDIWindow, 801});
        // The document window made last takes over the activation, which makes activating the tool
        // window below a real change.
        application_.Reschedule();
        EXPECT_EQ(application_.GetActiveDocWindow(), other.get());
        application_.calls.clear();
        driver_.Activate(kDocument);
        // The log below holds the activation and this call together; this call has the save and
        // print items switched off for a tool window.
        tool->UpdateMenus();
        EXPECT_EQ(application_.calls,
                  (std::vector<std::string>{"accelerators 0", "menu 1", "save off", "print off"}));
        application_.calls.clear();
        tool.reset();
        // Another window lives on: the workspace keeps its menus.
        EXPECT_EQ(application_.calls, (std::vector<std::string>{"accelerators 0"}));
        // The last tool window is made before the other window goes, so the live windows never run
        // out in between.
        ToolWindow last(&frame, kDocument);
        other.reset();
        // Cleared as the last step of the block, so that only the destructor of the remaining tool
        // window, run at the closing brace, is logged.
        application_.calls.clear();
    }
    // With no document window left, the accelerators and the menu bar change as well: kind 1 and
    // kind 0 follow the call seen before.
    EXPECT_EQ(application_.calls,
              (std::vector<std::string>{"accelerators 0", "accelerators 1", "menu 0"}));
}

} // namespace
