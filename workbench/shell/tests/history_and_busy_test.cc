/*
 * Checks the history combo box, the animated busy pointer, the progress yield and the font size
 * arithmetic. The first three share a fixture that supplies an application and a driver for keys
 * and clock, and each test makes its own dialog or window. The clock is moved by hand, so pointer
 * steps are tested without waiting. The font size functions work on plain numbers and need no
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language_table.h"
#include "platform/ui/dialog.h"
#include "platform/ui/pointer.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/busy_pointer.h"
#include "workbench/shell/font_sizes.h"
#include "workbench/shell/history_combo_box.h"
#include "workbench/shell/progress_yield.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModalDialog, 710};
constexpr ResId kCombo{ResType::kComboBox, 1};
constexpr ResId kFrame{ResType::kWorkWindow, 711};

class HistoryAndBusyTest : public ::testing::Test {
protected:
    // Reads the entries from the top down, so the first element is the newest one.
    std::vector<std::string> Entries(const HistoryComboBox& combo) const {
        std::vector<std::string> entries;
        for (std::uint16_t i = 0; i < combo.GetEntryCount(); ++i)
            entries.push_back(combo.GetEntry(i).Bytes());
        return entries;
    }

    // Built before the driver and before any window a test creates, and destroyed last.
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
};

TEST_F(HistoryAndBusyTest, AddEntryKeepsTheNewestFirstEachOnceUpToTheMaximum) {
    svl::ModalDialog dialog(nullptr, kDialog);
    HistoryComboBox combo(&dialog, kCombo);
    // The maximum has to be set before entries are added: a box without one keeps nothing, as the
    // end of this test shows.
    combo.SetMaxCount(3);
    for (const char* text : {"uno", "dos", "tres"})
        combo.AddEntry(text);
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"tres", "dos", "uno"}));
    // A repeated text moves to the top and nothing is lost.
    combo.AddEntry("uno");
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"uno", "tres", "dos"}));
    combo.AddEntry("cuatro");
    // The fourth text pushes out the oldest. "dos" had become the last when "uno" moved up, so it
    // is the one that goes.
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"cuatro", "uno", "tres"}));
    combo.AddEntry("");
    // An empty text is ignored and displaces nothing.
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"cuatro", "uno", "tres"}));
    HistoryComboBox without(&dialog, {ResType::kComboBox, 2});
    without.AddEntry("uno");
    EXPECT_EQ(without.GetEntryCount(), 0);
}

TEST_F(HistoryAndBusyTest, TheAccentKeyCyclesTheCharacterBeforeTheCaretAndReturnAddsTheText) {
    svl::ModalDialog dialog(nullptr, kDialog);
    HistoryComboBox combo(&dialog, kCombo);
    combo.SetMaxCount(3);
    combo.SetEquivalences(GetLanguageCharMap(kLangSpanish));
    int selected = 0;
    // The comma expression counts the call and still returns the long result the handler needs.
    combo.SetSelectHdl([&](void*) { return ++selected, 0L; });
    // Show returns at once, unlike a modal Execute, so the keys can be sent from the test body.
    dialog.Show();
    const ResId key = kCombo.In(kDialog);
    const svl::KeyCode accent(svl::kKeyA | svl::kKeyShift | svl::kKeyMod1);
    driver_.TypeText(key, "a");
    driver_.PressKey(key, accent);
    EXPECT_EQ(combo.GetText(), svl::String("á"));
    // A character the string lacks lets the key go on.
    driver_.TypeText(key, "z");
    driver_.PressKey(key, accent);
    // "z" has no equivalent in the Spanish map, so the text stays as typed and the earlier "á" is
    // not touched.
    EXPECT_EQ(combo.GetText(), svl::String("áz"));
    driver_.PressKey(key, svl::KeyCode(svl::kKeyReturn));
    EXPECT_EQ(Entries(combo), std::vector<std::string>{"áz"});
    // Return calls the select handler once, in addition to storing the text.
    EXPECT_EQ(selected, 1);
}

TEST_F(HistoryAndBusyTest, TheBusyPointerStepsEvery200MsAndPutsBackThePointer) {
    svl::WorkWindow frame(nullptr, kFrame);
    frame.Show();
    // Set before the busy pointer exists, so that there is a distinctive pointer to put back.
    svl::SetWindowPointer(frame, svl::PointerStyle::kText);
    {
        BusyPointer busy(frame, true);
        EXPECT_EQ(busy.GetFrameCount(), 8u);
        busy.Start();
        EXPECT_TRUE(svl::IsMouseCaptured(frame));
        const auto frame_number = [&] { return svl::GetWindowPointer(frame).GetFrame().id; };
        // Start shows the first frame immediately, without waiting for the first 200 ms.
        EXPECT_EQ(frame_number(), 300);
        driver_.AdvanceClock(199);
        EXPECT_EQ(frame_number(), 300);
        driver_.AdvanceClock(1);
        EXPECT_EQ(frame_number(), 301);
        driver_.AdvanceClock(7 * 200);
        // One step was already made, and seven more complete the round of eight frames, back to
        // the first.
        EXPECT_EQ(frame_number(), 300);
        busy.Stop();
        EXPECT_FALSE(svl::IsMouseCaptured(frame));
        EXPECT_EQ(svl::GetWindowPointer(frame), svl::Pointer(svl::PointerStyle::kText));
        // Started again and left running, so that the end of the block destroys it while it is
        // active. The destructor must then restore the pointer itself.
        busy.Start();
        EXPECT_EQ(frame_number(), 300);
    }
    // Going, it stops.
    EXPECT_EQ(svl::GetWindowPointer(frame), svl::Pointer(svl::PointerStyle::kText));
}

TEST_F(HistoryAndBusyTest, ProgressYieldHandlesWaitingEventsAndGoesOn) {
    svl::WorkWindow frame(nullptr, kFrame);
    bool handled = false;
    driver_.WhenShown(kFrame, [&] { handled = true; });
    frame.Show();
    // The yield accepts a null argument, and 1 means that the work goes on.
    EXPECT_EQ(ProgressYield(nullptr), 1);
    EXPECT_TRUE(handled);
}

TEST(FontSizesTest, RasterSizesAreListedOnceEachAndScalableFacesGetTheFixedList) {
    EXPECT_EQ(FontSizeEntries(false, {8, 10, 10, 12}), (std::vector<std::int32_t>{8, 10, 12}));
    const std::vector<std::int32_t> scalable = FontSizeEntries(true, {8});
    // Must hold before the indexing below: position 15 and the last three entries exist only in a
    // long enough list.
    ASSERT_EQ(scalable.size(), 19u);
    EXPECT_EQ(scalable.front(), 9);
    // The sizes 9 to 24 fill positions 0 to 15. The 8 passed in is absent, because a scalable face
    // ignores the device's sizes.
    EXPECT_EQ(scalable[15], 24);
    EXPECT_EQ((std::vector<std::int32_t>(scalable.end() - 3, scalable.end())),
              (std::vector<std::int32_t>{36, 42, 48}));
    // A face the device lists no sizes for scales.
    EXPECT_EQ(FontSizeEntries(false, {}), scalable);
    // The last size not above the font's; the first when all are above.
    EXPECT_EQ(FontSizeSelection({8, 10, 12}, 11), 1u);
    EXPECT_EQ(FontSizeSelection({8, 10, 12}, 6), 0u);
    // Both conversions round to the nearest: 13 * 72 / 96 = 9.75 gives 10 points, and 10 * 96 / 72
    // = 13.33 gives 13 pixels.
    EXPECT_EQ(PointsFromPixels(13, 96), 10);
    EXPECT_EQ(PixelsFromPoints(10, 96), 13);
    // At 120 pixels per inch 12 points are exactly 20 pixels, so nothing is lost on the way back.
    EXPECT_EQ(PointsFromPixels(PixelsFromPoints(12, 120), 120), 12);
}

} // namespace
