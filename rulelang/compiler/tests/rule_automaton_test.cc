/*
 * Pins the parse tables of the rule language: the number of states, the contents of a few states
 * known by number, and the step decided for a state and a lookahead token. The tests read the
 * automaton that RuleAutomaton() gives. TransitionNames makes a state's transitions readable, and
 * Walk finds a state by the symbols that lead to it, which ties a number such as 32 to a place in
 * the grammar. A change to the grammar can renumber states and productions and so touch the
 * literals here.
 */
#include "rulelang/compiler/rule_automaton.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using enum RuleNonterminal;

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The symbols of a state's transitions, by name, in order.
std::vector<std::string> TransitionNames(std::int32_t state) {
    std::vector<std::string> names;
    // The order is kept because the caller compares the whole list, and the targets are numbered
    // in that same order.
    for (const RuleTransition& transition : RuleAutomaton().Transitions(state)) {
        names.emplace_back(RuleSymbolName(transition.symbol));
    }
    return names;
}

TEST(RuleAutomatonTest, StatesAreNumberedInTheOrderOfTheirConstruction) {
    const CRuleAutomaton& automaton = RuleAutomaton();
    // Fatal on failure, since the checks below index states by number.
    ASSERT_TRUE(automaton.IsBuilt());
    EXPECT_EQ(automaton.StateCount(), 356);

    EXPECT_EQ(automaton.Goto(0, Program), 1);
    EXPECT_EQ(automaton.Goto(0, ProgramStart), 2);
    EXPECT_EQ(automaton.Goto(2, DeclarationList), 3);
    EXPECT_EQ(TransitionNames(3),
              (std::vector<std::string>{"Declaration", "RuleProcedure", "CallProcedure",
                                        "VerbFrameProcedure", "TraversalMode", "T_PROCEDURE",
                                        "\"VERBFRAME\"", "\"RightReduce\"", "\"LeftTraverse\"",
                                        "\"TopTraverse\"", "\"DepthTraverse\""}));
    // The eleven transitions of state 3 lead to 4, 5 and so on up to 14: targets not met before
    // get consecutive numbers in transition order.
    std::int32_t expected = 4;
    for (const RuleTransition& transition : automaton.Transitions(3)) {
        EXPECT_EQ(transition.target, expected++) << RuleSymbolName(transition.symbol);
    }
    // One item is complete and the other waits for a Declaration, so state 3 either ends the
    // program or reads on. The size is asserted before the items are indexed.
    ASSERT_EQ(automaton.Kernel(3).size(), 2u);
    EXPECT_EQ(Str(RuleItemText(automaton.Kernel(3)[0])), "Program: ProgramStart DeclarationList .");
    EXPECT_EQ(Str(RuleItemText(automaton.Kernel(3)[1])),
              "DeclarationList: DeclarationList . Declaration");
}

// The state reached from state 0 over `symbols`; -1 when a transition is
// missing.
std::int32_t Walk(std::initializer_list<RuleSymbol> symbols) {
    std::int32_t state = 0;
    for (const RuleSymbol symbol : symbols) {
        // Reset for every symbol, so that a missing transition shows as -1 and not as the state of
        // the previous step.
        std::int32_t next = -1;
        for (const RuleTransition& transition : RuleAutomaton().Transitions(state)) {
            if (transition.symbol == symbol) {
                next = transition.target;
            }
        }
        if (next < 0) {
            return -1;
        }
        state = next;
    }
    return state;
}

TEST(RuleAutomatonTest, TheStatesWhereARuleLacksItsPatternOrItsActions) {
    // Where a rule's pattern must begin, and where its actions must.
    EXPECT_EQ(Walk({ProgramStart, DeclarationList, TraversalMode, T_IDENTIFIER, T_LPAREN, T_RPAREN,
                    T_LBRACE, RuleList, startRule}),
              32);
    EXPECT_EQ(Walk({ProgramStart, DeclarationList, TraversalMode, T_IDENTIFIER, T_LPAREN, T_RPAREN,
                    T_LBRACE, RuleList, startRule, Pattern, T_ARROW}),
              50);
}

TEST(RuleAutomatonTest, OnlyTheNodeRefStateHasTwoCompletedItems) {
    const CRuleAutomaton& automaton = RuleAutomaton();
    for (std::int32_t state = 0; state < automaton.StateCount(); ++state) {
        // Productions 71 and 84 are both complete here, so the lookahead has to choose between
        // them. Elsewhere a state has at most one production to reduce by.
        if (state == 117) {
            EXPECT_EQ(automaton.Completed(state), (std::vector<std::int32_t>{71, 84}));
        } else {
            EXPECT_LE(automaton.Completed(state).size(), 1u) << "state " << state;
        }
    }
    // "Trans" goes on with the selector; "NodeType" and "PunctType" make a
    // NodeRef; anything else an empty TransSelector.
    EXPECT_EQ(automaton.Decide(117, T_TRANS).kind, RuleParseStep::kShift);
    for (const std::int32_t token : {T_NODE_TYPE, T_PUNCT_TYPE}) {
        const RuleParseStep step = automaton.Decide(117, token);
        EXPECT_EQ(step.kind, RuleParseStep::kReduce);
        EXPECT_EQ(step.value, 71);
    }
    // The casts give the braced list a single element type, which the loop needs beside the plain
    // 0. Production 84 is the default of the state: even 9999 gets it, and no error is reported
    // here.
    for (const std::int32_t token :
         {static_cast<std::int32_t>(T_IS_ATTR), static_cast<std::int32_t>(T_GREATER), 0,
          static_cast<std::int32_t>(T_SCAN_ERROR), 9999}) {
        const RuleParseStep step = automaton.Decide(117, token);
        EXPECT_EQ(step.kind, RuleParseStep::kReduce) << token;
        EXPECT_EQ(step.value, 84) << token;
    }
}

TEST(RuleAutomatonTest, DecisionsOfTheSpecialStates) {
    const CRuleAutomaton& automaton = RuleAutomaton();
    // State 0 reduces the empty ProgramStart before reading anything.
    EXPECT_FALSE(automaton.ReadsLookahead(0));
    // No program begins with an arrow, yet the step is the reduction by production 2: the token
    // has no say in state 0.
    EXPECT_EQ(automaton.Decide(0, T_ARROW).kind, RuleParseStep::kReduce);
    EXPECT_EQ(automaton.Decide(0, T_ARROW).value, 2);
    // State 1 accepts the end of input and nothing else.
    EXPECT_TRUE(automaton.ReadsLookahead(1));
    EXPECT_EQ(automaton.Decide(1, 0).kind, RuleParseStep::kAccept);
    EXPECT_EQ(automaton.Decide(1, T_SEMICOLON).kind, RuleParseStep::kError);
    // No state shifts "RefAttr", the error token or a scanner failure.
    for (std::int32_t state = 0; state < automaton.StateCount(); ++state) {
        for (const std::int32_t token : {static_cast<std::int32_t>(T_REF_ATTR), 256,
                                         static_cast<std::int32_t>(T_SCAN_ERROR)}) {
            // Just the shift is ruled out, not every step but an error: state 117, for one,
            // answers a scanner failure with a reduction.
            EXPECT_NE(automaton.Decide(state, token).kind, RuleParseStep::kShift)
                << "state " << state << " token " << token;
        }
    }
}

} // namespace
