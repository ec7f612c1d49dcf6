/*
 * Drives a whole translation run against a fake server whose answers come from a script, with
 * dialogs answered by the driver and time moved by hand. A test sets the script, registers
 * handlers for the dialogs it expects, then calls Translate, which returns once the run is over;
 * the handlers act while it is still running. The fixture owns the script and the list of message
 * ids, and the fake server holds references to both, so a test can change answers between runs and
 * read back what was called. The last test checks the guess between DOS and Windows text alone.
 */
#include "office/hoverly/translation_run.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "office/hoverly/oem_text.h"
#include "office/hoverly/run_dialogs.h"
#include "office/hoverly/utility_strings.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_box.h"
#include "platform/ui/mfc/testing/list_entries.h"
#include "platform/ui/print_target.h"
#include "platform/ui/testing/ui_driver.h"

namespace hoverly {
namespace {

using svl::ResId;
using svl::ResType;

// A server whose answers the test scripts; it notes every call.
struct ServerScript {
    std::int32_t session = 7;
    // The defaults make a run that succeeds: start is 0, the first poll answers 30 and the second
    // 100.
    std::int32_t start = 0;
    std::vector<std::int32_t> progress = {30, 100};
    std::string result = "La casa es roja.";
    std::vector<std::string> calls;
    std::string source;
    // How many messages were already out when the document was started, which lets a test check
    // their order.
    std::size_t messagesAtStart = 0;
};

// Calls that only ask for directions and names are not noted in the script, so an empty call list
// still allows for a connection that was opened and queried.
class FakeServer : public TranslationServer {
public:
    FakeServer(ServerScript& script, const std::vector<int>& messages)
        : script_(script), messages_(messages) {}
    std::int32_t DirectionCount() override { return 2; }
    // Direction 0 runs from language 9 to 10 and direction 1 back, so the list reads English
    // first.
    std::int32_t SourceLang(std::int32_t direction) override { return direction == 0 ? 9 : 10; }
    std::int32_t TargetLang(std::int32_t direction) override { return direction == 0 ? 10 : 9; }
    std::string LangName(std::int32_t language, std::int32_t) override {
        return language == 9 ? "English" : "Espa\xF1ol";
    }
    std::int32_t NewSession() override {
        script_.calls.push_back("NewSession");
        return script_.session;
    }
    void SetDirection(std::int32_t, std::int32_t direction) override {
        script_.calls.push_back("SetDirection " + std::to_string(direction));
    }
    std::int32_t TransDocStart(std::int32_t, const std::string& source,
                               const std::string& result) override {
        script_.calls.push_back("TransDocStart");
        // The source is read here because the run removes its files before Translate returns. The
        // result path is kept for the last poll, and the poll count starts again since one server
        // serves several runs.
        std::ifstream file(source, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        script_.source = bytes.str();
        script_.messagesAtStart = messages_.size();
        result_ = result;
        polls_ = 0;
        return script_.start;
    }
    std::int32_t TransDocContinue(std::int32_t) override {
        script_.calls.push_back("TransDocContinue");
        // Past the end of the script the answer stays at 50, neither done nor failed, so a script
        // without 100 or a bad value goes on until someone cancels.
        const std::int32_t answer =
            polls_ < script_.progress.size() ? script_.progress[polls_] : 50;
        ++polls_;
        // The file is written and closed before 100 is returned, so it is complete by the time the
        // caller hears that the run is done.
        if (answer == 100)
            std::ofstream(result_, std::ios::binary) << script_.result;
        return answer;
    }
    std::int32_t TransDocAbort(std::int32_t) override {
        script_.calls.push_back("TransDocAbort");
        return 0;
    }
    void CloseSession(std::int32_t) override { script_.calls.push_back("CloseSession"); }
    void Close() override { script_.calls.push_back("Close"); }

private:
    ServerScript& script_;
    const std::vector<int>& messages_;
    std::string result_;
    std::size_t polls_ = 0;
};

const ResId kDirection{ResType::kModalDialog, kDirectionBoxDialog};
const ResId kProgress{ResType::kModelessDialog, kProgressBoxDialog};
const ResId kResult{ResType::kModalDialog, kTranslationBoxDialog};
const ResId kAbort{ResType::kModelessDialog, kAbortDialog};

class TranslationRunTest : public ::testing::Test {
protected:
    TranslationRunTest() {
        // scratch_ was worked out while TMPDIR still had its outer value. From here on the run's
        // temporary files land inside it, which is what lets ScratchIsEmpty find leftovers.
        std::filesystem::create_directories(scratch_);
        setenv("TMPDIR", scratch_.c_str(), 1);
        state_.options.language = 9;
        state_.texts = LoadUtilityStrings(9);
    }
    ~TranslationRunTest() override {
        unsetenv("TMPDIR");
        std::filesystem::remove_all(scratch_);
    }

    // Chooses the first direction, lets the run poll to its end, and keeps
    // the result dialog's text before it closes.
    void AnswerTheDialogs() {
        // The preselected entry is noted before OK is clicked, so a test can tell what the dialog
        // offered by itself.
        driver_.WhenShown(kDirection, [this] {
            directionEntries_ =
                driver_.GetEntries(ResId{ResType::kListBox, kDirectionList}.In(kDirection));
            selected_ =
                driver_.GetSelectedEntry(ResId{ResType::kListBox, kDirectionList}.In(kDirection));
            driver_.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(kDirection));
        });
        // A thousand milliseconds on the driver's clock is room for about twenty polls of 50 ms,
        // far more than the scripts need.
        driver_.WhenShown(kProgress, [this] { RunPolls(1000); });
        driver_.WhenShown(kResult, [this] {
            shownResult_ =
                driver_.GetText(ResId{ResType::kMultiLineEdit, kResultText}.In(kResult)).Bytes();
            resultTitle_ = driver_.GetTitle(kResult).Bytes();
            driver_.Click(ResId{ResType::kPushButton, mfc::IDCANCEL}.In(kResult));
        });
    }

    // Moves the clock on so that the progress dialog polls.
    void RunPolls(std::uint64_t milliseconds) { driver_.AdvanceClock(milliseconds); }

    // True means that the result dialog was reached, even if it was then closed with Cancel; a
    // cancelled or failed run gives false. The title given here turns up again in the dialog's
    // title and the print job's name.
    bool Translate(const std::string& text) {
        return run_.TranslateText(nullptr, text, "notes.txt - Editor",
                                  [this](const std::string& t) {
                                      replaced_ = t;
                                      return true;
                                  });
    }

    // What a print from the result dialog showed: the abort box's texts and
    // the result dialog's state while it stood and after the print.
    struct PrintSeen {
        // The starting values are those that fail the checks, so an abort box that never shows
        // cannot pass unnoticed.
        bool abortShown = false;
        std::string message;
        std::string button;
        bool resultEnabledWhilePrinting = true;
        bool abortStillShown = false;
        bool abortGoneAfter = false;
        bool resultEnabledAfter = false;
    };

    // Translates into a result of `lines` numbered lines and prints it from
    // the result dialog on the PDF printer; `inAbortBox` runs in the abort
    // box when it shows.
    PrintSeen PrintLongResult(int lines, const std::function<void()>& inAbortBox) {
        script_.result.clear();
        for (int line = 1; line <= lines; ++line)
            script_.result += "Linea " + std::to_string(line) + "\n";
        // Without the last line end the text has exactly `lines` lines: 150 gives 149 breaks.
        script_.result.pop_back();
        state_.currentDirection = 0;
        // The PDF directory lies beside scratch_, not in it, so printed files do not count as
        // leftovers of the run.
        std::filesystem::create_directories(scratch_ + "-pdf");
        driver_.UsePdfPrinter(scratch_ + "-pdf");
        driver_.QueuePrintAnswer(svl::kRetOk);
        PrintSeen seen;
        // The first run asks for a direction even though currentDirection is set; later ones in
        // the same fixture reuse the connection and do not ask.
        if (connections_ == 0) {
            driver_.WhenShown(kDirection, [this] {
                driver_.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(kDirection));
            });
        }
        driver_.WhenShown(kProgress, [this] { RunPolls(1000); });
        driver_.WhenShown(kAbort, [&] {
            seen.abortShown = true;
            seen.message =
                driver_.GetText(ResId{ResType::kFixedText, kMessageStatic}.In(kAbort)).Bytes();
            seen.button =
                driver_.GetText(ResId{ResType::kPushButton, mfc::IDCANCEL}.In(kAbort)).Bytes();
            seen.resultEnabledWhilePrinting = driver_.IsEnabled(kResult);
            // `inAbortBox` acts before visibility is read, so abortStillShown tells what its
            // action did to the box.
            inAbortBox();
            seen.abortStillShown = driver_.IsVisible(kAbort);
        });
        driver_.WhenShown(kResult, [&] {
            driver_.Click(ResId{ResType::kPushButton, kPrintButton}.In(kResult));
            // The click returns when the print is over, so these two lines see the state after it.
            // The result dialog is still open then and needs its own Cancel to let Translate
            // return.
            seen.abortGoneAfter = !driver_.IsVisible(kAbort);
            seen.resultEnabledAfter = driver_.IsEnabled(kResult);
            driver_.Click(ResId{ResType::kPushButton, mfc::IDCANCEL}.In(kResult));
        });
        EXPECT_TRUE(Translate("Line"));
        std::filesystem::remove_all(scratch_ + "-pdf");
        return seen;
    }

    bool ScratchIsEmpty() const { return std::filesystem::is_empty(scratch_); }

    const std::string scratch_ =
        (std::filesystem::temp_directory_path() / ("hoverly_run_" + std::to_string(getpid())))
            .string();
    svl::Application application_;
    svl::testing::UiDriver driver_;
    UtilityState state_;
    ServerScript script_;
    std::vector<int> messages_;
    int connections_ = 0;
    // Declared after the script, the messages and the counter its callbacks use, so it is
    // destroyed before them.
    TranslationRun run_{state_,
                        [this]() -> std::unique_ptr<TranslationServer> {
                            ++connections_;
                            return std::make_unique<FakeServer>(script_, messages_);
                        },
                        [this](int n) { messages_.push_back(n); }};
    std::vector<svl::String> directionEntries_;
    // -2 is no list position, so a selection that was never read cannot pass for entry 0.
    int selected_ = -2;
    std::string shownResult_;
    std::string resultTitle_;
    std::string replaced_;
};

TEST_F(TranslationRunTest, TheFirstRunChoosesADirectionAndShowsTheResult) {
    AnswerTheDialogs();
    EXPECT_TRUE(Translate("The house is red."));
    EXPECT_EQ(directionEntries_,
              (std::vector<svl::String>{"English\\Espa\xF1ol", "Espa\xF1ol\\English"}));
    EXPECT_EQ(selected_, 0);
    // The run adds one blank to the text before sending it.
    EXPECT_EQ(script_.source, "The house is red. ");
    EXPECT_EQ(shownResult_, "La casa es roja.");
    EXPECT_EQ(resultTitle_, "Translation of notes.txt - Editor");
    EXPECT_EQ(state_.currentDirection, 0);
    EXPECT_EQ(state_.texts.directionCaption, "Direction: English\\Espa\xF1ol");
    EXPECT_EQ(script_.calls.front(), "NewSession");
    EXPECT_EQ(script_.calls.back(), "CloseSession");
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(ScratchIsEmpty());

    // The next run keeps the connection and the direction.
    AnswerTheDialogs();
    EXPECT_TRUE(Translate("Hello."));
    EXPECT_EQ(connections_, 1);
    // A finished run closes its session and keeps the server; Close follows only from Release.
    run_.Release();
    EXPECT_EQ(script_.calls.back(), "Close");
}

TEST_F(TranslationRunTest, TextsBeyondTheLimitAreCutWithAMessageFirst) {
    struct Case {
        std::size_t length;
        std::size_t sent;
        bool message;
    };
    // The limit is 32767 characters, not counting the added blank: 32768 are cut by one, and the
    // server still receives 32768 bytes.
    const Case cases[] = {{32767, 32767, false}, {32768, 32767, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        messages_.clear();
        AnswerTheDialogs();
        EXPECT_TRUE(Translate(std::string(c.length, 'a')));
        EXPECT_EQ(script_.source, std::string(c.sent, 'a') + " ");
        // 1 shows that the message came before TransDocStart and not after the run.
        EXPECT_EQ(script_.messagesAtStart, c.message ? 1u : 0u);
        EXPECT_EQ(messages_, c.message ? std::vector<int>{kTooLongString} : std::vector<int>{});
    }
}

TEST_F(TranslationRunTest, CancelAbortsTheRunOnTheServerAndLeavesNoFile) {
    script_.progress = {10, 20, 30};
    state_.currentDirection = 1;
    bool resultShown = false;
    driver_.WhenShown(kProgress, [this] {
        // 60 ms allows one poll, so the run stands at 10 percent when Cancel is clicked.
        RunPolls(60);
        driver_.Click(ResId{ResType::kPushButton, mfc::IDCANCEL}.In(kProgress));
    });
    driver_.WhenShown(kDirection, [this] {
        driver_.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(kDirection));
    });
    driver_.WhenShown(kResult, [&resultShown] { resultShown = true; });
    EXPECT_FALSE(Translate("The house is red."));
    EXPECT_FALSE(resultShown);
    // The abort has to reach the server while the session is still open, so the order of the last
    // two calls matters.
    const std::vector<std::string> tail(script_.calls.end() - 2, script_.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"TransDocAbort", "CloseSession"}));
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(ScratchIsEmpty());
}

TEST_F(TranslationRunTest, CancellingTheFirstDirectionDialogEndsQuietly) {
    driver_.WhenShown(kDirection, [this] {
        EXPECT_EQ(driver_.GetSelectedEntry(ResId{ResType::kListBox, kDirectionList}.In(kDirection)),
                  0);
        driver_.Click(ResId{ResType::kPushButton, mfc::IDCANCEL}.In(kDirection));
    });
    EXPECT_FALSE(Translate("The house is red."));
    EXPECT_TRUE(messages_.empty());
    // The server was connected to list the directions, but no session was opened, so there is none
    // to close.
    EXPECT_TRUE(script_.calls.empty());
    EXPECT_EQ(state_.currentDirection, -1);
    EXPECT_TRUE(ScratchIsEmpty());
}

TEST_F(TranslationRunTest, ServerFailuresEndTheRunWithTheirMessage) {
    struct Case {
        const char* name;
        std::int32_t session;
        std::int32_t start;
        std::vector<std::int32_t> progress;
        int message;
    };
    // An answer of -1 from the start or from a poll gives the same message; a value over 100 has
    // its own. In the last row 40 is taken as progress and 150 ends the run.
    const Case cases[] = {
        {"no session", -1, 0, {100}, kCannotStartString},
        {"the run does not start", 7, -1, {100}, kCannotReadTempString},
        {"the server dies", 7, 0, {40, -1}, kCannotReadTempString},
        {"a percentage beyond 100", 7, 0, {40, 150}, kUnknownErrorString},
    };
    state_.currentDirection = 0;
    int resultsShown = 0;
    // Registered once, outside the loop: the first round settles the direction and the rest keep
    // it, even though no session came about.
    driver_.WhenShown(kDirection, [this] {
        driver_.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(kDirection));
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_.session = c.session;
        script_.start = c.start;
        script_.progress = c.progress;
        messages_.clear();
        driver_.WhenShown(kProgress, [this] { RunPolls(1000); });
        driver_.WhenShown(kResult, [&resultsShown] { ++resultsShown; });
        EXPECT_FALSE(Translate("The house is red."));
        EXPECT_EQ(messages_, std::vector<int>{c.message});
        EXPECT_TRUE(ScratchIsEmpty());
    }
    EXPECT_EQ(resultsShown, 0);
}

TEST_F(TranslationRunTest, ReplaceAndCopyTakeTheResult) {
    driver_.WhenShown(kDirection, [this] {
        driver_.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(kDirection));
    });
    state_.currentDirection = 0;
    driver_.WhenShown(kProgress, [this] { RunPolls(1000); });
    driver_.WhenShown(kResult, [this] {
        driver_.Click(ResId{ResType::kPushButton, kReplaceButton}.In(kResult));
    });
    EXPECT_TRUE(Translate("The house is red."));
    EXPECT_EQ(replaced_, "La casa es roja.");

    driver_.WhenShown(kProgress, [this] { RunPolls(1000); });
    driver_.WhenShown(kResult, [this] {
        driver_.Click(ResId{ResType::kPushButton, kCopyButton}.In(kResult));
    });
    EXPECT_TRUE(Translate("The house is red."));
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "La casa es roja.");
}

TEST_F(TranslationRunTest, PrintPutsTheLinesOnOnePage) {
    script_.result = "La casa es roja.\nEl perro duerme.";
    std::filesystem::create_directories(scratch_ + "-pdf");
    driver_.UsePdfPrinter(scratch_ + "-pdf");
    driver_.QueuePrintAnswer(svl::kRetOk);
    driver_.WhenShown(kDirection, [this] {
        driver_.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(kDirection));
    });
    driver_.WhenShown(kProgress, [this] { RunPolls(1000); });
    driver_.WhenShown(kResult, [this] {
        driver_.Click(ResId{ResType::kPushButton, kPrintButton}.In(kResult));
        driver_.Click(ResId{ResType::kPushButton, mfc::IDCANCEL}.In(kResult));
    });
    EXPECT_TRUE(Translate("The house is red.\nThe dog sleeps."));
    EXPECT_TRUE(messages_.empty());
    ASSERT_EQ(driver_.RecordedJobs().size(), 1u);
    const svl::PrintedJob& job = driver_.RecordedJobs()[0];
    EXPECT_EQ(job.name, "Translation of notes.txt - Editor");
    ASSERT_EQ(job.pages.size(), 1u);
    ASSERT_EQ(job.pages[0].texts.size(), 2u);
    EXPECT_EQ(job.pages[0].texts[0].text, "La casa es roja.");
    EXPECT_EQ(job.pages[0].texts[1].text, "El perro duerme.");
    // y grows down the page, so the first line stands above the second.
    EXPECT_LT(job.pages[0].texts[0].position.y, job.pages[0].texts[1].position.y);
    EXPECT_EQ(driver_.PrintedFiles().size(), 1u);
    std::filesystem::remove_all(scratch_ + "-pdf");
}

TEST_F(TranslationRunTest, TheAbortBoxStandsInTheInterfaceLanguageWhileALongTextPrints) {
    struct Case {
        std::int32_t language;
        const char* message;
        const char* button;
    };
    const Case cases[] = {
        {9, "Printing in progress...", "Cancel print job"},
        {10, "Impresi\xF3n en curso...", "Cancelar impresi\xF3n"},
        {7, "Drucken im Gange...", "Druckauftrag abbrechen"},
        {12, "Impression en cours...", "Annuler l'impression"},
        {16, "Stampa in corso...", "Annulla il processo di stampa"},
        {22, "Impress\xE3o em andamento...", "Cancelar impress\xE3o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        state_.options.language = c.language;
        state_.texts = LoadUtilityStrings(c.language);
        // Recorded jobs pile up over the loop, so each round counts from where it began.
        const std::size_t jobs = driver_.RecordedJobs().size();
        // Its close box does nothing: the print goes on to its end.
        const PrintSeen seen = PrintLongResult(150, [this] { driver_.Close(kAbort); });
        ASSERT_TRUE(seen.abortShown);
        EXPECT_EQ(seen.message, c.message);
        EXPECT_EQ(seen.button, c.button);
        EXPECT_FALSE(seen.resultEnabledWhilePrinting);
        EXPECT_TRUE(seen.abortStillShown);
        EXPECT_TRUE(seen.abortGoneAfter);
        EXPECT_TRUE(seen.resultEnabledAfter);
        ASSERT_EQ(driver_.RecordedJobs().size(), jobs + 1);
        const svl::PrintedJob& job = driver_.RecordedJobs().back();
        EXPECT_TRUE(job.ended);
        EXPECT_FALSE(job.aborted);
        EXPECT_GT(job.pages.size(), 1u);
        std::size_t printed = 0;
        for (const svl::PrintedPage& page : job.pages)
            printed += page.texts.size();
        // Adding up the texts over the pages shows that no line is lost or doubled at a page
        // break.
        EXPECT_EQ(printed, 150u);
        EXPECT_EQ(job.pages.back().texts.back().text, "Linea 150");
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(TranslationRunTest, AnyCommandOfTheAbortBoxStopsThePrintAndAbortsTheJob) {
    const ResId cancelPrint = ResId{ResType::kPushButton, mfc::IDCANCEL}.In(kAbort);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"button", [&] { driver_.Click(cancelPrint); }},
        {"Escape", [&] { driver_.PressKey(kAbort, svl::KeyCode(svl::kKeyEscape)); }},
        {"Return", [&] { driver_.PressKeyAtFocus(kAbort, svl::KeyCode(svl::kKeyReturn)); }},
    };
    for (const auto& [way, press] : ways) {
        SCOPED_TRACE(way);
        const std::size_t jobs = driver_.RecordedJobs().size();
        const PrintSeen seen = PrintLongResult(150, press);
        ASSERT_TRUE(seen.abortShown);
        EXPECT_TRUE(seen.abortGoneAfter);
        EXPECT_TRUE(seen.resultEnabledAfter);
        ASSERT_EQ(driver_.RecordedJobs().size(), jobs + 1);
        const svl::PrintedJob& job = driver_.RecordedJobs().back();
        EXPECT_TRUE(job.aborted);
        // The box is answered before a line has been put on paper: the job has its first page,
        // which is empty, and none after it.
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_TRUE(job.pages[0].texts.empty());
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(TranslationRunTest, TheProgressBarFollowsThePolls) {
    script_.progress = {0, 7, 40, 100};
    state_.currentDirection = 0;
    const ResId bar = ResId{ResType::kControl, kProgressBar}.In(kProgress);
    std::vector<std::string> shown;
    driver_.WhenShown(kDirection, [this] {
        driver_.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(kDirection));
    });
    driver_.WhenShown(kProgress, [&] {
        shown.push_back(driver_.GetText(bar).Bytes());
        // Each 50 ms brings one poll. The first reading comes before any poll and the second after
        // the answer 0, so " 0%" appears twice; 7 gives " 7%" with a leading blank, and 40 gives
        // "40%". The 1000 ms after that reach 100.
        for (int poll = 0; poll < 3; ++poll) {
            RunPolls(50);
            shown.push_back(driver_.GetText(bar).Bytes());
        }
        RunPolls(1000);
    });
    driver_.WhenShown(kResult, [this] {
        driver_.Click(ResId{ResType::kPushButton, mfc::IDCANCEL}.In(kResult));
    });
    EXPECT_TRUE(Translate("The house is red."));
    EXPECT_EQ(shown, (std::vector<std::string>{" 0%", " 0%", " 7%", "40%"}));
}

TEST_F(TranslationRunTest, DosTextIsShownInItsOwnLetters) {
    // "Añadir árbol" in code page 850: ñ 0xA4, á 0xA0, then DOS line art.
    script_.result = std::string("A\xA4"
                                 "adir \xA0rbol ") +
                     std::string(30, '\x83');
    state_.currentDirection = 0;
    AnswerTheDialogs();
    EXPECT_TRUE(Translate("Add tree"));
    // The literal is split after \xF1 because the a and d that follow are hex digits and would
    // join the escape. Twelve bytes cover "Añadir árbol", one byte a letter.
    EXPECT_EQ(shownResult_.substr(0, 12), "A\xF1"
                                          "adir \xE1rbol");
}

TEST(OemTextTest, DosBytesOutnumberingWindowsLettersMakeDosText) {
    struct Case {
        std::string text;
        bool dos;
    };
    // Only a majority of DOS bytes tips the answer: 28 against 30 stays Windows text, 56 against
    // 30 and 27 against 26 become DOS. Text without such bytes is a tie at zero and is not DOS.
    const Case cases[] = {
        {"plain ASCII", false},
        {"se\xF1or \xE1rbol", false},
        {"se\xA4or \xA0rbol", true},
        {std::string(28, '\x81') + std::string(30, '\xE9'), false},
        {std::string(56, '\x81') + std::string(30, '\xE9'), true},
        {std::string(27, '\x8A') + std::string(26, '\xE0'), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LooksLikeOemText(c.text), c.dos) << c.text;
}

} // namespace
} // namespace hoverly
