// The actions of a rule's production: placing pattern nodes and {ALL}
// groups, creating nodes, blocks, and the actions on a placed node.

#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/compiler/rule_parser_actions.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_tokens.h"

namespace {

// Compiles the production side of a rule into an ordered set of tuples and checks it against the
// pattern. PlaceNode and PlaceAllGroup flag what has been placed, which CheckRule relies on when
// the rule ends, and emit a move followed by the tuples that detach the node from its ancestors.
// ProductionAction keeps the stack of open blocks, which decides which ancestors a node stays
// inside, so a block must be opened before its contents are placed. NodeAction builds node
// numbers, the edits on a placed node and the values that those edits use.
std::int16_t Operand(const CRuleSemValue& value) {
    return static_cast<std::int16_t>(value.AsInt());
}

CRuleTupleRef NewTuple(std::uint8_t opcode, std::int32_t operandA = 0) {
    CRuleTupleRef tuple;
    tuple.SetOpcode(opcode);
    tuple.SetOperandA(static_cast<std::int16_t>(operandA));
    return tuple;
}

// `tuple` with another opcode.
CRuleTupleRef WithOpcode(CRuleTupleRef tuple, std::uint8_t opcode) {
    tuple.SetOpcode(opcode);
    return tuple;
}

} // namespace

std::int32_t CRuleParserActions::ProductionAction(std::int32_t production, RuleRightSide s,
                                                  CRuleSemValue& result) {
    switch (production) {
    case 115:
        result.Append(s[2]);
        return 0;
    case 117:
        return Conditional(s, result);
    case 118: {
        // The check waits until the block is complete, because the references in s[1] are written
        // before the nodes they name are placed in s[3].
        const std::int32_t outcome = CheckBlock(s[1], s[3]);
        if (outcome != 0) {
            return outcome;
        }
        // The result already holds the action. The descend tuple, the block's contents and the
        // ascend tuple must follow in this order so that the contents lie between the two moves.
        result.Append(s[2]);
        result.Append(s[3]);
        result.Append(s[4]);
        return 0;
    }
    case 120:
        // The test comes before the writes below, since blockDepth is the index of the next free
        // entry in both block arrays.
        if (blockDepth == kMaxBlockDepth) {
            return Fail("Action blocks are nested more than 64 deep");
        }
        // The block works below the node placed last, unless a node was
        // created after it.
        blockIsNew[blockDepth] = newNodeCreated;
        // For a created node blockPaths keeps an old entry. That does no harm, because
        // AppendToAncestors looks at blockIsNew before it compares the path.
        if (newNodeCreated == 0) {
            blockPaths[blockDepth] = productionPath;
        }
        // Entries 0 to blockDepth - 1 are the open blocks. The increment comes last so that the
        // entry is filled before it counts.
        ++blockDepth;
        result = CRuleSemValue(NewTuple(kOpDescendInto));
        return 0;
    case 121:
        result = CRuleSemValue(NewTuple(kOpAscendToParent));
        // Lowering the depth is enough to close the block: the old entry is out of reach and is
        // overwritten by the next block at that level.
        --blockDepth;
        return 0;
    case 122:
        result = CRuleSemValue(NewTuple(kOpAddGroup, s[3].AsInt()));
        // "Nil" is the empty value: a group without members.
        if (s[5].Kind() != CRuleSemValue::kKindNone) {
            result.Append(s[5]);
        }
        // A block that opens next belongs to this group and not to the pattern node at
        // productionPath.
        newNodeCreated = 1;
        return 0;
    case 123:
        result = s[2];
        result.AppendTuple(NewTuple(kOpAddStringNode));
        return 0;
    case 124: {
        CRuleTupleRef aux = s[4].AsTuple();
        aux.SetOpcode(kOpAddAuxNode);
        aux.SetAccessPath(Constants(), s[1].AsAccessPath());
        aux.SetOperandA(Operand(s[1]));
        result = CRuleSemValue(aux);
        return 0;
    }
    case 125:
        // The word's value has to come before the tuple that adds the word. Productions 138 and
        // 139 supply the token that selects target or source.
        result = s[3];
        result.AppendTuple(NewTuple(
            s[1].AsInt() == T_ADD_TARGET_WORD ? kOpAddTargetWord : kOpAddSourceWord, s[5].AsInt()));
        newNodeCreated = 1;
        return 0;
    case 126:
        result = CRuleSemValue(NewTuple(kOpAddPunctuation, s[3].AsInt()));
        newNodeCreated = 1;
        return 0;
    case 127:
    case 129:
    case 130: {
        // Only production 130 accepts a node marked optional, and it accepts no other. Productions
        // 127 and 129 expect mark 0.
        const std::int32_t outcome = CheckOptional(s[2], production == 130 ? 1 : 0);
        if (outcome != 0) {
            return outcome;
        }
        result = s[2];
        if (production == 129) {
            // A deleted node is still named in the production, so PlaceNode has flagged it and
            // CheckRule does not report it as absent.
            result.AppendTuple(NewTuple(kOpDelete));
        } else {
            result.Append(s[3]);
        }
        if (production == 130) {
            // The end marker comes after the node's own actions, so that they all lie between the
            // move and the marker.
            result.AppendTuple(NewTuple(kOpEndOfOptional));
        }
        // The placed node is now the latest one, so a block that follows works below
        // productionPath again.
        newNodeCreated = 0;
        return 0;
    }
    case 128:
        result = s[2];
        newNodeCreated = 0;
        return 0;
    case 131:
    case 132:
    case 133:
    case 134:
        // The kind of auxiliary node, 1 to 4.
        result = CRuleSemValue(production - 130);
        return 0;
    case 135:
        // Later members are appended as plain references, while production 137 makes the first one
        // the primary. Each keeps the path from its node number.
        result.AppendTuple(WithOpcode(s[3].AsTuple(), kOpAddReference));
        return 0;
    case 136:
        result = CRuleSemValue();
        return 0;
    case 137:
        // The first member is the group's primary.
        result = CRuleSemValue(WithOpcode(s[1].AsTuple(), kOpSetPrimaryRef));
        return 0;
    case 138:
        result = CRuleSemValue(T_ADD_TARGET_WORD);
        return 0;
    case 139:
        result = CRuleSemValue(T_ADD_SOURCE_WORD);
        return 0;
    case 140:
        return PlaceAllGroup(s[1], result);
    case 141:
        return PlaceNode(s[1], result);
    default:
        // 116 and 119: the one action.
        return 0;
    }
}

// Builds node numbers and the tuples for actions on a node. Where an action consumes a value, the
// tuples that push the value come first and the consuming tuple is appended after them.
std::int32_t CRuleParserActions::NodeAction(std::int32_t production, RuleRightSide s,
                                            CRuleSemValue& result) {
    CRuleConstTable& constants = Constants();
    switch (production) {
    case 142: {
        CRulePath path = s[1].AsTuple().Path();
        // The length is tested before the step is added. The number 1.2.3 starts as path 1 in
        // production 143 and passes here twice, adding 2 and then 3.
        if (path.GetLength() == CRulePath::kMaxBuiltSteps) {
            return Fail("A node number has more than 8 parts");
        }
        path.AppendStep(static_cast<std::uint8_t>(s[3].AsInt()));
        // A node number begins as a move. Actions that only refer to the node replace the opcode
        // and keep the path.
        CRuleTupleRef node = NewTuple(kOpMoveNode);
        node.SetPath(path);
        result = CRuleSemValue(node);
        return 0;
    }
    case 143: {
        CRulePath path;
        path.SetSingle(static_cast<std::uint8_t>(s[1].AsInt()));
        CRuleTupleRef node = NewTuple(kOpMoveNode);
        node.SetPath(path);
        result = CRuleSemValue(node);
        return 0;
    }
    case 144:
        result.Append(s[2]);
        return 0;
    case 145:
        result = CRuleSemValue();
        return 0;
    case 146:
        result = s[3];
        result.AppendTuple(NewTuple(kOpSetGlobal, s[1].AsInt()));
        return 0;
    case 149: {
        CRuleTupleRef reference = s[3].AsTuple();
        // CheckBlock looks for exactly these two opcodes when a block follows, and then requires
        // the named node to be placed in it.
        reference.SetOpcode(s[1].AsInt() == T_SET_PRIMARY ? kOpSetPrimaryRef : kOpAddReference);
        reference.SetOperandA(0);
        result = CRuleSemValue(reference);
        return 0;
    }
    case 150:
        result = CRuleSemValue(T_SET_PRIMARY);
        return 0;
    case 151:
        result = CRuleSemValue(T_ADD_SECONDARY);
        return 0;
    case 152:
        result = CRuleSemValue(NewTuple(kOpCallIntrinsic, s[1].AsInt()));
        return 0;
    case 153: {
        // Productions 158, 159 and the like know only the edit itself. The access path that says
        // where it applies is added here.
        CRuleTupleRef edit = s[2].AsTuple();
        edit.SetAccessPath(constants, s[1].AsAccessPath());
        result = CRuleSemValue(edit);
        return 0;
    }
    case 154: {
        result = s[4];
        CRuleTupleRef set = NewTuple(kOpSetSynthAttr, s[2].AsInt());
        set.SetAccessPath(constants, s[1].AsAccessPath());
        result.AppendTuple(set);
        return 0;
    }
    case 155:
    case 156: {
        const std::int32_t outcome = CheckNodeReference(s[6]);
        if (outcome != 0) {
            return outcome;
        }
        if (production == 155) {
            // Production 155 stores a reference to the other node, so one tuple is enough: it
            // keeps that node's path and gets this node's access path and attribute.
            CRuleTupleRef reference = s[6].AsTuple();
            reference.SetOpcode(kOpSetNodeRefAttr);
            reference.SetAccessPath(constants, s[1].AsAccessPath());
            reference.SetOperandA(Operand(s[2]));
            result = CRuleSemValue(reference);
            return 0;
        }
        // The other node's reference goes on the stack and into this one.
        CRuleTupleRef push = NewTuple(kOpPushProdSynth, s[10].AsInt());
        push.SetAccessPath(constants, s[9].AsAccessPath());
        push.SetPath(s[6].AsTuple().Path());
        // Starting from the push keeps the other node's path in both tuples. Only the access path,
        // the opcode and operand A differ: the push reads with s[9] and s[10], the set writes with
        // s[1] and s[2].
        CRuleTupleRef set = push;
        set.SetAccessPath(constants, s[1].AsAccessPath());
        set.SetOpcode(kOpSetSynthAttr);
        set.SetOperandA(Operand(s[2]));
        result = CRuleSemValue(push);
        result.AppendTuple(set);
        return 0;
    }
    case 157: {
        result = s[3];
        CRuleTupleRef change =
            NewTuple(s[2].AsInt() == T_CHANGE_WORD ? kOpChangeWord : kOpCombineParticle);
        change.SetAccessPath(constants, s[1].AsAccessPath());
        result.AppendTuple(change);
        return 0;
    }
    case 158: {
        // Setting is the default. The two exclusions have different opcodes: excluding morphology
        // subtracts, excluding an attribute uses kOpExcludeAttr.
        std::uint8_t opcode = kOpSetAttr;
        if (s[1].AsInt() == T_EXCLUDE_MORPH) {
            opcode = kOpSubtractAttr;
        } else if (s[1].AsInt() == T_EXCLUDE_ATTR) {
            opcode = kOpExcludeAttr;
        }
        result = CRuleSemValue(WithOpcode(s[2].AsTuple(), opcode));
        return 0;
    }
    case 159: {
        CRuleTupleRef guess = WithOpcode(s[2].AsTuple(), kOpGuessAttr);
        // Operand C is used because A and B keep what the attribute in s[2] put there.
        guess.SetOperandC(Operand(s[3]));
        result = CRuleSemValue(guess);
        return 0;
    }
    case 160:
        result = CRuleSemValue(NewTuple(kOpDisambiguate));
        return 0;
    case 161:
        result = CRuleSemValue(T_CHANGE_WORD);
        return 0;
    case 162:
        result = CRuleSemValue(T_COMBINE_PARTICLE);
        return 0;
    case 163:
        result = CRuleSemValue(T_SET_ATTR);
        return 0;
    case 164:
        result = CRuleSemValue(T_EXCLUDE_ATTR);
        return 0;
    case 165:
        result = CRuleSemValue(T_EXCLUDE_MORPH);
        return 0;
    case 167: {
        const std::int32_t outcome = CheckNodeReference(s[3]);
        if (outcome != 0) {
            return outcome;
        }
        CRuleTupleRef value = WithOpcode(s[7].AsTuple(), kOpPushProdSynth);
        value.SetAccessPath(constants, s[6].AsAccessPath());
        // The path of the named node replaces the one the tuple carried, so the value is read from
        // that node.
        value.SetPath(s[3].AsTuple().Path());
        result = CRuleSemValue(value);
        return 0;
    }
    case 168: {
        CRuleTupleRef constant = NewTuple(kOpPushConstant);
        constant.SetValue(constants, s[1].ToAttrValue());
        result = CRuleSemValue(constant);
        return 0;
    }
    case 169:
        result = CRuleSemValue(NewTuple(kOpPushGlobal, s[1].AsInt()));
        return 0;
    default:
        // 147, 148 and 166: the value of the one symbol.
        return 0;
    }
}

// Marks a pattern node as placed and appends its removal from the ancestors to the result, which
// already begins with the move. Fails if the pattern lacks the node or if it was placed before.
std::int32_t CRuleParserActions::PlaceNode(const CRuleSemValue& node, CRuleSemValue& result) {
    const CRuleTupleRef move = node.AsTuple();
    const CRulePath path = move.Path();
    if (!patternNodes.Contains(path)) {
        RecordPathError("Node does not appear in pattern: ", path);
        return 1;
    }
    const std::uint16_t index = patternNodes.IndexOf(path);
    if (patternNodes.FlagAt(index) != 0) {
        return Fail("Node appears twice in production: " + path.ToText());
    }
    patternNodes.SetFlagAt(index, 1);
    // Production 120 copies this path when a block opens below the node.
    productionPath = path;
    AppendToAncestors(result, move, path, kOpRemoveRef, -1);
    return 0;
}

std::int32_t CRuleParserActions::PlaceAllGroup(const CRuleSemValue& group, CRuleSemValue& result) {
    const CRulePath path = group.AsTuple().Path();
    const std::uint32_t marker = FindAllMarker(path);
    // FindAllMarker returns allCount when nothing matches, so this test must come before the index
    // is used.
    if (marker == allCount) {
        RecordPathError("{ALL} does not exist in that position: ", path);
        return 1;
    }
    if (allUsed[marker] != 0) {
        return Fail("{" + path.ToText() + "} appears twice in production");
    }
    allUsed[marker] = 1;
    const CRuleTupleRef move = WithOpcode(group.AsTuple(), kOpMoveAllGroup);
    result = CRuleSemValue(move);
    // The removal tuples carry the number of open blocks as operand A, whereas PlaceNode passes -1
    // to leave that operand alone.
    AppendToAncestors(result, move, path, kOpRemoveAllRef, static_cast<std::int32_t>(blockDepth));
    return 0;
}

std::uint32_t CRuleParserActions::FindAllMarker(const CRulePath& path) const {
    for (std::uint32_t k = 0; k < allCount; ++k) {
        if (allPositions[k].Equals(path)) {
            return k;
        }
    }
    return allCount;
}

// Appends one removal tuple for each ancestor, nearest first. For path 1.2.3 inside one open block
// on node 1, it emits a removal from 1.2 and skips 1. A path of one step has no ancestors and adds
// nothing.
void CRuleParserActions::AppendToAncestors(CRuleSemValue& result, const CRuleTupleRef& tuple,
                                           const CRulePath& path, std::uint8_t opcode,
                                           std::int32_t operandA) {
    // The node leaves each of its ancestors, except those that an
    // enclosing block works below: it stays inside them.
    CRulePath ancestor = path;
    while (ancestor.GetLength() > 1) {
        ancestor.ToParent();
        bool enclosing = false;
        for (std::uint32_t j = 0; j < blockDepth && !enclosing; ++j) {
            // A block below a created node has no pattern path, so it can never be the enclosing
            // block of a pattern ancestor.
            enclosing = blockIsNew[j] == 0 && blockPaths[j].Equals(ancestor);
        }
        if (enclosing) {
            continue;
        }
        CRuleTupleRef leave = WithOpcode(tuple, opcode);
        leave.SetPath(ancestor);
        if (operandA >= 0) {
            leave.SetOperandA(static_cast<std::int16_t>(operandA));
        }
        result.AppendTuple(leave);
    }
}

// Requires that every node referenced by the action is moved somewhere in the block, comparing
// paths. Tuples with other opcodes are passed over, so an action without references passes at
// once.
std::int32_t CRuleParserActions::CheckBlock(const CRuleSemValue& action,
                                            const CRuleSemValue& block) {
    CRuleTupleCursor members(action);
    CRuleTupleRef member;
    while (members.Next(member)) {
        if (member.Opcode() != kOpAddReference && member.Opcode() != kOpSetPrimaryRef) {
            continue;
        }
        bool placed = false;
        // The search needs a new cursor for each member, as the previous one may have stopped in
        // the middle of the block.
        CRuleTupleCursor actions(block);
        CRuleTupleRef placement;
        while (!placed && actions.Next(placement)) {
            placed = placement.Opcode() == kOpMoveNode && placement.Path().Equals(member.Path());
        }
        if (!placed) {
            RecordStepsError(
                "AddGroup/SetPrimary/AddSecondary references a node that is not a child node: ",
                member.Path());
            return 1;
        }
    }
    return 0;
}

// Tests only that the pattern has the node. Whether it is already placed in the production does
// not matter here.
std::int32_t CRuleParserActions::CheckNodeReference(const CRuleSemValue& number) {
    if (!patternNodes.Contains(number.AsTuple().Path())) {
        return Fail("Node reference points to a node that does not exist in the pattern");
    }
    return 0;
}

std::int32_t CRuleParserActions::CheckOptional(const CRuleSemValue& placement, std::uint8_t mark) {
    // The path is read from the first tuple, so the move has to stay at the front of a placement.
    if (patternNodes.MarkOf(placement.AsTupleSet().GetAt(0).Path()) != mark) {
        return Fail("Optional node mismatch");
    }
    return 0;
}
