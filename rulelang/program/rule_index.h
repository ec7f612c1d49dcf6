#pragma once

#include <cstdint>
#include <optional>

#include "core/dyn_array.h"
#include "model/access_path.h"
#include "model/attr_operand.h"

class CRuleProgram;

// Where each rule of a traversal program (DepthTraverse, RightReduce,
// TopTraverse) begins and ends, the test that each alternative of its
// pattern starts with and the numbers of the tests inside alternatives,
// found once when the program is loaded. With it the interpreter passes over
// a rule without running its code when the rule may not run at the node at
// hand (it comes before the first rule allowed after a success) or when each
// alternative fails its first test, and asks each distinct test once per
// node rather than once per alternative that holds it.
//
// Only code laid out as the rule compiler lays out rules is indexed; the
// index of any other program is empty, and the program runs as it is:
//
//   BeginRule n
//   for each alternative:
//     tests, each followed by JumpIfFalse to the end of the alternative
//     (an attribute's value as PushSynthAttr or PushStringAttr,
//     PushConstant and CompareEqual or CompareNotEqual)
//     PushRuleAllowed n; JumpIfFalse <end of rule>; Jump <production>
//   Jump <end of rule>
//   production: actions, jumping only inside it, and RuleSucceed
//
// rule 0 at offset 0, which is the loop start, the rules numbered in code
// order, each beginning where the last ended, and one Return after the
// last. Between the start of the rules at a node and the start of a
// production only tests run, so the tree does not change there: a test
// answers the same in every alternative that holds it.
class CRuleIndex {
public:
    // Tests get numbers (TestAt); kNoTest is none.
    static constexpr std::uint16_t kNoTest = 0xFFFF;
    // Tests numbered below this have a bit in the rules' masks.
    static constexpr std::uint16_t kMaskedTests = 64;

    struct Alternative {
        // The offset of the alternative's first instruction.
        std::uint16_t start = 0;
        // The offset just after the JumpIfFalse that follows its first test:
        // where the alternative goes on when that test holds.
        std::uint16_t after_test = 0;
        // The number of its first test (TestAt); kNoTest when it starts
        // with no test that may be asked ahead of it.
        std::uint16_t test = kNoTest;
    };

    struct Rule {
        // The offset of its BeginRule and the offset after its production.
        std::uint16_t begin = 0;
        std::uint16_t end = 0;
        // Its alternatives: AlternativeAt(first_alternative) and the
        // alternative_count - 1 after it.
        std::uint16_t first_alternative = 0;
        std::uint16_t alternative_count = 0;
        // The alternatives that screening asks, in code order: those that
        // start with no test that may be asked ahead, and the first of those
        // starting with each test. An alternative starting with a test that
        // an earlier one starts with is reached only when that test failed.
        // ScreenAt(first_screen) and the screen_count - 1 after it.
        std::uint16_t first_screen = 0;
        std::uint16_t screen_count = 0;
        // The number of the last rule of the run of rules that follow this
        // one with the same test mask, not 0: screening passes over the run
        // at once when each of its first tests fails. The rule's own number
        // when its mask is 0 or the next rule's differs.
        std::uint16_t run_last = 0;
        // When every alternative starts with a test numbered below
        // kMaskedTests, bit t set for each test t they start with: the rule
        // is passed over when each of these fails. 0 otherwise.
        std::uint64_t test_mask = 0;
    };

    // A JumpIfFalse after a test inside an alternative whose target may be
    // a later place than the next alternative: the alternatives between
    // hold the same failed test after the same tests, and would fail it
    // again. `at` is the JumpIfFalse's offset.
    struct FailureJump {
        std::uint16_t at = 0;
        std::uint16_t target = 0;
    };

    // An empty index.
    CRuleIndex() = default;

    // Indexes `program`; empty when its kind is no traversal, when its code
    // is laid out otherwise, and when the heap refuses room.
    void Build(const CRuleProgram& program);
    // Empties the index.
    void Clear();

    bool IsEmpty() const { return rules_.GetCount() == 0; }
    std::uint32_t RuleCount() const { return rules_.GetCount(); }
    // Rule `number`; null for a number that is not a rule's.
    const Rule* RuleAt(std::int32_t number) const {
        return number >= 0 && static_cast<std::uint32_t>(number) < rules_.GetCount()
                   ? rules_.GetData() + number
                   : nullptr;
    }
    // The indexes that a rule gives, of its alternatives and screens, were
    // checked when the index was built.
    const Alternative& AlternativeAt(std::uint32_t index) const {
        return alternatives_.GetData()[index];
    }
    // An alternative that screening asks, copied beside the others of its
    // rule so that screening reads a rule's in one run of memory, and its
    // index (for AlternativeAt).
    struct Screen {
        Alternative alternative;
        std::uint16_t number = 0;
    };
    const Screen& ScreenAt(std::uint32_t index) const { return screens_.GetData()[index]; }
    // How many distinct tests the alternatives hold.
    std::uint16_t TestCount() const { return test_count_; }
    // The number of the test at code offset `pc` when it is inside an
    // alternative and a test of the kinds that may be asked ahead (HasAttr,
    // IsAttr, NodeType, PunctType, a child count, a node's existence, plain
    // or negated) or an attribute's value compared with a constant
    // (PushSynthAttr or PushStringAttr, PushConstant, CompareEqual or
    // CompareNotEqual: one test of three instructions); kNoTest otherwise. Every test of the same
    // bytes has the same number, whether it starts an alternative or not; the tests that start
    // alternatives are numbered first.
    std::uint16_t TestAt(std::uint32_t pc) const {
        const std::uint16_t number = tests_at_.GetAt(pc);
        return number != 0 ? static_cast<std::uint16_t>(number - 1) : kNoTest;
    }
    // The length in bytes of test `test`.
    std::uint32_t TestLength(std::uint16_t test) const { return test_lengths_.GetAt(test); }
    // An attribute test (HasAttr, IsAttr or a Not form) read once from the
    // code, the same wherever the test stands: its length in bytes, the
    // length of its node path (whose steps follow the opcode and the length
    // byte), its access path in the program's constant table and its
    // operand.
    struct AttrOperands {
        std::uint32_t length = 0;
        std::uint8_t path_length = 0;
        // The path names the current node: it is empty or the single step 1.
        bool at_current = false;
        // The test asks the current node itself, without a translation
        // selector: a node answers it from the entries that its tests ask on
        // the access path's side in its access mode
        // (CParseNode::ReadTestedEntries: a word's own, a group's primary
        // referent's, none for a mark), read once for all such tests of the
        // node.
        bool reads_entries = false;
        const CAccessPath* access = nullptr;
        CAttrOperand operand;
    };

    // The JumpIfFalse instructions that may go further than the code says
    // (FailureJump), for a program that is to run.
    const CDynArray<FailureJump>& FailureJumps() const { return failure_jumps_; }
    // The operands of test `test` when it is an attribute test whose access
    // path and value are in the constant table; null otherwise.
    const AttrOperands* AttrOperandsOf(std::uint16_t test) const {
        const std::optional<AttrOperands>& operands = operands_.GetAt(test);
        return operands.has_value() ? &*operands : nullptr;
    }

private:
    // Sets each rule's run_last.
    void MarkRuns();

    CDynArray<Rule> rules_;
    CDynArray<Alternative> alternatives_;
    CDynArray<Screen> screens_;
    // Per code offset, the test's number plus one; 0 where no test is.
    CDynArray<std::uint16_t> tests_at_;
    CDynArray<std::uint8_t> test_lengths_;
    CDynArray<std::optional<AttrOperands>> operands_;
    CDynArray<FailureJump> failure_jumps_;
    std::uint16_t test_count_ = 0;
};
