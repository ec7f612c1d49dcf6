// lvdata rulebase: the shipped rule bases with their golden listings, and
// what a failed build leaves.
//
// After a deliberate change of the rules or of the compiler, regenerate
// the listing with
//
//   LV_UPDATE_LISTING=1 build/test/tools/datatool/datatool_rulebase_command_test
//
// and review its difference before committing it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"
#include "rules/rule_file.h"
#include "tools/datatool/tests/run_program.h"

namespace {

// Two directories are kept apart: work_ takes sources and captured output, while out_ receives the
// rule files, so that the entries of out_ can be counted to find leftovers.
class RulebaseCommandTest : public ::testing::Test {
protected:
    // The message catalogue is put into the output directory before a build runs there. It is one
    // of the two entries that the tests later count in out_.
    void SetUp() override {
        std::filesystem::copy_file(std::string(LV_RUN_DIR) + "/LVWIN.MNU", out_ / "LVWIN.MNU");
    }

    // Fills errors_ and output_ anew, so a caller that needs the output of an earlier run must
    // copy it first.
    int Run(const std::vector<std::string>& arguments) {
        return RunProgram(arguments, work_ / "errors.txt", errors_, work_ / "output.txt", &output_);
    }

    // The sources of the shipped rule base, copied for a test to change.
    std::string CopySources() {
        // Without options the copy takes the files of the directory but not the contents of nested
        // directories. The destination must differ from kSources, because the tests overwrite what
        // is copied.
        std::filesystem::copy(kSources, work_ / "ESGEN");
        return work_ / "ESGEN/ESGEN.manifest";
    }

    // The listing of every ruleset of a rule file: the list of rulesets,
    // then each ruleset's program.
    std::string Listing(const std::string& ruleFile) {
        EXPECT_EQ(Run({"ruledump", ruleFile}), 0) << errors_;
        std::string listing = output_;
        // Kept as a copy because the Run calls in the loop replace output_.
        const std::string names = output_;
        // Steps from line to line; the name is what stands before the first blank. With "A x\nB
        // y\n" the loop takes A at 0 and B at 4, then reaches 8, the size, and ends. The list must
        // end in a newline: without one find gives npos, and npos + 1 is 0, the first line again.
        for (std::size_t at = 0; at < names.size(); at = names.find('\n', at) + 1) {
            const std::string name = names.substr(at, names.find(' ', at) - at);
            EXPECT_EQ(Run({"ruledump", ruleFile, name}), 0) << errors_;
            listing += "\n" + name + ":\n" + output_;
        }
        return listing;
    }

    // Joined at compile time, so LV_SOURCE_DIR must be a string literal.
    static constexpr const char* kSources = LV_SOURCE_DIR "/data/rules/ESGEN";
    TempDirectory work_;
    TempDirectory out_;
    std::string output_;
    std::string errors_;
};

// Looks at two builds of each rule base: the one in the run directory is opened and checked for
// its state, and a fresh one is made from the sources and compared with the stored listing.
TEST_F(RulebaseCommandTest, TheShippedRuleBasesCompileToTheirListings) {
    // The numbers are the source and target that the rule file is opened with, and they follow the
    // letters of the name: E 1000, S 1001, G 1002, F 1003, I 1004, P 1005. Six letters in ordered
    // pairs give 6 * 5 = 30 rows.
    const struct {
        const char* name;
        std::int32_t source;
        std::int32_t target;
    } ruleBases[] = {
        {"ESGEN", 1000, 1001}, {"SEGEN", 1001, 1000}, {"EFGEN", 1000, 1003}, {"FEGEN", 1003, 1000},
        {"EGGEN", 1000, 1002}, {"GEGEN", 1002, 1000}, {"EIGEN", 1000, 1004}, {"IEGEN", 1004, 1000},
        {"EPGEN", 1000, 1005}, {"PEGEN", 1005, 1000}, {"ISGEN", 1004, 1001}, {"SIGEN", 1001, 1004},
        {"IFGEN", 1004, 1003}, {"FIGEN", 1003, 1004}, {"IGGEN", 1004, 1002}, {"GIGEN", 1002, 1004},
        {"IPGEN", 1004, 1005}, {"PIGEN", 1005, 1004}, {"GSGEN", 1002, 1001}, {"SGGEN", 1001, 1002},
        {"GFGEN", 1002, 1003}, {"FGGEN", 1003, 1002}, {"GPGEN", 1002, 1005}, {"PGGEN", 1005, 1002},
        {"FSGEN", 1003, 1001}, {"SFGEN", 1001, 1003}, {"FPGEN", 1003, 1005}, {"PFGEN", 1005, 1003},
        {"SPGEN", 1001, 1005}, {"PSGEN", 1005, 1001},
    };
    for (const auto& ruleBase : ruleBases) {
        const std::string name = ruleBase.name;
        const std::string sources = std::string(LV_SOURCE_DIR) + "/data/rules/" + name;
        // The path is given without the .RUL extension.
        CRuleFile built(CDynString((std::string(LV_RUN_DIR) + "/" + name).c_str()), ruleBase.source,
                        ruleBase.target);
        ASSERT_TRUE(built.IsOpen()) << "the build makes " << name << ".RUL in the run directory";
        EXPECT_TRUE(built.AllCompiled()) << name;
        // The manifests declare main as a Procedure, and 10 is the number of that kind in the rule
        // file.
        EXPECT_EQ(built.GetRulesetKind("main"), 10) << name;

        // A new directory for each rule base, so that the count below finds only this build's
        // files.
        const TempDirectory out;
        std::filesystem::copy_file(std::string(LV_RUN_DIR) + "/LVWIN.MNU", out / "LVWIN.MNU");
        ASSERT_EQ(Run({"rulebase", sources + "/" + name + ".manifest", out.Path()}), 0) << errors_;
        const std::string listing = Listing(out / (name + ".RUL"));
        const std::string fixture = sources + "/" + name + ".listing";
        // Setting the variable to any value, even an empty one, rewrites the fixture, and the
        // comparison below then reads back what was just written. The stream is a temporary that
        // closes at the end of the statement, so ReadAll sees the whole listing.
        if (std::getenv("LV_UPDATE_LISTING") != nullptr) {
            std::ofstream(fixture, std::ios::binary) << listing;
        }
        EXPECT_EQ(listing, ReadAll(fixture))
            << name << ": a change of the compiler alters the real rules' code";
        // Counts the directory's entries: LVWIN.MNU, copied above, and the rule file make 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.Path()), {}), 2)
            << name << ": nothing is left beside the catalogue and the rule file";
    }
}

TEST_F(RulebaseCommandTest, AFailedBuildKeepsTheFileBuiltBefore) {
    const std::string manifest = CopySources();
    // A sound build comes first, so that there is a file for the failing ones to leave alone.
    ASSERT_EQ(Run({"rulebase", manifest, out_.Path()}), 0) << errors_;
    const std::string before = ReadAll(out_ / "ESGEN.RUL");
    struct Case {
        const char* file;
        const char* content;
        const char* error;
    };
    // Nine node tests of two alternatives each allow 2^9 = 512 combinations, which takes the
    // single rule past the limit of 32000 bytes. C4 80 stands inside a comment and is still
    // refused, so the encoding is checked for the whole line. Faults in a rule source are given as
    // file:line, those in the manifest as "line N" after its path.
    const Case cases[] = {
        {"Subjects.rule", "// broken\n<IsAttr Noun> ==> ;\n",
         "ESGEN/Subjects.rule:2: syntax error: expected an action"},
        {"Subjects.rule",
         "// too many alternatives\n"
         "<IsAttr Noun || IsAttr Adverb> <IsAttr Noun || IsAttr Adverb> "
         "<IsAttr Noun || IsAttr Adverb> <IsAttr Noun || IsAttr Adverb> "
         "<IsAttr Noun || IsAttr Adverb> <IsAttr Noun || IsAttr Adverb> "
         "<IsAttr Noun || IsAttr Adverb> <IsAttr Noun || IsAttr Adverb> "
         "<IsAttr Noun || IsAttr Adverb> ==> <1> <2> <3> <4> <5> <6> <7> <8> <9>;\n",
         "ESGEN/Subjects.rule:2: Error building compiled image: at rule 1 the ruleset's compiled "
         "code passes 32000 bytes"},
        {"Inflection.rule", "// \xC4\x80\n",
         "ESGEN/Inflection.rule:1: the line is not UTF-8 of characters that Windows-1252 holds"},
        {"ESGEN.manifest", "ruleset Sentence main Procedure\nkey car Missing 4\n",
         "ESGEN/ESGEN.manifest: line 2: the manifest has no ruleset Missing"},
        {"ESGEN.manifest", "ruleset Clauses Subjects Sideways\n",
         "ESGEN/ESGEN.manifest: line 1: \"Sideways\" is no ruleset kind"},
        {"ESGEN.manifest", "ruleset Words A TopTraverse\nruleset Words A TopTraverse\n",
         "ESGEN/ESGEN.manifest: line 2: the ruleset A is named twice"},
        {"ESGEN.manifest", "ruleset Sentence main Procedure\nkey car main often\n",
         "ESGEN/ESGEN.manifest: line 2: \"often\" is no keyed-rule type"},
        {"ESGEN.manifest", "ruleset Sentence main\n",
         "ESGEN/ESGEN.manifest: line 1: expected \"ruleset <group> <name> <kind>\""},
        {"ESGEN.manifest", "# nothing but a comment\n", "ESGEN/ESGEN.manifest: no ruleset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = work_ / (std::string("ESGEN/") + c.file);
        const std::string original = ReadAll(file);
        // The stream closes at the end of this statement, so the faulty content is on disk before
        // the program runs.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
        EXPECT_EQ(Run({"rulebase", manifest, out_.Path()}), 1);
        EXPECT_NE(errors_.find(c.error), std::string::npos) << errors_;
        EXPECT_EQ(ReadAll(out_ / "ESGEN.RUL"), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_.Path()), {}), 2)
            << "no build directory is left";
        // Undoes the change, so that the next case starts from sources with no other fault.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
    }
}

// Follows the manifest's key lines into the rule file: both rulesets are stored under "car", in
// the order of their lines and with the type given there, 4 for Car.
TEST_F(RulebaseCommandTest, KeyedRulesOfTheManifestAreStored) {
    work_.Write("KEYS/KEYS.manifest", "ruleset Words Car keyed\n"
                                      "ruleset Words Other keyed\n"
                                      "key car Car 4\n"
                                      "key car Other 3\n");
    // An empty source is enough for a keyed ruleset.
    work_.Write("KEYS/Car.rule", "");
    work_.Write("KEYS/Other.rule", "");
    ASSERT_EQ(Run({"rulebase", work_ / "KEYS/KEYS.manifest", out_.Path()}), 0) << errors_;
    CRuleFile rules(CDynString((out_ / "KEYS").c_str()), 1000, 1001);
    const CRuleRefList list = rules.GetKeyedRules("car");
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(0).name, "Car");
    EXPECT_EQ(list.GetAt(0).type, 4);
    EXPECT_EQ(list.GetAt(1).name, "Other");
    // A ruleset declared as keyed is stored with kind 17.
    EXPECT_EQ(rules.GetRulesetKind("Car"), 17);
    // Without an output directory the command line is incomplete, which exits with 2 and not 1.
    EXPECT_EQ(Run({"rulebase", work_ / "KEYS/KEYS.manifest"}), 2);
}

} // namespace
