/*
 * Runs lvdata rulec on small rule sources and checks the hexadecimal image it prints, the debug
 * listing, the diagnostics with their line numbers and the table of parser states. Most tests read
 * a catalogue that the fixture writes, whose diagnostics are just their own numbers in brackets,
 * so they do not depend on the wording; the others read the shipped catalogue and compare the full
 * texts. Compile writes the source and passes it to Run, which replaces both output_ and errors_.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_catalog_writer.h"
#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/run_program.h"

namespace {

class RulecCommandTest : public ::testing::Test {
protected:
    // A catalogue naming the part of speech 1 "Noun" and giving the
    // diagnostics 390 to 470 the texts "[390]" to "[470]".
    void SetUp() override {
        // The writer is fed line by line as from a catalogue source, and nothing reaches the disk
        // before Write. A failed assertion here also keeps the test body from running, so no test
        // meets a half-made catalogue.
        CMessageCatalogWriter writer;
        for (const char* line : {"count 480", "group 9", "169 Noun", "170 Noun", "171 N"}) {
            ASSERT_EQ(writer.AddSourceLine(line), CATALOG_WRITE_OK) << line;
        }
        // The bracketed number lets a test see which message was chosen: 393 appears as "[393]".
        for (int message = 390; message <= 470; ++message) {
            const std::string line = std::to_string(message) + " [" + std::to_string(message) + "]";
            ASSERT_EQ(writer.AddSourceLine(line.c_str()), CATALOG_WRITE_OK);
        }
        ASSERT_EQ(writer.Write(AREA_AS_GIVEN, catalogue_.c_str()), CATALOG_WRITE_OK);
    }

    // Compiles `source` as `kind` with the fixture catalogue.
    int Compile(const std::string& kind, const std::string& source) {
        // The same file name serves for each call, so a second Compile in one test replaces the
        // first source.
        work_.Write("source.rule", source);
        return Run({"rulec", "--catalogue", catalogue_, kind, work_ / "source.rule"});
    }

    // Keeps standard output and error output apart, since the tests expect the image or the state
    // table in one and the diagnostics in the other.
    int Run(const std::vector<std::string>& arguments) {
        return RunProgram(arguments, work_ / "errors.txt", errors_, work_ / "output.txt", &output_);
    }

    TempDirectory work_;
    // Initialised from work_, so it must stay declared after it: members are set up in the order
    // of their declarations.
    std::string catalogue_ = work_ / "LVWIN.MNU";
    std::string output_;
    std::string errors_;
};

TEST_F(RulecCommandTest, ASourceCompilesToItsImageInHexadecimal) {
    // The image of a source without rules, printed 16 bytes to a row. Its first byte is the kind,
    // here 0C, which is 12.
    const std::string empty = "0C 58 58 58 59 59 59 5A 5A 5A 00 00 00 04 00 00\n"
                              "00 00 00 01 00 C1\n";
    // A kind may be given by its name or by its number; both spellings must give the same bytes.
    for (const char* kind : {"DepthTraverse", "12"}) {
        ASSERT_EQ(Compile(kind, ""), 0) << errors_;
        EXPECT_EQ(output_, empty) << kind;
        EXPECT_EQ(errors_, "");
    }
    // The text of a keyed ruleset is not parsed as rules: a word that would be a syntax error
    // elsewhere passes. The image starts with 11, the hexadecimal form of kind 17.
    ASSERT_EQ(Compile("keyed", "anything"), 0) << errors_;
    EXPECT_EQ(output_, "11 71 71 71 00 00 00 04 00 00 00 00 00 01 00 C1\n");

    // "Noun" is a word of the catalogue.
    ASSERT_EQ(Compile("TopTraverse", "// a rule\n<IsAttr Noun> ==> <1>;\n"), 0) << errors_;
    // Only the kind is checked, 0E or 14, since the point is that the rule compiles at all with
    // the catalogue's word.
    EXPECT_EQ(output_.substr(0, 3), "0E ");
}

// Compile is not used here, because --debug must be added and the program must run inside work_,
// where debug.out is then found.
TEST_F(RulecCommandTest, DebugWritesTheListingIntoTheCurrentDirectory) {
    work_.Write("source.rule", "<NodeType NounPhrase> ==> <1>;");
    const std::vector<std::string> arguments = {"rulec",   "--catalogue",   catalogue_,
                                                "--debug", "DepthTraverse", work_ / "source.rule"};
    ASSERT_EQ(RunProgram(arguments, work_ / "errors.txt", errors_, work_ / "output.txt", &output_,
                         work_.Path()),
              0)
        << errors_;
    // The decision tree's code, which the plain compilation does not lay out.
    EXPECT_EQ(output_, "0C 58 58 58 59 59 59 5A 5A 5A 00 00 00 04 00 00\n"
                       "00 00 00 1E 00 16 01 01 00 00 64 00 BF 13 00 D3\n"
                       "00 00 BE 17 00 BD 16 00 BD 16 00 C1 C0 01 01 00\n"
                       "B6 00 C3\n");
    const std::string listing = ReadAll(work_ / "debug.out");
    // A backward search from position 0 matches only at the start, so the listing must open with
    // these lines. Rules and patterns are numbered from 0, and its lines end in CR LF.
    EXPECT_EQ(listing.rfind("Rule #0\r\n    Pattern #0\r\n        1.GroupNode NounPhrase\r\n", 0),
              0u)
        << listing;
    EXPECT_NE(listing.find("Finished Block from 0 to 1\r\n    Return -- Failure\r\n"),
              std::string::npos);
}

TEST_F(RulecCommandTest, AFailureNamesTheSourceLineFromOne) {
    EXPECT_EQ(Compile("DepthTraverse", "==> <1>;"), 1);
    EXPECT_EQ(output_, "");
    EXPECT_NE(errors_.find("source.rule:1: syntax error: [393]\n"), std::string::npos) << errors_;

    EXPECT_EQ(Compile("DepthTraverse", "<IsAttr Noun>\n==> ;"), 1);
    EXPECT_NE(errors_.find("source.rule:2: syntax error: [400]\n"), std::string::npos) << errors_;

    EXPECT_EQ(Compile("DepthTraverse",
                      "<IsAttr Noun> ==> <1>;\n\"caf\xC3\xA9 \xE2\x82\xAC \xE2\x98\x83\""),
              1);
    EXPECT_NE(errors_.find("source.rule:2: the line is not UTF-8 of characters that "
                           "Windows-1252 holds"),
              std::string::npos)
        << errors_;
}

// Runs against the catalogue of the run directory instead of the fixture's, so a change to the
// wording there has to be repeated in this table.
TEST_F(RulecCommandTest, TheShippedDiagnosticsSayWhatWasExpected) {
    const std::string shipped = std::string(LV_RUN_DIR) + "/LVWIN.MNU";
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"==> <1>;",
         "syntax error: expected a rule: node tests in \"<\" \">\" or \"[\" \"]\", then "
         "\"==>\", the actions and \";\""},
        {"<IsAttr Noun> ==> ;",
         "syntax error: expected an action (<n>, [n], {n}, if, AddGroup, AddPunct, "
         "AddTargetWord, AddSourceWord, AddStringNode, AddAuxNode, AddSubjectPPro), or \";\" "
         "after the actions"},
        {"<IsAttr Noun> <IsAttr Verb> ==> <1>;",
         "Node missing in production: 2: expected a rule: node tests in \"<\" \">\" or \"[\" "
         "\"]\", then \"==>\", the actions and \";\""},
        {"<IsAttr Noun ==> <1>;",
         "syntax error: expected \">\" or \"]\" to close the node test, or \"&&\" or \"||\" and "
         "another test"},
        {"<IsAttr Noun> / \\ ==> <1>;",
         "syntax error: expected a child node test in \"<\" \">\" or \"[\" \"]\", or {ALL}, after "
         "\"/\""},
        {"<NodeType> ==> <1>;", "syntax error: expected a node type"},
        {"<IsAttr Noun:> ==> <1>;",
         "syntax error: expected a morphology form (or after a part of speech a string) after "
         "\":\""},
        {"<IsAttr Noun> ==> <1> if IsAttr Noun <1> else {<1>};",
         "syntax error: expected \"{\" after if or else"},
        {"<IsAttr Noun> ==> <1> if {IsAttr Noun} AddPunct(Comma);",
         "syntax error: expected another action, or else after the actions of if"},
        {"<IsAttr Noun> ==> AddPunct(Noun);",
         "syntax error: expected a punctuation name in AddPunct(...)"},
        {"<IsAttr Noun> ==> AddGroup(NounPhrase 1) / <1> \\;",
         "syntax error: expected \",\" before the next argument"},
        {"<IsAttr Noun> ==> <1 SetAttr>;",
         "syntax error: expected what to set: a part of speech, Nominal or Verbal with \":\" and "
         "a form, or an attribute with \"==\""},
        {"<IsAttr Noun> ==> <1> / <1> \\;",
         "Node appears twice in production: 1: expected the node actions and \">\" after the "
         "node number, or \"}\" after {n} or {ALL}"},
    };
    for (const auto& row : cases) {
        work_.Write("source.rule", row.source);
        EXPECT_EQ(Run({"rulec", "--catalogue", shipped, "DepthTraverse", work_ / "source.rule"}),
                  1);
        // The whole error output is compared, so a second diagnostic or a stray line would fail
        // the row too.
        EXPECT_EQ(errors_, "lvdata: " + (work_ / "source.rule") + ":1: " + row.message + "\n")
            << row.source;
    }
}

// Prints the parser's states grouped under the message each one reports, with the text taken from
// the catalogue. The state numbers belong to the present grammar, so a change to its rules can
// renumber them and call for new numbers here.
TEST_F(RulecCommandTest, TheStatesAreListedByTheirMessage) {
    ASSERT_EQ(Run({"rulec", "--catalogue", catalogue_, "--states"}), 0) << errors_;
    EXPECT_NE(output_.find("message 393: [393]\n  state 30\n"), std::string::npos);
    // The dot marks how far the rule has been read. State 32 is just before Pattern, so it can go
    // on only with one of the two opening brackets.
    EXPECT_NE(output_.find("  state 32\n    Rule: startRule . Pattern \"==>\" ActionList \";\"\n"
                           "    shifts: \"<\" \"[\"\n"),
              std::string::npos)
        << output_;
    // States that report no message are gathered under a heading of their own, which starts with
    // state 0.
    EXPECT_NE(output_.find("no message\n  state 0\n    Accept: . Program end of input\n"),
              std::string::npos);
    EXPECT_NE(output_.find("  state 1\n    Accept: Program . end of input\n"
                           "    shifts: end of input\n"),
              std::string::npos);
    // After a list of rules either the closing brace follows or another rule begins; the empty
    // startRule is reduced to begin one.
    EXPECT_NE(
        output_.find("  state 27\n"
                     "    RuleProcedure: TraversalMode T_IDENTIFIER \"(\" \")\" \"{\" RuleList . "
                     "\"}\"\n"
                     "    RuleList: RuleList . Rule\n"
                     "    shifts: \"}\"\n"
                     "    reduces: startRule: .\n"),
        std::string::npos);
}

// Wrong arguments exit with 2, files that cannot be used with 1. No x.rule is written, yet the
// unknown kinds give 2, so the kind is judged before the source is read.
TEST_F(RulecCommandTest, WrongArgumentsAndAMissingCatalogue) {
    EXPECT_EQ(Run({"rulec"}), 2);
    EXPECT_EQ(Run({"rulec", "Sideways", "x.rule"}), 2);
    EXPECT_EQ(Run({"rulec", "300", "x.rule"}), 2);
    EXPECT_EQ(Run({"rulec", "--states", "more"}), 2);
    EXPECT_EQ(Run({"rulec", "--catalogue", work_ / "none.MNU", "--states"}), 1);
    EXPECT_NE(errors_.find("none.MNU: not a message catalogue"), std::string::npos) << errors_;
    EXPECT_EQ(Run({"rulec", "--catalogue", catalogue_, "12", work_ / "missing.rule"}), 1);
    EXPECT_NE(errors_.find("missing.rule: cannot read the source"), std::string::npos) << errors_;
}

// Without --catalogue the diagnostics' texts come from the run directory
// named, else from the build's; a run directory without a catalogue is
// refused.
TEST_F(RulecCommandTest, TheCatalogueComesFromARunDirectory) {
    work_.Write("source.rule", "==> <1>;");
    // No option is given, so the full wording of the shipped catalogue is expected.
    EXPECT_EQ(Run({"rulec", "12", work_ / "source.rule"}), 1);
    EXPECT_EQ(errors_, "lvdata: " + (work_ / "source.rule") +
                           ":1: syntax error: expected a rule: node tests in \"<\" \">\" or "
                           "\"[\" \"]\", then \"==>\", the actions and \";\"\n");
    // The fixture's catalogue lies in work_ under the name LVWIN.MNU, so naming the directory is
    // enough; "[393]" proves that it was read. This call joins the option and its value with "=",
    // while the calls below pass them as two arguments.
    EXPECT_EQ(Run({"rulec", "--run-directory=" + work_.Path(), "12", work_ / "source.rule"}), 1);
    EXPECT_EQ(errors_, "lvdata: " + (work_ / "source.rule") + ":1: syntax error: [393]\n");

    const std::string empty = work_ / "empty";
    // The directory is made so that it exists and lacks only the catalogue, which is the fault to
    // be reported.
    std::filesystem::create_directory(empty);
    EXPECT_EQ(Run({"rulec", "--run-directory", empty, "12", work_ / "source.rule"}), 1);
    EXPECT_EQ(errors_, "lvdata: " + empty +
                           "/LVWIN.MNU: not a message catalogue (--catalogue or --run-directory "
                           "names the one to read)\n");
    // The two options exclude each other: giving both is a wrong command line, although the
    // catalogue named is a good one.
    EXPECT_EQ(Run({"rulec", "--run-directory", empty, "--catalogue", catalogue_, "12",
                   work_ / "source.rule"}),
              2);
}

} // namespace
