#pragma once

#include <cstdint>

// The rule language's parser: reads the tokens of the source text from the
// scanner (RuleLex, rulelang/compiler/rule_scanner.h, which the caller has
// reset) and recognises the grammar of rulelang/compiler/rule_grammar.h
// with the automaton of rulelang/compiler/rule_automaton.h, running one
// action per reduction. The actions build each rule's tests and actions
// as tuples in the compile state's context (rulelang/compiler/
// rule_compile_state.h), check that a rule's production places its
// pattern's nodes, and at the end of each procedure turn the context into
// a program, which becomes the compile state's resultProgram, and put a
// fresh context in its place.
//
// Errors go to the compile state's message, flag and line:
//  - "syntax error" where the automaton has no step for the look-ahead; the
//    first one ends the parse;
//  - "pcyacc internal stack overflow" when a 201st state would be pushed;
//  - the actions' checks (a pattern node not placed or placed twice, an
//    optional node placed as a required one, a node number outside the
//    pattern, ...), which end the parse, and "Expected 'Verbal'", which
//    does not.
// Most messages take the first error's place only and end in ": " and the
// diagnostic text of the parser's state (CompilerMessageText).
//
// Returns 0 when the whole input was accepted (the flag may still be set);
// 1 when an error ended the parse; otherwise the non-zero status of the
// context at the end of a procedure (3000 when a new context could not be
// made), without a message. The state is process-wide: one parse at a time.
std::int32_t RuleParse();
