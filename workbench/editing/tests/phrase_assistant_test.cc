/*
 * Checks the phrase assistant dialog, loaded with its Spanish resources: which slots the sample
 * template gives the source and target panes, and on which tab those panes show. Slots and
 * PanesShown reduce the panes to plain values that a test can compare in one step. The fixture
 * loads the resources before a test body builds the dialog. The visibility test registers a
 * callback first and then calls Execute, so its clicks reach the dialog while it is up.
 */
#include "workbench/editing/phrase_assistant.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModalDialog, PhraseAssistant::kResource};

// Pages count from 0 and their tab ids follow on from kFirstTabId, so Tab(2) is the control
// kFirstTabId + 2.
ResId Tab(int page) {
    return ResId{ResType::kControl, static_cast<std::uint16_t>(PhraseAssistant::kFirstTabId + page)}
        .In(kDialog);
}

class PhraseAssistantTest : public ::testing::Test {
protected:
    PhraseAssistantTest() {
        std::string error;
        EXPECT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
};

// The texts of a pane's slots, a field's slot marked with its field.
std::vector<std::string> Slots(const PhraseTemplatePane& pane) {
    std::vector<std::string> slots;
    for (std::size_t k = 0; k < pane.GetSlotCount(); ++k) {
        const PhraseEdit* edit = pane.GetSlotEdit(k);
        // Comparing the two conditions catches both mismatches: a fixed word with a field, and a
        // slot of another kind without one.
        EXPECT_EQ(edit == nullptr, pane.GetSlotKind(k) == kSlotFixedWord) << k;
        if (edit != nullptr)
            EXPECT_EQ(edit->GetKind(), pane.GetSlotKind(k));
        slots.push_back(pane.GetSlotLabel(k).GetText().Bytes() + (edit != nullptr ? " [ ]" : ""));
    }
    return slots;
}

// Whether every control of both panes is shown (1), none is (0), or some
// are (-1).
int PanesShown(PhraseAssistant& dialog) {
    int shown = 0;
    int hidden = 0;
    for (const PhraseTemplatePane* pane : {&dialog.GetSourcePane(), &dialog.GetTargetPane()})
        for (std::size_t k = 0; k < pane->GetSlotCount(); ++k) {
            (pane->GetSlotLabel(k).IsVisible() ? shown : hidden) += 1;
            if (const PhraseEdit* edit = pane->GetSlotEdit(k))
                (edit->IsVisible() ? shown : hidden) += 1;
        }
    // Panes without slots would answer 1, since nothing was counted as hidden; the slot lists are
    // checked by the first test.
    return hidden == 0 ? 1 : shown == 0 ? 0 : -1;
}

TEST_F(PhraseAssistantTest, TheSampleTemplateTurnsAdjectiveNounNounIntoNounDeNounAdjective) {
    PhraseAssistant dialog(nullptr, kDialog);
    EXPECT_EQ(Slots(dialog.GetSourcePane()),
              (std::vector<std::string>{"Adjetivo [ ]", "Sustantivo [ ]", "Sustantivo [ ]"}));
    EXPECT_EQ(Slots(dialog.GetTargetPane()),
              (std::vector<std::string>{"Sustantivo [ ]", "de", "Sustantivo [ ]", "Adjetivo [ ]"}));
    // Left to right, inside the pane's group.
    const PhraseTemplatePane& target = dialog.GetTargetPane();
    for (std::size_t k = 1; k < target.GetSlotCount(); ++k)
        EXPECT_GT(target.GetSlotLabel(k).GetPosPixel().x,
                  target.GetSlotLabel(k - 1).GetPosPixel().x);
}

TEST_F(PhraseAssistantTest, OnlyTheFirstTabShowsTheTemplatePanes) {
    PhraseAssistant dialog(nullptr, kDialog);
    std::vector<int> shown;
    std::string title;
    const ResId source_group =
        ResId{ResType::kGroupBox, PhraseAssistant::kSourceGroupId}.In(kDialog);
    std::vector<bool> groups;
    driver_.WhenShown(kDialog, [&] {
        title = driver_.GetTitle(kDialog).Bytes();
        // Taken before a tab is clicked, so shown gets four entries while groups, filled in the
        // loop alone, gets three.
        shown.push_back(PanesShown(dialog));
        for (const int page : {1, 2, 0}) {
            driver_.MouseDown(Tab(page), {4, 4});
            driver_.MouseUp(Tab(page), {4, 4});
            shown.push_back(PanesShown(dialog));
            groups.push_back(driver_.IsVisible(source_group));
        }
        // Cancel ends the dialog from inside the callback, which lets Execute return its 0.
        driver_.Click(ResId{ResType::kCancelButton, PhraseAssistant::kCancelId}.In(kDialog));
    });
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_EQ(title, "Asistente para expresiones : ");
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(groups, (std::vector<bool>{false, false, true}));
}

} // namespace
