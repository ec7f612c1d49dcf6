// The conditional action: "if" "{" test "}" actions "else" "{" actions "}".

#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/compiler/rule_parser_actions.h"
#include "rulelang/program/opcode_table.h"

namespace {

// The label of an alternative of a conditional, as "IfOr_3_1".
CDynString AlternativeLabel(std::uint32_t conditional, std::uint32_t alternative) {
    return RuleLabel("IfOr_", conditional) + "_" + CDynString::FromULong(alternative, 0, 0, ' ');
}

// A jump to, or the place of, the label `name`.
CRuleTupleRef LabelTuple(std::uint8_t opcode, CRuleConstTable& constants, const CDynString& name) {
    CRuleTupleRef tuple;
    tuple.SetOpcode(opcode);
    tuple.SetValue(constants, CAttrValue(name));
    return tuple;
}

// Whether `tuple` places a pattern node or an {ALL} group.
bool IsPlacement(const CRuleTupleRef& tuple) {
    return tuple.Opcode() == kOpMoveNode || tuple.Opcode() == kOpMoveAllGroup;
}

// The first placement of `branch` that `other` does not make alike, in
// `missing`; false when there is none.
bool FindUnmatchedPlacement(const CRuleTupleSetRef& branch, const CRuleTupleSetRef& other,
                            CRuleTupleRef& missing) {
    for (std::uint32_t i = 0; i < branch.Count(); ++i) {
        const CRuleTupleRef placement = branch.GetAt(i);
        if (!IsPlacement(placement)) {
            continue;
        }
        bool matched = false;
        for (std::uint32_t j = 0; j < other.Count() && !matched; ++j) {
            const CRuleTupleRef candidate = other.GetAt(j);
            matched = candidate.Opcode() == placement.Opcode() &&
                      candidate.Path().Equals(placement.Path());
        }
        if (!matched) {
            missing = placement;
            return true;
        }
    }
    return false;
}

// Tests of two nodes, which name the second by its place in the pattern:
// the actions have moved away from the pattern's places.
bool TestsAnotherNode(const CRuleTupleRef& test) {
    switch (test.Opcode()) {
    case kOpAgreesWith:
    case kOpNotAgreesWith:
    case kOpIsParticleOf:
    case kOpNotIsParticleOf:
        return true;
    default:
        return false;
    }
}

} // namespace

void CRuleParserActions::StartElseBranch(const CRuleSemValue& branch) {
    // The placements of the first branch are undone for the second, which
    // must make the same ones; the check at the end of the conditional
    // compares them.
    CRuleTupleCursor placements(branch);
    CRuleTupleRef placement;
    while (placements.Next(placement)) {
        if (placement.Opcode() == kOpMoveNode) {
            const std::uint16_t index = patternNodes.IndexOf(placement.Path());
            if (index != CRulePathSet::kNotFound) {
                patternNodes.SetFlagAt(index, 0);
            }
        } else if (placement.Opcode() == kOpMoveAllGroup) {
            const std::uint32_t marker = FindAllMarker(placement.Path());
            if (marker != allCount) {
                allUsed[marker] = 0;
            }
        }
    }
}

std::int32_t CRuleParserActions::Conditional(RuleRightSide s, CRuleSemValue& result) {
    const CRuleTupleSetListRef test = s[3].AsTupleSetList();
    const CRuleTupleSetRef first = s[5].AsTupleSet();
    const CRuleTupleSetRef second = s[8].AsTupleSet();

    CRuleTupleRef missing;
    if (FindUnmatchedPlacement(first, second, missing) ||
        FindUnmatchedPlacement(second, first, missing)) {
        const CDynString path = missing.Path().ToText();
        return Fail(missing.Opcode() == kOpMoveNode
                        ? CDynString("Node missing in production: ") + path
                        : "{" + path + "} missing in production");
    }
    CRuleTupleCursor tests(s[3]);
    CRuleTupleRef tested;
    while (tests.Next(tested)) {
        if (TestsAnotherNode(tested)) {
            return Fail("AgreesWith and IsParticleOf cannot be tested in a conditional");
        }
    }

    CRuleConstTable& constants = Constants();
    const std::uint32_t number = ++conditional_count_;
    const CDynString thenLabel = RuleLabel("IfThen_", number);
    const CDynString elseLabel = RuleLabel("IfElse_", number);
    const CDynString endLabel = RuleLabel("IfEnd_", number);

    CRuleTupleSetRef code;
    const std::uint32_t alternatives = test.Count();
    for (std::uint32_t a = 0; a < alternatives; ++a) {
        const bool last = a + 1 == alternatives;
        const CDynString next = last ? elseLabel : AlternativeLabel(number, a + 1);
        const CRuleTupleSetRef conjunction = test.GetAt(a);
        for (std::uint32_t t = 0; t < conjunction.Count(); ++t) {
            code.Append(conjunction.GetAt(t));
            code.Append(LabelTuple(kOpJumpIfFalse, constants, next));
        }
        // The last alternative that holds falls through to the first branch.
        if (!last) {
            code.Append(LabelTuple(kOpJump, constants, thenLabel));
            code.Append(LabelTuple(CRuleCodeBuffer::kOpPlaceLabel, constants, next));
        }
    }
    if (alternatives == 0) {
        // A test without alternatives never holds.
        code.Append(LabelTuple(kOpJump, constants, elseLabel));
    }
    code.Append(LabelTuple(CRuleCodeBuffer::kOpPlaceLabel, constants, thenLabel));
    code.AppendAll(first);
    code.Append(LabelTuple(kOpJump, constants, endLabel));
    code.Append(LabelTuple(CRuleCodeBuffer::kOpPlaceLabel, constants, elseLabel));
    code.AppendAll(second);
    code.Append(LabelTuple(CRuleCodeBuffer::kOpPlaceLabel, constants, endLabel));

    result = CRuleSemValue();
    result.AppendTupleSet(code);
    return 0;
}
