/*
 * Decides by opcode whether an instruction's path names its node: two fixed opcodes, then paired
 * tests except global-variable ones.
 */
#include "rules/instruction_node.h"

#include "rulelang/program/opcode_table.h"

bool AddressesNodeByPath(std::uint8_t opcode) {
    if (opcode == kOpPushSynthAttr || opcode == kOpPushStringAttr) {
        return true;
    }
    const OpcodeInfo& info = OpcodeInfoOf(opcode);
    return info.op_class == kClassTest && info.partner != 0 && opcode != kOpGlobalEqual &&
           opcode != kOpNotGlobalEqual;
}
