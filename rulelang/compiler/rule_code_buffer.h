#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "rulelang/compiler/rule_intermediate.h"
#include "rulelang/program/intermediate_body.h"
#include "rulelang/program/rule_path_set.h"
#include "rulelang/program/rule_program.h"
#include "rulelang/program/rule_tuple.h"
#include "rulelang/program/rule_tuple_set.h"
#include "rulelang/program/rule_tuple_set_list.h"

// A rule program that the compiler writes: it emits bytes, places named
// labels, records branches to labels and patches them (ResolveLabels, which
// Save runs) once all code is out. Made with new (std::nothrow) only.
//
// Layout of a ruleset with rules (Generate), rule n after rule n - 1 and a
// final Return:
//   BeginRule n
//   Rule_n:            per alternative of the condition, with k the
//                      process-wide pattern counter (one more after each
//                      alternative of any compilation):
//                        each test, then JumpIfFalse PatternFail_k
//                        PushRuleAllowed n; JumpIfFalse RuleDone_n
//                        Jump RuleProduction_n
//                      PatternFail_k:
//                      Jump RuleDone_n
//   RuleProduction_n:  the prologue: DefAllGroup per MoveAllGroup action;
//                      SetNodeRack for each node the tests name, from the
//                      last in path order down to the first, which is node
//                      number 0
//                      the actions; RuleSucceed
//   RuleDone_n:
// A VERBFRAME ruleset (GenerateVerbFrame) opens with GroupNode Statement on
// the current node, JumpIfTrue SkipReturn, Return, SkipReturn: InitFrame;
// each rule is Rule_n: its alternatives as above, Jump RuleDone_n,
// RuleProduction_n: RemoveReferenced, the actions, FinishFrameRule, Return,
// RuleDone_n:; a final Return closes it.
//
// Errors (the error word of CRuleProgram): 3000 out of memory; 3050 a list
// of branches or labels passing kMaxListEntries ("branch list too large",
// "definition list too large" to the message hook; that list is dropped),
// code too long, or a rule whose tests name more nodes than the
// interpreter's kNodeRegisterCount registers hold; 3002 a branch to a label
// never placed (found by ResolveLabels, which then stops and keeps its
// lists), or an action that names a node that no test of its rule names.
// The two rule errors name the rule through the message hook. Once the
// error word is set no bytes go in and no new rule is started; the final
// Return is still asked for.
class CRuleCodeBuffer : public CRuleProgram, public CRuleHeapObject {
public:
    // The opcode of an entry of the intermediate form that places the label
    // named by its value (a text constant) where it stands among the
    // actions, for the jump tuples (Jump, JumpIfTrue, JumpIfFalse) to
    // branch to. It emits no byte and is no instruction (the opcode table
    // names it "Unknown").
    static constexpr std::uint8_t kOpPlaceLabel = 255;

    static constexpr std::uint32_t kMaxListEntries = 32000;
    static constexpr std::uint32_t kNodeRegisterCount = 32;
    static constexpr std::int32_t kErrorUndefinedLabel = 3002;
    static constexpr std::int32_t kErrorNodeNotTested = 3002;
    static constexpr std::int32_t kErrorTooMany = 3050;

    CRuleCodeBuffer();
    ~CRuleCodeBuffer() override = default;

    // Emits `opcode` and a 16-bit placeholder that ResolveLabels patches
    // with the offset of `label`.
    void EmitBranch(std::uint8_t opcode, const CDynString& label);
    // Places `label` at the current code length. A label placed twice
    // stands at its first place.
    void DefineLabel(const CDynString& label);
    // Empties the code and both lists; the error word stays.
    void Reset();

    // The code of a ruleset with rules (see above).
    virtual void Generate(const CRuleIntermediate& intermediate);
    // The code of a VERBFRAME ruleset (see above).
    void GenerateVerbFrame(const CRuleIntermediate& intermediate);
    // The actions and Return: the code of Procedure and REDUCESETXXX
    // rulesets.
    void GenerateActionsThenReturn(const CRuleTupleSetRef& actions);

    // The steps of the layouts.
    void GenerateRule(const CRuleIntermediateRule& rule, std::uint32_t n);
    void GeneratePatterns(const CRuleTupleSetListRef& condition, std::uint32_t n);
    // Numbers the nodes that the condition's tests name and loads them into
    // the registers; rule `n` is named in the errors when it names too many
    // nodes, or when an action names a node that none of them is.
    void GenerateRulePrologue(const CRuleTupleSetListRef& condition,
                              const CRuleTupleSetRef& actions, std::uint32_t n);
    void GenerateActions(const CRuleTupleSetRef& actions);
    void GenerateVerbFrameRule(const CRuleIntermediateRule& rule, std::uint32_t n);
    // A rule that tests a particle starts its actions with DeleteParticle,
    // and its tests of a direct object (Obj with the value SX_Direct) become
    // MatchParticleObject.
    void PrepareVerbFrameRule(CRuleIntermediateRule& rule) const;

    // The bytes of one tuple. In a pattern, a test addresses its node by its
    // path and, `withFailureJump`, is followed by JumpIfFalse PatternFail_k;
    // attribute settings emit nothing there. Outside a pattern the node is
    // the current one (a path of length 0). Actions that name a node carry
    // its number in the prologue's numbering.
    void EmitTuple(const CRuleTupleRef& tuple, bool inPattern, std::uint32_t k,
                   bool withFailureJump);

    // When the code passed kMaxCodeLength: the text that names the limit,
    // the way out and, when it is known, the rule at which the code passed
    // it, and the scanner's line count where that rule starts. Empty and 0
    // otherwise.
    const CDynString& FailureText() const { return failure_text_; }
    std::int32_t FailureLine() const { return failure_line_; }

protected:
    void ResolveLabels() override;
    // Fills the failure text when the code has passed kMaxCodeLength, naming
    // the rule with source number `ruleNumber` (none when 0) that starts at
    // scanner line `line`.
    void NoteCodeTooLong(std::uint32_t ruleNumber, std::int32_t line);
    // The length byte and the steps.
    void EmitPath(const CRulePath& path);

private:
    struct LabelEntry {
        CDynString name;
        std::uint32_t offset = 0;
    };
    using LabelList = CDynArray<LabelEntry>;

    // Appends {name, the code length} to `list`; false, setting the error
    // word, when the list is full (reporting `tooLarge`) or cannot grow.
    bool Record(LabelList& list, const CDynString& name, const char* tooLarge);
    // EmitPath in a pattern, else the current node's empty path.
    void EmitNodePath(const CRuleTupleRef& tuple, bool inPattern);
    // The tuple's node in the prologue's numbering.
    void EmitNodeNumber(const CRuleTupleRef& tuple);
    // Sets `error`, reporting "Rule n: " and `what`.
    void FailRule(std::int32_t error, std::uint32_t n, const CDynString& what);

    CRulePathSet node_paths_;
    LabelList branches_;
    LabelList labels_;
    CDynString failure_text_;
    std::int32_t failure_line_ = 0;
};

// The label of a fixed word and a number, as "Rule_3".
CDynString RuleLabel(const char* word, std::uint32_t number);
