/*
 * Runs the inflection dialog over a real engine translating from German to French, and checks that
 * moving the noun limit or the separable prefix changes the forms shown and the attributes stored.
 * SetUp goes in a fixed order: it lays out the run directory, compiles a rule base into it, starts
 * the engine on those files, loads the interface texts and then gives a session its direction. The
 * tests read the forms before and after their clicks, while the dialog is open.
 */
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "core/tests/reported_messages.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "tools/datatool/commands.h"
#include "workbench/editing/specify_inflections_dialog.h"
#include "workbench/shell/application_base.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModalDialog, SpecifyInflectionsDialog::kResource};
const ResId kForms = ResId{ResType::kMultiLineEdit, 6}.In(kDialog);
const ResId kLimitLeft = ResId{ResType::kPushButton, 4}.In(kDialog);
const ResId kSeparableRight = ResId{ResType::kPushButton, 11}.In(kDialog);
const ResId kOk = ResId{ResType::kOKButton, 1}.In(kDialog);

constexpr std::uint8_t kNoun = 1;
constexpr std::uint8_t kVerb = 3;
constexpr std::int32_t kNeuter = 3;

// The dialog over a real engine's German to French direction, in a run
// directory of the fixture's pairs with the build's German inflection
// tables.
class SpecifyInflectionsEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        run_.LayOut();
        // The fixture's files hold no rule base for German to French: the
        // same rules compiled for it, so that the direction is offered.
        const std::string manifest = FixtureSources() + "/rules/GFGEN.manifest";
        // The stream is a temporary that closes at the end of this statement, so the manifest is
        // complete on disk before the command below reads it.
        std::ofstream(manifest) << "ruleset Sentence main Procedure\n"
                                   "ruleset Words Translations DepthTraverse\n"
                                   "ruleset Generation Inflection DepthTraverse\n";
        const std::string directory = run_.Dir().Path();
        const char* arguments[] = {manifest.c_str(), directory.c_str()};
        ASSERT_EQ(RunRulebaseCommand(2, arguments), 0);
        engine_.Initialize(CWideString());
        std::string error;
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        const std::int32_t session = engine_.NewSession();
        engine_.SetDirection(session, engine_.Direction(7, 12));
        pair_ = LanguagePairRef(&engine_, session);
        // The tests click controls that the dialog shows for German, so another source language
        // has to stop them here: a fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(LanguageOfLangId(engine_.SessionSourceLang(session)), kLangGerman);
    }

    // Runs the dialog; `act` runs once it shows and ends it.
    void Run(std::uint8_t partOfSpeech, const char* word, std::int32_t gender,
             const std::function<void()>& act) {
        // Opens with model code 0 and no attributes, so the model chosen and the attributes stored
        // come from the engine's suggestion and the clicks, not from the caller.
        dialog_ = std::make_unique<SpecifyInflectionsDialog>(nullptr, pair_, word, partOfSpeech,
                                                             gender, 0, CAttrSpecList());
        driver_.WhenShown(kDialog, act);
        dialog_->Execute();
    }

    // Members are destroyed from the last to the first: the dialog and the pair go before the
    // engine they use, and the engine goes before run_ and reports_, which therefore still exist
    // while it shuts down.
    ReportedMessages reports_;
    RunDirectory run_;
    CTranslationEngine engine_;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    LanguagePairRef pair_;
    std::unique_ptr<SpecifyInflectionsDialog> dialog_;
};

TEST_F(SpecifyInflectionsEndToEndTest, AGermanNounsLimitKeepsTheUmlautOffItsFirstPart) {
    std::string whole;
    std::string cut;
    Run(kNoun, "Rathaus", kNeuter, [&] {
        whole = driver_.GetText(kForms).Bytes();
        // Four steps back from the end of "Rathaus" put the limit between "Rat" and "haus". The
        // umlaut then falls on the "a" of "haus" and no longer on the first "a" of the whole word.
        for (int i = 0; i < 4; ++i)
            driver_.Click(kLimitLeft);
        cut = driver_.GetText(kForms).Bytes();
        driver_.Click(kOk);
    });
    // Checked as a fatal condition because front() below needs at least one model.
    ASSERT_FALSE(dialog_->GetModels().empty());
    const std::int32_t suggested =
        engine_.ApplySpellingRule(pair_.GetSession(), CWideString("Rathaus"), kNoun, kNeuter);
    EXPECT_EQ(dialog_->GetModels().front().code, suggested);
    EXPECT_EQ(dialog_->GetModelCode(), suggested) << "the suggested model is chosen";
    EXPECT_NE(whole.find("R\xE4thauser"), std::string::npos)
        << "the whole word takes the umlaut: " << whole;
    EXPECT_NE(cut.find("Rath\xE4user"), std::string::npos) << "only its last four letters: " << cut;
    EXPECT_EQ(std::string(dialog_->GetAttributes().ToString().View()), "+GerNounPl=4");
}

TEST_F(SpecifyInflectionsEndToEndTest, AGermanVerbsSeparablePrefixChangesItsForms) {
    std::string whole;
    std::string separated;
    Run(kVerb, "anfangen", 0, [&] {
        whole = driver_.GetText(kForms).Bytes();
        // Two steps to the right split "an" from "fangen". The forms are compared with the earlier
        // text only, not with particular spellings.
        driver_.Click(kSeparableRight);
        driver_.Click(kSeparableRight);
        separated = driver_.GetText(kForms).Bytes();
        driver_.Click(kOk);
    });
    ASSERT_FALSE(dialog_->GetModels().empty());
    // An empty first preview would let the comparison below pass without any forms having been
    // shown at the start.
    EXPECT_FALSE(whole.empty());
    EXPECT_NE(separated, whole) << separated;
    EXPECT_EQ(std::string(dialog_->GetAttributes().ToString().View()), "+Separable")
        << "the engine's own particle";
}

} // namespace
