// Instructions per second of the rule interpreter on looping programs: each
// program loops until the step limit ends the run, so one Run executes
// exactly 20,000,000 instructions.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "core/language_table.h"
#include "model/root_node.h"
#include "model/word_analyzer.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_program.h"
#include "rules/rule_session.h"
#include "rules/ruleset_table.h"
#include "rules/tests/memory_rule_base.h"

namespace {

// A Procedure named `name` of the given bytes, with the number constant 1
// at value index 1.
CBlockDyn Image(const char* name, std::initializer_list<std::uint8_t> code) {
    CRuleProgram program;
    program.SetKind(kRulesetProcedure);
    program.SetName(name);
    CRuleConstTable constants;
    constants.AddValue(CAttrValue(1));
    program.SetConstants(constants);
    for (const std::uint8_t byte : code) {
        program.EmitByte(byte);
    }
    return program.Save();
}

void Measure(MemoryRuleBase& rules, CRulesetTable& table, const char* name) {
    const CNodeRef root = MakeRootNode();
    CRuleSessionRef session(CRuleSession::kRunTranslate, CWordAnalyzer(), CWordAnalyzer(), nullptr,
                            &table, 0, nullptr, nullptr);
    const auto start = std::chrono::steady_clock::now();
    session.Start(CScanTokenListRef(), &rules, name, root, false);
    session.GetSession()->Run(CRuleSession::kStepRun);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%-10s %u instructions in %.3f s: %.1f million instructions/s (status %d)\n", name,
                CRuleSession::kStepLimit, seconds.count(),
                CRuleSession::kStepLimit / seconds.count() / 1e6,
                session.GetSession()->GetStatus());
}

} // namespace

int main() {
    MemoryRuleBase rules(kLangEnglish, kLangSpanish);
    // loop: PushConstant 1; JumpIfTrue loop
    rules.PutImage("push-jump", Image("push-jump", {kOpPushConstant, 1, 0, kOpJumpIfTrue, 0, 0}));
    // loop: BeginRule 0; PushRuleAllowed 0; JumpIfFalse loop; Jump loop
    rules.PutImage("rule-test", Image("rule-test", {kOpBeginRule, 0, 0, kOpPushRuleAllowed, 0, 0,
                                                    kOpJumpIfFalse, 0, 0, kOpJump, 0, 0}));
    CRulesetTable table;
    for (const char* name : {"push-jump", "rule-test"}) {
        Measure(rules, table, name);
    }
    return 0;
}
