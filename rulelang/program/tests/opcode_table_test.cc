/*
 * Pins down the opcode table that the assembler, and through it the disassembler tests, take names
 * and operand layouts from. Selected rows are compared field by field, then loops over all 256
 * byte values check rules that hold across the table: how a test is tied to its negation, and what
 * an unnamed byte looks like. The last test checks OperandText, which turns an operand into text
 * according to its kind. The tests share no state and can run in any order.
 */
#include "rulelang/program/opcode_table.h"

#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The rows mix ordinary and odd entries. Opcode 30 has the same name as 17 but no partner and no
// operand flags, so a lookup by name has to stop at the first match to get 17. CompareNotEqual has
// class 3 and not the test class 1, which is why RuleAssembler names the comparisons separately
// when it decides where a JumpIfFalse belongs.
TEST(OpcodeTableTest, DescriptorsAsTheInstructionSetGivesThem) {
    const struct {
        std::uint8_t opcode;
        const char* name;
        std::uint8_t bytes[9];
    } rows[] = {
        // class, negated, partner, path, access path, first, value, second, extra
        {17, "HasAttr", {1, 0, 49, 1, 1, 5, 1, 2, 0}},
        {49, "NotHasAttr", {1, 1, 17, 1, 1, 5, 1, 2, 0}},
        {19, "SetAttr", {3, 0, 0, 0, 1, 5, 1, 2, 0}},
        {22, "GroupNode", {1, 0, 54, 1, 1, 3, 0, 0, 0}},
        {55, "NotPunctNode", {1, 1, 23, 1, 1, 8, 0, 0, 0}},
        {24, "GlobalEqual", {1, 0, 56, 0, 0, 9, 1, 0, 0}},
        {57, "NotChildCount", {1, 1, 25, 1, 0, 4, 0, 0, 0}},
        {27, "AgreesWith", {1, 0, 59, 0, 0, 0, 0, 0, 0}},
        {61, "NotStringAttrEqual", {1, 1, 29, 1, 1, 1, 1, 1, 0}},
        {30, "HasAttr", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {99, "MatchVerb", {3, 0, 0, 0, 0, 0, 1, 0, 0}},
        {112, "GotoVerb", {3, 0, 0, 0, 0, 0, 0, 0, 0}},
        {176, "PushSynthAttr", {3, 0, 0, 1, 1, 6, 0, 0, 0}},
        {177, "PushStringAttr", {3, 0, 0, 0, 0, 0, 0, 0, 0}},
        {184, "SetSynthAttr", {3, 0, 0, 0, 1, 6, 0, 0, 0}},
        {191, "JumpIfFalse", {2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {193, "Return", {3, 0, 0, 0, 0, 0, 0, 0, 0}},
        {204, "GuessAttr", {3, 0, 0, 0, 1, 5, 1, 2, 1}},
        {208, "PushProdSynth", {3, 0, 0, 0, 1, 6, 0, 0, 0}},
        {210, "CallIntrinsic", {3, 0, 0, 0, 0, 11, 0, 0, 0}},
        {213, "AddAuxNode", {3, 0, 0, 0, 0, 10, 0, 0, 0}},
        {215, "CD_ChangeWord", {3, 0, 0, 0, 1, 0, 0, 0, 0}},
        {217, "BeginRule", {3, 0, 0, 0, 0, 1, 0, 0, 0}},
        {218, "CompareNotEqual", {3, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        const OpcodeInfo& info = OpcodeInfoOf(row.opcode);
        // The order here must match the columns of `rows`, since the loop below compares by
        // position and reports a mismatch by its one-based column.
        const std::uint8_t bytes[9] = {info.op_class,      info.negated,         info.partner,
                                       info.has_node_path, info.has_access_path, info.first_operand,
                                       info.has_value,     info.second_operand,  info.has_extra};
        EXPECT_STREQ(info.name, row.name) << int{row.opcode};
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(bytes[i], row.bytes[i]) << row.name << " byte " << i + 1;
        }
    }
}

TEST(OpcodeTableTest, TestsAndTheirNegationsArePartners) {
    int negated = 0;
    for (std::uint32_t opcode = 0; opcode < 256; ++opcode) {
        const OpcodeInfo& info = OpcodeTable()[opcode];
        // Partner 0 means that there is none. This cannot be mistaken for a real partner, because
        // opcode 0 is itself unnamed.
        if (info.partner == 0) {
            continue;
        }
        const OpcodeInfo& partner = OpcodeInfoOf(info.partner);
        // The link has to lead back: 17 names 49, and 49 names 17.
        EXPECT_EQ(partner.partner, opcode) << info.name;
        EXPECT_EQ(info.op_class, kClassTest) << info.name;
        if (info.negated) {
            ++negated;
            // A negated test lies 32 above its plain form, as 49 = 17 + 32 and 61 = 29 + 32.
            EXPECT_EQ(opcode, info.partner + 32u) << info.name;
            EXPECT_EQ("Not" + std::string(partner.name), info.name);
            // With equal operand layouts, exchanging a test for its negation changes the opcode
            // byte and leaves the instruction's length alone.
            EXPECT_STREQ(info.operands, partner.operands) << info.name;
        }
    }
    // Without this count the loop would also pass on a table that has no partners at all. Ten is
    // the size of the ranges 49 to 50 and 54 to 61.
    EXPECT_EQ(negated, 10);
}

TEST(OpcodeTableTest, UnnamedBytesAreUnknownTests) {
    std::set<std::uint32_t> named;
    // Both ends of a range belong to it, which makes 85 named opcodes and leaves 171 unnamed ones.
    // A newly named opcode has to be added here.
    for (const auto& range : {std::pair{17u, 31u}, std::pair{49u, 50u}, std::pair{54u, 61u},
                              std::pair{96u, 112u}, std::pair{176u, 218u}}) {
        for (std::uint32_t opcode = range.first; opcode <= range.second; ++opcode) {
            named.insert(opcode);
        }
    }
    for (std::uint32_t opcode = 0; opcode < 256; ++opcode) {
        const OpcodeInfo& info = OpcodeTable()[opcode];
        // Checks both directions at once: a byte outside the ranges must be "Unknown", and a byte
        // inside them must not be.
        EXPECT_EQ(std::string(info.name) == "Unknown", named.count(opcode) == 0) << opcode;
        if (named.count(opcode) == 0) {
            EXPECT_EQ(info.op_class, kClassTest) << opcode;
            // The fields are joined with OR, so the result is 0 only if each of them is 0.
            EXPECT_EQ(info.partner | info.has_node_path | info.has_access_path |
                          info.first_operand | info.has_value | info.second_operand,
                      0)
                << opcode;
            EXPECT_STREQ(info.operands, "") << opcode;
        }
    }
}

// Operands are signed 16-bit numbers, so negative ones matter: -12 prints as it is, while -3 as a
// node type gives "Unknown". Some kinds give a fixed text that does not show the number, such as
// "global variable" for 3. The bare kind 12 gives an empty text.
TEST(OpcodeTableTest, OperandTextsByKind) {
    const struct {
        std::uint8_t kind;
        std::int16_t operand;
        std::string text;
    } cases[] = {
        {kOperandNone, 5, ""},
        {kOperandUnprinted, 5, ""},
        {kOperandAttrOperandKind, 144, ""},
        {kOperandPartOfSpeech, kPosNoun, Text(PosDisplayName(kPosNoun))},
        {kOperandNodeType, kNodeStatement, "Statement"},
        {kOperandNodeType, -3, "Unknown"},
        {kOperandNumber, -12, "-12"},
        {kOperandAttribute, kAttrTense, Text(AttributeName(kAttrTense))},
        {kOperandKeyedRule, 1, "keyed rule"},
        {kOperandPunctuation, 44, "punctuation"},
        {kOperandGlobal, 3, "global variable"},
        {kOperandAuxNode, 0, "aux node"},
        {kOperandIntrinsic, kIntrinsicInflectWord, "InflectWord"},
        {12, 1, ""},
    };
    for (const auto& c : cases) {
        // The cast makes a failure message show the kind as a number; a std::uint8_t would be
        // streamed as a character.
        EXPECT_EQ(Text(OperandText(c.kind, c.operand)), c.text) << int{c.kind};
    }
}

} // namespace
