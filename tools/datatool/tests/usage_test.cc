// lvdata as a command-line user meets it: each row a shell command line,
// with the status, standard error and standard output that it gives.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/shell_command_cases.h"

namespace {

// The rows run in one shared directory: the rule files and the subdirectory are made first, the
// dictionary rows write into it, and the listings at the end check what has stayed. A row that
// leaves another file there changes the expected listing.
TEST(LvdataUsage, AnswersTheCommandLineAsItsUsersExpect) {
    TempDirectory work;
    // The single quotes keep a program path with blanks in it one shell word; the rows append
    // their arguments after the closing quote.
    const std::string program = "'" + std::string(TEST_PROGRAM) + "'";
    const std::string run = LV_RUN_DIR;
    const std::string fixture = DICTIONARY_FIXTURE;
    // Two rows fail on this one rule in different ways: as a Procedure it lacks the opening brace,
    // and as kind 12 it lacks an action after the arrow.
    work.Write("bad.rule", "<IsAttr Noun> ==> ;\n");
    work.Write("good.rule", "// a rule\n<IsAttr Noun> ==> <1>;\n");
    // This must exist before the rows run, since one of them writes lower/mini.cds and no row
    // makes the directory.
    std::filesystem::create_directory(work / "lower");
    const std::string built = "0E 58 58 58 59 59 59 5A 5A 5A 00 00 00 04 00 00\n";
    // The expected status is 2 for a command line that is itself wrong, such as an unknown command
    // or a missing argument, and 1 for a sound command that fails at its work, such as a syntax
    // error in a rule or output that cannot be written.
    const ShellCommandCase cases[] = {
        {program + " --help", 0, "", "usage: lvdata <command> <arguments...>\n", true},
        {program + " -h", 0, "", "usage: lvdata <command> <arguments...>\n", true},
        {program + " --version", 0, "",
         "lvdata: the data tool of Tessaline\nVarnemont translation suite, copyright \xC2\xA9 "
         "its contributors\n"},
        {program, 2, "lvdata: no command given; try \"lvdata --help\"\n", ""},
        {program + " unpack", 2, "lvdata: unknown command \"unpack\"; try \"lvdata --help\"\n", ""},
        {program + " forms --help", 0, "",
         "usage: lvdata forms <X.VER> <PoS> <tag 0-254> <word>\n"
         "print every form of a word in a class (tag 0: the class the spelling rules choose)\n"
         "PoS, in any case: Unk. Noun Pron Verb Adj. Adv. Prep Conj Dem. Art. Rel. Slot PAdj "
         "Intr PPro Prfx Sufx NGrm Itns Ttl. Qnt. Note\n"},
        {program + " FORMS " + run + "/English.VER verb 0 go", 0, "",
         "go (Verb 0: class 41)\ng1: go goes went gone going (go)\n"},
        {program + " forms " + run + "/English.VER Verbs 0 go", 2,
         "lvdata: forms: unknown part of speech \"Verbs\" (Unk. Noun Pron Verb Adj. Adv. Prep "
         "Conj Dem. Art. Rel. Slot PAdj Intr PPro Prfx Sufx NGrm Itns Ttl. Qnt. Note); try "
         "\"lvdata forms --help\"\n",
         ""},
        {program + " forms " + run + "/English.VER", 2,
         "lvdata: forms takes <X.VER> <PoS> <tag 0-254> <word>; try \"lvdata forms --help\"\n", ""},
        {program + " rulec Procedure " + (work / "bad.rule"), 1,
         "lvdata: " + (work / "bad.rule") +
             ":1: syntax error: expected \"{\" to open the procedure, or a call: a ruleset name "
             "with \"();\", or CallKeyedRules(number);\n",
         ""},
        {program + " rulec toptraverse - < " + (work / "good.rule"), 0, "", built, true},
        {"cat " + (work / "bad.rule") + " | " + program + " rulec --catalogue=" + run +
             "/LVWIN.MNU 12 -",
         1,
         "lvdata: standard input:1: syntax error: expected an action (<n>, [n], {n}, if, "
         "AddGroup, AddPunct, AddTargetWord, AddSourceWord, AddStringNode, AddAuxNode, "
         "AddSubjectPPro), or \";\" after the actions\n",
         ""},
        {program + " rulec Sideways " + (work / "good.rule"), 2,
         "lvdata: rulec: unknown ruleset kind \"Sideways\"; try \"lvdata rulec --help\"\n", ""},
        {program + " dictionary " + fixture + " " + (work / "MINI.CDS") + " --tables " + run, 0, "",
         ""},
        {program + " dictionary --tables=" + run + " - " + (work / "lower/mini.cds") + " < " +
             fixture,
         0, "", ""},
        {program + " --help > /dev/full", 1,
         "lvdata: cannot write standard output: No space left on device\n", ""},
        {program + " --version >&-", 1,
         "lvdata: cannot write standard output: Bad file descriptor\n", ""},
    };
    ExpectShellCommands(cases, work.Path());
    // The dictionaries are written under the names given, and nothing
    // else is left beside them.
    const auto names = [](const std::string& directory) {
        std::vector<std::string> names;
        // The iterator does not descend, so "lower" shows up as one plain name and its contents
        // need a call of their own.
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            // The bare file name keeps the path of the temporary directory out of the comparison.
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified. Sorting goes by bytes, capitals first, which is why
        // MINI.CDS precedes bad.rule in the expected list.
        std::sort(names.begin(), names.end());
        return names;
    };
    // No row names errors.txt or output.txt, yet both belong to the listing once the rows have
    // run.
    EXPECT_EQ(names(work.Path()), (std::vector<std::string>{"MINI.CDS", "bad.rule", "errors.txt",
                                                            "good.rule", "lower", "output.txt"}));
    // The lower-case name must come out as given; a leftover build directory or journal would
    // appear here as a second name, dot names included.
    EXPECT_EQ(names(work / "lower"), std::vector<std::string>{"mini.cds"});
}

} // namespace
