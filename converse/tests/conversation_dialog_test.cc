// The conversation window driven offscreen as a user drives it, over a
// fake translation client and a small phrase book.
#include <gtest/gtest.h>

#include <string>

#include "converse/conversation_dialog.h"
#include "converse/conversation_strings.h"
#include "converse/tests/directory_fixture.h"
#include "core/file_area.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/testing/window_size.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

// Drives the conversation window through its controls and checks the log, the title, the message
// boxes and the calls that reach the fake client. A typed text is cut into sentences; the phrase
// book answers those it knows and the client gets the rest. The fixture connects the translator
// first, then each test builds a window over it and passes its steps to Run. Changing the client's
// `forced_guess` or `failing` between two texts selects the less usual paths.
const ResId kWindow{ResType::kModalDialog, kConversationDialog};

ResId Control(ResType type, int id) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(kWindow);
}

const ResId kInput = Control(ResType::kEdit, kInputBox);
const ResId kLog = Control(ResType::kMultiLineEdit, kLogBox);
const ResId kTranslate = Control(ResType::kPushButton, kTranslateButton);

class ConversationDialogTest : public ::testing::Test {
protected:
    // The order of the members matters here: the services given to `translator_` point back into
    // `fixture_`, which therefore has to be built first and destroyed last.
    ConversationDialogTest()
        : fixture_(TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "10to9"})),
          translator_(fixture_.Services()) {
        // The literal is cut after \xED because a hex escape takes in every hex digit that
        // follows, and the 'a' of "as" is one.
        directory_.Write("phrases.dat", "GROUP\r\nE:Good morning.\r\nS:Buenos d\xED"
                                        "as.\r\n");
        book_ = PhraseBook(AREA_AS_GIVEN, CDynString((directory_ / "phrases.dat").c_str()));
        translator_.ConnectSingle(nullptr);
        // The client is made while connecting, so the pointer is null before ConnectSingle. The
        // services hand ownership over with the client; the test only borrows it.
        client_ = fixture_.last_client;
    }

    // Types `text` in the input box and presses "&Traducir".
    void Say(const std::string& text) {
        driver_.TypeText(kInput, text);
        driver_.Click(kTranslate);
    }

    // Runs `steps` in the shown window, then closes it.
    void Run(ConversationDialog& window, const std::function<void()>& steps) {
        // The steps have to be registered before DoModal, which returns only when the window ends.
        // A failed ASSERT inside `steps` leaves just that function, so EndDialog is still reached
        // and the test cannot hang there.
        driver_.WhenShown(kWindow, [&] {
            steps();
            window.EndDialog(mfc::IDOK);
        });
        window.DoModal();
    }

    svl::Application application_;
    mfc::CWinApp app_{"Conversaci\xF3n"};
    svl::testing::UiDriver driver_;
    TempDirectory directory_;
    DirectoryFixture fixture_;
    ConversationTranslator translator_;
    PhraseBook book_;
    FakeConversationClient* client_ = nullptr;
};

TEST_F(ConversationDialogTest, EachExchangeIsLoggedWithItsNumberAndTheSentencesAnswers) {
    ASSERT_NE(client_, nullptr);
    ConversationDialog window(translator_, StartMode::kSingle, book_);
    Run(window, [&] {
        EXPECT_EQ(driver_.GetTitle(kWindow), "Ingl\xE9s / Espa\xF1ol Conversaci\xF3n");
        EXPECT_FALSE(driver_.IsEnabled(Control(ResType::kPushButton, kPairsButton)));
        // "Good morning." comes from the book as it stands, while the client receives "How are
        // you?" without its leading blank and answers "S[How are you?]". A blank follows each
        // answer, hence the one at the end of the log.
        Say("Good morning. How are you?");
        EXPECT_EQ(driver_.GetText(kLog), "1: Good morning. How are you?\n"
                                         "1: Buenos d\xED"
                                         "as. S[How are you?] ");
        EXPECT_EQ(driver_.GetText(kInput), "");
        // Return presses "&Traducir", the default button.
        driver_.TypeText(kInput, "  Dr. Smith is here.  ");
        // The outer blanks are dropped, and since the client knows "DR." as an abbreviation the
        // text stays one sentence.
        driver_.PressKey(kInput, svl::KeyCode(svl::kKeyReturn));
        EXPECT_EQ(driver_.GetText(kLog), "1: Good morning. How are you?\n"
                                         "1: Buenos d\xED"
                                         "as. S[How are you?] \n\n"
                                         "2: Dr. Smith is here.\n"
                                         "2: S[Dr. Smith is here.] ");
    });
    // The phrase book answered the first sentence: the server had the rest.
    EXPECT_EQ(client_->translated,
              (std::vector<std::string>{"How are you?", "Dr. Smith is here."}));
}

TEST_F(ConversationDialogTest, TextInTheTargetLanguageTurnsTheDirectionAndTheTitleFollows) {
    ConversationDialog window(translator_, StartMode::kSingle, book_);
    Run(window, [&] {
        // The accented letters make the client guess 10, the target of direction 0, so the
        // direction turns to 1 before anything is translated. The book then answers from Spanish
        // to English, and the client marks its own answer with "E[".
        Say("Buenos d\xED"
            "as. \xBF"
            "D\xF3nde est\xE1?");
        EXPECT_EQ(driver_.GetTitle(kWindow), "Espa\xF1ol / Ingl\xE9s Conversaci\xF3n");
        EXPECT_EQ(driver_.GetText(kLog), "1: Buenos d\xED"
                                         "as. \xBF"
                                         "D\xF3nde est\xE1?\n"
                                         "1: Good morning. E[\xBF"
                                         "D\xF3nde est\xE1?] ");
        Say("Thank you.");
        EXPECT_EQ(driver_.GetTitle(kWindow), "Ingl\xE9s / Espa\xF1ol Conversaci\xF3n");
    });
    // Guessed as 9, "Thank you." turned the direction back to 0. The exact list also shows that
    // neither connecting nor opening the window sets a direction.
    EXPECT_EQ(client_->directions_set, (std::vector<std::int32_t>{1, 0}));
}

TEST_F(ConversationDialogTest, AnUndecidedLanguageIsAskedAndAnotherOneRefused) {
    ConversationDialog window(translator_, StartMode::kSingle, book_);
    Run(window, [&] {
        client_->forced_guess = 0;
        // The answer is queued before the text is sent, because the question comes up, and is
        // answered, while the button's click is being handled.
        driver_.QueueAnswer(mfc::IDNO);
        Say("Ok");
        ASSERT_EQ(driver_.Boxes().size(), 1u);
        EXPECT_EQ(driver_.Boxes()[0].text,
                  std::string(ConversationString(kUndecidedLanguageString)) + "Espa\xF1ol?");
        // "No": the text is in the source language, English.
        EXPECT_EQ(driver_.GetText(kLog), "1: Ok\n1: S[Ok] ");
        // 12 is neither 9 nor 10, so the exchange is refused: the text stays in the input box for
        // the user to change, and the log gains nothing.
        client_->forced_guess = 12;
        Say("Merci");
        ASSERT_EQ(driver_.Boxes().size(), 2u);
        EXPECT_EQ(driver_.Boxes()[1].text, ConversationString(kForeignLanguageString));
        EXPECT_EQ(driver_.GetText(kInput), "Merci");
        EXPECT_EQ(driver_.GetText(kLog), "1: Ok\n1: S[Ok] ");
    });
}

TEST_F(ConversationDialogTest, AServerThatFailsIsReportedAndTheExchangeStillLogged) {
    ConversationDialog window(translator_, StartMode::kSingle, book_);
    Run(window, [&] {
        client_->failing = true;
        Say("Good morning. Where?");
        ASSERT_EQ(driver_.Boxes().size(), 1u);
        EXPECT_EQ(driver_.Boxes()[0].text, ConversationString(kNoServerString));
        // The book still answers the first sentence. "Where?" gets the empty text followed by its
        // usual blank, so the log ends in two blanks.
        EXPECT_EQ(driver_.GetText(kLog), "1: Good morning. Where?\n1: Buenos d\xED"
                                         "as.  ");
    });
}

TEST_F(ConversationDialogTest, AWindowResizedBelowItsMinimumKeepsTheMinimum) {
    ConversationDialog window(translator_, StartMode::kPairs, book_);
    Run(window, [&] {
        // The pairs button follows the start mode: enabled with kPairs here, disabled with kSingle
        // above.
        EXPECT_TRUE(driver_.IsEnabled(Control(ResType::kPushButton, kPairsButton)));
        int width = 0, height = 0;
        ASSERT_TRUE(mfc::testing::ResizeWindow(kWindow, 700, 500));
        ASSERT_TRUE(mfc::testing::WindowSize(kWindow, width, height));
        EXPECT_EQ(width, 700);
        ASSERT_TRUE(mfc::testing::ResizeWindow(kWindow, 20, 20));
        ASSERT_TRUE(mfc::testing::WindowSize(kWindow, width, height));
        EXPECT_EQ(width, window.MinimumWidth());
        EXPECT_EQ(height, window.MinimumHeight());
        // The equality alone would also hold for a minimum width of 20, the size asked for; this
        // shows that the limit was really at work.
        EXPECT_GT(window.MinimumWidth(), 100);
        // The input box still takes what is typed.
        Say("Hello.");
        EXPECT_EQ(driver_.GetText(kLog), "1: Hello.\n1: S[Hello.] ");
    });
}

} // namespace
