#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"

// The instruction set of compiled rule programs. An instruction is its
// opcode byte followed by its operands, with nothing between them; 16-bit
// operands are little-endian and read as signed, jump targets are absolute
// code offsets. Stored programs carry these numbers, so none may change.
enum RuleOpcode : std::uint8_t {
    kOpHasAttr = 17,
    kOpIsAttr = 18,
    kOpSetAttr = 19,
    kOpExcludeAttr = 20,
    kOpSubtractAttr = 21,
    kOpGroupNode = 22,
    kOpPunctNode = 23,
    kOpGlobalEqual = 24,
    kOpChildCount = 25,
    kOpSynthEquals = 26,
    kOpAgreesWith = 27,
    kOpIsParticleOf = 28,
    kOpStringAttrEqual = 29,
    // The node-existence check of the compilation listing (named HasAttr).
    kOpNodeExists = 30,

    // The negated tests: the positive opcode plus 32.
    kOpNotHasAttr = 49,
    kOpNotIsAttr = 50,
    kOpNotGroupNode = 54,
    kOpNotPunctNode = 55,
    kOpNotGlobalEqual = 56,
    kOpNotChildCount = 57,
    kOpNotSynthEquals = 58,
    kOpNotAgreesWith = 59,
    kOpNotIsParticleOf = 60,
    kOpNotStringAttrEqual = 61,

    // Verb frames.
    kOpMake = 96,
    kOpAddObj = 97,
    kOpPushCValue = 98,
    kOpMatchVerb = 99,
    kOpChangeVerb = 100,
    kOpParticle = 101,
    kOpObj = 102,
    kOpRemoveReferenced = 103,
    kOpFinishFrameRule = 104,
    kOpDeleteObject = 105,
    kOpInitFrame = 106,
    kOpDeleteParticle = 107,
    kOpMatchParticleObject = 108,
    kOpAddParticle = 109,
    kOpAdv = 110,
    kOpMakeAdverb = 111,
    kOpGotoVerb = 112,

    kOpPushSynthAttr = 176,
    kOpPushStringAttr = 177,
    kOpAddGroup = 178,
    kOpAddTargetWord = 179,
    kOpAddSourceWord = 180,
    kOpAddPunctuation = 181,
    kOpMoveNode = 182,
    kOpSetGlobal = 183,
    kOpSetSynthAttr = 184,
    kOpPushConstant = 185,
    kOpPushGlobal = 186,
    kOpDescendInto = 187,
    kOpAscendToParent = 188,
    kOpJump = 189,
    kOpJumpIfTrue = 190,
    kOpJumpIfFalse = 191,
    kOpSetNodeRack = 192,
    kOpReturn = 193,
    kOpCall = 194,
    kOpRuleSucceed = 195,
    kOpAddReference = 196,
    kOpSetPrimaryRef = 197,
    kOpRemoveParentRef = 198,
    kOpRemoveRef = 199,
    kOpMoveAllGroup = 200,
    kOpRemoveAllRef = 201,
    kOpDefAllGroup = 202,
    kOpCompareEqual = 203,
    kOpGuessAttr = 204,
    kOpDisambiguate = 205,
    kOpDelete = 206,
    kOpEndOfOptional = 207,
    kOpPushProdSynth = 208,
    kOpSetNodeRefAttr = 209,
    kOpCallIntrinsic = 210,
    kOpPushRuleAllowed = 211,
    kOpAddStringNode = 212,
    kOpAddAuxNode = 213,
    kOpCallKeyedRules = 214,
    kOpChangeWord = 215,
    kOpCombineParticle = 216,
    kOpBeginRule = 217,
    kOpCompareNotEqual = 218,
};

// How the interpreter treats an opcode.
enum OpcodeClass : std::uint8_t {
    kClassTest = 1,
    kClassJump = 2,
    kClassAction = 3,
};

// What a 16-bit operand means, and so how the disassembler prints it.
enum OperandKind : std::uint8_t {
    kOperandNone = 0,
    // A number printed as nothing (rule numbers, string selectors).
    kOperandUnprinted = 1,
    // A part-of-speech code: its display name.
    kOperandPartOfSpeech = 2,
    // A node type: its name.
    kOperandNodeType = 3,
    // A count or number: signed decimal.
    kOperandNumber = 4,
    // The kind of an attribute operand (144 to 151): printed as nothing.
    kOperandAttrOperandKind = 5,
    // A node attribute: its name.
    kOperandAttribute = 6,
    kOperandKeyedRule = 7,
    kOperandPunctuation = 8,
    kOperandGlobal = 9,
    kOperandAuxNode = 10,
    // An intrinsic procedure: its name.
    kOperandIntrinsic = 11,
};

// The operands an instruction carries, one letter each in code order, as
// OpcodeInfo::operands lists them.
enum OperandSlot : char {
    // A length byte n and n node-path step bytes (n = 0: the current node).
    kSlotPath = 'p',
    // A 16-bit index into the constant table's access paths (0 none).
    kSlotAccessPath = 'a',
    // A 16-bit index into the constant table's values (0 none).
    kSlotValue = 'c',
    // A signed 16-bit operand.
    kSlotArgument = 'n',
    // A 16-bit absolute code offset.
    kSlotTarget = 't',
    // One byte: a node's index in the rule's sorted node-path set.
    kSlotRegister = 'r',
    // One byte.
    kSlotByte = 'b',
};

// One entry of the opcode table. The descriptor fields are those the
// compiler and the disassembler read; `operands` is what the compiler
// actually emits after the opcode, which for some opcodes says more than
// the descriptor flags do.
struct OpcodeInfo {
    // "Unknown" for the bytes that are no instruction.
    const char* name;
    // OpcodeClass; kClassTest for the unnamed bytes.
    std::uint8_t op_class;
    // 1 for the negated form of a test (the names beginning with "Not").
    std::uint8_t negated;
    // The opposite test: the negated form of a positive test, the positive
    // form of a negated one; 0 when none.
    std::uint8_t partner;
    // 1 when a node path follows the opcode.
    std::uint8_t has_node_path;
    // 1 when an access-path index follows.
    std::uint8_t has_access_path;
    // OperandKind of the first 16-bit operand.
    std::uint8_t first_operand;
    // 1 when a value index follows.
    std::uint8_t has_value;
    // OperandKind of the second 16-bit operand.
    std::uint8_t second_operand;
    // 1 when a third 16-bit operand follows (only GuessAttr).
    std::uint8_t has_extra;
    // OperandSlot letters in code order; empty for none.
    const char* operands;
};

// The 256 entries, one per opcode byte.
const std::array<OpcodeInfo, 256>& OpcodeTable();

// The table's entry of `opcode`.
const OpcodeInfo& OpcodeInfoOf(std::uint8_t opcode);

// The disassembler's text of a 16-bit operand of `kind`: the names of part
// of speech, node type, attribute and intrinsic, signed decimal for a
// number, a fixed word for keyed rules, punctuation, global variables and
// auxiliary nodes; the empty text for the unprinted kinds.
CDynString OperandText(std::uint8_t kind, std::int16_t operand);
