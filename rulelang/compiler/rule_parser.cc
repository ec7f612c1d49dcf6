/*
 * Runs a shift-reduce parse driven by the automaton's tables. Each turn of the loop pushes one
 * state with its value, then the automaton's decision shifts a token, reduces a production,
 * accepts or stops. Token values come from the scanner, phrase values from the parser actions.
 */
#include "rulelang/compiler/rule_parser.h"

#include <array>
#include <new>
#include <utility>

#include "core/heap_seam.h"
#include "rulelang/compiler/rule_automaton.h"
#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/compiler/rule_parser_actions.h"
#include "rulelang/compiler/rule_scanner.h"

namespace {

constexpr std::int32_t kStackLimit = 200;
constexpr std::int32_t kNoToken = -1;

// The state stack and, beside it, the value of the symbol that led to each
// state. Allocated once; the values stay until they are overwritten.
struct ParserStacks {
    std::array<std::int32_t, kStackLimit> states{};
    std::array<CRuleSemValue, kStackLimit> values;
};

ParserStacks& Stacks() {
    static ParserStacks stacks;
    return stacks;
}

} // namespace

std::int32_t RuleParse() {
    const CRuleAutomaton& automaton = RuleAutomaton();
    CRuleCompileState& compile = RuleCompileState();
    if (compile.context == nullptr) {
        compile.context.reset(new (std::nothrow) CRuleIntermediate());
    }
    if (!automaton.IsBuilt() || compile.context == nullptr) {
        return kStatusOutOfMemory;
    }
    ParserStacks& stacks = Stacks();
    CRuleParserActions& actions = RuleParserActions();

    std::int32_t depth = 0;
    std::int32_t state = 0;
    std::int32_t lookahead = kNoToken;
    CRuleSemValue value;
    for (;;) {
        // Checked before the push: slots 0 to 199 can be filled, and the next push ends the parse.
        if (depth == kStackLimit) {
            RecordFirstError("pcyacc internal stack overflow", state);
            return 1;
        }
        stacks.states[depth] = state;
        stacks.values[depth] = std::move(value);
        ++depth;

        // The scanner advances only when the state's decision depends on a token, so other
        // reductions run before its line count moves on.
        if (lookahead == kNoToken && automaton.ReadsLookahead(state)) {
            lookahead = RuleLex();
            if (lookahead < 0) {
                lookahead = 0;
            }
        }
        const RuleParseStep step = automaton.Decide(state, lookahead);
        switch (step.kind) {
        case RuleParseStep::kAccept:
            return 0;
        case RuleParseStep::kShift:
            // Must run before the next push: the top value still belongs to the symbol before this
            // token.
            actions.Shifted(lookahead, stacks.values[depth - 1]);
            value = RuleLexValue();
            lookahead = kNoToken;
            state = step.value;
            break;
        case RuleParseStep::kReduce: {
            const RuleProduction& production = RuleProductionAt(step.value);
            // With depth 5 and length 3, depth becomes 2: s[1] is values[2], s[3] is values[4],
            // and Goto starts from states[1]. The popped values stay intact until the next push,
            // so the action can still read them.
            depth -= production.length;
            const RuleRightSide s(&stacks.values[depth]);
            // An empty right side has no value to start from.
            value = production.length != 0 ? s[1] : CRuleSemValue();
            state = automaton.Goto(stacks.states[depth - 1], production.left);
            const std::int32_t outcome = actions.Reduce(step.value, s, value, state);
            if (outcome != 0) {
                return outcome;
            }
            break;
        }
        case RuleParseStep::kError:
            // No state of the grammar shifts the error token, so the first
            // syntax error ends the parse.
            RecordFirstError("syntax error", state);
            return 1;
        }
    }
}
