// The actions that finish procedures, and those of call procedures and
// verb frames.

#include <memory>
#include <new>

#include "core/heap_seam.h"
#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/compiler/rule_parser_actions.h"
#include "rulelang/compiler/rule_scanner.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_tokens.h"

namespace {

// Turns the rules and calls of a parsed procedure into a finished program. ProcedureAction picks
// the ruleset kind and passes it to FinishProcedure, which generates the program, leaves it in the
// compile state's resultProgram and installs a fresh context, so that the next procedure starts
// without these rules. CallAction and FrameAction run earlier and build the tuples: calls reach
// FinishProcedure as a semantic value, while frame rules are added to the shared context and
// picked up from there.
constexpr const char* kImageError = "Error building compiled image";

// A tuple of `opcode` whose value is `value` in the context's constants.
CRuleTupleRef ValueTuple(std::uint8_t opcode, CRuleConstTable& constants, const CAttrValue& value) {
    CRuleTupleRef tuple;
    tuple.SetOpcode(opcode);
    tuple.SetValue(constants, value);
    return tuple;
}

// The text of a value as a text constant.
CAttrValue TextValue(const CRuleSemValue& value) {
    return CAttrValue(value.ToText());
}

} // namespace

std::int32_t CRuleParserActions::ProcedureAction(std::int32_t production, RuleRightSide s,
                                                 CRuleSemValue& result) {
    switch (production) {
    case 2: {
        CRuleCompileState& compile = RuleCompileState();
        // Errors live in the shared compile state, so they are cleared here before the program's
        // own parsing can record new ones.
        compile.errorFlag = 0;
        compile.errorLine = 0;
        compile.errorMessage.Empty();
        conditional_count_ = 0;
        return 0;
    }
    case 8:
        // The calls value is empty because the frame's rules are already in the context, where
        // production 11 put them.
        return FinishProcedure(production, s[2].ToText(), kRulesetVerbFrame, CRuleSemValue());
    case 29:
        return FinishProcedure(production, s[2].ToText(),
                               s[1].AsInt() == 0 ? kRulesetProcedure : kRulesetReduceSet, s[6]);
    case 34: {
        // "LeftTraverse" leaves the context's kind as it is.
        std::int32_t kind = -1;
        switch (s[1].AsInt()) {
        case T_DEPTH_TRAVERSE:
            kind = kRulesetDepthTraverse;
            break;
        case T_RIGHT_REDUCE:
            kind = kRulesetRightReduce;
            break;
        case T_TOP_TRAVERSE:
            kind = kRulesetTopTraverse;
            break;
        default:
            break;
        }
        return FinishProcedure(production, s[2].ToText(), kind, CRuleSemValue());
    }
    case 35:
        result = CRuleSemValue(T_RIGHT_REDUCE);
        return 0;
    case 36:
        result = CRuleSemValue(T_LEFT_TRAVERSE);
        return 0;
    case 37:
        result = CRuleSemValue(T_TOP_TRAVERSE);
        return 0;
    case 38:
        result = CRuleSemValue(T_DEPTH_TRAVERSE);
        return 0;
    default:
        // The program, its declarations and the lists of rules: the value
        // of the first symbol, which nothing reads.
        return 0;
    }
}

// Names the context, sets its kind unless kind is negative, and generates the program by one of
// three ways: production 29 from the calls, production 8 as a verb frame, and the others from the
// context's rules. Returns 0 only when the program is stored and a new context exists.
std::int32_t CRuleParserActions::FinishProcedure(std::int32_t production, const CDynString& name,
                                                 std::int32_t kind, const CRuleSemValue& calls) {
    CRuleCompileState& compile = RuleCompileState();
    CRuleIntermediate& context = *compile.context;
    context.SetName(name);
    if (kind >= 0) {
        context.SetKind(static_cast<std::uint8_t>(kind));
    }
    if (context.GetStatus() != 0) {
        // The status is copied first because the reset destroys the context that the reference
        // points to. After this return the compile state holds no context.
        const std::int32_t status = context.GetStatus();
        compile.context.reset();
        return status;
    }

    std::unique_ptr<CRuleProgram> program;
    if (production == 29) {
        std::unique_ptr<CRuleCodeBuffer> buffer(new (std::nothrow) CRuleCodeBuffer());
        if (buffer == nullptr) {
            return Fail("Out of memory");
        }
        // The call tuples were built with their values in the context's constants, so the buffer
        // needs that same table before it generates code from them.
        buffer->SetConstants(context.constants);
        buffer->GenerateActionsThenReturn(calls.AsTupleSet());
        buffer->SetKind(static_cast<std::uint8_t>(kind));
        if (buffer->GetError() != 0) {
            return Fail("Error creating compiled code");
        }
        program = std::move(buffer);
    } else {
        program = production == 8 ? context.GenerateVerbFrame() : context.Generate();
        // The null test has to come first, as the next test reads through the pointer. The
        // context's status is asked again because generating can fail there as well.
        if (program == nullptr || program->GetError() != 0 || context.GetStatus() != 0) {
            if (context.FailureText().GetLength() != 0) {
                const std::int32_t line = context.FailureLine();
                // The context's own text is more exact than the general message, so it is appended
                // to it. A failure line of 0 means that none is known, and the lexer's current
                // line is used instead.
                RecordRuleError(CDynString(kImageError) + ": " + context.FailureText(),
                                line != 0 ? line : RuleLexLineNumber());
                return 1;
            }
            return Fail(kImageError);
        }
    }
    compile.resultProgram = std::move(program);

    // The new context is allocated before the old one is deleted, and the local reference is dead
    // from here on. If the allocation fails, resultProgram is already set although the call
    // returns an error.
    compile.context.reset(new (std::nothrow) CRuleIntermediate());
    return compile.context != nullptr ? 0 : kStatusOutOfMemory;
}

void CRuleParserActions::CallAction(std::int32_t production, RuleRightSide s,
                                    CRuleSemValue& result) {
    switch (production) {
    case 30:
        // The result arrives with the value of the first symbol, so appending the second keeps the
        // calls in source order.
        result.Append(s[2]);
        break;
    case 31:
        result = CRuleSemValue();
        break;
    case 32:
        result = CRuleSemValue(ValueTuple(kOpCall, Constants(), TextValue(s[1])));
        break;
    default: {
        CRuleTupleRef call;
        call.SetOpcode(kOpCallKeyedRules);
        // Production 33 calls by number: the code goes into the 16-bit operand A and needs no
        // constant, unlike the call by name in production 32.
        call.SetOperandA(static_cast<std::int16_t>(s[3].AsInt()));
        result = CRuleSemValue(call);
        break;
    }
    }
}

// Builds the condition and action tuples of a verb frame. Many words carry their opcode as their
// integer value, which is why s[1] is cast straight to an opcode in several cases.
void CRuleParserActions::FrameAction(std::int32_t production, RuleRightSide s,
                                     CRuleSemValue& result) {
    CRuleConstTable& constants = Constants();
    switch (production) {
    case 11: {
        CRuleIntermediate& context = *RuleCompileState().context;
        CRuleIntermediateRule rule;
        rule.SetCondition(s[1].AsTupleSetList());
        rule.SetActions(s[3].AsTupleSet());
        // The line is the lexer's at the end of the frame rule. The frame productions do not set
        // rule_line_, which belongs to production 42.
        rule.SetSource(context.RuleCount() + 1, RuleLexLineNumber());
        context.AddRule(rule);
        break;
    }
    case 12:
        result = CRuleSemValue(ValueTuple(kOpMatchVerb, constants, TextValue(s[1])));
        result.Append(s[2]);
        break;
    case 13:
    case 21:
        result.Append(s[2]);
        break;
    case 14:
    case 17:
    case 22:
        result = CRuleSemValue();
        break;
    case 15:
        result = CRuleSemValue(
            ValueTuple(static_cast<std::uint8_t>(s[1].AsInt()), constants, s[3].ToAttrValue()));
        result.Append(s[4]);
        break;
    case 16:
        result = CRuleSemValue(s[1].AsInt());
        break;
    case 18:
        result = s[3];
        break;
    case 19:
        // A slot's test is about the node the frame works on.
        currentPath.SetSingle(1);
        break;
    case 20:
        result = CRuleSemValue(ValueTuple(kOpChangeVerb, constants, TextValue(s[1])));
        result.Append(s[2]);
        break;
    case 23:
    case 24:
        // The two texts go on the stack for AddObj.
        result = CRuleSemValue(ValueTuple(kOpPushCValue, constants, TextValue(s[5])));
        result.AppendTuple(ValueTuple(kOpPushCValue, constants, TextValue(s[7])));
        // The tuple that uses the two texts must follow both pushes. For texts A and B the order
        // is push A, push B, then the opcode from s[1] with the value of s[3].
        result.AppendTuple(
            ValueTuple(static_cast<std::uint8_t>(s[1].AsInt()), constants, s[3].ToAttrValue()));
        if (production == 24) {
            result.Append(s[9]);
        }
        break;
    case 25:
    case 26:
        // One value is pushed here, and the tuple after it takes its own value from s[5].
        // Production 26 differs from 25 only in the actions that follow.
        result = CRuleSemValue(ValueTuple(kOpPushCValue, constants, s[3].ToAttrValue()));
        result.AppendTuple(
            ValueTuple(static_cast<std::uint8_t>(s[1].AsInt()), constants, s[5].ToAttrValue()));
        if (production == 26) {
            result.Append(s[7]);
        }
        break;
    case 27:
        result = CRuleSemValue(
            ValueTuple(static_cast<std::uint8_t>(s[1].AsInt()), constants, s[3].ToAttrValue()));
        break;
    case 28: {
        CRuleTupleRef gotoVerb;
        gotoVerb.SetOpcode(kOpGotoVerb);
        result = CRuleSemValue(gotoVerb);
        result.Append(s[3]);
        break;
    }
    default:
        // 9 and 10: the list of frame rules.
        break;
    }
}
