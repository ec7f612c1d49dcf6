/*
 * Runs the rules command twice in a started workbench: the first time a handler accepts the pair
 * dialog and a rule editor must appear, the second time a message box must say that one is already
 * open. The handler is registered before the command, which returns only after the modal dialog is
 * answered. Once Run has returned, the editor must be gone.
 */
#include <gtest/gtest.h>

#include "workbench/app/app_menus.h"
#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/editing/rule_editor.h"

namespace {

constexpr svl::ResId kPairDialog{svl::ResType::kModalDialog, 290};
constexpr svl::ResId kPairOk = svl::ResId{svl::ResType::kOKButton, 1}.In(kPairDialog);
constexpr svl::ResId kRuleEditor{svl::ResType::kMDIWindow, RuleEditor::kResource};

using RuleEditorCommandTest = ProjectWindowFixture;

// "~Reglas..." asks for a pair and opens the rule editor on it; a second
// editor is refused while the first one lives.
TEST_F(RuleEditorCommandTest, RulesOpensOneRuleEditorOnTheChosenPair) {
    Run([&](WorkbenchApplication&, MainWindow& main) {
        driver_->WhenShown(kPairDialog, [&] { ASSERT_TRUE(driver_->Click(kPairOk)); });
        EXPECT_TRUE(main.Command(kRulesItem));
        EXPECT_TRUE(IsRuleEditorOpen());
        EXPECT_TRUE(driver_->IsVisible(kRuleEditor));
        EXPECT_EQ(driver_->GetTitle(kRuleEditor).Bytes(), "Conjunto de reglas: ");

        EXPECT_TRUE(main.Command(kRulesItem));
        // back() needs at least one box, hence the assertion first.
        ASSERT_FALSE(driver_->Boxes().empty());
        EXPECT_EQ(driver_->Boxes().back().text.Bytes(),
                  "El editor de reglas ya está abierto.\nEs necesario cerrarlo para poder abrir "
                  "otro.");
    });
    EXPECT_FALSE(IsRuleEditorOpen()) << "gone with the main window";
}

} // namespace
