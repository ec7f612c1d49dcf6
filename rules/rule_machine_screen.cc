// Rules passed over by their first tests (CRuleMachine::ScreenRules). The
// rule index guarantees the compiler's layout: the alternatives of a rule
// follow one another, each one's failing tests jump to the next, and the
// last one's to the Jump to the rule's end; a test pushes its answer, which
// the JumpIfFalse after it pops. Going straight to where that code would
// have gone leaves the stack, the rule counters and the tree as the code
// would have left them.

#include <algorithm>
#include <utility>

#include "model/access_path.h"
#include "rulelang/program/opcode_table.h"
#include "rules/rule_machine.h"

namespace {

// The tests that follow the access path's node path from the node at their
// own path (CodeTest in rule_machine_tree.cc).
bool FollowsAccessPath(std::uint8_t opcode) {
    return opcode == kOpGroupNode || opcode == kOpNotGroupNode || opcode == kOpPunctNode ||
           opcode == kOpNotPunctNode;
}

} // namespace

[[gnu::always_inline]] inline std::int32_t
CRuleMachine::Ask(const CRuleIndex::Alternative& alternative, bool& holds) {
    const std::uint8_t opcode = code[alternative.start];
    // An attribute test of the working node's own entries, answered from
    // their reading as its runner would answer it.
    if (const CRuleIndex::AttrOperands* read = index->AttrOperandsOf(alternative.test);
        read != nullptr && read->reads_entries) {
        if (const CTestedEntries* entries = CurrentReading(*read)) {
            const bool negated = opcode == kOpNotIsAttr || opcode == kOpNotHasAttr;
            const bool answer = opcode == kOpIsAttr || opcode == kOpNotIsAttr
                                    ? entries->IsAttr(read->operand)
                                    : entries->HasAttr(read->operand);
            holds = answer != negated;
            if (alternative.test < kRememberedTests) {
                Remember(alternative.test, holds);
            }
            return 0;
        }
    }
    const std::uint32_t resume = pc;
    pc = alternative.start + 1u;
    if (const RuleTestRunner run = RuleTestRunners()[opcode]) {
        // The test by itself, its answer remembered as its handler would.
        const std::int32_t result = run(*this, alternative.test, holds);
        if (result != 0) {
            return result;
        }
        if (alternative.test < kRememberedTests) {
            Remember(alternative.test, holds);
        }
    } else {
        // An attribute's value compared: its handler pushes the answer.
        asking_ = true;
        const std::int32_t result = RuleOpHandlers()[opcode](*this);
        asking_ = false;
        if (result != 0) {
            return result;
        }
        if (!PopTruth(holds)) {
            return Fault();
        }
    }
    pc = resume;
    return 0;
}

std::int32_t CRuleMachine::ScreenRules(std::int32_t number) {
    const CRuleIndex::Rule* rule = index->RuleAt(number);
    if (rule == nullptr || rule->begin + 3u != pc) {
        return 0;
    }
    // The alternative whose first test is the last one the code would have
    // run, when it is still to give the working node.
    const CRuleIndex::Alternative* looked = nullptr;
    const auto lastRule = static_cast<std::int32_t>(index->RuleCount()) - 1;
    for (;;) {
        // Allowed rules whose first tests have all failed, before the last
        // rule, are passed over in a row, as the steps below would pass
        // each over (a rule with a test mask has alternatives); the rules
        // of a run, which start with the same tests, at once.
        while (number < lastRule && number >= first_allowed_rule && rule->test_mask != 0 &&
               AllFail(rule->test_mask)) {
            number = std::min<std::int32_t>(rule->run_last, lastRule - 1);
            rule = index->RuleAt(number);
            looked = &index->AlternativeAt(rule->first_alternative + rule->alternative_count - 1u);
            rule = index->RuleAt(++number);
        }
        current_rule = number;
        // Where the code goes on: the end of the rule when it is passed over.
        std::uint32_t next = rule->end;
        // Each alternative of a rule before the first allowed would fail a
        // test or find the rule not allowed.
        const bool allowed = number >= first_allowed_rule;
        // A rule whose first tests have all failed needs no look at its
        // alternatives.
        const bool failed = rule->test_mask != 0 && AllFail(rule->test_mask);
        for (std::uint32_t i = 0; allowed && !failed && i < rule->screen_count; ++i) {
            const CRuleIndex::Screen& screen = index->ScreenAt(rule->first_screen + i);
            const CRuleIndex::Alternative& alternative = screen.alternative;
            if (alternative.test == CRuleIndex::kNoTest) {
                next = alternative.start;
                if (screen.number != rule->first_alternative) {
                    looked = &index->AlternativeAt(screen.number - 1u);
                }
                break;
            }
            bool holds = false;
            if (!Recall(alternative.test, holds)) {
                const std::int32_t result = Ask(alternative, holds);
                if (result != 0) {
                    return result;
                }
            }
            if (holds) {
                next = alternative.after_test;
                looked = &alternative;
                break;
            }
        }
        if (next == rule->end && allowed && rule->alternative_count != 0) {
            looked = &index->AlternativeAt(rule->first_alternative + rule->alternative_count - 1u);
        }
        pc = next;
        const CRuleIndex::Rule* following = index->RuleAt(number + 1);
        if (next != rule->end || following == nullptr) {
            break;
        }
        // Passed over: the next rule begins here; its BeginRule is taken as
        // read.
        rule = following;
        pc = rule->begin + 3u;
        ++number;
    }
    if (looked != nullptr) {
        LookAt(looked->test, looked->start);
    }
    PassAnsweredTests();
    return 0;
}

// Out of line: the handles it holds would give LookAt a frame.
[[gnu::noinline]] void CRuleMachine::WorkOnTestedNode(std::uint32_t testPc) {
    const std::uint32_t resume = pc;
    pc = testPc + 1;
    PathSteps path;
    std::uint16_t access = 0;
    CNodeRef node;
    if (ReadPath(path)) {
        node = NodeAt(path);
        if (FollowsAccessPath(code[testPc]) && ReadIndex(access)) {
            const CNodePathRef& nodePath = AccessPath(access).GetNodePath();
            if (nodePath.GetStepCount() != 0) {
                node = node.Resolve(nodePath);
            }
        }
    }
    pc = resume;
    working = std::move(node);
}

std::int32_t CRuleMachine::Compare() {
    // The index has found both instructions inside the code.
    for (int i = 0; i < 2; ++i) {
        const std::int32_t result = RuleOpHandlers()[code[pc++]](*this);
        if (result != 0) {
            return result;
        }
    }
    return 0;
}
