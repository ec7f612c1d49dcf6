// lvdata phrases: the phrase book's source in, its Windows-1252 file out,
// and every malformed source refused with its file and line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/run_program.h"

namespace {

// Build writes the source and runs the command on it; the tests then read the file that Target
// names and the messages in errors_.
class PhrasesCommandTest : public ::testing::Test {
protected:
    // Runs lvdata phrases over `source`; answers its exit code.
    int Build(const std::string& source) {
        work_.Write("phrases.txt", source);
        return RunProgram({"phrases", work_ / "phrases.txt", Target()}, work_ / "errors.txt",
                          errors_);
    }
    std::string Target() const { return work_ / "phrases.dat"; }

    TempDirectory work_;
    std::string errors_;
};

TEST_F(PhrasesCommandTest, WritesTheGroupsInWindows1252WithoutComments) {
    // The literal is split after \xAD because a hexadecimal escape takes in every hex digit that
    // follows it, and the "a" of "as" is one.
    ASSERT_EQ(Build("# Greetings\n"
                    "GROUP\n"
                    "E:Good morning.|Good morning\n"
                    "S:Buenos d\xC3\xAD"
                    "as.\n"
                    "f:Bonjour.\n"
                    "\n"
                    "# Courtesy\n"
                    "GROUP\n"
                    "E:Thank you.\n"
                    "G:Danke sch\xC3\xB6n.\n"),
              0)
        << errors_;
    // Comment lines vanish, the blank line between the groups stays, lines end in CR LF, and a
    // two-byte letter becomes one byte: C3 AD turns into ED, C3 B6 into F6.
    EXPECT_EQ(ReadAll(Target()), "GROUP\r\n"
                                 "E:Good morning.|Good morning\r\n"
                                 "S:Buenos d\xED"
                                 "as.\r\n"
                                 "f:Bonjour.\r\n"
                                 "\r\n"
                                 "GROUP\r\n"
                                 "E:Thank you.\r\n"
                                 "G:Danke sch\xF6n.\r\n");
}

TEST_F(PhrasesCommandTest, RefusesAMalformedSourceWithItsLineAndKeepsTheOldFile) {
    struct Case {
        const char* source;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"GROUP\nE:Yes.\nX:Oui.\n", "phrases.txt:3: an unknown tag"},
        {"GROUP\nE:Yes.\nS\xC3\xAD.\n", "phrases.txt:3: an unknown tag"},
        {"GROUP\nE:Yes.\nP:Sim.\n\nS:S\xC3\xAD.\n", "phrases.txt:5: a line outside a group"},
        {"E:Yes.\n", "phrases.txt:1: a line outside a group"},
        {"GROUP\nE:Yes.\nI:S\xC4\xAB.\n", "phrases.txt:3: the line is not UTF-8 of characters "
                                          "that Windows-1252 holds"},
        {"GROUP\nE:Yes.|\n", "phrases.txt:2: an empty phrase"},
        {"GROUP\nE:Yes. | Yes\n", "phrases.txt:2: an empty phrase, or blanks"},
        {"GROUP\nE:Yes.\n\nGROUP\nE:No.|yes.\n", "phrases.txt:5: the phrase \"yes.\" stands "
                                                 "already on line 2"},
        {"GROUP\nE:Yes.\nGROUP\nS:S\xC3\xAD.\n", "phrases.txt:3: a group without an English line"},
    };
    for (const Case& test : cases) {
        // Written afresh so that each case is judged alone: a refused source must leave exactly
        // these bytes.
        work_.Write("phrases.dat", "old");
        EXPECT_EQ(Build(test.source), 1) << test.source;
        EXPECT_NE(errors_.find(test.fault), std::string::npos) << errors_;
        EXPECT_EQ(ReadAll(Target()), "old") << test.source;
    }
}

} // namespace
