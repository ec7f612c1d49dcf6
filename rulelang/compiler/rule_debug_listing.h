#pragma once

#include <cstdint>
#include <memory>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "rulelang/compiler/pattern_block.h"
#include "rulelang/compiler/pattern_block_cache.h"
#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/compiler/rule_intermediate.h"

// The code generator of a compilation with a listing. It writes the text
// listing "debug.out" into the data directory (file area 1) and lays out a
// ruleset with rules in a shape of its own: the alternatives of all rules,
// in blocks of at most 32, become decision trees over their tests, so that
// each test is evaluated once on every path, and the productions follow
// all pattern code:
//   for each block i:  the tree; a path on which rule r's tests all hold
//                      runs PushRuleAllowed r, JumpIfTrue Rule_Production_r
//                      and goes on with the block's other rules (in a
//                      RightReduce ruleset it jumps to the production at
//                      once); a path on which no rule is left jumps to
//                      BreakOut_i
//   BreakOut_i:        the next block
//   Return
//   Rule_Production_r: the prologue and the actions of rule r; RuleSucceed
// No BeginRule is emitted. When a block or production raises an error
// (too much code, too many labels, out of memory) the generation starts
// again with blocks half as large, down to blocks of one alternative.
//
// Without a listing file: "oops" through the message hook when it is made,
// "debug output file not found" and error 1 when it generates, and no code.
class CRuleDebugListing : public CRuleCodeBuffer {
public:
    static constexpr const char* kFileName = "debug.out";
    static constexpr std::int32_t kErrorNoListingFile = 1;
    static constexpr std::uint32_t kMaxBlockSize = 32;
    // The first number of the "PatternBranch_" and "Skip_Success_" labels.
    static constexpr std::uint32_t kFirstLabel = 100;

    // Opens the listing file for writing in text mode (lines end in CR LF).
    CRuleDebugListing();
    ~CRuleDebugListing() override;

    // Writes the listing and the code of `intermediate`'s rules (see above);
    // closes the listing file.
    void Generate(const CRuleIntermediate& intermediate) override;

    // The code of `block`'s decision tree; a path on which no rule is left
    // jumps to `failure`. The block is used up.
    void GeneratePatternCode(CPatternBlock& block, const CDynString& failure);
    // Some alternative of rule `rule` tests a node [k] (k not 1) without
    // testing any node below it, so that the node's existence must be
    // checked before the rule may succeed.
    bool NeedsExistenceChecks(std::uint32_t rule) const;
    // NodeExists, JumpIfFalse `skip` for each such node, once each.
    void EmitExistenceChecks(std::uint32_t rule, const CDynString& skip);

private:
    void WriteLine(const CDynString& line);
    // The listing of every rule's alternatives; `all` receives them.
    void ListSource(CPatternBlock& all);
    // One attempt at the code with blocks of `size` alternatives.
    void GenerateCode(const CPatternBlock& all, std::uint32_t size);
    // One side of a branch: a jump to the code of an equal block already
    // out, a jump to `failure` for an empty block, or the block's tree
    // under "PatternBranch_" `number`.
    void GenerateSide(CPatternBlock& block, std::uint32_t number, const CDynString& failure);
    // A rule whose tests hold on this path: the jump to its production.
    // False when the rest of the block cannot be reached on this path.
    bool GenerateSuccess(CPatternBlock& block);
    // "<path>.<listing text of the test>".
    CDynString TestText(const CRuleTupleRef& test) const;

    std::unique_ptr<CBufferedFile> file_;
    std::uint32_t label_counter_ = kFirstLabel;
    CPatternBlockCache cache_;
    const CRuleIntermediate* intermediate_ = nullptr;
};
