/*
 * Drives the attributes dialog through simulated input, over the workbench's resources and a fake
 * engine. Each Run builds a new dialog, registers an action for the moment it shows, and executes
 * it until the action clicks OK. Texts and visibility are read inside the action, while the dialog
 * is open; box states and resulting lists are read afterwards, from the dialog object that stays
 * until the next Run. The name translation is tested by itself, without a dialog.
 */
#include "workbench/editing/attributes_dialog.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/resource.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/editing/attribute_names.h"
#include "workbench/editing/tests/inflection_engine.h"
#include "workbench/shell/application_base.h"

namespace {

using svl::ResId;
using svl::ResType;
using svl::TriState;

constexpr ResId kDialog{ResType::kModalDialog, AttributesDialog::kResource};

// A control is identified by type and number within the dialog: the custom text, the OK button and
// the scroll bar all have number 1.
ResId In(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kDialog);
}

const ResId kCustom = In(ResType::kMultiLineEdit, 1);
const ResId kVaried = In(ResType::kMultiLineEdit, 2);
const ResId kVariedLabel = In(ResType::kFixedText, 3);
const ResId kOk = In(ResType::kOKButton, 1);
const ResId kBar = In(ResType::kScrollBar, 1);
constexpr std::uint8_t kNoun = 1;

// Counts from 0 in the order of the engine's attributes, like the index StateOf takes.
ResId Box(std::uint16_t index) {
    return In(ResType::kTriStateBox, AttributesDialog::kFirstBox + index);
}

CAttrSpecList Specs(const char* text) {
    CAttrSpecList list;
    list.Parse(text);
    return list;
}

std::string Text(const CAttrSpecList& list) {
    return std::string(list.ToString().View());
}

TEST(AttributeNamesTest, NamesAreTranslatedByTheirPlaceAndKeepTheirValues) {
    InflectionEngine engine;
    // Two attributes the Spanish catalogue lacks: their names stay English.
    engine.attributes.emplace_back("Human", "***");
    // Both have the same Spanish text, so a lookup by that text could not tell them apart.
    engine.attributes.emplace_back("Literal", "***");
    const LanguagePairRef pair(&engine, 1);
    struct Case {
        // As the cases show, 10 gives the Spanish names and 9 the English ones.
        std::int32_t language;
        const char* shown;
        const char* stored;
    } cases[] = {
        {10, "N\xFAmero=Plural", "Number=Plural"},
        {10, "Animado", "Animate"},
        {10, "Unknown=1", "Unknown=1"},
        {9, "Number=Plural", "Number=Plural"},
        {10, "Human", "Human"},
    };
    // Each case runs in both directions, so a name has to survive the round trip. Only the part
    // before the equals sign is translated, and a name the engine does not list passes unchanged.
    for (const Case& c : cases) {
        engine.interfaceLang = c.language;
        EXPECT_EQ(AttrNameToEnglish(pair, kNoun, c.shown).View(), c.stored) << c.shown;
        EXPECT_EQ(AttrNameFromEnglish(pair, kNoun, c.stored).View(), c.shown) << c.stored;
        EXPECT_EQ(engine.interfaceLang, c.language) << "the interface language is put back";
    }
}

// The dialog over the workbench's resources and a fake engine whose nouns
// have the standard attributes Animate, Countable and Number.
class AttributesDialogTest : public testing::Test {
protected:
    AttributesDialogTest() {
        std::string error;
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
    }

    // Runs the dialog over `common` and `varied`; `act` runs once it shows
    // and ends it.
    std::int32_t Run(const char* common, const char* varied, const std::function<void()>& act) {
        dialog_ =
            std::make_unique<AttributesDialog>(nullptr, pair_, kNoun, Specs(common), Specs(varied));
        // Has to be registered before Execute, which does not return until the dialog has ended.
        driver_.WhenShown(kDialog, act);
        return dialog_->Execute();
    }
    TriState StateOf(std::size_t box) { return dialog_->GetBox(box).GetState(); }

    // The order matters: the pair points to the engine and so follows it, and the dialog comes
    // last so that it is destroyed first, while all it uses still exists.
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    InflectionEngine engine_;
    LanguagePairRef pair_{&engine_, 1};
    std::unique_ptr<AttributesDialog> dialog_;
};

// An attribute common to the lines starts checked, one that varies starts undecided, and the rest
// start unchecked. Color is not among the engine's three attributes, so it gets no box and appears
// only in the text.
TEST_F(AttributesDialogTest, TheGridStartsFromWhatAllOrSomeLinesHave) {
    std::string shared;
    // Starts with the value that fails the check below, so the test cannot pass if the action
    // never runs.
    bool variedShown = true;
    std::string boxText;
    Run("+Animate+Color=Red", "", [&] {
        shared = driver_.GetText(kCustom).Bytes();
        variedShown = driver_.IsVisible(kVaried) || driver_.IsVisible(kVariedLabel);
        boxText = driver_.GetText(Box(0)).Bytes();
        driver_.Click(kOk);
    });
    EXPECT_EQ(dialog_->GetBoxCount(), 3u);
    EXPECT_EQ(boxText, "Animado") << "named in the interface language";
    EXPECT_EQ(StateOf(0), TriState::kCheck);
    EXPECT_EQ(StateOf(1), TriState::kNoCheck);
    EXPECT_FALSE(variedShown) << "nothing varies";
    EXPECT_NE(shared.find("Animado"), std::string::npos) << shared;
    EXPECT_NE(shared.find("Color=Red"), std::string::npos) << shared;
    EXPECT_EQ(Text(dialog_->GetCommon()), "+Animate+Color=Red") << "nothing changed";

    std::string some;
    Run("", "+Animate", [&] {
        variedShown = driver_.IsVisible(kVaried);
        some = driver_.GetText(kVaried).Bytes();
        driver_.Click(kOk);
    });
    EXPECT_EQ(StateOf(0), TriState::kDontKnow);
    EXPECT_TRUE(variedShown);
    EXPECT_NE(some.find("Animado"), std::string::npos) << some;
}

TEST_F(AttributesDialogTest, ItLaysOutItsControlsWithoutFaultsWithAndWithoutVariedLines) {
    for (const char* language : svl::testing::kInterfaceLanguages) {
        std::string error;
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", language, error)) << error;
        for (const svl::testing::LayoutFont font : svl::testing::kLayoutFonts) {
            const svl::testing::ScopedLayoutFont scoped(font);
            for (const char* varied : {"", "+Animate"}) {
                // Replaced once the dialog shows; if it never does, this entry makes the check
                // fail.
                std::vector<std::string> faults = {"not shown"};
                Run("+Countable", varied, [&] {
                    faults = svl::testing::LayoutFaults(kDialog);
                    driver_.Click(kOk);
                });
                EXPECT_TRUE(faults.empty())
                    << language << ", " << svl::testing::LayoutFontName(font) << ", " << varied
                    << ": " << testing::PrintToString(faults);
            }
        }
    }
}

// More boxes than the grid holds, as a noun of the real engine has: the
// rows below the grid wait for the bar, scrolled to the end the last ones
// show, and no box ever lies outside the dialog.
TEST_F(AttributesDialogTest, BoxesTheGridCannotHoldNeverLieOutsideIt) {
    engine_.attributes.clear();
    for (int i = 0; i < 24; ++i) {
        engine_.attributes.emplace_back("A" + std::to_string(i), "B" + std::to_string(i));
    }
    for (const char* language : svl::testing::kInterfaceLanguages) {
        std::string error;
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", language, error)) << error;
        for (const svl::testing::LayoutFont font : svl::testing::kLayoutFonts) {
            // Holds the font for one pass of the loop, so the dialog built by Run below is laid
            // out with it.
            const svl::testing::ScopedLayoutFont scoped(font);
            std::vector<std::string> faults = {"not shown"};
            std::vector<std::string> scrolled = {"not shown"};
            bool lastShown = false;
            Run("", "", [&] {
                faults = svl::testing::LayoutFaults(kDialog);
                // The boxes are numbered 0 to 23, so 24 lies past the last one. Box 23 must still
                // be visible afterwards, so the scrolling has to stop at the end.
                driver_.Scroll(kBar, svl::ScrollType::kDrag, 24);
                scrolled = svl::testing::LayoutFaults(kDialog);
                lastShown = driver_.IsVisible(Box(23));
                driver_.Click(kOk);
            });
            const std::string where =
                std::string(language) + ", " + svl::testing::LayoutFontName(font);
            EXPECT_TRUE(faults.empty()) << where << ": " << testing::PrintToString(faults);
            EXPECT_TRUE(scrolled.empty()) << where << ": " << testing::PrintToString(scrolled);
            EXPECT_TRUE(lastShown) << where;
        }
    }
}

TEST_F(AttributesDialogTest, TheGridScrollsOnlyWhenItsBoxesDoNotFit) {
    bool enabled = true;
    Run("", "", [&] {
        enabled = driver_.IsEnabled(kBar);
        driver_.Click(kOk);
    });
    EXPECT_FALSE(enabled) << "three boxes fit";

    // Changed before Run, because the new dialog takes its boxes from the engine's attributes.
    engine_.attributes.clear();
    for (int i = 0; i < 40; ++i) {
        engine_.attributes.emplace_back("A" + std::to_string(i), "B" + std::to_string(i));
    }
    bool firstShown = true;
    bool thirdShown = false;
    Run("", "", [&] {
        enabled = driver_.IsEnabled(kBar);
        // Moves the grid on by two, so that boxes 0 and 1 leave it and box 2 is the first to show.
        driver_.Scroll(kBar, svl::ScrollType::kDrag, 2);
        firstShown = driver_.IsVisible(Box(0)) || driver_.IsVisible(Box(1));
        thirdShown = driver_.IsVisible(Box(2));
        driver_.Click(kOk);
    });
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(firstShown) << "scrolled above the grid";
    EXPECT_TRUE(thirdShown);
}

// Boxes 1 and 2 have the same missing translation. Literal has to check box 2 alone and come back
// as Literal, which a match by translated text would not ensure.
TEST_F(AttributesDialogTest, AttributesTheCatalogueDoesNotNameKeepTheirOwnBoxAndName) {
    engine_.attributes = {{"Animate", "Animado"}, {"Human", "***"}, {"Literal", "***"}};
    std::string shared;
    Run("+Literal", "", [&] {
        shared = driver_.GetText(kCustom).Bytes();
        driver_.Click(kOk);
    });
    EXPECT_EQ(StateOf(1), TriState::kNoCheck);
    EXPECT_EQ(StateOf(2), TriState::kCheck);
    EXPECT_NE(shared.find("Literal"), std::string::npos) << shared;
    EXPECT_EQ(Text(dialog_->GetCommon()), "+Literal") << "not read back as another attribute";
}

// The box goes from undecided to checked, to unchecked and back to undecided. One click therefore
// moves Animate to the common list, two remove it from both lists, and three give the same result
// as none.
TEST_F(AttributesDialogTest, AnUndecidedBoxIsKeptCheckedOrClearedOnOk) {
    struct Case {
        int clicks;
        const char* common;
        const char* varied;
    } cases[] = {{0, "", "+Animate"}, {1, "+Animate", ""}, {2, "", ""}, {3, "", "+Animate"}};
    for (const Case& c : cases) {
        Run("", "+Animate", [&] {
            for (int i = 0; i < c.clicks; ++i)
                driver_.Click(Box(0));
            driver_.Click(kOk);
        });
        EXPECT_EQ(Text(dialog_->GetCommon()), c.common) << c.clicks << " clicks";
        EXPECT_EQ(Text(dialog_->GetVaried()), c.varied) << c.clicks << " clicks";
    }
}

// The first click clears the box and the second checks it again. Were the undecided state part of
// the cycle, the second click would end there, as in the test above.
TEST_F(AttributesDialogTest, ABoxThatNoLineLeavesUndecidedHasOnlyTwoStates) {
    Run("+Countable", "", [&] {
        driver_.Click(Box(1));
        driver_.Click(Box(1));
        driver_.Click(kOk);
    });
    EXPECT_EQ(StateOf(1), TriState::kCheck);
    EXPECT_EQ(Text(dialog_->GetCommon()), "+Countable");
}

TEST_F(AttributesDialogTest, UncheckingOrDeletingTheLineEachRemovesAStandardAttribute) {
    Run("+Animate", "", [&] {
        driver_.Click(Box(0));
        driver_.Click(kOk);
    });
    EXPECT_EQ(Text(dialog_->GetCommon()), "") << "unchecked, still in the custom text";

    Run("+Animate", "", [&] {
        // More presses than the seven letters of Animado, so that the line is emptied even if the
        // text holds something besides the name.
        for (int i = 0; i < 12; ++i)
            driver_.PressKey(kCustom, svl::KeyCode(svl::kKeyBackspace));
        driver_.Click(kOk);
    });
    // Editing the text does not move the box. The removal comes from the text having lost a name
    // it opened with, although the grid still has it.
    EXPECT_EQ(StateOf(0), TriState::kCheck);
    EXPECT_EQ(Text(dialog_->GetCommon()), "") << "deleted from the text, the box still checked";
}

TEST_F(AttributesDialogTest, ATypedLineIsStoredWithItsEnglishNameAndValues) {
    Run("", "", [&] {
        // The escape stands for the accented u as a single byte, and it ends there because the m
        // after it is not a hexadecimal digit.
        driver_.TypeText(kCustom, "N\xFAmero=Plural");
        driver_.Click(kOk);
    });
    EXPECT_EQ(Text(dialog_->GetCommon()), "+Number=Plural");

    // Set between the two runs, so the second dialog is built with English names. Nothing has to
    // put it back, since each test gets its own fixture and engine.
    engine_.interfaceLang = 9;
    std::string boxText;
    Run("", "", [&] {
        boxText = driver_.GetText(Box(2)).Bytes();
        driver_.TypeText(kCustom, "Number=Plural");
        driver_.Click(kOk);
    });
    EXPECT_EQ(boxText, "Number");
    EXPECT_EQ(Text(dialog_->GetCommon()), "+Number=Plural");
}

} // namespace
