// Find and replace as the user reaches them: "B~uscar..." and
// "~Reemplazar..." in a project of the fake engine, and "B~uscar..." in the
// rule editor, driven through the find dialog.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/message_box.h"
#include "workbench/app/app_menus.h"
#include "workbench/app/tests/fake_engine_fixture.h"
#include "workbench/editing/rule_editor.h"
#include "workbench/workspace/find_dialog.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr std::uint16_t kFindCommand = 1401;
constexpr std::uint16_t kReplaceCommand = 1402;
constexpr ResId kDialog{ResType::kModelessDialog, CFindUI::kResource};
constexpr ResId kFindBox = ResId{ResType::kComboBox, CFindUI::kFindBox}.In(kDialog);
constexpr ResId kReplaceBox = ResId{ResType::kComboBox, CFindUI::kReplaceBox}.In(kDialog);
constexpr ResId kWholeWord = ResId{ResType::kCheckBox, CFindUI::kWholeWordBox}.In(kDialog);
constexpr ResId kFindNext = ResId{ResType::kPushButton, CFindUI::kFindNextButton}.In(kDialog);
constexpr ResId kReplaceAll = ResId{ResType::kPushButton, CFindUI::kReplaceAllButton}.In(kDialog);
constexpr ResId kReplaceMode = ResId{ResType::kPushButton, CFindUI::kReplaceModeButton}.In(kDialog);
constexpr ResId kUp = ResId{ResType::kRadioButton, CFindUI::kUpButton}.In(kDialog);
constexpr ResId kCancel = ResId{ResType::kPushButton, CFindUI::kCancelButton}.In(kDialog);
constexpr ResId kClose = ResId{ResType::kPushButton, CFindUI::kCloseButton}.In(kDialog);

class FindReplaceTest : public FakeEngineFixture {
protected:
    // The box's text erased and `text` typed, as the user does.
    void TypeInto(ResId box, const std::string& text) {
        for (std::size_t k = driver_->GetText(box).Len(); k > 0; --k)
            ASSERT_TRUE(driver_->PressKey(box, svl::KeyCode(svl::kKeyBackspace)));
        ASSERT_TRUE(driver_->TypeText(box, text));
    }

    // The selection of the source pane: its sentence, and its text.
    std::pair<std::int32_t, std::string> Selected(ProjectWindow& project) {
        TextPane& pane = project.GetSourcePane();
        return {pane.GetSelectionRange().anchor.sentence, pane.GetSelectedText().GetStr()};
    }

    std::string LastBox() const {
        return driver_->Boxes().empty() ? "" : driver_->Boxes().back().text.Bytes();
    }
};

// Whole word finds "gato," (a comma ends a word) and passes over "gatos";
// the search from the start ends with the closing message, never a
// question.
TEST_F(FindReplaceTest, WholeWordFindsTheWordBeforeACommaAndSkipsLongerWords) {
    RunOnFake({"El gato, negro.", "Los gatos duermen.", "Un gato."}, {},
              [&](ProjectWindow& project, WorkbenchApplication& application) {
                  EXPECT_TRUE(project.Command(kFindCommand));
                  ASSERT_TRUE(driver_->IsVisible(kDialog));
                  EXPECT_EQ(driver_->GetTitle(kDialog).Bytes(), "Buscar");
                  EXPECT_FALSE(driver_->IsVisible(kReplaceBox));
                  EXPECT_FALSE(driver_->IsEnabled(kFindNext)) << "nothing to find yet";
                  TypeInto(kFindBox, "gato");
                  ASSERT_TRUE(driver_->Click(kWholeWord));
                  ASSERT_TRUE(driver_->Click(kFindNext));
                  EXPECT_EQ(Selected(project), std::make_pair(Sentence(1), std::string("gato")));
                  ASSERT_TRUE(driver_->Click(kFindNext));
                  EXPECT_EQ(Selected(project), std::make_pair(Sentence(3), std::string("gato")));
                  ASSERT_TRUE(driver_->Click(kFindNext));
                  EXPECT_EQ(LastBox(), "El proyecto origen ha sido inspeccionado.");
                  EXPECT_EQ(driver_->Boxes().size(), 1u) << "no question";
                  // "~Reemplazar..." turns the dialog to replace mode.
                  ASSERT_TRUE(driver_->Click(kReplaceMode));
                  EXPECT_TRUE(driver_->IsVisible(kReplaceBox));
                  EXPECT_FALSE(driver_->IsVisible(kReplaceMode));
                  EXPECT_EQ(driver_->GetTitle(kDialog).Bytes(), "Reemplazar");
                  ASSERT_NE(application.GetFindState(), nullptr);
                  EXPECT_EQ(application.GetFindState()->find_history.GetLatest().Bytes(), "gato");
              });
}

// The boxes take the accent key of the project's source language; a
// selection the user moved begins a new search from where it now is.
TEST_F(FindReplaceTest, TheBoxesCycleAccentsAndAMovedSelectionStartsANewSearch) {
    RunOnFake({"gato uno.", "otro gato y gato.", "fin."}, {},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  EXPECT_TRUE(project.Command(kReplaceCommand));
                  const svl::KeyCode accent(
                      static_cast<std::uint16_t>(svl::kKeyA | svl::kKeyShift | svl::kKeyMod1));
                  for (const ResId box : {kFindBox, kReplaceBox}) {
                      TypeInto(box, "ni\xF1o a");
                      ASSERT_TRUE(driver_->PressKey(box, accent));
                      EXPECT_EQ(driver_->GetText(box).Bytes(), "ni\xF1o \xE1");
                  }
                  TypeInto(kFindBox, "gato");
                  ASSERT_TRUE(driver_->Click(kFindNext));
                  EXPECT_EQ(Selected(project), std::make_pair(Sentence(1), std::string("gato")));
                  // The user selects the second sentence's last word.
                  TextPane& pane = project.GetSourcePane();
                  pane.GoToSentence(Sentence(2));
                  const std::int32_t end = pane.GetSelectionRange().end.offset;
                  pane.SetSelection(CTextRange({Sentence(2), end - 5}, {Sentence(2), end - 1}),
                                    false, false);
                  ASSERT_TRUE(driver_->Click(kFindNext));
                  const PaneSelection selection = pane.GetSelectionRange();
                  EXPECT_EQ(Selected(project), std::make_pair(Sentence(2), std::string("gato")));
                  EXPECT_EQ(std::max(selection.anchor.offset, selection.end.offset), end - 1)
                      << "the selected word itself, not one behind it";
                  EXPECT_TRUE(driver_->Boxes().empty()) << "found, so nothing to say";
              });
}

// Searching up from the last sentence: each match before the one found,
// then the closing message, since the search began at the text's end.
TEST_F(FindReplaceTest, SearchingUpFromTheEndEndsAtTheStartWithoutAQuestion) {
    RunOnFake({"gato uno.", "dos gato."}, {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        project.GetSourcePane().GoToSentence(Sentence(2));
        EXPECT_TRUE(project.Command(kFindCommand));
        ASSERT_TRUE(driver_->Click(kUp));
        TypeInto(kFindBox, "gato");
        ASSERT_TRUE(driver_->Click(kFindNext));
        EXPECT_EQ(Selected(project), std::make_pair(Sentence(2), std::string("gato")));
        ASSERT_TRUE(driver_->Click(kFindNext));
        EXPECT_EQ(Selected(project), std::make_pair(Sentence(1), std::string("gato")));
        ASSERT_TRUE(driver_->Click(kFindNext));
        EXPECT_EQ(LastBox(), "El proyecto origen ha sido inspeccionado.");
        EXPECT_EQ(driver_->Boxes().size(), 1u) << "no question";
    });
}

// A match that would take in part of an inline code is passed over, and
// the search goes on behind the code.
TEST_F(FindReplaceTest, AMatchReachingIntoACodeIsSkipped) {
    RunOnFake({"Uno <cz1l1>dos<cz1l0> z1l fin."}, {},
              [&](ProjectWindow& project, WorkbenchApplication&) {
                  EXPECT_TRUE(project.Command(kFindCommand));
                  TypeInto(kFindBox, "z1l");
                  ASSERT_TRUE(driver_->Click(kFindNext));
                  const PaneSelection selection = project.GetSourcePane().GetSelectionRange();
                  EXPECT_EQ(Selected(project), std::make_pair(Sentence(1), std::string("z1l")));
                  EXPECT_EQ(std::min(selection.anchor.offset, selection.end.offset),
                            static_cast<std::int32_t>(std::string("<pa1n1024>Uno <cz1l1>dos"
                                                                  "<cz1l0> ")
                                                          .size()));
              });
}

// Replace all from the third of four sentences: answered Yes at the end,
// it goes on from the start and stops where it began. A replacement that
// holds the find text is not found again, and one holding '%' is stored
// and told as typed.
TEST_F(FindReplaceTest, ReplaceAllReplacesEveryMatchOnceAcrossTheWrap) {
    RunOnFake({"gato uno.", "gato dos.", "gato tres.", "gato cuatro."}, {},
              [&](ProjectWindow& project, WorkbenchApplication& application) {
                  project.GetSourcePane().GoToSentence(Sentence(3));
                  EXPECT_TRUE(project.Command(kReplaceCommand));
                  ASSERT_TRUE(driver_->IsVisible(kReplaceBox));
                  EXPECT_EQ(driver_->GetTitle(kDialog).Bytes(), "Reemplazar");
                  EXPECT_TRUE(driver_->IsVisible(kCancel));
                  TypeInto(kFindBox, "gato");
                  TypeInto(kReplaceBox, "gatos");
                  driver_->QueueAnswer(svl::kRetYes);
                  ASSERT_TRUE(driver_->Click(kReplaceAll));
                  EXPECT_EQ(Sources(project),
                            (Texts{"gatos uno.", "gatos dos.", "gatos tres.", "gatos cuatro."}));
                  ASSERT_EQ(driver_->Boxes().size(), 2u);
                  EXPECT_EQ(driver_->Boxes()[0].text.Bytes(),
                            "Hemos llegado al final del proyecto Origen. El texto ha sido "
                            "reemplazado 2 veces. \xBF"
                            "Desea continuar reemplazando desde el principio?");
                  EXPECT_EQ(LastBox(), "El proyecto origen ha sido inspeccionado. El texto ha "
                                       "sido reemplazado 4 veces.");
                  EXPECT_TRUE(driver_->IsVisible(kClose));
                  EXPECT_FALSE(driver_->IsVisible(kCancel));

                  TypeInto(kFindBox, "gatos");
                  TypeInto(kReplaceBox, "100%");
                  driver_->QueueAnswer(svl::kRetYes);
                  ASSERT_TRUE(driver_->Click(kReplaceAll));
                  EXPECT_EQ(Sources(project),
                            (Texts{"100% uno.", "100% dos.", "100% tres.", "100% cuatro."}));
                  EXPECT_EQ(LastBox(), "El proyecto origen ha sido inspeccionado. El texto ha "
                                       "sido reemplazado 4 veces.");

                  // Closing hides the dialog; the next command shows it
                  // again in its mode, "Cerrar" kept, the last texts in
                  // the boxes.
                  ASSERT_TRUE(driver_->Click(kClose));
                  EXPECT_FALSE(driver_->IsVisible(kDialog));
                  EXPECT_TRUE(project.Command(kFindCommand));
                  EXPECT_TRUE(driver_->IsVisible(kDialog));
                  EXPECT_FALSE(driver_->IsVisible(kReplaceBox));
                  EXPECT_TRUE(driver_->IsVisible(kClose));
                  EXPECT_EQ(driver_->GetText(kFindBox).Bytes(), "gatos");
                  EXPECT_EQ(application.GetFindState()->find_history.GetEntries(),
                            (std::vector<svl::String>{"gatos", "gato"}));
              });
}

constexpr ResId kPairDialog{ResType::kModalDialog, 290};
constexpr ResId kPairOk = ResId{ResType::kOKButton, 1}.In(kPairDialog);

// "B~uscar..." in the rule editor opens the find dialog over the editor's
// text (empty until a rule set is opened).
TEST_F(FindReplaceTest, TheRuleEditorsFindCommandSearchesItsText) {
    Run([&](WorkbenchApplication&, MainWindow& main) {
        driver_->WhenShown(kPairDialog, [&] { ASSERT_TRUE(driver_->Click(kPairOk)); });
        ASSERT_TRUE(main.Command(kRulesItem));
        ASSERT_TRUE(main.Command(kFindCommand));
        ASSERT_TRUE(driver_->IsVisible(kDialog));
        TypeInto(kFindBox, "anadir");
        ASSERT_TRUE(driver_->Click(kFindNext));
        EXPECT_EQ(LastBox(),
                  "Editor de reglas ha sido inspeccionado. El texto \"anadir\" no fue encontrado.");
    });
}

} // namespace
