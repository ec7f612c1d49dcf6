/*
 * Checks the buffer that collects generated code, in which branches name their targets by label.
 * Emitting a branch leaves two zero bytes and notes the label; Save looks up the places, writes
 * the targets and returns the image, or an empty one when that fails, with the reason in GetError.
 * So the code has its final bytes only after Save. Reset makes the buffer ready for another
 * program.
 */
#include "rulelang/compiler/rule_code_buffer.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/block_dyn.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/tests/tuple_builder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes CodeOf(const CRuleProgram& program) {
    return Bytes(program.GetCode(), program.GetCode() + program.GetCodeLength());
}

// The code of a saved image: its last `length` bytes.
Bytes CodeOf(const CBlockDyn& image, std::uint32_t length) {
    // The header before the code is skipped by counting from the end, so `length` must be the
    // exact length of the code.
    const std::uint8_t* bytes = image.GetData();
    return Bytes(bytes + image.GetLength() - length, bytes + image.GetLength());
}

class RuleCodeBufferTest : public ::testing::Test {
protected:
    std::unique_ptr<CRuleCodeBuffer> buffer_{new (std::nothrow) CRuleCodeBuffer()};
    ReportedMessages messages_;
};

TEST_F(RuleCodeBufferTest, BranchesArePatchedWithTheFirstPlaceOfTheirLabel) {
    buffer_->DefineLabel("back");
    buffer_->EmitByte(kOpDescendInto);
    buffer_->EmitBranch(kOpJump, "ahead");
    buffer_->EmitBranch(kOpJumpIfFalse, "back");
    buffer_->DefineLabel("ahead");
    buffer_->EmitByte(kOpReturn);
    buffer_->DefineLabel("ahead");
    buffer_->EmitByte(kOpReturn);
    // The branches start at 1 and 4, which puts "ahead" at 7 and, defined again, at 8. "back" is
    // place 0, so its target bytes look the same before and after patching.
    EXPECT_EQ(CodeOf(*buffer_), (Bytes{0xBB, 0xBD, 0, 0, 0xBF, 0, 0, 0xC1, 0xC1}))
        << "the targets wait for the labels";

    const CBlockDyn image = buffer_->Save();
    ASSERT_NE(image.GetLength(), 0u);
    EXPECT_EQ(CodeOf(image, 9), (Bytes{0xBB, 0xBD, 7, 0, 0xBF, 0, 0, 0xC1, 0xC1}));
    // Save patches the buffer's own code too, not just the copy in the image.
    EXPECT_EQ(CodeOf(*buffer_), CodeOf(image, 9));
    EXPECT_EQ(buffer_->Save().GetLength(), image.GetLength()) << "saving again changes nothing";
    EXPECT_EQ(buffer_->GetError(), 0);
}

TEST_F(RuleCodeBufferTest, ABranchToALabelNeverPlacedMakesNoImage) {
    buffer_->EmitBranch(kOpJump, "there");
    buffer_->DefineLabel("here");
    buffer_->EmitByte(kOpReturn);
    EXPECT_EQ(buffer_->Save().GetLength(), 0u);
    EXPECT_EQ(buffer_->GetError(), CRuleCodeBuffer::kErrorUndefinedLabel);
    // A failed Save leaves nothing behind that would let a second one succeed.
    EXPECT_EQ(buffer_->Save().GetLength(), 0u);

    // Also when the code places no label at all.
    std::unique_ptr<CRuleCodeBuffer> unlabelled(new (std::nothrow) CRuleCodeBuffer());
    unlabelled->EmitBranch(kOpJumpIfTrue, "there");
    unlabelled->EmitByte(kOpReturn);
    EXPECT_EQ(unlabelled->Save().GetLength(), 0u);
    EXPECT_EQ(unlabelled->GetError(), CRuleCodeBuffer::kErrorUndefinedLabel);
}

TEST_F(RuleCodeBufferTest, ResetEmptiesTheCodeAndTheLists) {
    buffer_->EmitBranch(kOpJump, "nowhere");
    buffer_->DefineLabel("start");
    buffer_->Reset();
    EXPECT_EQ(buffer_->GetCodeLength(), 0u);
    buffer_->EmitBranch(kOpJump, "start");
    buffer_->DefineLabel("start");
    const CBlockDyn image = buffer_->Save();
    ASSERT_NE(image.GetLength(), 0u) << "the branch of before the reset is gone";
    // The branch fills bytes 0 to 2, so "start" lies at 3, stored low byte first as 03 00.
    EXPECT_EQ(CodeOf(image, 3), (Bytes{0xBD, 3, 0}));
}

TEST_F(RuleCodeBufferTest, ListsHoldAtMost32000Entries) {
    // The same name again takes another entry, so one label is enough to fill the list. Filling it
    // exactly is no error; the next definition is.
    for (std::uint32_t i = 0; i < CRuleCodeBuffer::kMaxListEntries; ++i) {
        buffer_->DefineLabel("l");
    }
    EXPECT_EQ(buffer_->GetError(), 0);
    EXPECT_TRUE(messages_.Get().empty());
    buffer_->DefineLabel("l");
    EXPECT_EQ(buffer_->GetError(), CRuleCodeBuffer::kErrorTooMany);
    EXPECT_EQ(messages_.Get(), (std::vector<std::string>{"definition list too large"}));

    // Three bytes a branch pass the longest code first; the branches are
    // still counted.
    std::unique_ptr<CRuleCodeBuffer> branches(new (std::nothrow) CRuleCodeBuffer());
    for (std::uint32_t i = 0; i < CRuleCodeBuffer::kMaxListEntries; ++i) {
        branches->EmitBranch(kOpJump, "l");
    }
    // 32000 branches make 96000 bytes. Running out of code sets the error but reports no message,
    // so the count stays at the one from the label list.
    EXPECT_EQ(branches->GetError(), CRuleProgram::kErrorCodeTooLong);
    EXPECT_EQ(messages_.Get().size(), 1u);
    branches->EmitBranch(kOpJump, "l");
    EXPECT_EQ(messages_.Get(),
              (std::vector<std::string>{"definition list too large", "branch list too large"}));
    EXPECT_EQ(branches->Save().GetLength(), 0u);
}

} // namespace
