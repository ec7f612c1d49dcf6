/*
 * Exercises the lvdata commands that compile, dump, convert and list inflection tables, by running
 * the program on files in a temporary directory. Compile writes a source and runs "tables" on it,
 * and Run starts any command and leaves its error text in errors_, which the next run replaces.
 * kSpanish is the small valid source from which the round-trip, overwrite and damage tests start.
 * Exit code 1 stands for a source, table or file that is refused and 2 for wrong arguments. The
 * forms test reads tables from the built run directory instead, so it needs the build to have run.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/run_program.h"

namespace {

// A Spanish source of a few lines (UTF-8, as sources are written).
const char* const kSpanish = "language Spanish\n"
                             "labels Verb \"1sg|2sg|3sg|1pl|2pl|3pl\"\n"
                             "paradigm ar.pres stem ar$ : o as a amos \xC3\xA1is an\n"
                             "paradigm car.pres < ar.pres stem car$ : - - - - - -\n"
                             "class Verb 1 hablar\n"
                             "  g2 ar.pres\n"
                             "  rule -ar\n"
                             "  mod \"hablar (-ar)\" \"+ar\"\n"
                             "class Verb 4 buscar\n"
                             "  g2 car.pres\n"
                             "rule Verb 4 -car\n"
                             // The classes that the Spanish generator names.
                             "class Verb 2 deber\n  g1 ar.pres\n"
                             "class Verb 49 estar\n  g1 ar.pres\n"
                             "class Verb 53 haber\n  g1 ar.pres\n"
                             "class Verb 55 hacer\n  g1 ar.pres\n"
                             "class Verb 57 poder\n  g1 ar.pres\n"
                             "class Verb 62 ser\n  g1 ar.pres\n"
                             "class Verb 64 ir\n  g1 ar.pres\n";

// Standard output is not captured by Run, so the child writes to the test's own; a test that needs
// the text has to redirect it or call RunProgram with an output file.
class TablesCommandTest : public ::testing::Test {
protected:
    // Runs lvdata with `arguments`, its error output going to errors_;
    // returns its exit code, or -1 when it did not exit.
    int Run(const std::vector<std::string>& arguments) {
        return RunProgram(arguments, work_ / "errors.txt", errors_);
    }
    // The file names are fixed, so a second call replaces the source and, when it succeeds, both
    // tables. Tests use this to return to undamaged tables.
    int Compile(const std::string& source) {
        work_.Write("Spanish.tables", source);
        return Run(
            {"tables", work_ / "Spanish.tables", work_ / "Spanish.VER", work_ / "Spanish.MOD"});
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(work_ / name); }

    TempDirectory work_;
    std::string errors_;
};

TEST_F(TablesCommandTest, CompileDumpAndCompileAgainGiveTheSameBytes) {
    ASSERT_EQ(Compile(kSpanish), 0) << errors_;
    EXPECT_EQ(errors_, "");
    const std::string ver = ReadAll(work_ / "Spanish.VER");
    const std::string mod = ReadAll(work_ / "Spanish.MOD");
    // No partly written file may stay beside the finished one.
    EXPECT_FALSE(Exists("Spanish.VER.part"));

    const std::string output = work_ / "dump.txt";
    std::string dumped;
    {
        // The child inherits descriptor 1, so pointing it at a file here catches the dump. The
        // saved copy is put back afterwards, or the remaining test output would go into dump.txt
        // too.
        const int saved = ::dup(1);
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::close(fd);
        // An EXPECT, because an ASSERT would return before standard output is restored.
        EXPECT_EQ(Run({"dump-tables", work_ / "Spanish.VER", work_ / "Spanish.MOD"}), 0) << errors_;
        ::dup2(saved, 1);
        ::close(saved);
        dumped = ReadAll(output);
    }
    EXPECT_NE(dumped.find("labels Verb \"1sg|2sg|3sg|1pl|2pl|3pl\""), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("\xC3\xA1is"), std::string::npos) << "the dump is UTF-8";

    // The dump is itself a source. Equal bytes after compiling it again show that the dump leaves
    // out nothing that the two tables store.
    work_.Write("again.tables", dumped);
    ASSERT_EQ(Run({"tables", work_ / "again.tables", work_ / "Again.VER", work_ / "Again.MOD"}), 0)
        << errors_;
    EXPECT_EQ(ReadAll(work_ / "Again.VER"), ver);
    EXPECT_EQ(ReadAll(work_ / "Again.MOD"), mod);
}

TEST_F(TablesCommandTest, BadSourcesNameTheLineAndLeaveNoFile) {
    const std::string head = "language English\n";
    const std::string word_class = "class Noun 1 word\n";
    std::string pool = head;
    for (int i = 0; i < 300; ++i) {
        const std::string number = std::to_string(1000 + i);
        pool += "paradigm p" + number + " stem $ : x" + number + "yyyyyyyyyy - - - - -\n";
    }
    // Puts all the paradigms into classes, 24 to a class: 300 / 24 + 1 = 13 classes, where the
    // last takes the 12 left over. The minimum stops that one at paradigm 300.
    for (int tag = 1; tag <= 300 / 24 + 1; ++tag) {
        pool += "class Noun " + std::to_string(tag) + " w\n  groups";
        for (int i = 24 * (tag - 1); i < std::min(24 * tag, 300); ++i) {
            pool += " p" + std::to_string(1000 + i);
        }
        pool += "\n";
    }
    std::string stems = head;
    for (int i = 1; i <= 256; ++i) {
        stems += "ending e stem s" + std::to_string(i) + "$\n";
    }
    std::string chain = head;
    for (int i = 1; i <= 7; ++i) {
        chain += "paradigm c" + std::to_string(i) + (i < 7 ? " < c" + std::to_string(i + 1) : "") +
                 " stem $ : - - - - - -\n";
    }
    chain += word_class + "  g1 c1\n";
    std::string records = head + "class Verb 1 w\n";
    for (int i = 0; i < 586; ++i) {
        records += "  mod \"w\" \"\"\n";
    }
    // Most limits are tried one step beyond the last accepted value, such as 16 characters where
    // 15 fit, or the tags 0 and 255 around 1 to 254. A changed limit needs both the source and the
    // report adjusted.
    const struct {
        const char* what;
        std::string source;
        std::string report;
    } cases[] = {
        {"a 16-character ending",
         head + "paradigm p stem $ : " + std::string(16, 'e') + " - - - - -\n",
         ":2: ending \"eeeeeeeeeeeeeeee\" longer than 15 characters"},
        {"a pool overflow", pool, ":275: text pool overflow: 4501 bytes of 4096"},
        {"the 256th stem rule", stems, ":257: more than 255 stem rules (\"s256$\" is the 256th)"},
        {"tag 0", head + "class Noun 0 word\n", ":2: tag \"0\" outside 1 to 254"},
        {"tag 255", head + "rule Noun 255 -s\n", ":2: tag \"255\" outside 1 to 254"},
        {"a chain of 7 steps", chain,
         ":2: the parents of paradigm \"c1\" form a cycle or a chain of more than 6 paradigms"},
        {"a parent cycle",
         head + "paradigm a < b stem $ : - - - - - -\nparadigm b < a stem $ : - - - - - -\n" +
             word_class + "  g1 a\n",
         ":2: the parents of paradigm \"a\" form a cycle"},
        {"a redirect to a missing group",
         head + "paradigm p stem $ : #g2 - - - - -\n" + word_class + "  g1 p\n",
         ":3: redirect \"#g2\" of paradigm \"p\" goes to group 2, which class Noun 1 lacks"},
        {"a redirect above 9",
         head + "paradigm p stem $ : #g0 - - - - -\n" + word_class + "  g1 p\n",
         ":2: redirect \"#g0\" must name a group from 1 to 9 and a form from 1 to 6"},
        {"a 126-character label", head + "labels Verb \"" + std::string(126, 'l') + "\"\n",
         ":2: label list longer than 125 characters"},
        {"a label with an empty item", head + "labels Verb \"Inf||Past\"\n",
         ":2: label list with an empty item"},
        {"a 12-character rule", head + "rule Verb 1 " + std::string(12, 'r') + "\n",
         ":2: rule \"rrrrrrrrrrrr\" longer than 11 characters"},
        {"a 22-character record label", head + "mod Verb 1 \"" + std::string(22, 'm') + "\" \"\"\n",
         ":2: label \"" + std::string(22, 'm') + "\" longer than 21 characters"},
        {"a 30-character condition", head + "mod Verb 1 \"go\" \"" + std::string(30, 'c') + "\"\n",
         ":2: condition \"" + std::string(30, 'c') + "\" longer than 29 characters"},
        {"586 records", records, ":588: more than 585 coded-string records"},
        {"a character outside Windows-1252", head + "paradigm p stem $ : \xE6\x97\xA5 - - - - -\n",
         ":2: the line is not UTF-8 of characters that Windows-1252 holds"},
        {"an undefined paradigm", head + word_class + "  groups missing\n",
         ":2: undefined paradigm \"missing\""},
        {"an undefined parent", head + "paradigm p < missing stem $ : - - - - - -\n",
         ":2: undefined parent paradigm \"missing\""},
        {"a rule for no class", head + "rule Verb 7 -ar\n",
         ":2: rule for class Verb 7, which is not defined"},
        {"an unknown part of speech", head + "class Nom 1 w\n",
         ":2: unknown part of speech \"Nom\""},
        {"no language first", "class Noun 1 w\n",
         ":1: the first statement must be \"language <Stem>\""},
        {"an unknown language", "language Klingon\n", ":1: unknown language \"Klingon\""},
        {"an indented line without a class", head + "  rule -s\n",
         ":2: an indented line must follow a class"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compile(c.source), 1) << c.what;
        // The report is searched for, not compared whole, so text may follow it. This is why the
        // parent cycle can be given by the first part of the message that the chain of 7 shows in
        // full.
        EXPECT_NE(errors_.find("lvdata: " + (work_ / "Spanish.tables") + c.report),
                  std::string::npos)
            << c.what << ": " << errors_;
        // All cases share one directory, so a file left by one case would also fail the cases
        // after it.
        EXPECT_FALSE(Exists("Spanish.VER")) << c.what;
        EXPECT_FALSE(Exists("Spanish.MOD")) << c.what;
        EXPECT_FALSE(Exists("Spanish.VER.part")) << c.what;
    }
}

TEST_F(TablesCommandTest, AFailedRunKeepsTheFilesThatWereThere) {
    ASSERT_EQ(Compile(kSpanish), 0) << errors_;
    const std::string ver = ReadAll(work_ / "Spanish.VER");
    // Tag 0 is outside 1 to 254, so this otherwise valid source is refused, and the tables of the
    // first run must keep their bytes.
    EXPECT_EQ(Compile(std::string(kSpanish) + "class Verb 0 bad\n"), 1);
    EXPECT_EQ(ReadAll(work_ / "Spanish.VER"), ver);
    // Here the source is good and the failure comes from writing, since the target directory does
    // not exist.
    work_.Write("good.tables", kSpanish);
    EXPECT_EQ(Run({"tables", work_ / "good.tables", work_ / "no/such/dir/Spanish.VER",
                   work_ / "Spanish.MOD"}),
              1);
    EXPECT_NE(errors_.find("no/such/dir/Spanish.VER: cannot write the file"), std::string::npos)
        << errors_;
}

TEST_F(TablesCommandTest, DamagedTablesAreRefusedAsTheEngineRefusesThem) {
    ASSERT_EQ(Compile(kSpanish), 0) << errors_;
    std::string ver = ReadAll(work_ / "Spanish.VER");
    // One changed byte near the start is enough for the version check to refuse the file. Two
    // messages are expected: the reason, and the command's own line naming the file.
    ver[1] = 'v';
    work_.Write("Spanish.VER", ver);
    EXPECT_EQ(Run({"dump-tables", work_ / "Spanish.VER", work_ / "Spanish.MOD"}), 1);
    EXPECT_NE(errors_.find("lvdata: Table Version mismatch!"), std::string::npos) << errors_;
    EXPECT_NE(errors_.find("Spanish.VER: the inflection tables cannot be read"), std::string::npos)
        << errors_;

    // Compiling again repairs the .VER, so the next failure can come from the .MOD alone.
    ASSERT_EQ(Compile(kSpanish), 0) << errors_;
    // The length is given because the text contains zero bytes and would otherwise end after the
    // first byte.
    work_.Write("Spanish.MOD", std::string("\x05\x00\x38\x00", 4));
    EXPECT_EQ(Run({"dump-tables", work_ / "Spanish.VER", work_ / "Spanish.MOD"}), 1);
    EXPECT_NE(errors_.find("lvdata: File I/O error"), std::string::npos) << errors_;
    EXPECT_NE(errors_.find("Spanish.MOD: the coded string table cannot be read"), std::string::npos)
        << errors_;

    // The contents are a valid table and just the name differs. Dumping takes the language from
    // the file name, while compiling takes it from the source, which is why Again.VER was accepted
    // as an output above.
    work_.Write("Tables.VER", ReadAll(work_ / "Spanish.VER"));
    EXPECT_EQ(Run({"dump-tables", work_ / "Tables.VER", work_ / "Spanish.MOD"}), 1);
    EXPECT_NE(errors_.find("the file name names no language"), std::string::npos) << errors_;
}

TEST_F(TablesCommandTest, IdfSourcesBecomeWindows1252WithCrLf) {
    // One source with four things to normalise: a byte order mark that must disappear, a bare line
    // feed beside a CR LF, a character that shrinks from the bytes C2 AA to AA, and a last line
    // without an end, which must gain one.
    work_.Write(
        "source.idf",
        "\xEF\xBB\xBFPOFS Noun\nINFLECTION Singular\r\n[SPAN]FORM 1.\xC2\xAA singular\nEND");
    ASSERT_EQ(Run({"idf", work_ / "source.idf", work_ / "Spanish.idf"}), 0) << errors_;
    EXPECT_EQ(ReadAll(work_ / "Spanish.idf"),
              "POFS Noun\r\nINFLECTION Singular\r\n[SPAN]FORM 1.\xAA singular\r\nEND\r\n");

    // The infinity sign is valid UTF-8 but has no place in Windows-1252, so the line is refused
    // and no output file appears.
    work_.Write("bad.idf", "POFS Noun\nFORM \xE2\x88\x9E\n");
    EXPECT_EQ(Run({"idf", work_ / "bad.idf", work_ / "Bad.idf"}), 1);
    EXPECT_NE(
        errors_.find("bad.idf:2: the line is not UTF-8 of characters that Windows-1252 holds"),
        std::string::npos)
        << errors_;
    EXPECT_FALSE(Exists("Bad.idf"));
    EXPECT_EQ(Run({"idf", work_ / "missing.idf", work_ / "Bad.idf"}), 1);
    EXPECT_NE(errors_.find("missing.idf: cannot read the source"), std::string::npos) << errors_;
}

// Missing arguments are said in one line with the arguments the command
// takes.
TEST_F(TablesCommandTest, MissingArgumentsGiveTheArgumentsInOneLine) {
    const struct {
        std::vector<std::string> arguments;
        const char* line;
    } cases[] = {
        {{"tables", work_ / "Spanish.tables", work_ / "Spanish.VER"},
         "lvdata: tables takes <Stem.tables | -> <Stem.VER> <Stem.MOD>; try \"lvdata tables "
         "--help\"\n"},
        {{"dump-tables", work_ / "Spanish.VER"},
         "lvdata: dump-tables takes <X.VER> <X.MOD>; try \"lvdata dump-tables --help\"\n"},
        {{"idf", work_ / "source.idf"},
         "lvdata: idf takes <source.idf | -> <Stem.idf>; try \"lvdata idf --help\"\n"},
    };
    // None of the named files exists, so exit code 2 also shows that the arguments are counted
    // before a missing file is noticed. The whole error text is compared, which rules out a second
    // line.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), 2) << c.arguments[0];
        EXPECT_EQ(errors_, c.line);
    }
}

TEST_F(TablesCommandTest, FormsListsEveryFormOfAWordOfTheBuiltTables) {
    const std::string run = LV_RUN_DIR;
    // Expected listings in full: a heading with the word and its class, then a line of forms for
    // the group. For tag 0 the heading also names the class that was chosen, 6 for "stop", which
    // doubles the p in "stopped".
    const struct {
        std::vector<std::string> arguments;
        std::string listing;
    } cases[] = {
        {{run + "/English.VER", "Verb", "41", "go"},
         "go (Verb 41)\ng1: go goes went gone going (go)\n"},
        {{run + "/English.VER", "Verb", "1", "want"},
         "want (Verb 1)\ng1: want wants wanted wanted wanting (want)\n"},
        {{run + "/English.VER", "Verb", "32", "be"},
         "be (Verb 32)\ng1: be @be @was been being (be)\n"},
        {{run + "/English.VER", "Adv.", "2", "fast"},
         "fast (Adv. 2)\ng1: fast faster fastest - (fast) (fast)\n"},
        // Tag 0: the class the spelling rules choose, as for a dictionary
        // sense without a tag.
        {{run + "/English.VER", "Verb", "0", "stop"},
         "stop (Verb 0: class 6)\ng1: stop stops stopped stopped stopping (stop)\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"forms"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::string listing;
        // Calls RunProgram directly, because Run does not capture the listing.
        EXPECT_EQ(RunProgram(arguments, work_ / "errors.txt", errors_, work_ / "out.txt", &listing),
                  0)
            << errors_;
        EXPECT_EQ(listing, c.listing);
    }
    // The tags -1 and 255 lie outside the accepted range and count as wrong arguments, 2. The tag
    // 254 is within it but the table has no such class, so the lookup fails with 1. Tag 0 is valid
    // here, although a source may not define a class with it.
    EXPECT_EQ(Run({"forms", run + "/English.VER", "Verb", "-1", "go"}), 2);
    EXPECT_EQ(Run({"forms", run + "/English.VER", "Verb", "255", "go"}), 2);
    EXPECT_EQ(Run({"forms", run + "/English.VER", "Verb", "254", "go"}), 1);
    EXPECT_NE(errors_.find("there is no class Verb 254"), std::string::npos) << errors_;
}

} // namespace
