// The layout that the index accepts is described with the class; anything
// else leaves the index empty, so that a program from a file that the
// compiler did not lay out runs as it is.

#include "rulelang/program/rule_index.h"

#include <algorithm>
#include <cstring>

#include "model/node_position.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_program.h"

namespace {

// How many alternatives after its own a failed test looks at for one that
// does not hold it; beyond, the next alternative asks again.
constexpr std::uint32_t kFailureLookAhead = 64;

// The node tests whose answer depends only on the tree and the cursor, which
// may therefore be asked ahead of their alternative and remembered.
bool IsScreeningTest(std::uint8_t opcode) {
    switch (opcode) {
    case kOpHasAttr:
    case kOpIsAttr:
    case kOpNotHasAttr:
    case kOpNotIsAttr:
    case kOpGroupNode:
    case kOpNotGroupNode:
    case kOpPunctNode:
    case kOpNotPunctNode:
    case kOpChildCount:
    case kOpNotChildCount:
    case kOpNodeExists:
        return true;
    default:
        return false;
    }
}

// What an instruction of a pattern does to the value stack: the values it
// pops and pushes; false for an instruction that has no place in a pattern.
bool PatternStackEffect(std::uint8_t opcode, std::uint32_t& pops, std::uint32_t& pushes) {
    pops = 0;
    pushes = 1;
    if (IsScreeningTest(opcode)) {
        return true;
    }
    switch (opcode) {
    case kOpGlobalEqual:
    case kOpNotGlobalEqual:
    case kOpAgreesWith:
    case kOpNotAgreesWith:
    case kOpIsParticleOf:
    case kOpNotIsParticleOf:
    case kOpPushSynthAttr:
    case kOpPushStringAttr:
    case kOpPushConstant:
        return true;
    case kOpCompareEqual:
    case kOpCompareNotEqual:
        pops = 2;
        return true;
    case kOpJumpIfFalse:
        pops = 1;
        pushes = 0;
        return true;
    default:
        return false;
    }
}

// Walks the code rule by rule; any departure from the layout ends the walk
// with false.
class IndexWalk {
public:
    IndexWalk(const CRuleProgram& program, CDynArray<CRuleIndex::Rule>& rules,
              CDynArray<CRuleIndex::Alternative>& alternatives,
              CDynArray<CRuleIndex::Screen>& screens,
              CDynArray<CRuleIndex::FailureJump>& failureJumps)
        : code_(program.GetCode()), length_(program.GetCodeLength()), program_(program),
          rules_(rules), alternatives_(alternatives), screens_(screens),
          failure_jumps_(failureJumps) {}

    bool Walk() {
        if (!Reserve()) {
            return false;
        }
        std::uint32_t pc = 0;
        while (pc < length_ && code_[pc] == kOpBeginRule) {
            if (!WalkRule(pc)) {
                return false;
            }
        }
        if (pc + 1 != length_ || code_[pc] != kOpReturn) {
            return false;
        }
        // The tests inside alternatives, after those that start them.
        for (std::uint32_t i = 0; i < later_.GetCount(); ++i) {
            NumberTest(later_.GetAt(i), later_ends_.GetAt(i));
        }
        return tests_.GetStatus() == 0 && test_ends_.GetStatus() == 0 && later_.GetStatus() == 0 &&
               later_ends_.GetStatus() == 0 && slots_.GetStatus() == 0 &&
               segment_starts_.GetStatus() == 0 && segment_jumps_.GetStatus() == 0 &&
               first_segments_.GetStatus() == 0 && shared_with_previous_.GetStatus() == 0 &&
               failure_jumps_.GetStatus() == 0;
    }

    // Fills the numbers of the tests by their offsets, their lengths and
    // the operands of their attribute tests.
    bool Place(CDynArray<std::uint16_t>& testsAt, CDynArray<std::uint8_t>& lengths,
               CDynArray<std::optional<CRuleIndex::AttrOperands>>& operands) const {
        if (!testsAt.SetAtGrow(length_ - 1, 0)) {
            return false;
        }
        for (std::uint32_t i = 0; i < places_.GetCount(); ++i) {
            const std::uint32_t pc = places_.GetAt(i);
            if (!testsAt.SetAtGrow(pc, static_cast<std::uint16_t>(numbers_.GetAt(i) + 1))) {
                return false;
            }
        }
        if (!lengths.Grow(tests_.GetCount()) || !operands.Grow(tests_.GetCount())) {
            return false;
        }
        for (std::uint32_t i = 0; i < tests_.GetCount(); ++i) {
            const std::uint32_t length = test_ends_.GetAt(i) - tests_.GetAt(i);
            if (length > 0xFF || !lengths.Add(static_cast<std::uint8_t>(length)) ||
                !operands.Add(Operands(tests_.GetAt(i), test_ends_.GetAt(i)))) {
                return false;
            }
        }
        return true;
    }

    // The operands of the attribute test from `pc` to `end`, as its handler
    // reads them: node path, access path, kind, value index, part of speech.
    // None for another test, and for an index out of its table or a path
    // longer than a node position (which the handler reports).
    std::optional<CRuleIndex::AttrOperands> Operands(std::uint32_t pc, std::uint32_t end) const {
        const std::uint8_t opcode = code_[pc];
        if (opcode != kOpHasAttr && opcode != kOpIsAttr && opcode != kOpNotHasAttr &&
            opcode != kOpNotIsAttr) {
            return std::nullopt;
        }
        const std::uint8_t pathLength = code_[pc + 1];
        const std::uint32_t at = pc + 2 + pathLength;
        std::uint32_t access = 0;
        std::uint32_t kind = 0;
        std::uint32_t value = 0;
        std::uint32_t partOfSpeech = 0;
        const CRuleConstTable& constants = program_.Constants();
        if (pathLength > CNodePosition::kMaxLevels || !Word(at, access) || !Word(at + 2, kind) ||
            !Word(at + 4, value) || !Word(at + 6, partOfSpeech) ||
            (access != 0 && access >= constants.GetAccessPathCount()) ||
            value >= constants.GetValueCount()) {
            return std::nullopt;
        }
        const bool atCurrent = pathLength == 0 || (pathLength == 1 && code_[pc + 2] == 1);
        const CAccessPath& path = constants.AccessPath(access);
        return CRuleIndex::AttrOperands{
            end - pc,
            pathLength,
            atCurrent,
            atCurrent && path.GetNodePath().IsNull() && path.GetTransSelector() == 0,
            &path,
            CAttrOperand(static_cast<std::int16_t>(kind), static_cast<std::uint8_t>(partOfSpeech),
                         constants.Value(value)),
        };
    }

    std::uint16_t TestCount() const { return static_cast<std::uint16_t>(tests_.GetCount()); }

private:
    // Room for what the walk notes, made once rather than grown test by
    // test: each test inside an alternative is followed by a JumpIfFalse,
    // each alternative ends with a PushRuleAllowed and each rule starts
    // with a BeginRule, and the code holds no more of these than bytes of
    // their values (operands may hold the same byte, so a few cells are to
    // spare; an array that needs more still grows). False where the heap
    // refuses room.
    bool Reserve() {
        std::uint32_t jumps = 0;
        std::uint32_t alternatives = 0;
        std::uint32_t rules = 0;
        for (std::uint32_t pc = 0; pc < length_; ++pc) {
            jumps += code_[pc] == kOpJumpIfFalse;
            alternatives += code_[pc] == kOpPushRuleAllowed;
            rules += code_[pc] == kOpBeginRule;
        }
        std::uint32_t slots = 256;
        while (slots < 2 * (jumps + 1)) {
            slots *= 2;
        }
        return rules_.Grow(rules) && alternatives_.Grow(alternatives) &&
               screens_.Grow(alternatives) && first_segments_.Grow(alternatives) &&
               shared_with_previous_.Grow(alternatives) && segment_starts_.Grow(jumps) &&
               segment_jumps_.Grow(jumps) && later_.Grow(jumps) && later_ends_.Grow(jumps) &&
               tests_.Grow(jumps) && test_ends_.Grow(jumps) && places_.Grow(jumps) &&
               numbers_.Grow(jumps) && slots_.SetAtGrow(slots - 1, 0);
    }

    // The 16-bit operand at `at`; false past the code.
    bool Word(std::uint32_t at, std::uint32_t& word) const {
        if (at > length_ || length_ - at < 2) {
            return false;
        }
        word = code_[at] | static_cast<std::uint32_t>(code_[at + 1]) << 8;
        return true;
    }

    // An instruction `opcode` with one 16-bit operand at `pc`; the operand,
    // and `pc` past the instruction.
    bool Expect(std::uint32_t& pc, std::uint8_t opcode, std::uint32_t& operand) const {
        if (pc >= length_ || code_[pc] != opcode || !Word(pc + 1, operand)) {
            return false;
        }
        pc += 3;
        return true;
    }

    bool WalkRule(std::uint32_t& pc) {
        std::uint32_t number = 0;
        if (!Expect(pc, kOpBeginRule, number) || number != rules_.GetCount()) {
            return false;
        }
        CRuleIndex::Rule rule;
        rule.begin = static_cast<std::uint16_t>(pc - 3);
        rule.first_alternative = static_cast<std::uint16_t>(alternatives_.GetCount());
        std::uint32_t end = 0;
        std::uint32_t production = 0;
        while (pc < length_ && code_[pc] != kOpJump) {
            if (!WalkAlternative(pc, number, end, production)) {
                return false;
            }
        }
        std::uint32_t target = 0;
        if (!Expect(pc, kOpJump, target)) {
            return false;
        }
        if (alternatives_.GetCount() == rule.first_alternative) {
            // A pattern that can never match: no alternative reaches the
            // production.
            end = target;
            production = pc;
        }
        if (target != end || pc != production || !WalkProduction(production, end)) {
            return false;
        }
        rule.end = static_cast<std::uint16_t>(end);
        rule.alternative_count =
            static_cast<std::uint16_t>(alternatives_.GetCount() - rule.first_alternative);
        rule.first_screen = static_cast<std::uint16_t>(screens_.GetCount());
        for (std::uint32_t i = rule.first_alternative; i < alternatives_.GetCount(); ++i) {
            if (!AskedBefore(rule, i) &&
                !screens_.Add({alternatives_.GetAt(i), static_cast<std::uint16_t>(i)})) {
                return false;
            }
        }
        rule.screen_count = static_cast<std::uint16_t>(screens_.GetCount() - rule.first_screen);
        rule.test_mask = TestMask(rule);
        for (std::uint32_t i = rule.first_alternative; i < alternatives_.GetCount(); ++i) {
            const std::uint32_t shared =
                i == rule.first_alternative ? 0 : SharedTests(i - 1, i, 0, SegmentCount(i));
            if (!shared_with_previous_.SetAtGrow(i, shared)) {
                return false;
            }
        }
        for (std::uint32_t i = rule.first_alternative; i < alternatives_.GetCount(); ++i) {
            if (!PlaceFailureJumps(i, end)) {
                return false;
            }
        }
        pc = end;
        return rules_.Add(rule);
    }

    // The rule's test mask (CRuleIndex::Rule::test_mask).
    std::uint64_t TestMask(const CRuleIndex::Rule& rule) const {
        std::uint64_t mask = 0;
        for (std::uint32_t i = 0; i < rule.alternative_count; ++i) {
            const std::uint16_t test = alternatives_.GetAt(rule.first_alternative + i).test;
            if (test >= CRuleIndex::kMaskedTests) {
                return 0;
            }
            mask |= std::uint64_t{1} << test;
        }
        return mask;
    }

    // Whether alternative `i` of `rule` starts with a test that an earlier
    // alternative of the rule starts with.
    bool AskedBefore(const CRuleIndex::Rule& rule, std::uint32_t i) const {
        const std::uint16_t test = alternatives_.GetAt(i).test;
        if (test == CRuleIndex::kNoTest) {
            return false;
        }
        for (std::uint32_t j = rule.first_alternative; j < i; ++j) {
            if (alternatives_.GetAt(j).test == test) {
                return true;
            }
        }
        return false;
    }

    // The tests of one alternative, then PushRuleAllowed, JumpIfFalse to the
    // end of the rule and Jump to the production, both the same in every
    // alternative.
    bool WalkAlternative(std::uint32_t& pc, std::uint32_t number, std::uint32_t& end,
                         std::uint32_t& production) {
        CRuleIndex::Alternative alternative;
        alternative.start = static_cast<std::uint16_t>(pc);
        const std::uint32_t start = pc;
        std::uint32_t depth = 0;
        // The targets of the tests' JumpIfFalse: the end of the alternative.
        std::uint32_t failure = 0;
        const std::uint32_t firstSegment = segment_starts_.GetCount();
        std::uint32_t segmentStart = start;
        while (pc < length_ && code_[pc] != kOpPushRuleAllowed) {
            const std::uint8_t opcode = code_[pc];
            std::uint32_t pops = 0;
            std::uint32_t pushes = 0;
            std::uint32_t next = 0;
            if (!PatternStackEffect(opcode, pops, pushes) || pops > depth ||
                !program_.NextInstruction(pc, next)) {
                return false;
            }
            depth = depth - pops + pushes;
            if (depth > 2) {
                return false;
            }
            if (opcode == kOpJumpIfFalse) {
                std::uint32_t target = 0;
                if (depth != 0 || !Word(pc + 1, target) || (failure != 0 && target != failure) ||
                    !segment_starts_.Add(segmentStart) || !segment_jumps_.Add(pc)) {
                    return false;
                }
                failure = target;
                segmentStart = next;
            } else if (pc == start && IsScreeningTest(opcode) && next < length_ &&
                       code_[next] == kOpJumpIfFalse) {
                alternative.after_test = static_cast<std::uint16_t>(next + 3);
                alternative.test = NumberTest(pc, next);
            } else if (std::uint32_t compared = 0;
                       pc == start && ComparisonEnd(pc, next, compared) && compared < length_ &&
                       code_[compared] == kOpJumpIfFalse) {
                alternative.after_test = static_cast<std::uint16_t>(compared + 3);
                alternative.test = NumberTest(pc, compared);
            } else if (IsScreeningTest(opcode) && (!later_.Add(pc) || !later_ends_.Add(next))) {
                return false;
            } else if (std::uint32_t end = 0;
                       ComparisonEnd(pc, next, end) && (!later_.Add(pc) || !later_ends_.Add(end))) {
                return false;
            }
            pc = next;
        }
        std::uint32_t rule = 0;
        std::uint32_t fail = 0;
        std::uint32_t succeed = 0;
        if (depth != 0 || segmentStart != pc || !first_segments_.Add(firstSegment) ||
            !Expect(pc, kOpPushRuleAllowed, rule) || rule != number ||
            !Expect(pc, kOpJumpIfFalse, fail) || !Expect(pc, kOpJump, succeed) ||
            (failure != 0 && failure != pc) ||
            (end != 0 && (fail != end || succeed != production))) {
            return false;
        }
        end = fail;
        production = succeed;
        return alternatives_.Add(alternative);
    }

    // The tests of alternative `i`: its first and the number of them.
    std::uint32_t FirstSegment(std::uint32_t i) const { return first_segments_.GetAt(i); }
    std::uint32_t SegmentCount(std::uint32_t i) const {
        const std::uint32_t next = i + 1 < first_segments_.GetCount() ? first_segments_.GetAt(i + 1)
                                                                      : segment_starts_.GetCount();
        return next - first_segments_.GetAt(i);
    }
    // Whether test `a` of one alternative and test `b` of another are the
    // same bytes (and so the same test of the same node).
    bool SameSegment(std::uint32_t a, std::uint32_t b) const {
        return SameBytes(segment_starts_.GetAt(a), segment_jumps_.GetAt(a),
                         segment_starts_.GetAt(b), segment_jumps_.GetAt(b));
    }
    // How many first tests alternatives `a` and `b` share, counted from
    // `from` (which they are known to share) up to at most `limit`.
    std::uint32_t SharedTests(std::uint32_t a, std::uint32_t b, std::uint32_t from,
                              std::uint32_t limit) const {
        const std::uint32_t firstA = FirstSegment(a);
        const std::uint32_t firstB = FirstSegment(b);
        const std::uint32_t most = std::min({limit, SegmentCount(a), SegmentCount(b)});
        std::uint32_t shared = from;
        while (shared < most && SameSegment(firstA + shared, firstB + shared)) {
            ++shared;
        }
        return shared;
    }

    // Where a failed test of alternative `i` of a rule ending at `end`
    // may go on rather than at the next alternative
    // (CRuleIndex::FailureJump). When test j fails, tests 0 to j - 1 have
    // held; each later alternative whose first p tests are those same tests
    // fails at j too while p > j, and the first one with p <= j goes on
    // from its test p. That test's predecessor is asked again (answered
    // from memory), so that the working node is the one its own tests
    // would have left; with no such alternative the rule fails, as the
    // last alternative would at the same test.
    bool PlaceFailureJumps(std::uint32_t i, std::uint32_t end) {
        const std::uint32_t first = FirstSegment(i);
        const std::uint32_t count = SegmentCount(i);
        // Tests from `unplaced` on have their targets.
        std::uint32_t unplaced = count;
        // The tests that `i` shares with the alternative before `next`, up
        // to `unplaced`.
        std::uint32_t shared = count;
        std::uint32_t next = i + 1;
        for (; unplaced != 0 && next < first_segments_.GetCount() && next - i <= kFailureLookAhead;
             ++next) {
            // The tests `next` shares with `i`, up to `unplaced`: from those
            // the alternative before shares with both, compared further
            // only where the two counts give no answer.
            const std::uint32_t other = FirstSegment(next);
            const std::uint32_t withPrevious = shared_with_previous_.GetAt(next);
            shared = withPrevious != shared
                         ? std::min({shared, withPrevious, unplaced})
                         : SharedTests(i, next, std::min(shared, unplaced), unplaced);
            if (shared >= unplaced) {
                continue;
            }
            const std::uint32_t target = shared == 0 ? alternatives_.GetAt(next).start
                                                     : segment_starts_.GetAt(other + shared - 1);
            for (std::uint32_t j = shared; j < unplaced; ++j) {
                if (!AddFailureJump(first + j, target)) {
                    return false;
                }
            }
            unplaced = shared;
        }
        if (next == first_segments_.GetCount()) {
            for (std::uint32_t j = 0; j < unplaced; ++j) {
                if (!AddFailureJump(first + j, end)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Notes the target of the JumpIfFalse after test `segment` when it is
    // not the one in the code.
    bool AddFailureJump(std::uint32_t segment, std::uint32_t target) {
        const std::uint32_t at = segment_jumps_.GetAt(segment);
        std::uint32_t written = 0;
        return !Word(at + 1, written) || written == target ||
               failure_jumps_.Add(
                   {static_cast<std::uint16_t>(at), static_cast<std::uint16_t>(target)});
    }

    // From the production's start to the end of the rule: whole
    // instructions, the last RuleSucceed, jumps to places inside.
    bool WalkProduction(std::uint32_t pc, std::uint32_t end) const {
        const std::uint32_t start = pc;
        std::uint32_t last = pc;
        while (pc < end && pc < length_) {
            const std::uint8_t opcode = code_[pc];
            std::uint32_t next = 0;
            if (!program_.NextInstruction(pc, next)) {
                return false;
            }
            if (opcode == kOpJump || opcode == kOpJumpIfTrue || opcode == kOpJumpIfFalse) {
                std::uint32_t target = 0;
                if (!Word(pc + 1, target) || target < start || target >= end) {
                    return false;
                }
            }
            last = pc;
            pc = next;
        }
        return pc == end && end > start && code_[last] == kOpRuleSucceed;
    }

    // Whether the instruction at `pc` (ending at `next`) reads an attribute
    // that PushConstant and CompareEqual or CompareNotEqual then compare:
    // the three make one test, which ends at `end`.
    bool ComparisonEnd(std::uint32_t pc, std::uint32_t next, std::uint32_t& end) const {
        std::uint32_t compare = 0;
        if ((code_[pc] != kOpPushSynthAttr && code_[pc] != kOpPushStringAttr) || next >= length_ ||
            code_[next] != kOpPushConstant || !program_.NextInstruction(next, compare) ||
            compare >= length_ ||
            (code_[compare] != kOpCompareEqual && code_[compare] != kOpCompareNotEqual)) {
            return false;
        }
        end = compare + 1;
        return true;
    }

    // The number of the test whose bytes run from `pc` to `next`, noted for
    // its offset.
    std::uint16_t NumberTest(std::uint32_t pc, std::uint32_t next) {
        const std::uint16_t number = FindNumber(pc, next);
        if (number != CRuleIndex::kNoTest && (!places_.Add(pc) || !numbers_.Add(number))) {
            return CRuleIndex::kNoTest;
        }
        return number;
    }

    std::uint16_t FindNumber(std::uint32_t pc, std::uint32_t next) {
        // Numbers stay below kNoTest, and below the 0xFFFF that the offset
        // table stores as the number plus one.
        if (tests_.GetCount() >= CRuleIndex::kNoTest - 1u ||
            (2 * (tests_.GetCount() + 1) > slots_.GetCount() && !Rehash())) {
            return CRuleIndex::kNoTest;
        }
        const std::uint32_t mask = slots_.GetCount() - 1;
        std::uint32_t slot = Hash(pc, next) & mask;
        for (; slots_.GetAt(slot) != 0; slot = (slot + 1) & mask) {
            const std::uint32_t i = slots_.GetAt(slot) - 1;
            if (SameBytes(tests_.GetAt(i), test_ends_.GetAt(i), pc, next)) {
                return static_cast<std::uint16_t>(i);
            }
        }
        if (!tests_.Add(pc) || !test_ends_.Add(next) ||
            !slots_.SetAtGrow(slot, tests_.GetCount())) {
            return CRuleIndex::kNoTest;
        }
        return static_cast<std::uint16_t>(tests_.GetCount() - 1);
    }

    bool SameBytes(std::uint32_t a, std::uint32_t aEnd, std::uint32_t b, std::uint32_t bEnd) const {
        return aEnd - a == bEnd - b && std::memcmp(code_ + a, code_ + b, aEnd - a) == 0;
    }

    // A hash of the bytes from `pc` to `end` by their length and their
    // first and last eight (tests are a few bytes long; the tests of one
    // slot are told apart by SameBytes).
    std::uint32_t Hash(std::uint32_t pc, std::uint32_t end) const {
        const std::uint32_t length = end - pc;
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        if (length >= 8) {
            std::memcpy(&first, code_ + pc, 8);
            std::memcpy(&last, code_ + end - 8, 8);
        } else {
            for (std::uint32_t i = 0; i < length; ++i) {
                first = first << 8 | code_[pc + i];
            }
        }
        std::uint64_t hash = (first * 0x9E3779B97F4A7C15ull) ^ (last + length);
        hash *= 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::uint32_t>(hash >> 32);
    }

    // The slots of the numbered tests (a number plus one; 0 for none), at
    // least twice as many as the tests, a power of two (Reserve makes the
    // first): made anew twice as large.
    bool Rehash() {
        const std::uint32_t size = 2 * slots_.GetCount();
        slots_.RemoveAll();
        if (!slots_.SetAtGrow(size - 1, 0)) {
            return false;
        }
        for (std::uint32_t i = 0; i < tests_.GetCount(); ++i) {
            std::uint32_t slot = Hash(tests_.GetAt(i), test_ends_.GetAt(i)) & (size - 1);
            while (slots_.GetAt(slot) != 0) {
                slot = (slot + 1) & (size - 1);
            }
            if (!slots_.SetAtGrow(slot, i + 1)) {
                return false;
            }
        }
        return true;
    }

    const unsigned char* code_;
    const std::uint32_t length_;
    const CRuleProgram& program_;
    CDynArray<CRuleIndex::Rule>& rules_;
    CDynArray<CRuleIndex::Alternative>& alternatives_;
    CDynArray<CRuleIndex::Screen>& screens_;
    // The offset of each numbered test's first occurrence, and the offset
    // after it.
    CDynArray<std::uint32_t> tests_;
    CDynArray<std::uint32_t> test_ends_;
    // The offsets of the tests inside alternatives that do not start them,
    // and the offsets after them.
    CDynArray<std::uint32_t> later_;
    CDynArray<std::uint32_t> later_ends_;
    // The numbered tests by their bytes' hash (Rehash).
    CDynArray<std::uint32_t> slots_;
    // Every numbered test's offset and its number.
    CDynArray<std::uint32_t> places_;
    CDynArray<std::uint16_t> numbers_;
    // The tests of the alternatives, in code order, each from its start to
    // the JumpIfFalse after it; by alternative, its first test.
    CDynArray<std::uint32_t> segment_starts_;
    CDynArray<std::uint32_t> segment_jumps_;
    // By alternative, the first tests it shares with the one before it in
    // its rule.
    CDynArray<std::uint32_t> shared_with_previous_;
    CDynArray<std::uint32_t> first_segments_;
    CDynArray<CRuleIndex::FailureJump>& failure_jumps_;
};

} // namespace

void CRuleIndex::Build(const CRuleProgram& program) {
    Clear();
    const std::uint8_t kind = program.Kind();
    if ((kind != kRulesetDepthTraverse && kind != kRulesetRightReduce &&
         kind != kRulesetTopTraverse) ||
        program.LoopStart() != 0 || program.GetCode() == nullptr) {
        return;
    }
    IndexWalk walk(program, rules_, alternatives_, screens_, failure_jumps_);
    if (!walk.Walk() || !walk.Place(tests_at_, test_lengths_, operands_) ||
        rules_.GetStatus() != 0 || alternatives_.GetStatus() != 0 || screens_.GetStatus() != 0) {
        Clear();
        return;
    }
    test_count_ = walk.TestCount();
    MarkRuns();
}

void CRuleIndex::MarkRuns() {
    // From the last rule back, each one joining the run of the next.
    for (std::uint32_t n = rules_.GetCount(); n-- > 0;) {
        Rule rule = rules_.GetAt(n);
        const Rule& next = rules_.GetAt(n + 1);
        const bool joins =
            rule.test_mask != 0 && n + 1 < rules_.GetCount() && next.test_mask == rule.test_mask;
        rule.run_last = joins ? next.run_last : static_cast<std::uint16_t>(n);
        rules_.SetAtGrow(n, rule);
    }
}

void CRuleIndex::Clear() {
    rules_.RemoveAll();
    rules_.SetStatus(0);
    alternatives_.RemoveAll();
    alternatives_.SetStatus(0);
    screens_.RemoveAll();
    screens_.SetStatus(0);
    tests_at_.RemoveAll();
    tests_at_.SetStatus(0);
    test_lengths_.RemoveAll();
    test_lengths_.SetStatus(0);
    operands_.RemoveAll();
    operands_.SetStatus(0);
    failure_jumps_.RemoveAll();
    failure_jumps_.SetStatus(0);
    test_count_ = 0;
}
