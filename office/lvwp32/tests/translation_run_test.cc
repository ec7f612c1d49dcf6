/*
 * Drives the add-in's runs against a fake word processor and a scripted translator, and checks the
 * document, the texts sent for translation and the boxes shown. Each test sets the host's
 * document, calls Start to build the link and the state and hand over the client, and then starts
 * a run. Runs that need keys, timers or questions go through the progress dialog. The others call
 * Run with no dialog, and then a run cannot ask whether to stop. The host is one object shared by
 * the tests, so the fixture resets it first.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "office/lvwp32/addin_services.h"
#include "office/lvwp32/addin_state.h"
#include "office/lvwp32/addin_strings.h"
#include "office/lvwp32/postedit_dialog.h"
#include "office/lvwp32/progress_dialog.h"
#include "office/lvwp32/source_text.h"
#include "office/lvwp32/tests/scripted_translator.h"
#include "office/tests/fakehost/fake_word_host.h"
#include "office/word_link/word_link.h"
#include "platform/ui/application.h"
#include "platform/ui/key_event.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"

// After the project's headers: Qt's keyword macros would clash with them.
#include <QTimer>

namespace {

using fakeword::TheFakeWordHost;
using svl::ResId;
using svl::ResType;

// The keys have no white space after the full stop, because the run splits it off before it asks
// for a translation.
const std::map<std::string, std::string> kScript = {
    {"The house is red.", "La casa es roja."},
    {"The car is blue.", "El coche es azul."},
};

class TranslationRunTest : public ::testing::Test {
protected:
    // A fresh host is assigned over the shared one, so that a document, a log or a setting such as
    // steps_never_move does not reach the next test.
    TranslationRunTest() { TheFakeWordHost() = fakeword::FakeWordHost(); }

    // The add-in over the host as set up now, connected to a translator of
    // `script`.
    void Start(std::map<std::string, std::string> script = kScript,
               std::map<std::string, std::int32_t> errors = {}) {
        link = std::make_unique<word::WordLink>(7, AddinLinkServices(strings));
        state = std::make_unique<AddinState>(link.get(), &strings);
        ASSERT_EQ(state->InstallMenus(), 0);
        state->Context().UseClient(
            std::make_unique<ScriptedTranslator>(log, std::move(script), std::move(errors)), 0);
    }
    // A run inside its progress dialog, started by the dialog's timer.
    void RunInDialog(int mode) {
        ProgressDialog dialog(*state, mode);
        // Set up before DoModal, which returns only when the dialog ends. Moving the clock on by
        // 50 once it shows lets its timer fire.
        driver.WhenShown({ResType::kModalDialog, 112}, [this] { driver.AdvanceClock(50); });
        EXPECT_EQ(dialog.DoModal(), 0);
    }
    std::string Document() const { return TheFakeWordHost().document; }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const svl::testing::ShownBox& box : driver.Boxes()) {
            texts.push_back(box.text.Bytes());
        }
        return texts;
    }

    // Members are destroyed from the last to the first. The state goes before the link and strings
    // it points to, and before the log, which its client still writes to while it is being closed.
    svl::Application application;
    mfc::CWinApp app{"Lvwp32"};
    svl::testing::UiDriver driver;
    ScriptedTranslator::Log log;
    AddinStrings strings;
    std::unique_ptr<word::WordLink> link;
    std::unique_ptr<AddinState> state;
};

TEST_F(TranslationRunTest, TheDocumentIsTranslatedInPlaceKeepingEachSentencesWhiteSpace) {
    TheFakeWordHost().SetDocument("The house is red.  The car is blue.\r");
    Start();
    RunInDialog(TranslationContext::kDocumentRun);
    EXPECT_EQ(Document(), "La casa es roja.  El coche es azul.\r");
    EXPECT_EQ(log.translated, (std::vector<std::string>{"The house is red.", "The car is blue."}));
    EXPECT_TRUE(driver.Boxes().empty());
    EXPECT_EQ(TheFakeWordHost().option_304, 0); // set for the run, then restored
}

TEST_F(TranslationRunTest, TheSelectionLimitMovesByTheLengthDifference) {
    // The first sentence grows by 10 characters; "B" lies just past the
    // moved limit (one more, and it would be taken in).
    TheFakeWordHost().SetDocument("Aa. B", 0, 4);
    // The text goes from 3 to 13 characters, so the limit moves from 4 to 14. "B" then ends at 15,
    // and since 14 is less than 15 the run stops before it. Leaving the loop this way keeps the
    // status at 0.
    Start({{"Aa.", "Aa0123456789."}});
    EXPECT_EQ(state->Run(TranslationContext::kSelectionRun, nullptr), 0);
    EXPECT_EQ(Document(), "Aa0123456789. B");
    EXPECT_EQ(log.translated, (std::vector<std::string>{"Aa."}));

    // The selection ends at 9, just before the space that closes "Two. ", and that sentence ends
    // at 10. The selection has to be widened to whole sentences, or the limit check would leave
    // "Two." out.
    TheFakeWordHost().SetDocument("One. Two. Three.", 0, 9);
    state->Context().UseClient(
        std::make_unique<ScriptedTranslator>(
            log, std::map<std::string, std::string>{{"One.", "Uno."}, {"Two.", "Dos."}}),
        0);
    state->Run(TranslationContext::kSelectionRun, nullptr);
    EXPECT_EQ(Document(), "Uno. Dos. Three.");
}

TEST_F(TranslationRunTest, WhatIsNotTranslatedStaysAsItWas) {
    struct Case {
        const char* document;
        int mode;
        std::int32_t start;
        std::int32_t end;
    };
    const Case cases[] = {
        {"The house is red.", TranslationContext::kSelectionRun, 4, 4}, // an empty selection
        {"\r\x07", TranslationContext::kSentenceRun, 0, 0}, // a paragraph and a cell mark
        {"   ", TranslationContext::kDocumentRun, 0, 0},
    };
    Start();
    for (const Case& c : cases) {
        TheFakeWordHost().SetDocument(c.document, c.start, c.end);
        // One log serves all the cases, so it is emptied to let the check below see this case
        // alone.
        log.translated.clear();
        state->Run(c.mode, nullptr);
        EXPECT_EQ(Document(), c.document);
        EXPECT_TRUE(log.translated.empty()) << c.document;
    }
}

TEST_F(TranslationRunTest, TabsAreKeptAndThePiecesBetweenThemTranslatedApart) {
    struct Case {
        const char* source;
        std::vector<std::string> pieces;
        const char* result;
    };
    // White space that follows a tab goes with the tab, while white space before it stays in the
    // piece. So "one two \t three" gives "one two " and "three". A leading tab makes an empty
    // first piece, which is still sent; a trailing tab makes no last piece.
    const Case cases[] = {
        {"a\t\t\tb", {"a", "b"}, "[a]\t\t\t[b]"},
        {"\tx", {"", "x"}, "[]\t[x]"},
        {"one two \t three", {"one two ", "three"}, "[one two ]\t [three]"},
        {"x\t", {"x"}, "[x]\t"},
        {"no tab", {"no tab"}, "[no tab]"},
    };
    // With an empty script each piece comes back in brackets, which shows where it began and
    // ended.
    Start({});
    for (const Case& c : cases) {
        log.translated.clear();
        state->Context().source = CWideString(c.source);
        TranslateSource(state->Context());
        EXPECT_EQ(log.translated, c.pieces) << c.source;
        EXPECT_EQ(ScriptedTranslator::Text(state->Context().result), c.result) << c.source;
    }
    // Paragraph and cell marks alone are no text to translate. One other character among them is
    // enough.
    EXPECT_FALSE(IsTranslatable(CWideString("")));
    EXPECT_FALSE(IsTranslatable(CWideString("\r")));
    EXPECT_FALSE(IsTranslatable(CWideString("\r\x07")));
    EXPECT_TRUE(IsTranslatable(CWideString("\ra")));
    EXPECT_TRUE(IsTranslatable(CWideString("\r\x07x\x07")));
}

TEST_F(TranslationRunTest, AHostWhoseStepNeverMovesEndsTheRun) {
    // The paragraph mark is passed by; the step never reaches "Two.".
    TheFakeWordHost().SetDocument("\rTwo.");
    TheFakeWordHost().steps_never_move = true;
    Start();
    EXPECT_EQ(state->Run(TranslationContext::kDocumentRun, nullptr), 5);
    EXPECT_TRUE(log.translated.empty());
    // NextSentence steps once before its loop and once after each of tries 0 to 10, then gives up
    // at try 11. That makes 12 steps, each expected to log this entry 21 times.
    EXPECT_EQ(
        std::count(TheFakeWordHost().Log().begin(), TheFakeWordHost().Log().end(), "0xC001 2 0"),
        12 * 21);
}

TEST_F(TranslationRunTest, EscapeAsksAfterTheSentenceAndYesStopsWithoutInserting) {
    for (const int answer : {mfc::IDYES, mfc::IDNO}) {
        TheFakeWordHost().SetDocument("The house is red. The car is blue.");
        log.translated.clear();
        Start();
        // The key is pressed while the first sentence is being translated. The stop check comes
        // after that translation and before its insertion, so a Yes leaves even the first sentence
        // as it was.
        log.on_translate = [&](const std::string& text) {
            if (text == "The house is red.") {
                driver.PressKey({ResType::kModalDialog, 112}, svl::KeyCode(svl::kKeyEscape));
            }
        };
        driver.QueueAnswer(answer);
        RunInDialog(TranslationContext::kDocumentRun);
        log.on_translate = nullptr;
        ASSERT_FALSE(driver.Boxes().empty());
        EXPECT_EQ(driver.Boxes().back().text.Bytes(),
                  "Are you sure you want to stop the translation process");
        EXPECT_EQ(Document(), answer == mfc::IDYES ? "The house is red. The car is blue."
                                                   : "La casa es roja. El coche es azul.");
        // The state must go before the next Start, which replaces the link first while the state
        // still points to the old one.
        state.reset();
    }
}

TEST_F(TranslationRunTest, ATooLongSentenceAndATranslatorErrorAreToldOnceAtTheEnd) {
    const std::string long_sentence = std::string(5000, 'a') + ". ";
    TheFakeWordHost().SetDocument(long_sentence + "The house is red. The car is blue. Done.");
    // The long sentence is passed over and the run goes on, but the error ends it. So "The car is
    // blue." stays as it was and "Done." is not reached. The boxes come in the order
    // ReportRunProblems checks for them.
    Start(kScript, {{"The car is blue.", 11}});
    RunInDialog(TranslationContext::kDocumentRun);
    EXPECT_EQ(Document(), long_sentence + "La casa es roja. The car is blue. Done.");
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"A sentence too long to translate was left as it was",
                                        "The translator reported an error: the translation "
                                        "stopped"}));
    EXPECT_EQ(state->Context().last_error, 11);
}

TEST_F(TranslationRunTest, ASentenceSkippedInPosteditStaysAsItWas) {
    TheFakeWordHost().SetDocument("The house is red.   The car is blue.");
    Start();
    state->Context().postedit = true;
    const ResId skip =
        ResId{ResType::kPushButton, PosteditDialog::kSkip}.In({ResType::kModelessDialog, 114});
    const ResId accept =
        ResId{ResType::kPushButton, PosteditDialog::kAccept}.In({ResType::kModelessDialog, 114});
    const ResId status = ResId{ResType::kFixedText, 1031}.In({ResType::kModelessDialog, 114});
    // Clicks once the translation shows, as a user does.
    std::function<void(ResId)> click_when_shown = [&](ResId button) {
        QTimer::singleShot(0, [&, button] {
            if (driver.GetText(status).Bytes() == "Ready for translated sentence editing") {
                driver.Click(button);
            } else {
                click_when_shown(button);
            }
        });
    };
    log.on_translate = [&](const std::string& text) {
        click_when_shown(text == "The house is red." ? skip : accept);
    };
    RunInDialog(TranslationContext::kDocumentRun);
    EXPECT_EQ(Document(), "The house is red.   El coche es azul.");
    // The run puts the flag back to the value it had at the start, and clears the running flag
    // when it ends.
    EXPECT_TRUE(state->Context().postedit);
    EXPECT_FALSE(state->Context().running);
}

TEST_F(TranslationRunTest, TheSentenceRunTranslatesTheSentenceAtTheSelection) {
    // The second sentence starts at 18, so position 22 is inside it, at the "c" of "car". The
    // first sentence stays untouched.
    TheFakeWordHost().SetDocument("The house is red. The car is blue.", 22, 22);
    Start();
    RunInDialog(TranslationContext::kSentenceRun);
    EXPECT_EQ(Document(), "The house is red. El coche es azul.");
}

} // namespace
