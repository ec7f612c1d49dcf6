/*
 * Drives the inflection dialog with simulated input over a fake engine and checks what it shows
 * and what it hands back. A test sets up the engine and calls Run, whose callback acts on the open
 * dialog and must end it with OK, Cancel or a double click. The dialog object stays alive
 * afterwards, so its model code and attributes can still be read. The engine's list of requests,
 * each a model code, a colon and the attributes, shows what the preview of the forms was made
 * from.
 */
#include "workbench/editing/specify_inflections_dialog.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/resource.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/editing/tests/inflection_engine.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/workbench_command_line.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModalDialog, SpecifyInflectionsDialog::kResource};

// Ties a control to the dialog. Type and number are needed together, since numbers repeat: 5 is
// both the list of models and a push button, and 6 both the forms and the limit table.
ResId In(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kDialog);
}

const ResId kModels = In(ResType::kListBox, 5);
const ResId kForms = In(ResType::kMultiLineEdit, 6);
const ResId kWordLabel = In(ResType::kFixedText, 8);
const ResId kLimitTable = In(ResType::kControl, 6);
const ResId kLimitLeft = In(ResType::kPushButton, 4);
const ResId kLimitRight = In(ResType::kPushButton, 5);
const ResId kSeparableTable = In(ResType::kControl, 9);
const ResId kSeparableLeft = In(ResType::kPushButton, 10);
const ResId kSeparableRight = In(ResType::kPushButton, 11);
const ResId kForceGe = In(ResType::kRadioButton, 15);
const ResId kOk = In(ResType::kOKButton, 1);
const ResId kCancel = In(ResType::kCancelButton, 2);

constexpr std::uint8_t kNoun = 1;
constexpr std::uint8_t kVerb = 3;

std::string Text(const CAttrSpecList& list) {
    return std::string(list.ToString().View());
}

// The dialog over the workbench's resources and a fake engine whose noun
// models are "Tisch" (4), "Haus" (7) and "Kind" (9), the spelling
// suggesting 9.
class SpecifyInflectionsDialogTest : public testing::Test {
protected:
    SpecifyInflectionsDialogTest() {
        std::string error;
        // The Spanish resources must be loaded before a dialog is built, as the tests compare
        // Spanish texts. Those texts are compared as single bytes, so "\xED" is one character.
        EXPECT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        engine_.models = {{"Tisch", 4}, {"Haus", 7}, {"Kind", 9}};
        engine_.suggested = 9;
        engine_.forms[4] = {"Tisch", "Tische"};
        engine_.forms[7] = {"Haus", "H\xE4user"};
        engine_.forms[9] = {"Kind", "Kinder"};
    }
    // The body runs before the members are destroyed, and command_line_ is destroyed before
    // application_, so the application is made to let go of it here.
    ~SpecifyInflectionsDialogTest() override { application_.SetCommandLine(nullptr); }

    // Runs the dialog; `act` runs once it shows and ends it. Answers what
    // Execute answered.
    std::int32_t Run(std::uint8_t partOfSpeech, const char* word, std::uint8_t code,
                     const char* attributes, const std::function<void()>& act) {
        CAttrSpecList list;
        list.Parse(attributes);
        // Held in a member rather than a local, so that a test can ask for the results after
        // Execute has returned. A second Run builds the new dialog first and then destroys the old
        // one.
        dialog_ = std::make_unique<SpecifyInflectionsDialog>(nullptr, pair_, word, partOfSpeech, 0,
                                                             code, list);
        // Execute is modal and returns only when the dialog ends, so the action has to be in place
        // before it starts.
        driver_.WhenShown(kDialog, act);
        return dialog_->Execute();
    }
    std::string Shown(ResId id) const { return driver_.GetText(id).Bytes(); }
    void Developer() {
        const char* arguments[] = {"lvwin", "DEVELOP"};
        // Index 1 starts behind the program name, at the DEVELOP argument.
        int index = 1;
        command_line_.ProcessArgs(2, arguments, index);
        application_.SetCommandLine(&command_line_);
    }

    // The order of these members matters: pair_ is built from the engine's address, and dialog_,
    // being last, is destroyed while the engine, driver and application still exist.
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    WorkbenchCommandLine command_line_;
    InflectionEngine engine_;
    LanguagePairRef pair_{&engine_, 1};
    std::unique_ptr<SpecifyInflectionsDialog> dialog_;
};

TEST_F(SpecifyInflectionsDialogTest, TheSuggestedModelComesFirstAndTheCallersIsChosen) {
    std::vector<svl::String> entries;
    int selected = -1;
    std::string forms;
    Run(kNoun, "Haus", 7, "", [&] {
        entries = driver_.GetEntries(kModels);
        selected = driver_.GetSelectedEntry(kModels);
        forms = Shown(kForms);
        driver_.Click(kCancel);
    });
    // Model 9, suggested by the spelling, moves ahead of 4 and 7, which keep the engine's order.
    // The caller's code 7 therefore ends up at index 2.
    EXPECT_EQ(entries, (std::vector<svl::String>{"Kind", "Tisch", "Haus"}));
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(forms, "Haus, H\xE4user");
    EXPECT_EQ(Shown(kWordLabel), "Palabra ra\xEDz:  Haus");
}

TEST_F(SpecifyInflectionsDialogTest, DevelopersSeeEachModelsCodeInTwoDigits) {
    Developer();
    std::vector<svl::String> entries;
    Run(kNoun, "Haus", 0, "", [&] {
        entries = driver_.GetEntries(kModels);
        driver_.Click(kCancel);
    });
    EXPECT_EQ(entries, (std::vector<svl::String>{"[09] Kind", "[04] Tisch", "[07] Haus"}));
}

TEST_F(SpecifyInflectionsDialogTest, AnotherModelChosenShowsItsFormsAndIsTakenOnOk) {
    engine_.german = false;
    std::string forms;
    std::vector<bool> shown;
    const std::int32_t answer = Run(kNoun, "Haus", 9, "", [&] {
        for (const ResId id :
             {kModels, kForms, kWordLabel, kLimitTable, kSeparableTable, kForceGe}) {
            shown.push_back(driver_.IsVisible(id));
        }
        // Index 1 is "Tisch", code 4, because the suggested "Kind" takes index 0.
        driver_.SelectEntry(kModels, 1);
        forms = Shown(kForms);
        driver_.Click(kOk);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false}))
        << "another language: only the models, the word and its forms";
    EXPECT_EQ(forms, "Tisch, Tische");
    EXPECT_EQ(dialog_->GetModelCode(), 4);
    // One request comes from opening with model 9 and one from choosing model 4; OK adds none.
    // Nothing follows the colons because no attributes are set.
    EXPECT_EQ(engine_.asked, (std::vector<std::string>{"9:", "4:"}));
}

TEST_F(SpecifyInflectionsDialogTest, EachLanguageAndPartOfSpeechLaysOutItsControlsWithoutFaults) {
    struct Case {
        bool german;
        std::uint8_t partOfSpeech;
    } cases[] = {{true, kNoun}, {true, kVerb}, {false, kNoun}};
    for (const char* language : svl::testing::kInterfaceLanguages) {
        std::string error;
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", language, error)) << error;
        for (const svl::testing::LayoutFont font : svl::testing::kLayoutFonts) {
            const svl::testing::ScopedLayoutFont scoped(font);
            for (const Case& c : cases) {
                engine_.german = c.german;
                // Starts with an entry, so that a callback that never runs fails the check below
                // instead of passing on an empty list.
                std::vector<std::string> faults = {"not shown"};
                // Run builds a new dialog for each case, after the language, the font and the kind
                // of engine have been set.
                Run(c.partOfSpeech, "anfangen", 4, "", [&] {
                    faults = svl::testing::LayoutFaults(kDialog);
                    driver_.Click(kCancel);
                });
                EXPECT_TRUE(faults.empty())
                    << language << ", " << svl::testing::LayoutFontName(font) << ", " << c.german
                    << " " << int{c.partOfSpeech} << ": " << testing::PrintToString(faults);
            }
        }
    }
}

TEST_F(SpecifyInflectionsDialogTest, FortyFormsAreAllInTheirScrollingField) {
    std::string joined;
    engine_.forms[9].clear();
    for (int i = 0; i < 40; ++i) {
        const std::string form = "Kinderchens" + std::to_string(i);
        engine_.forms[9].push_back(form);
        // Builds the expected text as the field shows it, with a comma and a blank between forms
        // and nothing before the first: "Kinderchens0, Kinderchens1" and so on up to 39.
        joined += (i > 0 ? ", " : "") + form;
    }
    std::string shown;
    std::vector<std::string> faults = {"not shown"};
    Run(kNoun, "Kind", 9, "", [&] {
        shown = Shown(kForms);
        faults = svl::testing::LayoutFaults(kDialog);
        driver_.Click(kCancel);
    });
    EXPECT_EQ(shown, joined);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

TEST_F(SpecifyInflectionsDialogTest, ADoubleClickedModelIsChosenAndAccepted) {
    const std::int32_t answer = Run(kNoun, "Haus", 9, "", [&] {
        driver_.DoubleClickEntry(kModels, 2);
        // If the double click left the dialog open, Cancel ends it, so that the failure shows as a
        // wrong answer and Execute does not wait forever.
        if (driver_.IsVisible(kDialog))
            driver_.Click(kCancel);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(dialog_->GetModelCode(), 7);
}

TEST_F(SpecifyInflectionsDialogTest, WithoutModelsItSaysSoAndAcceptsWithNoModel) {
    engine_.models.clear();
    std::string forms;
    const std::int32_t answer = Run(kNoun, "Xyz", 3, "", [&] {
        forms = Shown(kForms);
        driver_.Click(kOk);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(forms, "No se han encontrado inflexiones para esta palabra.");
    // The caller's code 3 is not kept: with an empty list, OK leaves no model at all.
    EXPECT_EQ(dialog_->GetModelCode(), SpecifyInflectionsDialog::kNoModel);
}

TEST_F(SpecifyInflectionsDialogTest, TheNounLimitMovesFromTheEndAndIsStoredAsTheCharactersCut) {
    std::string afterTwo;
    Run(kNoun, "Haus", 7, "+A", [&] {
        EXPECT_TRUE(driver_.IsVisible(kLimitTable));
        EXPECT_FALSE(driver_.IsVisible(kSeparableTable));
        // Without a stored limit the split starts at the end of the word, and each click moves it
        // one character to the left. Two clicks give "Ha" and "us", stored as the 2 characters
        // cut, behind the "+A" that was already there.
        driver_.Click(kLimitLeft);
        driver_.Click(kLimitLeft);
        afterTwo = engine_.asked.back();
        driver_.Click(kOk);
    });
    EXPECT_EQ(afterTwo, "7:+A+GerNounPl=2") << "the preview follows the split";
    EXPECT_EQ(Text(dialog_->GetAttributes()), "+A+GerNounPl=2");

    Run(kNoun, "Haus", 7, "+GerNounPl=2", [&] {
        // The stored 2 puts the split two characters before the end, so two clicks reach the end
        // and the third has nowhere to go. A limit at the end is stored as no attribute, not as 0.
        driver_.Click(kLimitRight);
        driver_.Click(kLimitRight);
        driver_.Click(kLimitRight);
        driver_.Click(kOk);
    });
    EXPECT_EQ(Text(dialog_->GetAttributes()), "") << "back at the end: nothing cut";
}

TEST_F(SpecifyInflectionsDialogTest, TheSeparablePrefixIsSetByButtonsAndByDragging) {
    engine_.models = {{"fangen", 12}};
    struct Case {
        const char* what;
        const char* attributes;
        int rightClicks;
        int leftClicks;
        const char* expected;
    } cases[] = {
        {"the engine's particle", "", 2, 0, "+Separable"},
        {"another prefix", "", 3, 0, "+Separable=anf"},
        {"moved back to 0", "+Separable", 0, 3, ""},
    };
    // Without an attribute the split starts at 0. Two steps right take in "an", the engine's own
    // particle, which is stored without a value; three take in "anf", which has to be spelled out.
    // A bare "+Separable" starts at 2, so the third step left has no effect, and at 0 the
    // attribute goes.
    for (const Case& c : cases) {
        Run(kVerb, "anfangen", 12, c.attributes, [&] {
            for (int i = 0; i < c.rightClicks; ++i)
                driver_.Click(kSeparableRight);
            for (int i = 0; i < c.leftClicks; ++i)
                driver_.Click(kSeparableLeft);
            driver_.Click(kOk);
        });
        EXPECT_EQ(Text(dialog_->GetAttributes()), c.expected) << c.what;
    }

    Run(kVerb, "anfangen", 12, "+Separable=anf", [&] {
        driver_.MouseDown(kSeparableTable, {1, 4});
        // The button is released at x = -20, outside the table; a pointer left of the table counts
        // as position 0, which removes the stored "anf".
        driver_.MouseUp(kSeparableTable, {-20, 4});
        driver_.Click(kOk);
    });
    EXPECT_EQ(Text(dialog_->GetAttributes()), "") << "dragged left of the first character";
}

TEST_F(SpecifyInflectionsDialogTest, TheGeButtonsStoreOneAttributeAndCancelChangesNothing) {
    Run(kVerb, "machen", 0, "+SupressGE", [&] {
        driver_.Click(kForceGe);
        driver_.Click(kOk);
    });
    // The new choice takes the place of the "+SupressGE" the dialog was opened with, instead of
    // joining it.
    EXPECT_EQ(Text(dialog_->GetAttributes()), "+ForceGE");

    const std::int32_t answer = Run(kVerb, "machen", 4, "+SupressGE", [&] {
        driver_.Click(kForceGe);
        driver_.Click(kSeparableRight);
        driver_.Click(kCancel);
    });
    EXPECT_EQ(answer, 0);
    // After Cancel the getters still answer what the caller passed in, although a radio button and
    // the prefix were changed before.
    EXPECT_EQ(Text(dialog_->GetAttributes()), "+SupressGE");
    EXPECT_EQ(dialog_->GetModelCode(), 4);
}

} // namespace
