#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/access_path.h"
#include "model/node_position.h"
#include "model/node_ref.h"
#include "model/parse_node.h"
#include "model/tested_entries.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rules/rule_activation.h"
#include "rules/rule_op_handlers.h"
#include "rules/rule_session.h"

// The state of one call of the interpreter (CRuleSession::Execute): the
// activation it runs and that activation's program, the program counter,
// the rule counters and the working node (the loop keeps the step count).
// The instruction handlers work on it; each answers 0 to go on with the next
// instruction, or the result with which the call ends
// (CRuleSession::RunResult).
//
// Programs come from files, so every operand read is checked against the
// end of the code, every push and pop against the five stack slots, and
// every node path against its 48 steps: a program that breaks one of these
// ends the run as an unknown opcode does (Fault).
class CRuleMachine {
public:
    CRuleMachine(CRuleSession& runSession, CRuleActivation* activation);

    // The loop: step limit, progress callback, pause, fetch and dispatch.
    std::int32_t Loop();

    // Operand readers; false when the operand runs past the code (or a path
    // is longer than a node position can be). They sit here, inline, as
    // every instruction reads a few.
    bool ReadByte(std::uint8_t& value) {
        if (pc >= code_length) {
            return false;
        }
        value = code[pc++];
        return true;
    }
    bool ReadIndex(std::uint16_t& value) {
        if (code_length - pc < 2) {
            return false;
        }
        value = static_cast<std::uint16_t>(code[pc] | code[pc + 1] << 8);
        pc += 2;
        return true;
    }
    bool ReadWord(std::int16_t& value) {
        std::uint16_t word = 0;
        if (!ReadIndex(word)) {
            return false;
        }
        value = static_cast<std::int16_t>(word);
        return true;
    }
    // A node path: a length byte and that many steps, left in the code
    // (length 0 names the current node, as the path [1] does).
    using PathSteps = std::span<const std::uint8_t>;
    bool ReadPath(PathSteps& steps) {
        std::uint8_t length = 0;
        if (!ReadByte(length) || length > CNodePosition::kMaxLevels || length > code_length - pc) {
            return false;
        }
        steps = PathSteps(code + pc, length);
        pc += length;
        return true;
    }

    // The node at `steps` from the current node; empty when a step finds
    // none or the current cursor stands on no node.
    CNodeRef NodeAt(PathSteps steps) const {
        // The current node itself, which most tests ask, needs no walk.
        if (steps.empty() || (steps.size() == 1 && steps[0] == 1)) {
            return act->current.GetNode();
        }
        return act->current.NodeAtOrdinals(steps);
    }
    // The working node becomes the node at `steps` from the current node
    // (NodeAt); its count is touched only when it changes, as the tests of
    // a node ask it many times over.
    void WorkAt(PathSteps steps) {
        if (steps.empty() || (steps.size() == 1 && steps[0] == 1)) {
            WorkOn(act->current.NodeHere());
        } else {
            working = act->current.NodeAtOrdinals(steps);
        }
    }
    void WorkOn(CParseNode* node) {
        if (working.GetNode() != node) {
            working.SetNode(node);
        }
    }
    // Node register `index`; an empty node for an index beyond the 32
    // registers (the compiler writes 255 for a node no test names).
    CNodeRef Register(std::uint8_t index) const {
        return index < CRuleActivation::kRegisterCount ? act->registers[index] : CNodeRef();
    }
    const CAccessPath& AccessPath(std::uint16_t index) const {
        return program->Constants().AccessPath(index);
    }
    const CAttrValue& Value(std::uint16_t index) const { return program->Constants().Value(index); }

    // False when the stack is full or empty.
    bool Push(const CAttrValue& value);
    bool Pop(CAttrValue& value);
    // The truth values of tests and jumps: pushed as the number 1 or 0,
    // popped as true for every number but 0, without copying the value.
    bool PushTruth(bool truth) {
        if (act->depth >= CRuleActivation::kStackSize) {
            return false;
        }
        act->stack[act->depth++] = CAttrValue(truth ? 1 : 0);
        return true;
    }
    bool PopTruth(bool& truth) {
        if (act->depth == 0) {
            return false;
        }
        truth = act->stack[--act->depth].GetNumberField() != 0;
        return true;
    }

    // BeginRule of rule `number` when the program has a rule index (and the
    // run is not debugged), pc just after it. A rule is passed over when it
    // comes before the first rule allowed, or when each of its alternatives
    // fails its first test, and so is every rule after it that is passed
    // over, pc going to the end of the last (the next rule's BeginRule is
    // taken as read; the rule counter follows). Otherwise pc goes to the
    // first alternative whose first test holds, just after that test's
    // jump, or to the first alternative that starts with no such test.
    // First tests are answered once between two starts of the rules
    // (Restart, Enter): only tests run there, so the tree they ask does not
    // change. The working node is left as the last test the code would
    // have run in a rule that may run would have left it. Answers 0, or
    // what a test's handler answered.
    std::int32_t ScreenRules(std::int32_t number);

    // Runs the PushConstant and the comparison that follow an attribute's
    // value in a test of the rule index. Answers 0, or what a handler
    // answered.
    std::int32_t Compare();

    // Status 5: the run ends. Answers kEnded.
    std::int32_t Fault();
    // Status 3002 (kStatusOutgrown): the run ends. Answers kEnded.
    std::int32_t Outgrown();
    // Counts a node that an instruction is about to add to the tree; false
    // when the session has added as many as it may already.
    bool MayAddNode() { return session.nodes_added_++ < session.node_limit_; }
    // The step mode becomes 1 when it is 2 (step over), or also when it is
    // 3 (step out) with `alsoStepOut`.
    void LowerStepMode(bool alsoStepOut);
    // The rules start again: pc to the loop start, an empty stack.
    void Restart();
    // Saves pc and the rule counters in the activation.
    void SaveCounters();
    // Ends the current activation: with a caller, destroys it and goes on
    // in the caller (at its saved pc, or restarting its rules with
    // `callerRestarts`) and answers 0; without one the run ends (kEnded).
    std::int32_t EndActivation(bool callerRestarts);
    // Makes `activation` the one that runs, at its pc.
    void Enter(CRuleActivation* activation);

    // The session's fields that instructions read and change.
    void SetStatus(std::int32_t status) { session.status_ = status; }
    void SetStepMode(std::int32_t mode) { session.step_mode_ = mode; }
    bool StopsAtFirstSuccess() const { return session.stop_at_first_success_; }
    CRuleBase* GetRuleBase() const { return session.rule_base_; }
    CRulesetTable* GetRulesetTable() const { return session.ruleset_table_; }

    CRuleSession& session;
    CRuleActivation* act;
    const CRuleProgram* program = nullptr;
    const unsigned char* code = nullptr;
    std::uint32_t code_length = 0;
    std::uint32_t pc = 0;
    std::int32_t first_allowed_rule;
    std::int32_t current_rule;
    // The node that the instruction at hand addresses or creates.
    CNodeRef working;
    // The running program's rule index; null when it has none or the run is
    // debugged, so that every instruction is seen.
    const CRuleIndex* index = nullptr;

    // A test handler's run of a test that may be remembered (HasAttr,
    // IsAttr, NodeType, PunctType, ChildCount, NodeExists and their Not
    // forms): with a rule index, a test inside an alternative that was
    // answered since the rules last started is not run again: pc goes past
    // it and the working node becomes the node it looks at. Otherwise
    // `run` (rule_op_handlers.h) runs it, answering 0 or the run's end, and,
    // inside an alternative, its answer is remembered. The
    // answer is pushed; but inside an alternative, when a JumpIfFalse comes
    // next (and screening does not ask), that jump is taken at once as it
    // would take the answer.
    template <RuleTestRunner run> std::int32_t RememberedTest() {
        return Answered(TestHere(), [this](std::uint16_t test, bool& holds) {
            return run(*this, test, holds);
        });
    }
    // PushSynthAttr and PushStringAttr (`push`): inside an alternative, with
    // the PushConstant and the comparison after them, one test for
    // RememberedTest; otherwise the one instruction.
    std::int32_t ComparedAttribute(std::int32_t (*push)(CRuleMachine&)) {
        const std::uint16_t test = TestHere();
        if (test == CRuleIndex::kNoTest) {
            return push(*this);
        }
        return Answered(test, [this, push](std::uint16_t, bool& holds) {
            std::int32_t result = push(*this);
            if (result == 0) {
                result = Compare();
            }
            return result != 0 || PopTruth(holds) ? result : Fault();
        });
    }

    // For an attribute test of the current node (`read`): the working node
    // becomes the current node, and the answer is the reading of its
    // entries on the test's side, in its access mode, when the test asks
    // them and the node has one (TestedEntries); null otherwise.
    const CTestedEntries* CurrentReading(const CRuleIndex::AttrOperands& read) {
        WorkOn(act->current.NodeHere());
        return read.reads_entries
                   ? TestedEntries(read.access->IsTarget() ? 1 : 0, read.access->GetAccessMode())
                   : nullptr;
    }

    // The entries that the attribute tests of the working node ask on `side`
    // (0 the source, 1 the target) with access mode `mode`, read once since
    // the rules last started (CParseNode::ReadTestedEntries); null when the
    // node's tests are not answered from entries. The tree does not change
    // between two starts of the rules while tests run, so the reading stays
    // what a test would read.
    const CTestedEntries* TestedEntries(std::uint32_t side, std::int32_t mode) {
        if (mode < 0 || mode >= kAccessModes) {
            return nullptr;
        }
        EntryReading& reading = readings_[side * kAccessModes + static_cast<std::uint32_t>(mode)];
        CParseNode* node = working.GetNode();
        if (reading.generation != generation_ || reading.node != node) {
            reading.generation = generation_;
            reading.node = node;
            reading.read = node != nullptr && node->ReadTestedEntries(side, mode, reading.entries);
        }
        return reading.read ? &reading.entries : nullptr;
    }

private:
    // The loop of a run that is debugged (pausing after a step) or not.
    template <bool kDebugging> std::int32_t Run();
    // The number of the test whose opcode was just read (pc is past it);
    // kNoTest without an index.
    std::uint16_t TestHere() const {
        return index != nullptr ? index->TestAt(pc - 1) : CRuleIndex::kNoTest;
    }
    template <typename Run> std::int32_t Answered(std::uint16_t test, Run run) {
        const std::uint32_t start = pc - 1;
        bool holds = false;
        if (Recall(test, holds)) {
            // The tree has not changed since: the node it looked at then.
            pc = start + index->TestLength(test);
            WorkOn(tested_nodes_[test]);
        } else {
            const std::int32_t result = run(test, holds);
            if (result != 0) {
                return result;
            }
            if (test < kRememberedTests) {
                Remember(test, holds);
            }
        }
        if (test != CRuleIndex::kNoTest && JumpOn(holds)) {
            PassAnsweredTests();
            return 0;
        }
        return PushTruth(holds) ? 0 : Fault();
    }
    // Goes on past the tests at pc that were answered since the rules last
    // started, each with the JumpIfFalse after it taken on its answer, as
    // their handlers would, without a turn of the dispatch loop for each;
    // stops at the first instruction that is no such test. The working node
    // becomes the node that the last test passed over looked at.
    void PassAnsweredTests() {
        CParseNode* looked = nullptr;
        while (pc < code_length) {
            const std::uint16_t test = index->TestAt(pc);
            bool holds = false;
            if (test == CRuleIndex::kNoTest || !Recall(test, holds)) {
                break;
            }
            const std::uint32_t jump = pc + index->TestLength(test);
            if (jump + 3 > code_length || code[jump] != kOpJumpIfFalse) {
                break;
            }
            looked = tested_nodes_[test];
            pc =
                holds ? jump + 3 : static_cast<std::uint32_t>(code[jump + 1] | code[jump + 2] << 8);
        }
        if (looked != nullptr) {
            WorkOn(looked);
        }
    }

    // How many tests keep their answers; tests numbered beyond are asked
    // each time.
    static constexpr std::uint32_t kRememberedTests = 512;
    static constexpr std::uint32_t kAnswerWords = kRememberedTests / 64;
    static_assert(CRuleIndex::kMaskedTests == 64, "the rules' masks are the first answer word");

    // The answer of test `test` since the rules last started; false when it
    // has none.
    [[gnu::always_inline]] bool Recall(std::uint16_t test, bool& holds) const {
        if (test >= kRememberedTests || (answered_[test / 64] >> test % 64 & 1) == 0) {
            return false;
        }
        holds = (holding_[test / 64] >> test % 64 & 1) != 0;
        return true;
    }
    // Keeps `holds` as the answer of test `test` (below kRememberedTests),
    // which looked at the working node.
    [[gnu::always_inline]] void Remember(std::uint16_t test, bool holds) {
        const std::uint64_t bit = std::uint64_t{1} << test % 64;
        answered_[test / 64] |= bit;
        holding_[test / 64] = holds ? holding_[test / 64] | bit : holding_[test / 64] & ~bit;
        tested_nodes_[test] = working.GetNode();
    }
    // The working node becomes the node that test `test` at `testPc` looks
    // at: when the test was answered since the rules last started, the node
    // it looked at then, which is still in the tree, for the tree has not
    // changed since; otherwise found again from the test's node path.
    void LookAt(std::uint16_t test, std::uint32_t testPc) {
        bool holds = false;
        if (!Recall(test, holds)) {
            WorkOnTestedNode(testPc);
        } else {
            WorkOn(tested_nodes_[test]);
        }
    }
    // When the instruction at pc is a JumpIfFalse whole in the code, the
    // answer would have found room on the stack and no screening asks:
    // takes the jump on `holds` as it would (to its target when false, past
    // it when true) and answers true.
    bool JumpOn(bool holds) {
        // A program holds at most CRuleProgram::kMaxCodeLength bytes and a
        // jump's target is 16-bit: pc + 3 cannot overflow.
        if (asking_ || act->depth >= CRuleActivation::kStackSize || pc + 3 > code_length ||
            code[pc] != kOpJumpIfFalse) {
            return false;
        }
        pc = holds ? pc + 3 : static_cast<std::uint32_t>(code[pc + 1] | code[pc + 2] << 8);
        return true;
    }
    // Whether each test of `mask` (bit t: test t below 64) is answered and
    // fails.
    bool AllFail(std::uint64_t mask) const { return (mask & ~(answered_[0] & ~holding_[0])) == 0; }
    // Runs the first test of `alternative` out of its place in the code and
    // remembers its answer: through its runner (RuleTestRunners), or, for an
    // attribute's value compared, through its handler. Answers 0, or what
    // the test answered. Inline in ScreenRules, which asks a few tests at
    // every start of the rules.
    std::int32_t Ask(const CRuleIndex::Alternative& alternative, bool& holds);
    // The working node becomes the node that the test at `testPc` looks
    // at, as the test would leave it.
    void WorkOnTestedNode(std::uint32_t testPc);
    // Forgets every answer.
    void Forget() {
        answered_.fill(0);
        ++generation_;
    }

    // Bit t % 64 of word t / 64 set: test t is answered since the rules last
    // started; in `holding_`, it holds.
    std::array<std::uint64_t, kAnswerWords> answered_{};
    std::array<std::uint64_t, kAnswerWords> holding_{};
    // Per answered test, the node it looked at.
    std::array<CParseNode*, kRememberedTests> tested_nodes_{};
    // A node's entries on one side, read in generation `generation`; `read`
    // false when the node's tests are not answered from entries.
    struct EntryReading {
        std::uint64_t generation = 0;
        const CParseNode* node = nullptr;
        bool read = false;
        CTestedEntries entries;
    };
    // The access modes of a path (CAccessPath::AccessMode), the last one
    // every referent.
    static constexpr std::int32_t kAccessModes = CAccessPath::kAccessReferents + 1;
    // Per side and access mode.
    std::array<EntryReading, 2 * kAccessModes> readings_{};
    // Counts the starts of the rules (Forget): a reading of another
    // generation is stale.
    std::uint64_t generation_ = 1;
    // Set while screening asks an attribute's comparison out of line (Ask),
    // which wants the answer on the stack.
    bool asking_ = false;
};
