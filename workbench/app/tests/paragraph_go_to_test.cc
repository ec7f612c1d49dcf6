// The paragraph dialog and the go-to dialog, driven from the project
// window's commands as the menus send them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/message_box.h"
#include "workbench/app/tests/fake_engine_fixture.h"
#include "workbench/workspace/go_to_sentence_dialog.h"
#include "workbench/workspace/paragraph_dialog.h"

namespace {

using svl::ResId;
using svl::ResType;

// Drives the two modal dialogs through the project window's commands and checks what they change
// in the panes and the document. The steps for a dialog are handed to WhenShown first, then the
// command opens it, and the steps must end by closing it. Refusals are read from the message boxes
// the driver recorded, accepted values from the panes. Selections are set on the source pane
// before the paragraph command, as they decide which paragraphs it reaches.
constexpr std::uint16_t kGoToCommand = 1403;
constexpr std::uint16_t kParagraphCommand = 1502;
constexpr std::uint16_t kUndo = 1301;

constexpr ResId kGoTo{ResType::kModalDialog, GoToSentenceDialog::kResource};
constexpr ResId kNumber = ResId{ResType::kEdit, GoToSentenceDialog::kNumberId}.In(kGoTo);
constexpr ResId kGoToOk = ResId{ResType::kPushButton, GoToSentenceDialog::kOkId}.In(kGoTo);
constexpr ResId kGoToCancel =
    ResId{ResType::kCancelButton, GoToSentenceDialog::kCancelId}.In(kGoTo);

constexpr ResId kParagraph{ResType::kModalDialog, ParagraphDialog::kResource};
constexpr ResId kLeft = ResId{ResType::kEdit, ParagraphDialog::kLeftId}.In(kParagraph);
constexpr ResId kFirstLine = ResId{ResType::kEdit, ParagraphDialog::kFirstLineId}.In(kParagraph);
constexpr ResId kRight = ResId{ResType::kEdit, ParagraphDialog::kRightId}.In(kParagraph);
constexpr ResId kRemoveBreaks =
    ResId{ResType::kCheckBox, ParagraphDialog::kRemoveBreaksId}.In(kParagraph);
constexpr ResId kParagraphOk = ResId{ResType::kPushButton, ParagraphDialog::kOkId}.In(kParagraph);
constexpr ResId kParagraphCancel =
    ResId{ResType::kCancelButton, ParagraphDialog::kCancelId}.In(kParagraph);

const std::string kBadIndents = "Las sangrías de párrafo no son adecuadas.\n"
                                "Por favor, asegúrese de dejar al menos una pulgada de espacio\n"
                                "después de aplicar la sangría a\n"
                                "la izquierda y a la derecha de la página.";

class ParagraphGoToTest : public FakeEngineFixture {
protected:
    // The field's text erased and `text` typed, as the user does.
    void TypeInto(ResId field, const std::string& text) {
        // The caret goes to the end first, because each Backspace takes the character before it.
        // The length is read once, so "0.0" gets three Backspaces and an empty field none. A
        // failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(driver_->PressKey(field, svl::KeyCode(svl::kKeyEnd)));
        for (std::size_t k = driver_->GetText(field).Len(); k > 0; --k)
            ASSERT_TRUE(driver_->PressKey(field, svl::KeyCode(svl::kKeyBackspace)));
        ASSERT_TRUE(driver_->TypeText(field, text));
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : driver_->Boxes())
            texts.push_back(box.text.Bytes());
        return texts;
    }

    // The left indent (tenths of an inch) of the paragraph of sentence
    // `number` in the source pane.
    static std::int32_t LeftIndentAt(ProjectWindow& project, std::int32_t number) {
        TextPane& pane = project.GetSourcePane();
        // This replaces the source pane's selection with a caret, so it must not be called between
        // selecting paragraphs and sending the command that works on them.
        pane.SetSelectionRange({{number, 0}, {number, 0}});
        return pane.GetParagraphFormat().left_indent;
    }
};

TEST_F(ParagraphGoToTest, GoToOpensOnTheFirstSentenceRefusesNumbersOutOfRangeAndMovesBothPanes) {
    std::string opened_on;
    RunOnFake(Numbered(3), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        const std::int32_t count = project.GetDocument().GetCount();
        // The project starts on sentence 0, which the dialog would refuse, and the field is still
        // expected to open on 1.
        ASSERT_EQ(project.GetCurrentSentence(), 0);
        driver_->WhenShown(kGoTo, [&] {
            opened_on = driver_->GetText(kNumber).Bytes();
            // The valid numbers run from 1 to count - 1, so these are the nearest ones outside on
            // either side. With a count of 4, for example, 0 and 4 are refused and the message
            // gives the range as [1...3].
            for (const std::string refused : {std::string("0"), std::to_string(count)}) {
                TypeInto(kNumber, refused);
                driver_->Click(kGoToOk);
                EXPECT_TRUE(driver_->IsVisible(kGoTo)) << refused;
            }
            // A refusal keeps the dialog open, so the valid number is typed into the same dialog,
            // within the same step.
            TypeInto(kNumber, std::to_string(Sentence(2)));
            driver_->Click(kGoToOk);
        });
        EXPECT_TRUE(project.Command(kGoToCommand));
        EXPECT_EQ(project.GetCurrentSentence(), Sentence(2));
        EXPECT_EQ(project.GetSourcePane().GetSelectionRange().anchor.sentence, Sentence(2));
        EXPECT_EQ(project.GetTranslationPane().GetSelectionRange().anchor.sentence, Sentence(2));
        const std::string range = " [1..." + std::to_string(count - 1) + "]";
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Número fuera de rango." + range,
                                                        "Número fuera de rango." + range}));

        // Cancel leaves the sentence where it was.
        driver_->WhenShown(kGoTo, [&] { driver_->Click(kGoToCancel); });
        EXPECT_TRUE(project.Command(kGoToCommand));
        EXPECT_EQ(project.GetCurrentSentence(), Sentence(2));
    });
    EXPECT_EQ(opened_on, "1");
}

TEST_F(ParagraphGoToTest, IndentsThatLeaveLessThanAnInchOrPassTheMarginAreRefused) {
    // The default page: 8.5 inches wide, margins of 1 and 1.5 inches.
    struct Case {
        // Typed as text, in inches. The text is 8.5 - 1 - 1.5 = 6 inches wide. In the second case
        // the first line starts at 1 + 0.5 - 2 = -0.5 from the page's edge. In the third the left
        // indent alone would leave exactly an inch, and it is the first line, at 5 + 1 = 6, that
        // has no room.
        const char* left;
        const char* first_line;
        const char* right;
    };
    const Case kRefused[] = {
        {"6.0", "0.0", "0.0"},  // 6 inches of text width, none left
        {"0.5", "-2.0", "0.0"}, // the first line half an inch left of the page's edge
        {"5.0", "1.0", "0.0"},  // the first line starts where the text must end
    };
    RunOnFake(Numbered(2), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        for (const Case& test : kRefused) {
            driver_->WhenShown(kParagraph, [&] {
                TypeInto(kLeft, test.left);
                TypeInto(kFirstLine, test.first_line);
                TypeInto(kRight, test.right);
                driver_->Click(kParagraphOk);
                EXPECT_TRUE(driver_->IsVisible(kParagraph)) << test.left << test.first_line;
                // The refused dialog has to be cancelled here, or the modal command below would
                // not return.
                driver_->Click(kParagraphCancel);
            });
            // True says that the window took the command, not that an indent was applied: here
            // each dialog ends in Cancel.
            EXPECT_TRUE(project.Command(kParagraphCommand));
        }
        EXPECT_EQ(LeftIndentAt(project, Sentence(1)), 0);
        // The same message three times, one for each case, so no case is refused twice or let
        // through without a word.
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>(3, kBadIndents)));
    });
}

TEST_F(ParagraphGoToTest, ValidIndentsReachEveryParagraphOfTheSelectionInOneUndoStep) {
    RunOnFake(Numbered(3), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        // The selection covers only the first character of the third sentence, which is enough for
        // its whole paragraph to get the indent.
        project.GetSourcePane().SetSelectionRange({{Sentence(1), 0}, {Sentence(3), 1}});
        driver_->WhenShown(kParagraph, [&] {
            EXPECT_EQ(driver_->GetText(kLeft), svl::String("0.0"));
            TypeInto(kLeft, "0.5");
            driver_->Click(kParagraphOk);
        });
        EXPECT_TRUE(project.Command(kParagraphCommand));
        // The indent typed as 0.5 inch is read back in tenths, as 5.
        for (int number = 1; number <= 3; ++number)
            EXPECT_EQ(LeftIndentAt(project, Sentence(number)), 5) << number;
        EXPECT_TRUE(project.GetDocument().IsModified());
        // Undo is sent once for three changed paragraphs. Were each paragraph a step of its own,
        // the loop below would still find an indent of 5 in some of them.
        EXPECT_TRUE(project.Command(kUndo));
        for (int number = 1; number <= 3; ++number)
            EXPECT_EQ(LeftIndentAt(project, Sentence(number)), 0) << number;
    });
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(ParagraphGoToTest, RemovingLineBreaksAsksFirstAndNoKeepsTheDialogOpen) {
    bool open_after_no = false;
    RunOnFake(Numbered(2), {}, [&](ProjectWindow& project, WorkbenchApplication&) {
        project.GetSourcePane().SetSelectionRange({{Sentence(1), 0}, {Sentence(2), 1}});
        driver_->WhenShown(kParagraph, [&] {
            driver_->Click(kRemoveBreaks);
            // The question comes up while OK is being clicked, so its answer has to be queued
            // before the click.
            driver_->QueueAnswer(svl::kRetNo);
            driver_->Click(kParagraphOk);
            open_after_no = driver_->IsVisible(kParagraph);
            driver_->QueueAnswer(svl::kRetYes);
            driver_->Click(kParagraphOk);
        });
        EXPECT_TRUE(project.Command(kParagraphCommand));
        // The second paragraph ran on into the first.
        EXPECT_EQ(project.GetSourcePane().ParagraphExtent({Sentence(1), 0}).end.sentence,
                  Sentence(2));
    });
    EXPECT_TRUE(open_after_no);
    // One question for each click on OK: the one answered No and the one answered Yes.
    EXPECT_EQ(boxes_, 2u);
}

} // namespace
