/*
 * Checks the readable text that CRuleProgram::Disassemble gives for an instruction, and the offset
 * that NextInstruction finds behind it. RuleAssembler writes each program: constants go in first,
 * because the indexes that AccessPath and Value return are the operands of later Emit calls, and
 * Program then joins both into a CRuleProgram. One test walks a whole program through Listing, two
 * sweep the opcodes 0 to 255 using the operand string in OpcodeTable, and others feed in cut-off
 * instructions and bad constant indexes. The last covers RuleAccessPathText alone, whose texts
 * appear as prefixes in the listing.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/tests/test_text.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_access_path_text.h"
#include "rulelang/program/rule_program.h"
#include "rulelang/program/tests/rule_assembler.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

using Path = RuleAssembler::Path;

// A path in primary access mode without node steps; side 0 is the source and prints as "Primary",
// side 1 prints as "Primary.Target".
CAccessPath Primary(std::uint32_t side) {
    CAccessPath path = CAccessPath::OnSide(side);
    path.SetAccessMode(CAccessPath::kAccessPrimary);
    return path;
}

// The text of every instruction of `code`, one after the other.
std::vector<std::string> Listing(const RuleAssembler& code) {
    const std::unique_ptr<CRuleProgram> program = code.Program(kRulesetProcedure, "p");
    std::vector<std::string> lines;
    std::uint32_t pc = 0;
    while (pc < program->GetCodeLength()) {
        lines.push_back(Text(program->Disassemble(pc)));
        // `pc` is both the input and the result, so each pass moves on by one instruction. A false
        // return gives no offset to go on from, so the listing stops after the broken
        // instruction's text.
        if (!program->NextInstruction(pc, pc)) {
            break;
        }
    }
    return lines;
}

TEST(DisassembleTest, InstructionsReadAsTheRuleLanguageWritesThem) {
    RuleAssembler code;
    // Only operands that index the constant table need these calls. Attribute, node type and
    // part-of-speech codes are written into the instruction as plain numbers.
    const std::int32_t primary = code.AccessPath(Primary(0));
    const std::int32_t primary_target = code.AccessPath(Primary(1));
    CAccessPath parent;
    parent.NodePath().AddStep(kPathParent, 0, 0);
    const std::int32_t up = code.AccessPath(parent);
    const std::int32_t present = code.Value(CAttrValue(kValueTnsPresent));
    const std::int32_t seven = code.Value(CAttrValue(7));
    const std::int32_t zero = code.Value(CAttrValue(0));
    const std::int32_t name = code.Value(CAttrValue(CDynString("sub")));

    // Operand 0 in the access path slot means no access path, so nothing stands between the node
    // path and the name. The empty node path prints as "1.", hence "1.GroupNode(Statement)".
    code.Emit("GroupNode", {Path{}, 0, kNodeStatement});
    // The node path {1, 2} prints as "1.2.". The operand 144 prints as nothing, which leaves the
    // comma right after the bracket, and the value 1000 is followed by its name.
    code.Emit("HasAttr", {Path{{1, 2}}, 0, 144, present, kPosNoun});
    // The value 7 has no name here and prints as the bare number, while the 0 given to SetAttr
    // below prints as "0(None)".
    code.Emit("NotIsAttr", {Path{{3}}, primary_target, 150, seven, 0});
    code.Emit("SetSynthAttr", {primary, kAttrTense});
    code.Emit("SetAttr", {up, 146, zero, kPosVerb});
    // A negative number goes out as two bytes, low byte first (-2 becomes 0xFE 0xFF), and has to
    // be read back as signed.
    code.Emit("ChildCount", {Path{}, -2});
    // The last operand, 99, takes up room in the code but does not appear in the text; the same
    // holds for the leading 4 of PushProdSynth.
    code.Emit("GuessAttr", {0, 144, present, kPosNoun, 99});
    code.Emit("CallIntrinsic", {kIntrinsicInflectWord});
    code.Emit("Call", {name});
    code.Emit("PushProdSynth", {4, primary, kAttrTense});
    // The node paths of AgreesWith and SetNodeRack are left out of the text, so only the names are
    // expected. They still have to be stepped over, or the lines after them would come out wrong.
    code.Emit("AgreesWith", {Path{{1}}, Path{{2}}, 1, 2});
    code.Emit("SetNodeRack", {Path{{1, 1}}, 0});
    code.Emit("AddAuxNode", {2, 5});
    code.Emit("JumpIfFalse", {RuleAssembler::Label{"end"}});
    // Byte 5 is an opcode without a name or operands. It must take exactly one byte for the Return
    // behind it to be listed.
    code.Emit(std::uint8_t{5});
    code.Place("end");
    code.Emit("Return");

    const std::string noun = Text(PosDisplayName(kPosNoun));
    const std::string verb = Text(PosDisplayName(kPosVerb));
    const std::string tense = Text(AttributeName(kAttrTense));
    const std::vector<std::string> expected = {
        "1.GroupNode(Statement)",
        "1.2.HasAttr(,1000(TNS_Present)," + noun + ")",
        "3.Primary.Target.NotIsAttr(,7," + Text(PosDisplayName(0)) + ")",
        "Primary.SetSynthAttr(" + tense + ")",
        "CurNode.Parent.SetAttr(,0(None)," + verb + ")",
        "1.ChildCount(-2)",
        "GuessAttr(,1000(TNS_Present)," + noun + ")",
        "CallIntrinsic(InflectWord)",
        "Call(sub)",
        "Primary.PushProdSynth(" + tense + ")",
        "AgreesWith",
        "SetNodeRack",
        "AddAuxNode(aux node)",
        "JumpIfFalse",
        "Unknown",
        "Return",
    };
    EXPECT_EQ(Listing(code), expected);
}

TEST(DisassembleTest, EveryInstructionWithZeroOperandsDisassemblesWithinItself) {
    // The text reads no byte of the next instruction, and NextInstruction
    // steps over exactly the operands emitted.
    for (std::uint32_t opcode = 0; opcode < 256; ++opcode) {
        // The operand string holds one character per operand, so this loop builds a fitting
        // operand list for any opcode, including the unnamed ones, whose string is empty.
        const OpcodeInfo& info = OpcodeTable()[opcode];
        std::vector<RuleAssembler::Operand> operands;
        for (const char* slot = info.operands; *slot != '\0'; ++slot) {
            // Both arms are spelled as Operand because a Path and an int have no common type for
            // the conditional. An empty Path is emitted as a single count byte of 0.
            operands.push_back(*slot == kSlotPath ? RuleAssembler::Operand(Path{})
                                                  : RuleAssembler::Operand(0));
        }
        RuleAssembler code;
        code.Emit(static_cast<std::uint8_t>(opcode), operands);
        const std::uint32_t length = code.Offset();
        const std::unique_ptr<CRuleProgram> program = code.Program(kRulesetProcedure, "p");
        const std::string text = Text(program->Disassemble(0));
        EXPECT_EQ(text.find("invalid"), std::string::npos) << info.name << ": " << text;
        std::uint32_t next = 0;
        ASSERT_TRUE(program->NextInstruction(0, next)) << info.name;
        EXPECT_EQ(next, length) << info.name;
        // No constant was added, so this also shows that index 0 counts as "no constant" and not
        // as a bad index.
        EXPECT_EQ(program->Constants().GetError(), 0) << info.name;
    }
}

TEST(DisassembleTest, NextInstructionStepsOverNodePathsOfEveryLength) {
    // Every opcode, its node paths of different lengths (the first one
    // step, the next two, and so on) and its other operands 0.
    for (std::uint32_t opcode = 0; opcode < 256; ++opcode) {
        const OpcodeInfo& info = OpcodeTable()[opcode];
        std::vector<RuleAssembler::Operand> operands;
        std::uint8_t steps = 0;
        for (const char* slot = info.operands; *slot != '\0'; ++slot) {
            if (*slot == kSlotPath) {
                // The step count rises before use, so an instruction with two node paths gets one
                // of 2 bytes (count 1, one step) and one of 3 bytes (count 2, two steps). Mixing
                // up the two counts would then give a wrong offset.
                operands.push_back(Path{std::vector<std::uint8_t>(++steps, 1)});
            } else {
                operands.push_back(0);
            }
        }
        RuleAssembler code;
        code.Emit(static_cast<std::uint8_t>(opcode), operands);
        // Taken before the Return is appended, so it is the offset where that Return starts. With
        // code following, a step that goes too far is not stopped by the end of the program.
        const std::uint32_t length = code.Offset();
        code.Emit(kOpReturn, {});
        const std::unique_ptr<CRuleProgram> program = code.Program(kRulesetProcedure, "p");
        std::uint32_t next = 0;
        ASSERT_TRUE(program->NextInstruction(0, next)) << info.name;
        EXPECT_EQ(next, length) << info.name;
    }
}

TEST(DisassembleTest, BrokenInstructionsNeverReadPastTheCode) {
    // Each case ends before its operands do. {kOpGroupNode, 2, 1} promises two path steps and has
    // one; the next has only the low byte of its node type; HasAttr lacks the high byte of its
    // last operand. MoveNode prints its plain name because its text uses no operand, yet
    // NextInstruction still has to fail.
    const struct {
        std::vector<std::uint8_t> code;
        const char* text;
    } cases[] = {
        {{kOpGroupNode}, "GroupNode (invalid instruction)"},
        {{kOpGroupNode, 2, 1}, "GroupNode (invalid instruction)"},
        {{kOpGroupNode, 0, 0, 0, 107}, "GroupNode (invalid instruction)"},
        {{kOpHasAttr, 0, 0, 0, 0x90, 0, 0, 0, 1}, "HasAttr (invalid instruction)"},
        {{kOpPushConstant, 1}, "PushConstant (invalid instruction)"},
        {{kOpPushProdSynth}, "PushProdSynth (invalid instruction)"},
        {{kOpMoveNode}, "MoveNode"},
    };
    for (const auto& c : cases) {
        RuleAssembler code;
        code.Bytes(c.code);
        const std::unique_ptr<CRuleProgram> program = code.Program(kRulesetProcedure, "p");
        EXPECT_EQ(Text(program->Disassemble(0)), c.text);
        std::uint32_t next = 0;
        EXPECT_FALSE(program->NextInstruction(0, next)) << c.text;
    }

    // A node path longer than an instruction may carry.
    std::vector<std::uint8_t> long_path{kOpChildCount, 49};
    // All 49 steps and the two bytes of the child count are present, so the instruction is
    // complete and only the length of its path makes it invalid.
    long_path.insert(long_path.end(), 49 + 2, 1);
    RuleAssembler code;
    code.Bytes(long_path);
    const std::unique_ptr<CRuleProgram> program = code.Program(kRulesetProcedure, "p");
    EXPECT_EQ(Text(program->Disassemble(0)), "ChildCount (invalid instruction)");
    std::uint32_t next = 0;
    EXPECT_FALSE(program->NextInstruction(0, next));
    // An offset equal to the code length is already past the end and gets a text of its own.
    EXPECT_EQ(Text(program->Disassemble(program->GetCodeLength())), "(past the end of the code)");
}

// The constant table is empty, so the indexes 3 and 2 name nothing. The instructions themselves
// are complete, so they print with the missing part left blank instead of as invalid.
TEST(DisassembleTest, IndexesOutOfRangePrintAsEmpty) {
    RuleAssembler code;
    code.Emit("PushConstant", {3});
    code.Emit("SetSynthAttr", {2, kAttrTense});
    const std::unique_ptr<CRuleProgram> program = code.Program(kRulesetProcedure, "p");
    EXPECT_EQ(Text(program->Disassemble(0)), "PushConstant()");
    // PushConstant takes 3 bytes, the opcode and a two-byte index, so the second instruction
    // starts at offset 3.
    EXPECT_EQ(Text(program->Disassemble(3)),
              "SetSynthAttr(" + Text(AttributeName(kAttrTense)) + ")");
    EXPECT_EQ(program->Constants().GetError(), CRuleConstTable::kErrorBadIndex);
}

// Side 1 adds "Target" at the end, and side 0 adds nothing. A path with neither steps nor primary
// mode has no "CurNode" either, so the default path gives an empty text.
TEST(RuleAccessPathTextTest, TheSourceSideIsTheDefault) {
    CAccessPath steps;
    steps.NodePath().AddStep(kPathChild, 0, 2);
    CAccessPath steps_target(steps);
    steps_target.SetSide(1);
    const struct {
        CAccessPath path;
        const char* text;
    } cases[] = {
        {CAccessPath(), ""},     {CAccessPath::OnSide(1), "Target"},
        {Primary(0), "Primary"}, {Primary(1), "Primary.Target"},
        {steps, "CurNode.2"},    {steps_target, "CurNode.2.Target"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(RuleAccessPathText(c.path)), c.text) << Text(c.path.ToText());
    }
}

} // namespace
