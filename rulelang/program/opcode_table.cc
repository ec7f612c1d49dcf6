/*
 * Builds the 256-entry descriptor table of rule opcodes and turns typed 16-bit operands into
 * display text. The table is a compile-time constant made from two lists: full rows for the
 * positive tests, jumps and actions, and bare names for the negated tests, whose other fields are
 * copied from their positive forms. Both accessors hand out references into that one read-only
 * table. OperandText reads no table itself: its `kind` is an OperandKind, such as the
 * `first_operand` or `second_operand` of an entry, and its `operand` is the number decoded from
 * the instruction.
 */
#include "rulelang/program/opcode_table.h"

#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Pairs an entry with its place in the table, so rows may stand in any order and gaps in the
// numbering need no filler.
struct Row {
    std::uint8_t opcode;
    // Filled by position: neighbouring fields share one integer type, so reordering OpcodeInfo
    // would shift the columns without a compile error. The flags alone do not give an
    // instruction's size: PushStringAttr has them all 0, yet its "panc" takes 1 + 1 + n + 2 + 2 +
    // 2 bytes, 8 for an empty path.
    OpcodeInfo info;
};

constexpr std::uint8_t T = kClassTest;
constexpr std::uint8_t J = kClassJump;
constexpr std::uint8_t A = kClassAction;

// The named opcodes. Columns: name, class, negated, partner, node-path flag,
// access-path flag, first operand kind, value flag, second operand kind,
// extra flag, operands as emitted. The negated tests are made from their
// positive forms below.
constexpr Row kRows[] = {
    {17, {"HasAttr", T, 0, 49, 1, 1, 5, 1, 2, 0, "pancn"}},
    {18, {"IsAttr", T, 0, 50, 1, 1, 5, 1, 2, 0, "pancn"}},
    {19, {"SetAttr", A, 0, 0, 0, 1, 5, 1, 2, 0, "ancn"}},
    {20, {"ExcludeAttr", A, 0, 0, 0, 1, 5, 1, 2, 0, "ancn"}},
    {21, {"SubtractAttr", A, 0, 0, 0, 1, 5, 1, 2, 0, "ancn"}},
    {22, {"GroupNode", T, 0, 54, 1, 1, 3, 0, 0, 0, "pan"}},
    {23, {"PunctNode", T, 0, 55, 1, 1, 8, 0, 0, 0, "pan"}},
    {24, {"GlobalEqual", T, 0, 56, 0, 0, 9, 1, 0, 0, "nc"}},
    {25, {"ChildCount", T, 0, 57, 1, 0, 4, 0, 0, 0, "pn"}},
    {26, {"SynthEquals", T, 0, 58, 1, 1, 6, 0, 0, 0, "pan"}},
    {27, {"AgreesWith", T, 0, 59, 0, 0, 0, 0, 0, 0, "ppnn"}},
    {28, {"IsParticleOf", T, 0, 60, 0, 0, 0, 0, 0, 0, "pp"}},
    {29, {"StringAttrEqual", T, 0, 61, 1, 1, 1, 1, 1, 0, "pancn"}},
    {30, {"HasAttr", T, 0, 0, 0, 0, 0, 0, 0, 0, "p"}},
    {31, {"HasAttr", T, 0, 0, 0, 0, 0, 0, 0, 0, ""}},

    {96, {"Make", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {97, {"AddObj", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {98, {"PushCValue", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {99, {"MatchVerb", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {100, {"ChangeVerb", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {101, {"Particle", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {102, {"Obj", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {103, {"RemoveReferenced", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {104, {"FinishFrameRule", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {105, {"DeleteObject", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {106, {"InitFrame", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {107, {"DeleteParticle", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {108, {"MatchParticleObject", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {109, {"AddParticle", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {110, {"Adv", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {111, {"MakeAdverb", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {112, {"GotoVerb", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},

    {176, {"PushSynthAttr", A, 0, 0, 1, 1, 6, 0, 0, 0, "pan"}},
    {177, {"PushStringAttr", A, 0, 0, 0, 0, 0, 0, 0, 0, "panc"}},
    {178, {"AddGroup", A, 0, 0, 0, 0, 3, 0, 0, 0, "n"}},
    {179, {"AddTargetWord", A, 0, 0, 0, 0, 2, 0, 0, 0, "n"}},
    {180, {"AddSourceWord", A, 0, 0, 0, 0, 2, 0, 0, 0, "n"}},
    {181, {"AddPunctuation", A, 0, 0, 0, 0, 8, 0, 0, 0, "n"}},
    {182, {"MoveNode", A, 0, 0, 0, 0, 0, 0, 0, 0, "r"}},
    {183, {"SetGlobal", A, 0, 0, 0, 0, 9, 0, 0, 0, "n"}},
    {184, {"SetSynthAttr", A, 0, 0, 0, 1, 6, 0, 0, 0, "an"}},
    {185, {"PushConstant", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {186, {"PushGlobal", A, 0, 0, 0, 0, 9, 0, 0, 0, "n"}},
    {187, {"DescendInto", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {188, {"AscendToParent", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {189, {"Jump", J, 0, 0, 0, 0, 0, 0, 0, 0, "t"}},
    {190, {"JumpIfTrue", J, 0, 0, 0, 0, 0, 0, 0, 0, "t"}},
    {191, {"JumpIfFalse", J, 0, 0, 0, 0, 0, 0, 0, 0, "t"}},
    {192, {"SetNodeRack", A, 0, 0, 0, 0, 0, 0, 0, 0, "pr"}},
    {193, {"Return", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {194, {"Call", A, 0, 0, 0, 0, 0, 1, 0, 0, "c"}},
    {195, {"RuleSucceed", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {196, {"AddReference", A, 0, 0, 0, 0, 0, 0, 0, 0, "r"}},
    {197, {"SetPrimaryRef", A, 0, 0, 0, 0, 0, 0, 0, 0, "r"}},
    {198, {"RemoveParentRef", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {199, {"RemoveRef", A, 0, 0, 0, 0, 0, 0, 0, 0, "r"}},
    {200, {"MoveAllGroup", A, 0, 0, 0, 0, 0, 0, 0, 0, "b"}},
    {201, {"RemoveAllRef", A, 0, 0, 0, 0, 0, 0, 0, 0, "rb"}},
    {202, {"DefAllGroup", A, 0, 0, 0, 0, 0, 0, 0, 0, "pb"}},
    {203, {"CompareEqual", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {204, {"GuessAttr", A, 0, 0, 0, 1, 5, 1, 2, 1, "ancnn"}},
    {205, {"Disambiguate", A, 0, 0, 0, 0, 0, 0, 0, 0, "a"}},
    {206, {"Delete", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {207, {"EndOfOptional", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {208, {"PushProdSynth", A, 0, 0, 0, 1, 6, 0, 0, 0, "ran"}},
    {209, {"SetNodeRefAttr", A, 0, 0, 0, 0, 0, 0, 0, 0, "ran"}},
    {210, {"CallIntrinsic", A, 0, 0, 0, 0, 11, 0, 0, 0, "n"}},
    {211, {"PushRuleAllowed", A, 0, 0, 0, 0, 4, 0, 0, 0, "n"}},
    {212, {"AddStringNode", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
    {213, {"AddAuxNode", A, 0, 0, 0, 0, 10, 0, 0, 0, "rb"}},
    {214, {"CallKeyedRules", A, 0, 0, 0, 0, 0, 0, 0, 0, "n"}},
    {215, {"CD_ChangeWord", A, 0, 0, 0, 1, 0, 0, 0, 0, "a"}},
    {216, {"CD_CombineParticle", A, 0, 0, 0, 1, 0, 0, 0, 0, "a"}},
    {217, {"BeginRule", A, 0, 0, 0, 0, 1, 0, 0, 0, "n"}},
    {218, {"CompareNotEqual", A, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
};

// Names of the negated tests, by the opcode of their positive form.
constexpr struct {
    // Must have a row above with a nonzero partner, since that partner decides which entry the
    // name goes to.
    std::uint8_t positive;
    const char* name;
} kNegatedNames[] = {
    {17, "NotHasAttr"},         {18, "NotIsAttr"},      {22, "NotGroupNode"},
    {23, "NotPunctNode"},       {24, "NotGlobalEqual"}, {25, "NotChildCount"},
    {26, "NotSynthEquals"},     {27, "NotAgreesWith"},  {28, "NotIsParticleOf"},
    {29, "NotStringAttrEqual"},
};

// Fills the table in three passes whose order matters: defaults first, then rows over them, then
// negated forms, which read the rows already placed.
constexpr std::array<OpcodeInfo, 256> BuildOpcodeTable() {
    std::array<OpcodeInfo, 256> table{};
    for (OpcodeInfo& info : table) {
        // Replaces the null name and operand pointers left by the zero initialisation, so bytes
        // without a row can still be printed.
        info = OpcodeInfo{"Unknown", kClassTest, 0, 0, 0, 0, 0, 0, 0, 0, ""};
    }
    for (const Row& row : kRows) {
        // Two rows with the same opcode would not be reported; the later one would win.
        table[row.opcode] = row.info;
    }
    for (const auto& negated : kNegatedNames) {
        const OpcodeInfo& positive = table[negated.positive];
        // The target comes from the positive row, not from adding 32 here: HasAttr (17) names 49,
        // so entry 49 becomes NotHasAttr with partner 17.
        OpcodeInfo& info = table[positive.partner];
        // Copies class, flags and operands together, so a change to a positive row reaches its
        // negated form too. The three fields that differ are set afterwards, as this copy would
        // overwrite them.
        info = positive;
        info.name = negated.name;
        info.negated = 1;
        info.partner = negated.positive;
    }
    return table;
}

// Evaluated by the compiler, so the table is ready before any dynamic initialisation runs.
constexpr std::array<OpcodeInfo, 256> kOpcodeTable = BuildOpcodeTable();

} // namespace

const std::array<OpcodeInfo, 256>& OpcodeTable() {
    return kOpcodeTable;
}

const OpcodeInfo& OpcodeInfoOf(std::uint8_t opcode) {
    // Needs no range check, as a byte cannot exceed 255; a byte that is no instruction gives the
    // "Unknown" entry.
    return kOpcodeTable[opcode];
}

CDynString OperandText(std::uint8_t kind, std::int16_t operand) {
    switch (kind) {
    case kOperandPartOfSpeech:
        return PosDisplayName(operand);
    case kOperandNodeType:
        return NodeTypeName(operand);
    case kOperandNumber:
        // Signed, so an operand stored as 0xFFFF prints as -1.
        return CDynString::FromLong(operand, 0, 0, ' ');
    case kOperandAttribute:
        return AttributeName(operand);
    case kOperandKeyedRule:
        return "keyed rule";
    case kOperandPunctuation:
        // The operand's number is dropped for the fixed words: 3 and 7 print alike.
        return "punctuation";
    case kOperandGlobal:
        return "global variable";
    case kOperandAuxNode:
        return "aux node";
    case kOperandIntrinsic:
        return IntrinsicName(operand);
    default:
        // Reached by kinds 0, 1 and 5, and by numbers outside OperandKind.
        return CDynString();
    }
}
