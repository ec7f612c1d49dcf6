#pragma once

#include <cstdint>

#include "core/block_dyn.h"
#include "core/dyn_string.h"

// The word that opens the source of a ruleset of `kind` (kinds of
// rulelang/program/rule_program.h): "Procedure" (10), "DepthTraverse"
// (12), "RightReduce" (13), "TopTraverse" (14), "VERBFRAME" (15),
// "REDUCESETXXX" (16), and "Procedure" for any other kind.
CDynString RulesetHeaderWord(std::uint16_t kind);

// Compiles the source text of one ruleset of `kind` into a compiled image
// (rulelang/program/rule_program.h). The source is the ruleset's body: it
// is wrapped as
//   <header word> XXXYYYZZZ()
//       {
//   <source>
//   }
// (so the programs of kinds 12 to 15 are named "XXXYYYZZZ", those of kinds
// 10 and 16 have no name), escaped (PrepareRuleSource) and parsed
// (RuleParse). A keyed ruleset (kind 17) is not parsed: its image is one
// Return, named "qqq". `listing` asks for a compilation listing: a ruleset
// with rules (kinds 12 to 14) is then compiled by CRuleDebugListing, which
// writes "debug.out" into the data directory and lays the code out as
// decision trees; a listing file that cannot be made fails the compilation.
//
// On success `image` is not empty, `message` is empty and `line` is 0. On
// failure `image` is empty and `message` is the parser's message, with
// `line` the source line of the error counted from 0 (the lines of the
// wrapping not counted); "Out of Memory", "Compile failed!" (the parse
// failed without a message) or "Error generating object code" (the program
// could not make its image), with `line` 0.
//
// The vocabulary is registered on the first call (RegisterRuleSymbols);
// the part-of-speech words come from the message catalogue, which should be
// open by then. Compilations are serialised: the compiler's state is
// process-wide.
void CompileRuleset(CBlockDyn& image, const CDynString& source, std::uint16_t kind,
                    std::uint8_t listing, CDynString& message, std::int32_t& line);
