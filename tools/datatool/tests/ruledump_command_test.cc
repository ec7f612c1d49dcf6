/*
 * Runs the ruledump command as a child process on rule programs assembled in the test, then
 * compares its exit code, listing and error text. RuleAssembler makes an image, Bytes turns it
 * into file contents, and Dump writes and lists it. Run is the shared path below Dump and refills
 * output_ and errors_, so check them before the next run. The codes expected are 0 for a complete
 * listing, 1 for a file or ruleset that cannot be listed and 2 for wrong arguments.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"
#include "rulelang/program/tests/rule_assembler.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rules/rule_file.h"
#include "rules/tests/fake_compiler.h"
#include "tools/datatool/tests/run_program.h"

namespace {

// Passing the length keeps zero bytes inside the image, where a plain C string would end at the
// first one.
std::string Bytes(const CBlockDyn& block) {
    return std::string(reinterpret_cast<const char*>(block.GetData()), block.GetLength());
}

// gtest builds a new fixture for each test, so both strings start empty.
class RuledumpCommandTest : public ::testing::Test {
protected:
    // Runs "lvdata ruledump" on a file holding `image`.
    int Dump(const std::string& image) {
        work_.Write("rules.img", image);
        return Run({"ruledump", work_ / "rules.img"});
    }

    int Run(const std::vector<std::string>& arguments) {
        // Both files are truncated by the child, so an empty output_ means that this run printed
        // nothing.
        return RunProgram(arguments, work_ / "errors.txt", errors_, work_ / "output.txt", &output_);
    }

    TempDirectory work_;
    std::string output_;
    std::string errors_;
};

TEST_F(RuledumpCommandTest, TheKeyedProgramListsItsOneReturn) {
    RuleAssembler code;
    code.Emit("Return");
    const std::string image = Bytes(code.Image(kRulesetKeyed, "qqq"));
    ASSERT_EQ(Dump(image), 0) << errors_;
    EXPECT_EQ(output_, "kind 17 (keyed)\n"
                       "name \"qqq\"\n"
                       "loop start 0\n"
                       "code 1 bytes\n"
                       "    0  Return\n");
    EXPECT_EQ(errors_, "");

    // One byte beyond the program is enough to refuse the image, and the listing must then be
    // empty, not begun.
    EXPECT_EQ(Dump(image + '\0'), 1);
    EXPECT_EQ(output_, "");
    EXPECT_NE(errors_.find("rules.img: not a compiled rule program (load error 1)"),
              std::string::npos)
        << errors_;
}

TEST_F(RuledumpCommandTest, ConstantsAndInstructionsAreListed) {
    RuleAssembler code;
    CAccessPath primary = CAccessPath::OnSide(1);
    primary.SetAccessMode(CAccessPath::kAccessPrimary);
    const std::int32_t path = code.AccessPath(primary);
    // Constants are numbered from 1 in the order they are added, so this one is listed as value 1
    // and the text as value 2.
    const std::int32_t present = code.Value(CAttrValue(kValueTnsPresent));
    const std::int32_t text = code.Value(CAttrValue(CDynString("caf\xE9")));
    code.Emit("GroupNode", {RuleAssembler::Path{{1, 2}}, path, kNodeStatement});
    code.Emit("JumpIfFalse", {RuleAssembler::Label{"end"}});
    code.Emit("Call", {text});
    code.Emit("PushConstant", {present});
    code.Place("end");
    code.Emit("Return");
    // The offsets show the instruction sizes: GroupNode takes 8 bytes, the next three take 3 each
    // and Return takes 1, so 8 + 9 + 1 = 18. The text went in with the single byte E9 and must
    // come out as UTF-8, C3 A9.
    ASSERT_EQ(Dump(Bytes(code.Image(kRulesetTopTraverse, "main", 11))), 0) << errors_;
    EXPECT_EQ(output_, "kind 14 (TopTraverse)\n"
                       "name \"main\"\n"
                       "loop start 11\n"
                       "access path 1: Primary.Target\n"
                       "value 1: 1000 (TNS_Present)\n"
                       "value 2: \"caf\xC3\xA9\"\n"
                       "code 18 bytes\n"
                       "    0  1.2.Primary.Target.GroupNode(Statement)\n"
                       "    8  JumpIfFalse\n"
                       "   11  Call(caf\xC3\xA9)\n"
                       "   14  PushConstant(1000(TNS_Present))\n"
                       "   17  Return\n");
}

TEST_F(RuledumpCommandTest, CodeThatBreaksOffEndsTheListing) {
    RuleAssembler code;
    code.Emit("Return");
    // The operands of GroupNode stop after one byte. The image still loads, so the listing shows
    // the Return at 0 before it fails at offset 1.
    code.Bytes({kOpGroupNode, 1});
    ASSERT_EQ(Dump(Bytes(code.Image(kRulesetProcedure, "p"))), 1);
    EXPECT_NE(output_.find("    0  Return\n    1  GroupNode (invalid instruction)\n"),
              std::string::npos)
        << output_;
    EXPECT_NE(errors_.find("the instruction at offset 1 runs past the code"), std::string::npos)
        << errors_;
}

TEST_F(RuledumpCommandTest, ARuleFileListsItsRulesetsAndDumpsTheirPrograms) {
    FakeCompiler compiler;
    RuleAssembler code;
    code.Emit("Return");
    compiler.Give("keyed source", code.Image(kRulesetKeyed, "qqq"));
    {
        // The inner block closes the rule file before the child process opens it. The name is
        // given without extension, and the file appears as ESGEN.RUL.
        CRuleFile rules((work_ / "ESGEN").c_str(), 999, 1000);
        ASSERT_EQ(rules.AddRuleGroup("core", ""), 0);
        ASSERT_EQ(rules.WriteRuleset("core", "k", "keyed source", kRulesetKeyed), 0);
        ASSERT_EQ(rules.CompileAndStore("k", 0), 0);
        // This ruleset is stored but not compiled: it is listed, yet asking for its program below
        // must fail.
        ASSERT_EQ(rules.WriteRuleset("other", "main", "source", kRulesetProcedure), 0);
    }
    ASSERT_EQ(Run({"ruledump", work_ / "ESGEN.RUL"}), 0) << errors_;
    EXPECT_EQ(output_, "k  group \"core\"  kind 17 (keyed)  compiled 101\n"
                       "main  group \"other\"  kind 10 (Procedure)  compiled 100\n");

    ASSERT_EQ(Run({"ruledump", work_ / "ESGEN.RUL", "k"}), 0) << errors_;
    EXPECT_EQ(output_, "kind 17 (keyed)\n"
                       "name \"qqq\"\n"
                       "loop start 0\n"
                       "code 1 bytes\n"
                       "    0  Return\n");

    EXPECT_EQ(Run({"ruledump", work_ / "ESGEN.RUL", "main"}), 1);
    EXPECT_NE(errors_.find("no compiled image of main (status 3)"), std::string::npos) << errors_;
    EXPECT_EQ(Run({"ruledump", work_ / "NONE.rul"}), 1);
    EXPECT_NE(errors_.find("NONE.rul: not an open rule file (status 0)"), std::string::npos)
        << errors_;
    // The argument ended in .rul, but the check is for the upper-case extension that the rule file
    // above was created with.
    EXPECT_FALSE(std::filesystem::exists(work_ / "NONE.RUL")) << "nothing is created";
    EXPECT_EQ(Run({"ruledump", work_ / "ESGEN.RUL", "k", "more"}), 2);
}

TEST_F(RuledumpCommandTest, ExitCodes) {
    EXPECT_EQ(Run({"ruledump"}), 2);
    // A second argument is accepted above after a .RUL file, where it names a ruleset, but not
    // after "a".
    EXPECT_EQ(Run({"ruledump", "a", "b"}), 2);
    EXPECT_EQ(Run({"ruledump", work_ / "missing.img"}), 1);
    EXPECT_NE(errors_.find("missing.img: cannot be read"), std::string::npos) << errors_;
    // An empty file can be read, so it fails as a program and not as a wrong call.
    EXPECT_EQ(Dump(""), 1);
}

} // namespace
