/*
 * Tests that a CRuleProgram writes kind, name, loop start, constant table and code into one block
 * and reads it back, and that damaged images, too much code or a refused allocation leave it
 * without code. RuleAssembler builds the programs, while Bytes and Block convert between blocks
 * and strings so that images can be compared and cut. Failures show in GetError, in a null code
 * array and in an empty block from Save. An armed allocation failure could outlast its test, so
 * the fixture disarms it afterwards.
 */
#include "rulelang/program/rule_program.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"
#include "rulelang/program/tests/rule_assembler.h"

namespace {

std::string Bytes(const CBlockDyn& block) {
    return std::string(reinterpret_cast<const char*>(block.GetData()), block.GetLength());
}

CBlockDyn Block(const std::string& bytes) {
    return CBlockDyn(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

// The length 16 is given because the literal holds zero bytes. Its first 13 bytes end just before
// the code length, which is why malformed cases cut there and add a length and code of their own.
const std::string kQqqImage("\x11qqq\0\0\0\x04\0\0\0\0\0\x01\0\xC1", 16);

// The program of keyed rules: kind 17, "qqq", one Return.
std::unique_ptr<CRuleProgram> Qqq() {
    RuleAssembler code;
    code.Emit("Return");
    return code.Program(kRulesetKeyed, "qqq");
}

// A program whose record image carries constants of both kinds.
CBlockDyn ProgramWithConstants() {
    RuleAssembler code;
    CAccessPath primary;
    primary.SetAccessMode(CAccessPath::kAccessPrimary);
    const std::int32_t path = code.AccessPath(primary);
    const std::int32_t value = code.Value(CAttrValue(CDynString("abc")));
    code.Emit("GroupNode", {RuleAssembler::Path{{1, 2}}, path, 107});
    code.Emit("Call", {value});
    code.Emit("Return");
    return code.Image(kRulesetProcedure, "main", 3);
}

class RuleProgramTest : public ::testing::Test {
protected:
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(RuleProgramTest, TheKeyedProgramSavesAndLoadsByteForByte) {
    // Save and Load are each held against the literal, so a mistake made alike in both cannot
    // cancel out.
    EXPECT_EQ(Bytes(Qqq()->Save()), kQqqImage);

    CRuleProgram loaded;
    ASSERT_TRUE(loaded.Load(Block(kQqqImage)));
    EXPECT_EQ(loaded.GetError(), 0);
    EXPECT_EQ(loaded.Kind(), kRulesetKeyed);
    EXPECT_EQ(Text(loaded.GetName()), "qqq");
    EXPECT_EQ(loaded.LoopStart(), 0);
    ASSERT_EQ(loaded.GetCodeLength(), 1u);
    EXPECT_EQ(loaded.GetCode()[0], kOpReturn);
    EXPECT_EQ(Bytes(loaded.Save()), kQqqImage);
}

TEST_F(RuleProgramTest, ImagesWithConstantsRoundTrip) {
    const CBlockDyn image = ProgramWithConstants();
    CRuleProgram program;
    ASSERT_TRUE(program.Load(image));
    EXPECT_EQ(program.Kind(), kRulesetProcedure);
    EXPECT_EQ(Text(program.GetName()), "main");
    EXPECT_EQ(program.LoopStart(), 3);
    EXPECT_EQ(program.Constants().GetAccessPathCount(), 2u);
    EXPECT_EQ(Text(program.Constants().Value(1).ToText()), "abc");
    // GroupNode takes its opcode, 3 bytes of path (the count, then steps 1 and 2), 2 for the
    // access path index and 2 for 107; Call takes 3 and Return 1, 12 in all.
    EXPECT_EQ(program.GetCodeLength(), 1u + 3 + 2 + 2 + 3 + 1);
    EXPECT_EQ(Bytes(program.Save()), Bytes(image));
}

TEST_F(RuleProgramTest, MalformedImagesSetError1) {
    const std::string sound = Bytes(ProgramWithConstants());
    // Lengths are stored low byte first. The bytes 02 7D claim 32002 bytes of code and that many
    // follow, so it is the limit of 32000 that refuses the image; the case before it claims two
    // bytes and has one.
    const struct {
        const char* what;
        std::string image;
    } cases[] = {
        {"empty", ""},
        {"one byte more", kQqqImage + '\0'},
        {"name without zero byte", std::string("\x11qqq", 4)},
        {"no code", kQqqImage.substr(0, 13) + std::string(2, '\0')},
        {"table past the image", std::string("\x11q\0\0\0\xFF\x00\0\0\0\0\x01\0\xC1", 14)},
        {"code past the image", kQqqImage.substr(0, 13) + std::string("\x02\0\xC1", 3)},
        {"code too long to hold",
         kQqqImage.substr(0, 13) + std::string("\x02\x7D", 2) + std::string(32002, '\xC1')},
        {"malformed table", std::string("\x11q\0\0\0\x04\0\x01\0\0\0\x01\0\xC1", 14)},
    };
    for (const auto& c : cases) {
        CRuleProgram program;
        EXPECT_FALSE(program.Load(Block(c.image))) << c.what;
        EXPECT_EQ(program.GetError(), CRuleProgram::kErrorMalformedImage) << c.what;
        EXPECT_EQ(program.GetCodeLength(), 0u) << c.what;
        EXPECT_EQ(program.Save().GetLength(), 0u) << c.what;
    }
    // Every shorter prefix of an image with constants is malformed, and no
    // read goes beyond it (the block is cut, so a sanitizer sees any).
    for (std::size_t length = 0; length < sound.size(); ++length) {
        CRuleProgram program;
        EXPECT_FALSE(program.Load(Block(sound.substr(0, length)))) << length;
    }
}

TEST_F(RuleProgramTest, AFailedLoadKeepsWhatItRead) {
    CRuleProgram program;
    // The surplus byte is refused after the fields are read, so kind and name are already set. A
    // caller must go by the result of Load, not by what the fields hold.
    EXPECT_FALSE(program.Load(Block(kQqqImage + "x")));
    EXPECT_EQ(program.Kind(), kRulesetKeyed);
    EXPECT_EQ(Text(program.GetName()), "qqq");
}

TEST_F(RuleProgramTest, CodeIsLimitedTo32000Bytes) {
    CRuleProgram program;
    program.ReserveCode(CRuleProgram::kMaxCodeLength);
    EXPECT_EQ(program.GetError(), 0);
    for (std::uint32_t i = 0; i < CRuleProgram::kMaxCodeLength; ++i) {
        program.EmitByte(kOpReturn);
    }
    EXPECT_EQ(program.GetError(), 0);
    EXPECT_EQ(program.GetCodeLength(), CRuleProgram::kMaxCodeLength);
    // Byte 32001 does not truncate the program: the whole array is dropped, so no half of a
    // program is left to run or save.
    program.EmitByte(kOpReturn);
    EXPECT_EQ(program.GetError(), CRuleProgram::kErrorCodeTooLong);
    EXPECT_EQ(program.GetCodeLength(), 0u);
    EXPECT_EQ(program.GetCode(), nullptr);
    program.EmitByte(kOpReturn);
    EXPECT_EQ(program.GetCodeLength(), 0u) << "a dropped code array takes nothing";
    EXPECT_EQ(program.Save().GetLength(), 0u);
}

TEST_F(RuleProgramTest, MemoryFailureDropsTheCode) {
    CRuleProgram program;
    program.EmitWord(0x1234);
    ASSERT_EQ(program.GetCodeLength(), 2u);
    EXPECT_EQ(program.GetCode()[0], 0x34);
    FailNextHeapAllocations(1);
    program.ReserveCode(1000);
    EXPECT_EQ(program.GetError(), kStatusOutOfMemory);
    EXPECT_EQ(program.GetCode(), nullptr);
    EXPECT_EQ(program.GetCodeLength(), 0u);
}

TEST_F(RuleProgramTest, SaveNeedsCodeAndASoundTable) {
    CRuleProgram empty;
    EXPECT_EQ(empty.Save().GetLength(), 0u) << "an image without code could not be loaded";

    RuleAssembler code;
    code.Value(CAttrValue(1));
    code.Emit("Return");
    std::unique_ptr<CRuleProgram> program = code.Program(kRulesetProcedure, "p");
    // This Save succeeds, so the empty block further down comes from the bad read of index 5,
    // whose error stays in the table.
    ASSERT_NE(program->Save().GetLength(), 0u);
    program->Constants().Value(5);
    EXPECT_EQ(program->Constants().GetError(), CRuleConstTable::kErrorBadIndex);
    EXPECT_EQ(program->Save().GetLength(), 0u) << "the constants would be lost";
}

TEST_F(RuleProgramTest, ResolveLabelsRunsBeforeTheImageIsMade) {
    // The program has no code until the hook emits its Return, so testing for code before the hook
    // would give an empty block. The 13 bytes are kind 1, the zero byte of the empty name 1, loop
    // start 2, table length 2, table 4, code length 2 and code 1.
    class Patching : public CRuleProgram {
    protected:
        void ResolveLabels() override {
            ++resolved;
            EmitByte(kOpReturn);
        }

    public:
        int resolved = 0;
    };
    Patching program;
    EXPECT_EQ(program.Save().GetLength(), 1u + 1 + 2 + 2 + 4 + 2 + 1);
    EXPECT_EQ(program.resolved, 1);
}

TEST_F(RuleProgramTest, ReadPathStaysInsideTheCode) {
    RuleAssembler code;
    code.Bytes({3, 1, 2, 3});
    std::unique_ptr<CRuleProgram> program = code.Program(kRulesetProcedure, "p");
    CRulePath path;
    // Offset 0 holds the count byte 3, so the steps begin at 1; a successful read moves pc past
    // them.
    std::uint32_t pc = 1;
    ASSERT_TRUE(program->ReadPath(pc, path, 3));
    EXPECT_EQ(Text(path.ToText()), "1.2.3");
    EXPECT_EQ(pc, 4u);

    ASSERT_TRUE(program->ReadPath(pc, path, 0));
    EXPECT_EQ(Text(path.ToText()), "1") << "no steps: the current node";
    EXPECT_EQ(pc, 4u);

    // Three steps from offset 2 would need offset 4, one past the last byte. The refused read
    // leaves pc where it was.
    pc = 2;
    EXPECT_FALSE(program->ReadPath(pc, path, 3));
    EXPECT_EQ(pc, 2u);
    EXPECT_EQ(Text(path.ToText()), "1");
    pc = 9;
    EXPECT_FALSE(program->ReadPath(pc, path, 1));

    RuleAssembler long_code;
    long_code.Bytes(std::vector<std::uint8_t>(60, 1));
    // The 60 bytes hold enough for 49 steps, so it is the number of steps that is refused, not the
    // end of the code.
    pc = 0;
    EXPECT_FALSE(long_code.Program(kRulesetProcedure, "p")->ReadPath(pc, path, 49));
}

TEST_F(RuleProgramTest, KindNames) {
    const std::pair<std::uint8_t, const char*> cases[] = {
        {10, "Procedure"},
        {11, ""},
        {12, "DepthTraverse"},
        {13, "RightReduce"},
        {14, "TopTraverse"},
        {15, "VERBFRAME"},
        {16, "REDUCESETXXX"},
        {17, "keyed"},
        {0, ""},
    };
    for (const auto& [kind, name] : cases) {
        EXPECT_EQ(Text(RulesetKindName(kind)), name) << int{kind};
    }
}

} // namespace
