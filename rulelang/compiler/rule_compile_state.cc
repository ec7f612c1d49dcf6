/*
 * Keeps one compile state for the process and records errors in it. The functions differ in
 * whether a new message replaces an earlier one and in where the line comes from; all of them set
 * the flag.
 */
#include "rulelang/compiler/rule_compile_state.h"

#include "rulelang/compiler/compiler_message_text.h"
#include "rulelang/compiler/rule_scanner.h"

namespace {

// The flag and the line of every recorded error.
void MarkError(CRuleCompileState& state) {
    state.errorFlag = 1;
    state.errorLine = RuleLexLineNumber();
}

} // namespace

CRuleCompileState& RuleCompileState() {
    static CRuleCompileState state;
    return state;
}

void RecordFirstError(const CDynString& text, std::int32_t state) {
    CRuleCompileState& compile = RuleCompileState();
    // Only the message is protected: a later error still moves errorLine, which may then lie
    // beyond the place the message is about.
    if (compile.errorMessage.GetLength() == 0) {
        compile.errorMessage = text + ": " + CompilerMessageText(state);
    }
    MarkError(compile);
}

void RecordPathError(const CDynString& text, const CRulePath& path) {
    CRuleCompileState& compile = RuleCompileState();
    compile.errorMessage = text + path.ToText();
    MarkError(compile);
}

void RecordStepsError(const CDynString& text, const CRulePath& path) {
    CRuleCompileState& compile = RuleCompileState();
    CDynString steps;
    for (std::uint32_t i = 0; i < path.GetLength(); ++i) {
        if (i != 0) {
            steps.AppendChar(' ');
        }
        steps.Append(CDynString::FromULong(path.GetStep(i), 0, 0, ' '));
    }
    compile.errorMessage = text + steps;
    MarkError(compile);
}

// Takes the line from the caller, since the scanner may already be past the rule at fault.
void RecordRuleError(const CDynString& text, std::int32_t line) {
    CRuleCompileState& compile = RuleCompileState();
    compile.errorMessage = text;
    compile.errorFlag = 1;
    compile.errorLine = line;
}
