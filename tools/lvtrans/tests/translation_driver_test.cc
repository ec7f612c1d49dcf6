/*
 * Runs the translation driver in memory against a scripted engine and compares its exit status,
 * output and error text with exact expectations. RunDriver parses the arguments, feeds the input
 * through string streams and collects the results; tests that need failing, unbuffered or
 * line-by-line streams build those steps themselves. FakeEngine is both the script and the record:
 * a test fills `steps` before the run and reads the other public fields after it. Its choices,
 * pending error and records outlast a call, so table tests make a new engine for each case.
 */
#include "tools/lvtrans/translation_driver.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ios>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ansi_string.h"

namespace {

// Gives engine text as single bytes, so expectations are written in Windows-1252: an n with tilde
// is "\xF1" here, not the UTF-8 pair "\xC3\xB1". The std::string is built while the temporary
// CAnsiString still exists.
std::string Narrow(const CWideString& text) {
    return CAnsiString(text).GetData();
}

// An engine with the directions English->Spanish and Spanish->English and
// two options, "Unfound Word Marker" (None, *, []; the default None) and
// "Address" (Familiar, Formal; the default Formal); Translate upper-cases ASCII letters, a text
// holding "!" sets error 11, and one holding "~" answers nothing with error 11. "Mr." is an
// abbreviation. A document translation answers the steps it is given,
// each with its error.
//
// As the look-up holder it counts the holds, and notes at each Translate
// and TransDocContinue whether look-ups were held.
class FakeEngine : public MTDocApi, public CLookUpHolder {
public:
    // One scripted reply of TransDocContinue: `answer` is its return value, and `error` is what
    // the next call of Error gives.
    struct Step {
        std::int32_t answer;
        std::int32_t error;
    };

    // One entry for each Translate call, in order, added even when the call fails; its size
    // therefore counts the calls.
    std::vector<std::string> translated;
    // Pairs of option index and value index in the order they were set, repeats included.
    std::vector<std::pair<std::int32_t, std::int32_t>> optionsSet;
    // Stays -1 until SetDirection is called; the directions the engine offers are 0 and 1.
    std::int32_t sessionDirection = -1;
    bool sessionClosed = false;

    void Close() override {}
    std::int32_t NewSession() override { return 1; }
    std::int32_t Duplicate(std::int32_t) override { return 2; }
    void CloseSession(std::int32_t) override { sessionClosed = true; }
    CWideString Name(std::int32_t) override { return CWideString("Tessaline"); }
    CWideString Copyright(std::int32_t) override { return {}; }
    CWideString Version() override { return CWideString("2.0"); }
    std::int32_t APILevel() override { return 2; }
    std::int32_t DirectionCount() override { return 2; }
    // Language 9 is English and 10 is Spanish, as in LangName. These two methods and Direction
    // must agree: direction 0 goes from 9 to 10, direction 1 from 10 to 9.
    std::int32_t SourceLang(std::int32_t d) override { return d == 0 ? 9 : 10; }
    std::int32_t TargetLang(std::int32_t d) override { return d == 0 ? 10 : 9; }
    std::int32_t Direction(std::int32_t s, std::int32_t t) override {
        // Every other pair gives -1, a language paired with itself included.
        return s == 9 && t == 10 ? 0 : s == 10 && t == 9 ? 1 : -1;
    }
    CWideString LangName(std::int32_t langId, std::int32_t) override {
        // Any id besides 9 and 10 is named German, which gives the refusal test a language that
        // has a name but no direction.
        return CWideString(langId == 9 ? "English" : langId == 10 ? "Spanish" : "German");
    }
    std::int32_t GuessLang(const CWideString&) override { return 0; }
    void SetInterfaceLang(std::int32_t, std::int32_t) override {}
    std::int32_t GetInterfaceLang(std::int32_t) override { return 9; }
    void SetDirection(std::int32_t, std::int32_t direction) override {
        sessionDirection = direction;
    }
    // The session's languages are constants that do not follow SetDirection; tests look at
    // sessionDirection to learn what was chosen.
    std::int32_t SessionSourceLang(std::int32_t) override { return 9; }
    std::int32_t SessionTargetLang(std::int32_t) override { return 10; }
    std::int32_t OptionCount(std::int32_t) override { return 2; }
    CWideString OptionName(std::int32_t, std::int32_t option) override {
        return CWideString(option == 0 ? "Unfound Word Marker" : "Address");
    }
    std::int32_t OptionValueCount(std::int32_t, std::int32_t option) override {
        return option == 0 ? 3 : 2;
    }
    CWideString OptionValueName(std::int32_t, std::int32_t option, std::int32_t value) override {
        // The position in these arrays is the value index the tests expect: "[]" is value 2 of
        // option 0, and "Familiar" is value 0 of option 1.
        static const char* const kMarkers[] = {"None", "*", "[]"};
        static const char* const kAddresses[] = {"Familiar", "Formal"};
        return CWideString(option == 0 ? kMarkers[value] : kAddresses[value]);
    }
    CWideString GetOptionValueName(std::int32_t session, std::int32_t option) override {
        // Follows the current choice, so a new engine answers "None" and "Formal", and a later
        // SetOptionValue changes the answer.
        return OptionValueName(session, option, choices_[option]);
    }
    std::int32_t GetOptionValue(std::int32_t, std::int32_t option) override {
        return choices_[option];
    }
    // Setting by name changes and records nothing; a driver that used it would leave optionsSet
    // empty and fail SetsNamedOptionsInAnyCase.
    void SetOptionValueName(std::int32_t, std::int32_t, const CWideString&) override {}
    void SetOptionValue(std::int32_t, std::int32_t option, std::int32_t value) override {
        optionsSet.emplace_back(option, value);
        choices_[option] = value;
    }
    CWideString Translate(std::int32_t, const CWideString& text) override {
        // Noted before anything can return, so a failing text leaves its entry too.
        heldAtCalls.push_back(holds > 0);
        std::string narrow = Narrow(text);
        translated.push_back(narrow);
        // Assigned on every call, 0 included, so an error nobody fetched does not carry over to
        // the next text.
        error_ = narrow.find_first_of("!~") == std::string::npos ? 0 : 11;
        // The two marks part here: "~four" returns empty text with error 11, while "two!" goes on
        // and returns "TWO!" with the same error.
        if (narrow.find('~') != std::string::npos) {
            return {};
        }
        for (char& c : narrow) {
            // The range leaves bytes above 0x7F alone whether char is signed or not, so 0xF1 and
            // 0x81 come back unchanged and can be followed through the driver.
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return CWideString(narrow.c_str());
    }
    std::int32_t IsAbbr(std::int32_t, const CWideString& text) override {
        return Narrow(text) == "Mr." ? 1 : 0;
    }
    // Reading the error clears it: after a failure the first call gives 11 and a second one gives
    // 0.
    std::int32_t Error(std::int32_t) override { return std::exchange(error_, 0); }
    std::int32_t TransDocStart(std::int32_t, const CWideString& source,
                               const CWideString& target) override {
        // Kept as narrow bytes so a test can see how the names were encoded when they reached the
        // engine.
        documentNames = {Narrow(source), Narrow(target)};
        return 0;
    }
    std::int32_t TransDocContinue(std::int32_t) override {
        heldAtCalls.push_back(holds > 0);
        ++continued;
        // A script that has run out answers 7501, with the same number as the error. This ends a
        // run that goes on past its last step; the abandoned case relies on it.
        if (steps.empty()) {
            error_ = 7501;
            return 7501;
        }
        // Copied, not referenced, because the erase on the next line removes the element.
        const Step step = steps.front();
        steps.erase(steps.begin());
        error_ = step.error;
        return step.answer;
    }
    std::int32_t TransDocAbort(std::int32_t) override { return 7501; }
    // Holds are counted, not flagged, so an unmatched hold or release shows as a value other than
    // 0 after the run.
    void HoldLookUps() override { ++holds; }
    void ReleaseLookUps() override { --holds; }

    int holds = 0;
    // One flag for each Translate or TransDocContinue call, in order, true when at least one hold
    // was in force.
    std::vector<bool> heldAtCalls;
    // Filled by the test before the run and used up from the front, one for each TransDocContinue.
    std::vector<Step> steps;
    std::pair<std::string, std::string> documentNames;
    // Counts the TransDocContinue calls, the one that finds no steps included, so it can exceed
    // the number of steps scripted.
    int continued = 0;

private:
    std::int32_t error_ = 0;
    // The index chosen for each option, starting at the defaults: 0 is "None" for the marker, 1 is
    // "Formal" for the address.
    std::int32_t choices_[2] = {0, 1};
};

struct DriverRun {
    int status;
    std::string output;
    std::string errors;
};

// Goes through ParseCommandLine as a real call would, so the arguments must be valid ones;
// refusals tested with it come from the driver, not the parser.
DriverRun RunDriver(FakeEngine& engine, const std::vector<std::string>& arguments,
                    const std::string& input, bool terminal = false) {
    CommandLine command;
    std::string error;
    // EXPECT rather than ASSERT, since gtest's fatal assertions return without a value and cannot
    // stand in a function that returns one. After a failed parse the run still goes ahead.
    EXPECT_TRUE(ParseCommandLine(arguments, command, error)) << error;
    // Set by hand after parsing, so the result does not depend on where the test's own standard
    // error goes.
    command.progressOnTerminal = terminal;
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    // The engine is passed twice: first as the translation interface, last as the holder of the
    // look-ups.
    const int status = RunTranslationDriver(engine, command, in, out, err, &engine);
    return {status, out.str(), err.str()};
}

// Output that reaches its destination, `flushed`, only when the stream
// is flushed.
class FlushedOutput : public std::streambuf {
public:
    std::string flushed;

protected:
    // No put area is ever set, so every character written arrives here and waits in pending_.
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            pending_ += traits_type::to_char_type(c);
        }
        // Anything but eof means success to the stream; not_eof ensures that even when `c` itself
        // is eof.
        return traits_type::not_eof(c);
    }
    // Reached through the stream's flush. Text written without one stays in pending_ and is not
    // seen by LineByLineInput.
    int sync() override {
        flushed += pending_;
        pending_.clear();
        return 0;
    }

private:
    std::string pending_;
};

// Input that comes a line at a time, as from a terminal: nothing is
// waiting beyond the line at hand. At each read it notes whether the
// engine's look-ups were held and what the output had received.
class LineByLineInput : public std::streambuf {
public:
    // The lines are taken over, but the engine and the output are kept by reference and must
    // outlive this buffer.
    LineByLineInput(std::vector<std::string> lines, const FakeEngine& engine,
                    const FlushedOutput& output)
        : lines_(std::move(lines)), engine_(engine), output_(output) {}

    // Both vectors get one entry for each read that needs new data, the read that meets the end
    // included: two lines give three entries.
    std::vector<bool> heldAtReads;
    std::vector<std::string> outputAtReads;

protected:
    // Hands out one string for each refill. A string must hold at least one character, because the
    // first character of the new get area is returned unchecked.
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        // Recorded before the test for the end, so the last read, which yields nothing, is noted
        // as well.
        heldAtReads.push_back(engine_.holds > 0);
        outputAtReads.push_back(output_.flushed);
        if (next_ == lines_.size()) {
            return traits_type::eof();
        }
        std::string& line = lines_[next_++];
        // The get area points into the string kept in lines_, which must therefore not change
        // while it is being read.
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    const FakeEngine& engine_;
    const FlushedOutput& output_;
};

// Standard output on a device that takes `room` bytes and then refuses
// every write with `error`, as a full disk (ENOSPC), a closed descriptor
// (EBADF) or a pipe whose reader has gone (EPIPE) does. Each character is
// a write.
class RefusingOutput : public std::streambuf {
public:
    RefusingOutput(std::size_t room, int error) : room_(room), error_(error) {}

    std::string written;

protected:
    int_type overflow(int_type c) override {
        // Checked before the character is taken: with a room of 4, "ONE\n" fits and the next
        // character is refused; with a room of 0 the first one is.
        if (written.size() == room_) {
            // Set before eof is returned, because the stream itself keeps just a failure bit and
            // errno carries the reason.
            errno = error_;
            return traits_type::eof();
        }
        written += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t room_;
    int error_;
};

// Standard input that delivers `text` and then fails to be read, as a
// device with an input/output error does.
class FailingInput : public std::streambuf {
public:
    explicit FailingInput(std::string text) : text_(std::move(text)) {}

protected:
    int_type underflow() override {
        // The whole text is one get area, so the failure comes at the first read beyond its last
        // character. The text must not be empty.
        if (!delivered_) {
            delivered_ = true;
            setg(text_.data(), text_.data(), text_.data() + text_.size());
            return traits_type::to_int_type(*gptr());
        }
        errno = EIO;
        // An istream catches this and sets badbit, which tells a failed read from a plain end of
        // input; returning eof would look like the end.
        throw std::ios_base::failure("read");
    }

private:
    std::string text_;
    bool delivered_ = false;
};

TEST(TranslationDriver, ListsTheDirections) {
    FakeEngine engine;
    const DriverRun run = RunDriver(engine, {"--list"}, "");
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.output, "0 English -> Spanish\n1 Spanish -> English\n");
}

TEST(TranslationDriver, PrintsTheEnginesNameAndVersion) {
    FakeEngine engine;
    const DriverRun run = RunDriver(engine, {"--version"}, "");
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.output, "lvtrans: Tessaline 2.0\n");
}

// Three lines give four calls: one for the first, none for the empty one, and three for the last,
// where IsAbbr keeps "Mr." from ending a sentence.
TEST(TranslationDriver, TranslatesEachSentenceWithOneCall) {
    FakeEngine engine;
    const DriverRun run = RunDriver(engine, {"--from", "es", "--to", "en"},
                                    "el ni\xC3\xB1o\r\n\n  la casa.  Mr. Pi es? si \n");
    EXPECT_EQ(run.status, kExitSuccess) << run.errors;
    EXPECT_EQ(engine.sessionDirection, 1);
    // The UTF-8 "\xF1" reaches the engine as the byte 0xF1 and prints as
    // UTF-8 again; an empty line stays empty without a call, and the blanks
    // around the sentences stay as they were.
    EXPECT_EQ(engine.translated,
              (std::vector<std::string>{"el ni\xF1o", "la casa.", "Mr. Pi es?", "si"}));
    EXPECT_EQ(run.output, "EL NI\xC3\xB1O\r\n\n  LA CASA.  MR. PI ES? SI \n");
    EXPECT_TRUE(engine.sessionClosed);
}

// Each line of the input comes out as one line with the same end.
TEST(TranslationDriver, KeepsTheLinesAndTheirEnds) {
    // The cases without a final newline matter most: "C" gets none added, and a lone "\r" at the
    // end of the input is kept.
    const struct {
        const char* input;
        const char* output;
    } cases[] = {
        {"", ""},
        {"\n", "\n"},
        {"\n\na\n\n", "\n\nA\n\n"},
        {"a\r\nb\nc", "A\r\nB\nC"},
        {"a\r\n\r\n", "A\r\n\r\n"},
        {"a\r", "A\r"},
    };
    for (const auto& c : cases) {
        FakeEngine engine;
        const DriverRun run = RunDriver(engine, {"--from", "en", "--to", "es"}, c.input);
        EXPECT_EQ(run.status, kExitSuccess) << c.input;
        EXPECT_EQ(run.output, c.output) << c.input;
    }
}

// Characters that Windows-1252 lacks reach the engine as stand-ins and come
// back in their places; those at a sentence's ends do not reach it.
TEST(TranslationDriver, CarriesWhatTheEnginesTextCannotHold) {
    FakeEngine engine;
    const DriverRun run =
        RunDriver(engine, {"--from", "en", "--to", "es"},
                  "the cat \xF0\x9F\x90\x88 sleeps\n\xE2\x86\x92 so\xE4\xBD\xA0on. \xE2\x98\x83\n");
    EXPECT_EQ(run.status, kExitSuccess) << run.errors;
    // Inside "so" and "on" the foreign character reaches the engine as 0x81 with a blank on each
    // side; the output has neither blank. The snowman after "on." stands alone and causes no call.
    EXPECT_EQ(engine.translated, (std::vector<std::string>{"the cat \x81 sleeps", "so \x81 on."}));
    EXPECT_EQ(run.output,
              "THE CAT \xF0\x9F\x90\x88 SLEEPS\n\xE2\x86\x92 SO\xE4\xBD\xA0ON. \xE2\x98\x83\n");
    EXPECT_TRUE(run.errors.empty()) << run.errors;
}

TEST(TranslationDriver, ReadsNulsAsBlanksAndOtherBytesAsWindows1252) {
    FakeEngine engine;
    // The length 11 is given because a plain C string would end at the NUL. It counts "a", NUL,
    // "b" and newline, four bytes of "caf\xE9", its newline, 0xFF and the last newline; change it
    // along with the text.
    const DriverRun run =
        RunDriver(engine, {"--from", "en", "--to", "es"}, std::string("a\0b\ncaf\xE9\n\xFF\n", 11));
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(engine.translated, (std::vector<std::string>{"a b", "caf\xE9", "\xFF"}));
    EXPECT_EQ(run.output, "A B\nCAF\xC3\xA9\n\xC3\xBF\n");
    EXPECT_EQ(run.errors, "lvtrans: line 2: not UTF-8, read as Windows-1252\n"
                          "lvtrans: line 3: not UTF-8, read as Windows-1252\n");
}

// A sentence that fails is reported with its line; one that the engine
// answered with nothing stays as it was, and the other lines go on.
TEST(TranslationDriver, ReportsFailedLinesAndGoesOn) {
    FakeEngine engine;
    const DriverRun run =
        RunDriver(engine, {"--from", "en", "--to", "es"}, "one\ntwo!\nthree. ~four\nfive\n");
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.output, "ONE\nTWO!\nTHREE. ~four\nFIVE\n");
    EXPECT_NE(run.errors.find("line 2: error 11"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("line 3: error 11"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("line 4"), std::string::npos) << run.errors;
}

// Option and value names are the engine's in any case; the engine is
// given the value's index.
TEST(TranslationDriver, SetsNamedOptionsInAnyCase) {
    // "address=formal" names the value already in force and is still expected to reach the engine
    // as {1, 1}.
    const struct {
        const char* option;
        std::pair<std::int32_t, std::int32_t> set;
    } cases[] = {
        {"Unfound Word Marker=[]", {0, 2}},
        {"unfound word MARKER=*", {0, 1}},
        {"address=formal", {1, 1}},
        {"ADDRESS=Familiar", {1, 0}},
    };
    for (const auto& c : cases) {
        FakeEngine engine;
        const DriverRun run =
            RunDriver(engine, {"--from", "en", "--to", "es", "--option", c.option}, "x\n");
        EXPECT_EQ(run.status, kExitSuccess) << c.option << run.errors;
        // Comparing the whole vector also shows that the option was set once and no other option
        // was touched.
        EXPECT_EQ(engine.optionsSet, (std::vector<std::pair<std::int32_t, std::int32_t>>{c.set}))
            << c.option;
    }
}

TEST(TranslationDriver, ListsTheOptionsWithTheirValuesAndDefaults) {
    FakeEngine engine;
    const DriverRun run = RunDriver(engine, {"--options", "--from", "en", "--to", "es"}, "");
    EXPECT_EQ(run.status, kExitSuccess) << run.errors;
    // The defaults marked are the starting values of choices_, index 0 of the first option and
    // index 1 of the second.
    EXPECT_EQ(run.output, "Unfound Word Marker: None (default), *, []\n"
                          "Address: Familiar, Formal (default)\n");
    EXPECT_EQ(run.errors, "");
    // The direction is set although nothing is translated.
    EXPECT_EQ(engine.sessionDirection, 0);
    EXPECT_TRUE(engine.translated.empty());
}

// Each refusal is one line that says what the engine has instead.
TEST(TranslationDriver, RefusesWhatTheEngineLacks) {
    // "[ ]" differs from the marker "[]" by one blank and is refused, so value names are loose in
    // case but not in blanks.
    const struct {
        std::vector<std::string> arguments;
        const char* expectedError;
    } cases[] = {
        {{"--from", "en", "--to", "de"},
         "lvtrans: the direction English -> German is not installed; installed directions:\n"
         "0 English -> Spanish\n1 Spanish -> English\n"},
        {{"--from", "en", "--to", "es", "--option", "Colour=red"},
         "lvtrans: unknown option \"Colour\" (Unfound Word Marker, Address)\n"},
        {{"--from", "en", "--to", "es", "--option", "Unfound Word Marker=[ ]"},
         "lvtrans: option \"Unfound Word Marker\" has no value \"[ ]\" (None, *, [])\n"},
    };
    for (const auto& c : cases) {
        FakeEngine engine;
        const DriverRun run = RunDriver(engine, c.arguments, "text\n");
        EXPECT_EQ(run.status, kExitFailure) << c.expectedError;
        EXPECT_EQ(run.errors, c.expectedError);
        EXPECT_EQ(run.output, "");
        EXPECT_TRUE(engine.translated.empty());
    }
}

// A write that fails ends the work at once, said in one line with the
// system's reason; a reader that has gone ends it quietly.
TEST(TranslationDriver, AFailedWriteEndsTheWorkInOneLine) {
    // With room for 4 bytes, "ONE\n" is written and "TWO" refused; "two" had been translated by
    // then, hence 2 calls, and "three" and "four" are never sent. With room for 10, the option
    // list breaks off after "Unfound Wo".
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::size_t room;
        int error;
        const char* expectedErrors;
        std::size_t translated;
    } cases[] = {
        {"a full disk",
         {"--from", "en", "--to", "es"},
         4,
         ENOSPC,
         "lvtrans: cannot write standard output: No space left on device\n",
         2},
        {"a reader that has gone", {"--from", "en", "--to", "es"}, 4, EPIPE, "", 2},
        {"the list on a closed descriptor",
         {"--list"},
         0,
         EBADF,
         "lvtrans: cannot write standard output: Bad file descriptor\n",
         0},
        {"the options on a full disk",
         {"--options", "--from", "en", "--to", "es"},
         10,
         ENOSPC,
         "lvtrans: cannot write standard output: No space left on device\n",
         0},
    };
    for (const auto& c : cases) {
        FakeEngine engine;
        CommandLine command;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(c.arguments, command, error)) << error;
        RefusingOutput device(c.room, c.error);
        std::ostream out(&device);
        std::istringstream in("one\ntwo\nthree\nfour\n");
        std::ostringstream err;
        EXPECT_EQ(RunTranslationDriver(engine, command, in, out, err, &engine), kExitFailure)
            << c.what;
        EXPECT_EQ(err.str(), c.expectedErrors) << c.what;
        EXPECT_EQ(engine.translated.size(), c.translated) << c.what;
        // Ending early must still release the look-ups, or the count would stay above 0.
        EXPECT_EQ(engine.holds, 0) << c.what;
    }
}

TEST(TranslationDriver, AnInputThatFailsIsSaidAfterTheLinesItGave) {
    FakeEngine engine;
    CommandLine command;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--from", "en", "--to", "es"}, command, error)) << error;
    FailingInput device("one\n");
    std::istream in(&device);
    std::ostringstream out;
    std::ostringstream err;
    // A failed read has a status of its own, kExitUsage, unlike the kExitFailure of a failed
    // write.
    EXPECT_EQ(RunTranslationDriver(engine, command, in, out, err, &engine), kExitUsage);
    EXPECT_EQ(out.str(), "ONE\n");
    EXPECT_EQ(err.str(), "lvtrans: cannot read standard input: Input/output error\n");
}

// A string stream has its whole input at hand from the start. The three flags belong to "one.",
// "two." and "three"; the empty line makes no call.
TEST(TranslationDriver, HoldsTheLookUpsWhileLinesAreWaiting) {
    FakeEngine engine;
    const DriverRun run = RunDriver(engine, {"--from", "en", "--to", "es"}, "one. two.\n\nthree\n");
    EXPECT_EQ(run.status, kExitSuccess) << run.errors;
    EXPECT_EQ(engine.heldAtCalls, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(engine.holds, 0);
}

TEST(TranslationDriver, ReleasesTheLookUpsAndFlushesBeforeAReadThatMayWait) {
    FakeEngine engine;
    CommandLine command;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--from", "en", "--to", "es"}, command, error)) << error;
    FlushedOutput output;
    std::ostream out(&output);
    std::ostringstream err;
    // Declared after the engine and the output it refers to, and before the stream that reads from
    // it, so each outlives its user.
    LineByLineInput lines({"one. two.\n", "three\n"}, engine, output);
    std::istream in(&lines);
    EXPECT_EQ(RunTranslationDriver(engine, command, in, out, err, &engine), kExitSuccess);
    EXPECT_EQ(engine.heldAtCalls, (std::vector<bool>{true, true, true}));
    // Every read finds the look-ups released and the lines before it
    // written out.
    EXPECT_EQ(lines.heldAtReads, (std::vector<bool>{false, false, false}));
    // `flushed` only grows, so each entry repeats the earlier lines. The third belongs to the read
    // that finds the end.
    EXPECT_EQ(lines.outputAtReads,
              (std::vector<std::string>{"", "ONE. TWO.\n", "ONE. TWO.\nTHREE\n"}));
    EXPECT_EQ(engine.holds, 0);
}

TEST(TranslationDriver, TranslatesADocumentStepByStep) {
    FakeEngine engine;
    // The answer 100 ends the run: with four steps there are four calls, and the 7501 of an empty
    // script is not reached.
    engine.steps = {{10, 0}, {10, 0}, {90, 0}, {100, 0}};
    const DriverRun run = RunDriver(
        engine, {"--from", "en", "--to", "es", "--document", "caf\xC3\xA9.txt", "out.txt"}, "");
    EXPECT_EQ(run.status, kExitSuccess) << run.errors;
    // The name is given in UTF-8 and reaches the engine as Windows-1252, the two bytes C3 A9
    // becoming the single byte E9.
    EXPECT_EQ(engine.documentNames,
              std::make_pair(std::string("caf\xE9.txt"), std::string("out.txt")));
    // Standard error is no terminal here: no progress is written.
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(engine.translated.empty());
    EXPECT_EQ(engine.sessionDirection, 0);
    EXPECT_TRUE(engine.sessionClosed);
    // The look-ups are held through the whole run.
    EXPECT_EQ(engine.heldAtCalls, std::vector<bool>(4, true));
    EXPECT_EQ(engine.holds, 0);
}

// On a terminal the progress is one line that each new number rewrites,
// ended before a report and at the end of the run.
TEST(TranslationDriver, ShowsADocumentsProgressOnOneLineOfATerminal) {
    // In the first case the second 10 writes nothing, and "\r" comes before each new number. In
    // the others the newline after 10% closes the progress line before the report, and "100%" then
    // starts afresh without "\r".
    const struct {
        std::vector<FakeEngine::Step> steps;
        const char* errors;
    } cases[] = {
        {{{10, 0}, {10, 0}, {90, 0}, {100, 0}}, "lvtrans: 10%\rlvtrans: 90%\rlvtrans: 100%\n"},
        {{{10, 0}, {10, 11}, {100, 0}},
         "lvtrans: 10%\nlvtrans: error 11: a sentence could not be translated and stays as it "
         "was\nlvtrans: 100%\n"},
        {{{10, 0}, {-1, 513}},
         "lvtrans: 10%\nlvtrans: \"in.txt\" was not translated: error 513, the source cannot be "
         "opened\n"},
    };
    for (const auto& c : cases) {
        FakeEngine engine;
        engine.steps = c.steps;
        const DriverRun run = RunDriver(
            engine, {"--from", "en", "--to", "es", "--document", "in.txt", "out.txt"}, "", true);
        EXPECT_EQ(run.errors, c.errors);
    }
}

TEST(TranslationDriver, ReportsADocumentThatFailed) {
    // `continued` shows where a run stops. A negative answer or 12 with error 12 ends it at that
    // step, while 10 with error 11 goes on to 100. The answer 11 with error 11 also goes on, and
    // the third call finds the script empty and gets 7501.
    const struct {
        const char* what;
        std::vector<FakeEngine::Step> steps;
        const char* expectedError;
        int continued;
    } cases[] = {
        {"a source the selector cannot open", {{-1, 513}}, "error 513, ", 1},
        {"a selector that is missing",
         {{10, 0}, {90, 0}, {-1, 563}},
         "error 563, the filter selector libfltsel32.so cannot be loaded",
         3},
        {"a document error while translating", {{10, 0}, {12, 12}}, "error 12, ", 2},
        {"a page cut off inside a tag",
         {{-1, 507}},
         "error 507, the page ends inside a tag: it is cut off\n",
         1},
        {"a write that failed in the file layer",
         {{10, 0}, {90, 0}, {-1, 2}},
         "error 2, the target cannot be written",
         3},
        {"a run abandoned", {{10, 0}, {11, 11}}, "error 7501, the translation was abandoned", 3},
        {"a sentence that failed",
         {{10, 0}, {10, 11}, {90, 11}, {100, 0}},
         "lvtrans: error 11: a sentence could not be translated and stays as it was\n",
         4},
    };
    for (const auto& c : cases) {
        FakeEngine engine;
        engine.steps = c.steps;
        const DriverRun run = RunDriver(
            engine, {"--from", "en", "--to", "es", "--document", "in.txt", "out.txt"}, "");
        // The last case reaches 100 and must still fail: one sentence left untranslated is enough.
        EXPECT_EQ(run.status, kExitFailure) << c.what;
        // A search for a part of the text, so other lines may stand beside it, as when two steps
        // report error 11.
        EXPECT_NE(run.errors.find(c.expectedError), std::string::npos) << c.what << run.errors;
        EXPECT_EQ(engine.continued, c.continued) << c.what;
    }
}

} // namespace
