#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "rulelang/compiler/rule_intermediate.h"
#include "rulelang/program/rule_path.h"
#include "rulelang/program/rule_program.h"

// The state of the running compilation, shared by the scanner, the parser
// and its actions and the compilation driver. Process-wide: one
// compilation runs at a time.
struct CRuleCompileState {
    // The compilation's error message; empty when there is none.
    CDynString errorMessage;
    // 1 once an error was recorded.
    std::uint8_t errorFlag = 0;
    // The scanner's line count when the last error was recorded.
    std::int32_t errorLine = 0;
    // The intermediate form that the parser's actions fill: made by the
    // driver (or by the parser when there is none), replaced by a new one
    // after each procedure; null between compilations.
    std::unique_ptr<CRuleIntermediate> context;
    // 1 while a compilation with a listing runs: CRuleIntermediate::Generate
    // then writes the listing (CRuleDebugListing).
    std::uint8_t listing = 0;
    // The program of the last procedure completed; the driver takes it.
    std::unique_ptr<CRuleProgram> resultProgram;
};

// The process's one compile state.
CRuleCompileState& RuleCompileState();

// Records an error the first message wins: when there is no message yet it
// becomes `text`, ": " and the diagnostic text of the parser state `state`
// (CompilerMessageText); an earlier message stays. The flag is set and the
// line becomes the scanner's line count.
void RecordFirstError(const CDynString& text, std::int32_t state);

// Records an error over any earlier one: the message becomes `text`
// followed by the path's text ("1.2"); the flag and the line as above.
void RecordPathError(const CDynString& text, const CRulePath& path);

// As RecordPathError, with the path's steps in decimal separated by single
// blanks ("1 2").
void RecordStepsError(const CDynString& text, const CRulePath& path);

// Records an error over any earlier one that a rule of the source caused:
// the message becomes `text`, the flag 1 and the line `line` (a scanner
// line count).
void RecordRuleError(const CDynString& text, std::int32_t line);
