#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "rulelang/compiler/rule_grammar.h"

// An item of the automaton: a production with a dot before the right-side
// symbol `dot` (at the end when dot equals the production's length).
struct RuleItem {
    std::int32_t production = 0;
    std::int32_t dot = 0;

    bool operator==(const RuleItem& other) const = default;
};

// A transition of a state: on `symbol` to state `target`.
struct RuleTransition {
    RuleSymbol symbol;
    std::int32_t target = 0;
};

// What the parser does in a state for a look-ahead token.
struct RuleParseStep {
    enum Kind : std::uint8_t {
        kError = 0,
        kShift = 1,
        kReduce = 2,
        kAccept = 3,
    };
    Kind kind = kError;
    // The state shifted to, or the production reduced by.
    std::int32_t value = 0;
};

// The LR(0) automaton of the rule grammar (rulelang/compiler/rule_grammar.h)
// with the parser's decisions. States are numbered in the order of their
// construction, which the diagnostics depend on:
//  - state 0 has the one item of production 0 with the dot at the start;
//  - states are processed by increasing number: a state's item list is its
//    kernel in recorded order, closed by scanning the list from its start
//    and appending, for each nonterminal met after a dot for the first time
//    in this state, the items of all its productions (dot at the start) in
//    production order;
//  - for each symbol in the order in which it first follows a dot in that
//    list (the end of input after production 0's Program aside), the items
//    with the dot before it, advanced over it and kept in list order, are a
//    kernel: the transition goes to the state with exactly that set of
//    kernel items, or to a new state with the next number.
// That makes 356 states.
//
// Decisions: a state shifts every terminal it has a transition on, except
// that "&&" after TestExpression "&&" TestExpression, and "&&" and "||"
// after TestExpression "||" TestExpression, reduce ("||" binds tighter than
// "&&", both group to the left). A state with one completed item reduces by
// it on every other token. The state reached on Program from state 0
// accepts the end of input. The one state with two completed items
// (productions 71 and 84, NodeRef and an empty TransSelector) reduces 71 on
// "NodeType" and "PunctType" and 84 on any other token. Everything else is
// a syntax error.
class CRuleAutomaton {
public:
    static constexpr std::int32_t kNoState = -1;

    // Builds the automaton.
    CRuleAutomaton();
    CRuleAutomaton(const CRuleAutomaton&) = delete;
    CRuleAutomaton& operator=(const CRuleAutomaton&) = delete;

    // False when the heap refused while building: there are then no states.
    bool IsBuilt() const { return !states_.empty(); }
    std::int32_t StateCount() const { return static_cast<std::int32_t>(states_.size()); }

    // REQUIRES for the readers below: 0 <= state < StateCount().
    //
    // The kernel items in recorded order.
    const std::vector<RuleItem>& Kernel(std::int32_t state) const { return states_[state].kernel; }
    // The transitions in the order of their symbols in the item list.
    const std::vector<RuleTransition>& Transitions(std::int32_t state) const {
        return states_[state].transitions;
    }
    // The productions whose items are complete in the closed item list, in
    // list order.
    const std::vector<std::int32_t>& Completed(std::int32_t state) const {
        return states_[state].completed;
    }

    // Whether the parser reads a look-ahead token in `state` before it
    // decides: only a state that shifts something, or accepts, or chooses
    // between two reductions does.
    bool ReadsLookahead(std::int32_t state) const { return states_[state].readsLookahead; }
    // The step in `state` for the look-ahead `token` (any number; a state
    // that does not read a look-ahead ignores it).
    RuleParseStep Decide(std::int32_t state, std::int32_t token) const;
    // The state that `state` goes to on `nonterminal`; kNoState when none.
    std::int32_t Goto(std::int32_t state, RuleNonterminal nonterminal) const;

private:
    struct State {
        std::vector<RuleItem> kernel;
        std::vector<RuleTransition> transitions;
        std::vector<std::int32_t> completed;
        bool readsLookahead = false;
    };

    void Build();
    void BuildDecisions();

    std::vector<State> states_;
    // Per state, kTerminalSlots steps and kNonterminalCount gotos.
    std::vector<RuleParseStep> steps_;
    std::vector<std::int16_t> gotos_;
};

// The process's automaton, built on first use.
const CRuleAutomaton& RuleAutomaton();

// An item as the grammar writes it: the left side, ":", the right side with
// "." at the dot, as `Rule: startRule . Pattern "==>" ActionList ";"`.
CDynString RuleItemText(const RuleItem& item);
