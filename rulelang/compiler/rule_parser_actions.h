#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/compiler/rule_intermediate.h"
#include "rulelang/program/rule_path.h"
#include "rulelang/program/rule_path_set.h"
#include "rulelang/program/rule_sem_value.h"
#include "rulelang/program/rule_tuple.h"

// The values of a production's right side, numbered from 1 as the grammar
// counts its symbols: s[1] is the first.
class RuleRightSide {
public:
    explicit RuleRightSide(const CRuleSemValue* first) : first_(first) {}
    const CRuleSemValue& operator[](std::int32_t k) const { return first_[k - 1]; }

private:
    const CRuleSemValue* first_;
};

// The parser's semantic actions, one per production, with the state in
// which they build a rule. Process-wide: one parse at a time.
//
// While a rule is read they know where each pattern node stands and check
// the production against the pattern: every pattern node placed exactly
// once (in both branches of a conditional alike), optional nodes placed as
// optional, every {ALL} group placed once, node references naming pattern
// nodes, group members placed in the block after the group. Beyond the
// grammar they refuse a 65th {ALL} marker in one rule, a 65th nested
// action block, pattern nodes nested more than 8 levels deep and node
// numbers of more than 8 parts, which the compiler's paths and arrays
// cannot hold.
//
// A conditional ("if" "{" test "}" actions "else" "{" actions "}") is
// compiled as a test of the current node of the actions (the node placed
// or created last): each alternative of the test is tried in turn, its
// tests each followed by a jump to the next alternative when false; an
// alternative that holds goes to the first branch, none to the else branch;
// the first branch ends with a jump over the else branch. Labels stand in
// the actions as entries that emit no byte (kOpPlaceLabel); their names are
// "IfOr_c_a", "IfThen_c", "IfElse_c" and "IfEnd_c", c counting the
// conditionals of the parse from 1.
class CRuleParserActions {
public:
    static constexpr std::uint32_t kMaxAllMarkers = 64;
    static constexpr std::uint32_t kMaxBlockDepth = 64;

    CRuleParserActions() = default;
    CRuleParserActions(const CRuleParserActions&) = delete;
    CRuleParserActions& operator=(const CRuleParserActions&) = delete;

    // Runs the action of `production` over its right side `s`; `result`
    // holds a copy of s[1] (the empty value for an empty right side) and
    // becomes the value of the phrase. `state` is the parser's state after
    // the reduction, which errors name. 0 to go on; otherwise what RuleParse
    // returns.
    std::int32_t Reduce(std::int32_t production, RuleRightSide s, CRuleSemValue& result,
                        std::int32_t state);
    // Told of every shifted token, with the value on top of the stack
    // before the shift.
    void Shifted(std::int32_t token, const CRuleSemValue& top);

private:
    // The actions by group of productions.
    std::int32_t ProcedureAction(std::int32_t production, RuleRightSide s, CRuleSemValue& result);
    void CallAction(std::int32_t production, RuleRightSide s, CRuleSemValue& result);
    void FrameAction(std::int32_t production, RuleRightSide s, CRuleSemValue& result);
    std::int32_t PatternAction(std::int32_t production, RuleRightSide s, CRuleSemValue& result);
    void TestAction(std::int32_t production, RuleRightSide s, CRuleSemValue& result);
    void AccessPathAction(std::int32_t production, RuleRightSide s, CRuleSemValue& result);
    std::int32_t ProductionAction(std::int32_t production, RuleRightSide s, CRuleSemValue& result);
    std::int32_t NodeAction(std::int32_t production, RuleRightSide s, CRuleSemValue& result);

    // The end of a procedure: the context named `name` and, when `kind` is
    // not negative, of that kind, becomes the program (by `production`: 8 a
    // verb frame, 29 the actions `calls`, 34 rules) in resultProgram, and a
    // new context takes its place.
    std::int32_t FinishProcedure(std::int32_t production, const CDynString& name, std::int32_t kind,
                                 const CRuleSemValue& calls);
    // The rule checks: every pattern node and {ALL} group placed.
    std::int32_t CheckRule();
    // Places the pattern node of the MoveNode tuple `node` (production 141).
    std::int32_t PlaceNode(const CRuleSemValue& node, CRuleSemValue& result);
    // Places the {ALL} group of the MoveNode tuple `group` (production 140).
    std::int32_t PlaceAllGroup(const CRuleSemValue& group, CRuleSemValue& result);
    // Appends `tuple` with `opcode` at each ancestor of `path` that is not
    // the node of an enclosing block, nearest first; `operandA` when not
    // negative.
    void AppendToAncestors(CRuleSemValue& result, const CRuleTupleRef& tuple, const CRulePath& path,
                           std::uint8_t opcode, std::int32_t operandA);
    // The check of a block after an action: the nodes that `action` adds to
    // a group must be placed among `block`'s actions.
    std::int32_t CheckBlock(const CRuleSemValue& action, const CRuleSemValue& block);
    // A node reference's node number must be a pattern node.
    std::int32_t CheckNodeReference(const CRuleSemValue& number);
    // The mark of the pattern node that `placement` places must be `mark`.
    std::int32_t CheckOptional(const CRuleSemValue& placement, std::uint8_t mark);
    // Production 117.
    std::int32_t Conditional(RuleRightSide s, CRuleSemValue& result);
    // "else" is shifted after the first branch `branch`: the second branch
    // starts from the placements as they were before the first.
    void StartElseBranch(const CRuleSemValue& branch);

    // The {ALL} marker at `path`, or allCount_ when none.
    std::uint32_t FindAllMarker(const CRulePath& path) const;
    // A style-A error in the current state; returns 1.
    std::int32_t Fail(const CDynString& text);
    // The context's constants.
    static CRuleConstTable& Constants();

    std::int32_t state_ = 0;
    // Numbers the conditionals of a parse.
    std::uint32_t conditional_count_ = 0;

    // The rule being read.
    CRulePath currentPath;
    CRulePathSet patternNodes;
    std::int32_t childCount = 0;
    std::array<CRulePath, kMaxAllMarkers> allPositions;
    std::array<std::uint8_t, kMaxAllMarkers> allUsed{};
    std::uint32_t allCount = 0;
    std::array<CRulePath, kMaxBlockDepth> blockPaths;
    std::array<std::uint8_t, kMaxBlockDepth> blockIsNew{};
    std::uint32_t blockDepth = 0;
    CRulePath productionPath;
    std::uint8_t newNodeCreated = 0;
    // The scanner's line count where the rule being read starts.
    std::int32_t rule_line_ = 0;
};

// The process's actions.
CRuleParserActions& RuleParserActions();
