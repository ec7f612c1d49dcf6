/*
 * Turns the alternatives of all rules into branching code and logs each decision as text. Generate
 * first gathers the alternatives into one list, then GenerateCode cuts it into blocks and has
 * GeneratePatternCode split each on one test after another. GenerateSide handles the two outcomes
 * of a test and calls GeneratePatternCode again, so the two recurse until a block is empty or its
 * paths have ended in a jump. The label counter and the branch cache are shared by the whole
 * recursion, and the error state decides whether an attempt is repeated.
 */
#include "rulelang/compiler/rule_debug_listing.h"

#include <algorithm>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_path_set.h"

namespace {

constexpr const char* kBlockFailed = "    Block Failed -- Jump to end of block";

CDynString Stars() {
    CDynString stars;
    for (int i = 0; i < 60; ++i) {
        stars.AppendChar('*');
    }
    return stars;
}

// A node [k] that is not the rule's first node and that no other test of
// `tests` reaches below.
bool IsLoneNode(const CRuleTupleSetRef& tests, const CRulePath& path) {
    // With tests on [3] and [2.1], node [3] is lone; a further test on [3.1] would end that, while
    // a second one on [3] itself would not.
    if (path.GetLength() != 1 || path.GetStep(0) == 1) {
        return false;
    }
    for (std::uint32_t i = 0; i < tests.Count(); ++i) {
        const CRulePath other = tests.GetAt(i).Path();
        if (other.GetLength() >= 2 && other.GetStep(0) == path.GetStep(0)) {
            return false;
        }
    }
    return true;
}

} // namespace

// A failed open leaves file_ null instead of stopping the construction; Generate checks for that
// before it emits anything.
CRuleDebugListing::CRuleDebugListing() : file_(OpenBufferedWrite(AREA_DATA, kFileName, 't')) {
    if (file_ == nullptr) {
        ReportMessage("oops");
    }
}

CRuleDebugListing::~CRuleDebugListing() = default;

void CRuleDebugListing::WriteLine(const CDynString& line) {
    if (file_ != nullptr) {
        file_->WriteLine(line);
    }
}

CDynString CRuleDebugListing::TestText(const CRuleTupleRef& test) const {
    return test.Path().ToText() + "." + test.ToText(Constants());
}

void CRuleDebugListing::Generate(const CRuleIntermediate& intermediate) {
    intermediate_ = &intermediate;
    if (file_ == nullptr) {
        ReportMessage("debug output file not found");
        SetError(kErrorNoListingFile);
        return;
    }
    CPatternBlock all;
    ListSource(all);

    // With fewer alternatives than the limit they all share one block. With none the size is 0,
    // which is harmless because the block loop is then not entered.
    std::uint32_t size = std::min(all.Count(), kMaxBlockSize);
    for (;;) {
        // Every attempt numbers its labels afresh from kFirstLabel.
        label_counter_ = kFirstLabel;
        GenerateCode(all, size);
        if (GetError() == 0) {
            break;
        }
        WriteLine(Stars());
        WriteLine("Failure!!!   restarting");
        WriteLine(Stars());
        // A block of one cannot be halved. The error stays set, and the check after the loop
        // reports it. Starting from 20 alternatives, the sizes tried are 20, 10, 5, 2 and 1.
        if (size <= 1) {
            break;
        }
        size /= 2;
        Reset();
        SetError(0);
    }
    if (GetError() != 0) {
        WriteLine("Failed Completely!!!");
        // The blocks mix the rules' patterns: no one rule is to blame.
        NoteCodeTooLong(0, 0);
    }
    // From here on WriteLine does nothing, and another call of Generate would find no listing
    // file.
    file_.reset();
}

void CRuleDebugListing::ListSource(CPatternBlock& all) {
    for (std::uint32_t r = 0; r < intermediate_->RuleCount(); ++r) {
        WriteLine(RuleLabel("Rule #", r));
        const CRuleTupleSetListRef condition = intermediate_->RuleAt(r).Condition();
        for (std::uint32_t a = 0; a < condition.Count(); ++a) {
            const CRuleTupleSetRef tests = condition.GetAt(a);
            // Each alternative is an entry of its own that remembers its rule, so a rule with
            // three alternatives can succeed through any of three entries.
            all.Add(tests, r);
            WriteLine(RuleLabel("    Pattern #", a));
            for (std::uint32_t t = 0; t < tests.Count(); ++t) {
                WriteLine("        " + TestText(tests.GetAt(t)));
            }
        }
    }
}

// Blocks are named by the index of their first entry: 40 alternatives in blocks of 32 give
// BreakOut_0 and BreakOut_32.
void CRuleDebugListing::GenerateCode(const CPatternBlock& all, std::uint32_t size) {
    for (std::uint32_t i = 0; i < all.Count(); i += size) {
        CPatternBlock block;
        for (std::uint32_t j = i; j < i + size && j < all.Count(); ++j) {
            const CPatternEntry& entry = all.GetAt(j);
            block.Add(entry.Tests(), entry.Rule());
        }
        const CDynString failure = RuleLabel("BreakOut_", i);
        GeneratePatternCode(block, failure);
        // Cached branches fail to their own block's BreakOut label. Reused by the next block, they
        // would lead a failing path back to that block's start. The cache is cleared before the
        // error check, so that a new attempt starts with an empty one too.
        cache_.Clear();
        if (GetError() != 0) {
            break;
        }
        // The next block's code starts at this label; after the last block it leads to the return.
        DefineLabel(failure);
        WriteLine(RuleLabel("Finished Block from ", i) + RuleLabel(" to ", i + size));
    }
    WriteLine("    Return -- Failure");
    EmitByte(kOpReturn);

    for (std::uint32_t r = 0; r < intermediate_->RuleCount() && GetError() == 0; ++r) {
        const CRuleIntermediateRule rule = intermediate_->RuleAt(r);
        DefineLabel(RuleLabel("Rule_Production_", r));
        GenerateRulePrologue(rule.Condition(), rule.Actions(), r);
        GenerateActions(rule.Actions());
        EmitByte(kOpRuleSucceed);
    }
}

// The loop repeats only while rules at the head of the block succeed. Once a test has been chosen,
// both of its sides are generated by recursion and the call ends.
void CRuleDebugListing::GeneratePatternCode(CPatternBlock& block, const CDynString& failure) {
    for (;;) {
        WriteLine(block.RuleListText());
        if (block.Count() == 0 || GetError() != 0) {
            WriteLine(kBlockFailed);
            EmitBranch(kOpJump, failure);
            return;
        }
        // The first entry has no tests left, so its rule holds on this path. This comes before
        // ChooseTest, which is for blocks that still need deciding.
        if (block.FirstIsEmpty()) {
            if (!GenerateSuccess(block)) {
                return;
            }
            continue;
        }
        CRuleTupleRef test;
        if (!block.ChooseTest(test)) {
            return;
        }
        // Both numbers are taken before the recursion, which advances the counter itself: the
        // first test gets 100 and 101, the next one below it 102 and 103.
        const std::uint32_t onFalse = label_counter_;
        const std::uint32_t onTrue = label_counter_ + 1;
        label_counter_ += 2;
        const CDynString falseLabel = RuleLabel("PatternBranch_", onFalse);
        WriteLine("    if (!" + TestText(test) + ") then goto " + falseLabel);
        // The jump of EmitTuple is turned off because a failed test goes to this branch's false
        // side, not to a PatternFail_ label.
        EmitTuple(test, true, 0, false);
        EmitBranch(kOpJumpIfFalse, falseLabel);

        // Each side works on its own copy, since Assume changes the block for one outcome of the
        // test. The code for a test that holds comes first and is reached by falling through the
        // jump.
        CPatternBlock holds = block;
        holds.Assume(test);
        GenerateSide(holds, onTrue, failure);

        WriteLine(falseLabel + ":");
        // Placed here because the jump above already names it, and GenerateSide defines no label
        // when it emits just a jump.
        DefineLabel(falseLabel);
        CRuleTupleRef negation = test;
        negation.Negate();
        CPatternBlock fails = block;
        fails.Assume(negation);
        GenerateSide(fails, onFalse, failure);
        return;
    }
}

bool CRuleDebugListing::GenerateSuccess(CPatternBlock& block) {
    const std::uint32_t rule = block.GetAt(0).Rule();
    CDynString skip;
    if (NeedsExistenceChecks(rule)) {
        skip = RuleLabel("Skip_Success_", label_counter_++);
        EmitExistenceChecks(rule, skip);
        WriteLine(RuleLabel("    Existence Checks in Place.  Rule: ", rule));
    }
    WriteLine(RuleLabel("    Successful rule:", rule));
    const CDynString production = RuleLabel("Rule_Production_", rule);
    if (Kind() == kRulesetRightReduce) {
        // The first rule that holds is the one that applies.
        EmitBranch(kOpJump, production);
    } else {
        // If the rule is not allowed, the code runs on to the block's remaining rules.
        EmitByte(kOpPushRuleAllowed);
        EmitWord(static_cast<std::uint16_t>(rule));
        EmitBranch(kOpJumpIfTrue, production);
    }
    block.RemoveFirst();
    if (skip.GetLength() == 0) {
        // Without a skip label, the unconditional jump of a RightReduce ruleset leaves nothing
        // after it reachable, so the caller stops.
        return Kind() != kRulesetRightReduce;
    }
    // A node that is missing fails the rule: the block's other rules are
    // tried on this path, in a RightReduce ruleset too, whose code would
    // otherwise run on into the other side of the enclosing branch.
    DefineLabel(skip);
    return true;
}

void CRuleDebugListing::GenerateSide(CPatternBlock& block, std::uint32_t number,
                                     const CDynString& failure) {
    // 0 can mean "not found" because branch numbers start at 100.
    const std::uint32_t known = cache_.Lookup(block);
    if (known != 0) {
        const CDynString label = RuleLabel("PatternBranch_", known);
        EmitBranch(kOpJump, label);
        WriteLine("Jump to " + label);
        return;
    }
    if (block.Count() == 0) {
        WriteLine(kBlockFailed);
        EmitBranch(kOpJump, failure);
        return;
    }
    const CDynString label = RuleLabel("PatternBranch_", number);
    DefineLabel(label);
    WriteLine(label + ":");
    // The block is entered before its tree is generated, because GeneratePatternCode removes
    // entries from it.
    cache_.Insert(block, number);
    GeneratePatternCode(block, failure);
}

bool CRuleDebugListing::NeedsExistenceChecks(std::uint32_t rule) const {
    const CRuleTupleSetListRef condition = intermediate_->RuleAt(rule).Condition();
    for (std::uint32_t a = 0; a < condition.Count(); ++a) {
        const CRuleTupleSetRef tests = condition.GetAt(a);
        for (std::uint32_t t = 0; t < tests.Count(); ++t) {
            if (IsLoneNode(tests, tests.GetAt(t).Path())) {
                return true;
            }
        }
    }
    return false;
}

void CRuleDebugListing::EmitExistenceChecks(std::uint32_t rule, const CDynString& skip) {
    // Shared by all alternatives, so a lone node [2] that occurs in two of them is checked once.
    CRulePathSet checked;
    const CRuleTupleSetListRef condition = intermediate_->RuleAt(rule).Condition();
    for (std::uint32_t a = 0; a < condition.Count(); ++a) {
        const CRuleTupleSetRef tests = condition.GetAt(a);
        for (std::uint32_t t = 0; t < tests.Count(); ++t) {
            const CRulePath path = tests.GetAt(t).Path();
            if (IsLoneNode(tests, path) && !checked.Contains(path)) {
                EmitByte(kOpNodeExists);
                EmitPath(path);
                EmitBranch(kOpJumpIfFalse, skip);
                checked.Add(path, 0);
            }
        }
    }
}
