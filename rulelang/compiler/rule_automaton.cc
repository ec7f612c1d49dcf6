#include "rulelang/compiler/rule_automaton.h"

#include <algorithm>
#include <map>
#include <new>
#include <utility>

namespace {

// Terminal slots of the decision table: the end of input, then the tokens
// from 256 (the error token, which no state shifts) to the last one.
constexpr std::int32_t kErrorToken = 256;
constexpr std::int32_t kLastToken = T_OR;
constexpr std::int32_t kTerminalSlots = kLastToken - kErrorToken + 2;

// The slot of `token`; a number that is no token of the grammar takes the
// error token's, which no state shifts.
std::int32_t TerminalSlot(std::int32_t token) {
    if (token == 0) {
        return 0;
    }
    if (token < kErrorToken || token > kLastToken) {
        token = kErrorToken;
    }
    return token - kErrorToken + 1;
}

// The reductions that win over a shift: the operators' precedence.
struct PrecedenceRule {
    std::int32_t production;
    std::int32_t token;
};
constexpr PrecedenceRule kReduceBeforeShift[] = {{54, T_AND}, {55, T_AND}, {55, T_OR}};

// Where NodeRef (71) is complete together with another item (an empty
// TransSelector), these tokens reduce it and any other token the other.
constexpr std::int32_t kNodeRefProduction = 71;
constexpr std::int32_t kNodeRefTokens[] = {T_NODE_TYPE, T_PUNCT_TYPE};

// The symbol after the item's dot; end of input when the item is complete
// (callers check that first).
RuleSymbol NextSymbol(const RuleItem& item) {
    const RuleProduction& production = RuleProductionAt(item.production);
    return item.dot < production.length ? production.right[item.dot] : RuleSymbol::EndOfInput();
}

bool IsComplete(const RuleItem& item) {
    return item.dot >= RuleProductionAt(item.production).length;
}

// An item set's key, for finding a state by its kernel whatever the order.
std::vector<std::int32_t> KernelKey(const std::vector<RuleItem>& kernel) {
    std::vector<std::int32_t> key;
    key.reserve(kernel.size());
    for (const RuleItem& item : kernel) {
        key.push_back(item.production * static_cast<std::int32_t>(RuleProduction::kMaxLength + 1) +
                      item.dot);
    }
    std::sort(key.begin(), key.end());
    return key;
}

// The closed item list of a kernel.
std::vector<RuleItem> Closure(const std::vector<RuleItem>& kernel) {
    std::vector<RuleItem> items = kernel;
    std::vector<bool> expanded(RuleSymbol::kNonterminalCount, false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (IsComplete(items[i])) {
            continue;
        }
        const RuleSymbol next = NextSymbol(items[i]);
        if (next.IsTerminal() || expanded[next.NonterminalNumber()]) {
            continue;
        }
        expanded[next.NonterminalNumber()] = true;
        for (std::int32_t p = 0; p < kRuleProductionCount; ++p) {
            if (RuleSymbol(RuleProductionAt(p).left) == next) {
                items.push_back(RuleItem{p, 0});
            }
        }
    }
    return items;
}

} // namespace

CRuleAutomaton::CRuleAutomaton() {
    // Built once per process, before the first parse; a refusal of the heap
    // leaves the automaton without states, which the parser reports.
    try {
        Build();
        BuildDecisions();
    } catch (const std::bad_alloc&) {
        states_.clear();
        steps_.clear();
        gotos_.clear();
    }
}

void CRuleAutomaton::Build() {
    std::map<std::vector<std::int32_t>, std::int32_t> byKernel;
    states_.push_back(State{{RuleItem{0, 0}}, {}, {}, false});
    byKernel.emplace(KernelKey(states_[0].kernel), 0);

    for (std::size_t s = 0; s < states_.size(); ++s) {
        const std::vector<RuleItem> items = Closure(states_[s].kernel);
        std::vector<RuleSymbol> symbols;
        for (const RuleItem& item : items) {
            if (IsComplete(item)) {
                states_[s].completed.push_back(item.production);
                continue;
            }
            const RuleSymbol next = NextSymbol(item);
            // The end of input after Program is the accepting state's, not
            // a transition.
            if (next != RuleSymbol::EndOfInput() &&
                std::find(symbols.begin(), symbols.end(), next) == symbols.end()) {
                symbols.push_back(next);
            }
        }
        for (const RuleSymbol symbol : symbols) {
            std::vector<RuleItem> kernel;
            for (const RuleItem& item : items) {
                if (!IsComplete(item) && NextSymbol(item) == symbol) {
                    kernel.push_back(RuleItem{item.production, item.dot + 1});
                }
            }
            const auto [found, added] =
                byKernel.emplace(KernelKey(kernel), static_cast<std::int32_t>(states_.size()));
            if (added) {
                states_.push_back(State{std::move(kernel), {}, {}, false});
            }
            states_[s].transitions.push_back(RuleTransition{symbol, found->second});
        }
    }
}

void CRuleAutomaton::BuildDecisions() {
    const std::size_t count = states_.size();
    steps_.assign(count * kTerminalSlots, RuleParseStep());
    gotos_.assign(count * RuleSymbol::kNonterminalCount, static_cast<std::int16_t>(kNoState));

    for (std::size_t s = 0; s < count; ++s) {
        State& state = states_[s];
        RuleParseStep* steps = &steps_[s * kTerminalSlots];

        // Reductions first, then shifts over them, then the precedence that
        // takes some shifts back.
        std::int32_t preferred = -1;
        std::int32_t fallback = -1;
        if (state.completed.size() == 1) {
            fallback = state.completed[0];
        } else if (state.completed.size() == 2) {
            const bool firstIsNodeRef = state.completed[0] == kNodeRefProduction;
            preferred = firstIsNodeRef ? state.completed[0] : state.completed[1];
            fallback = firstIsNodeRef ? state.completed[1] : state.completed[0];
        }
        if (fallback >= 0) {
            std::fill(steps, steps + kTerminalSlots,
                      RuleParseStep{RuleParseStep::kReduce, fallback});
        }
        if (preferred == kNodeRefProduction) {
            for (const std::int32_t token : kNodeRefTokens) {
                steps[TerminalSlot(token)] = RuleParseStep{RuleParseStep::kReduce, preferred};
            }
            state.readsLookahead = true;
        }
        if (state.kernel.size() == 1 && state.kernel[0] == RuleItem{0, 1}) {
            steps[TerminalSlot(0)] = RuleParseStep{RuleParseStep::kAccept, 0};
            state.readsLookahead = true;
        }

        for (const RuleTransition& transition : state.transitions) {
            if (!transition.symbol.IsTerminal()) {
                gotos_[s * RuleSymbol::kNonterminalCount + transition.symbol.NonterminalNumber()] =
                    static_cast<std::int16_t>(transition.target);
                continue;
            }
            bool reduces = false;
            for (const PrecedenceRule& rule : kReduceBeforeShift) {
                reduces = reduces || (rule.token == transition.symbol.Token() &&
                                      std::find(state.completed.begin(), state.completed.end(),
                                                rule.production) != state.completed.end());
            }
            if (!reduces) {
                steps[TerminalSlot(transition.symbol.Token())] =
                    RuleParseStep{RuleParseStep::kShift, transition.target};
                state.readsLookahead = true;
            }
        }
    }
}

RuleParseStep CRuleAutomaton::Decide(std::int32_t state, std::int32_t token) const {
    const RuleParseStep* steps = &steps_[static_cast<std::size_t>(state) * kTerminalSlots];
    // A state that reads nothing has its one reduction, or an error, in
    // every slot.
    return steps[states_[state].readsLookahead ? TerminalSlot(token) : 0];
}

std::int32_t CRuleAutomaton::Goto(std::int32_t state, RuleNonterminal nonterminal) const {
    return gotos_[static_cast<std::size_t>(state) * RuleSymbol::kNonterminalCount +
                  static_cast<std::size_t>(nonterminal)];
}

const CRuleAutomaton& RuleAutomaton() {
    static const CRuleAutomaton automaton;
    return automaton;
}

CDynString RuleItemText(const RuleItem& item) {
    const RuleProduction& production = RuleProductionAt(item.production);
    CDynString text = CDynString(RuleSymbolName(production.left)) + ":";
    for (std::int32_t i = 0; i <= production.length; ++i) {
        if (i == item.dot) {
            text.Append(" .");
        }
        if (i < production.length) {
            text = text + " " + RuleSymbolName(production.right[i]);
        }
    }
    return text;
}
