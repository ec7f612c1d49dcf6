#pragma once

#include <cstdint>

#include "rulelang/program/rule_symbol_table.h"

// The message group of the engine's English texts, from which the
// part-of-speech words of the rule language are read.
constexpr std::int32_t kRuleWordMessageGroup = 9;

// Enters the rule language's fixed vocabulary into `table`, each word with
// its token (rulelang/program/rule_tokens.h) and a code value, in this
// order, a later entry of a name replacing an earlier one:
//  1. fourteen words that a part-of-speech text may take over: "VERBFRAME",
//     "Obj", "Adv", "Particle", "Make", "MakeAdverb", "AddObj",
//     "AddParticle", "VerbAction", "ALL", "AddPunct", "AddTargetWord",
//     "AddSourceWord", "NonGrammatical";
//  2. for the part-of-speech codes 0 to 20 the two catalogue texts of
//     PartOfSpeechNames (code, 9), as T_PART_OF_SPEECH words of that code;
//  3. every other word: keywords, verb-frame words, intrinsics, globals,
//     node attributes, constants (stage names, "None", value names), node
//     types, punctuation, morphology forms and word features, which take a
//     name back from a part-of-speech text.
// A catalogue text that no rule source can write ("***" for a missing
// message) is entered all the same.
void RegisterRuleVocabulary(CRuleSymbolTable& table);

// RegisterRuleVocabulary into RuleSymbolTable(), once per process: later
// calls do nothing. The rule compiler and the reader of inflection
// definitions call it before they look words up.
void RegisterRuleSymbols();
