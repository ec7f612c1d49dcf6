#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "core/dyn_string.h"
#include "model/node_cursor.h"
#include "model/node_ref.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rules/rule_program_ref.h"
#include "rules/verb_frame.h"

class CRuleBase;
class CRulesetTable;

// The frame of one running ruleset: the bound program, the program counter,
// the node registers, the value stack, the rule counters, the two tree
// cursors and the link to the activation that called it. Its fields are
// the interpreter's working state and public for it.
//
// The cursors stand in the tree below the base node, the node the
// activation was started on (their container): the current cursor on the
// node the rules look at, the trailing cursor one step behind it.
//
// Activations come from the general heap (core/heap_seam.h): made with
// new (std::nothrow), which answers null when the heap refuses. The rule
// session owns them; an activation does not own its caller.
class CRuleActivation {
public:
    static constexpr std::uint32_t kRegisterCount = 32;
    static constexpr std::uint32_t kStackSize = 5;

    // Binding failures left in `status`.
    static constexpr std::int32_t kStatusKindNotSupported = 1;
    static constexpr std::int32_t kStatusNotBound = 5001;

    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    // Binds the ruleset `name` over `node`: shares its program from `table`
    // when the table holds it for this rule base (after the table has
    // dropped its programs when the rule base's change count grew), or loads
    // it from the rule base's compiled image and adds it to the table. Then
    // places the cursors by the ruleset's kind: the left-to-right kinds
    // (DepthTraverse, TopTraverse, VERBFRAME) start on the base node's
    // first child, the others (Procedure, RightReduce, REDUCESETXXX, keyed)
    // on its last, with the trailing cursor one step back.
    //
    // Failures, reported through the message hook, leave `status`:
    // kStatusNotBound for "Ruleset not found: <name>" (no image) and "Out of
    // memory: <name>", kStatusKindNotSupported for "not supported yet!"
    // (kind 11 or a kind outside 10 to 17). Without a rule base nothing is
    // bound and the activation has no program. `table` may be null: nothing
    // is cached then.
    CRuleActivation(CRuleBase* ruleBase, const CDynString& rulesetName, CRuleActivation* caller,
                    const CNodeRef& node, CRulesetTable* table);
    CRuleActivation(const CRuleActivation&) = delete;
    CRuleActivation& operator=(const CRuleActivation&) = delete;
    ~CRuleActivation() = default;

    // The base node: the container of the cursors.
    const CNodeRef& GetBaseNode() const { return current.GetContainer(); }

    std::int32_t status = 0;
    CRulesetTable* table;
    CRuleProgramRef program;
    // Saved whenever the activation is not the one executing.
    std::uint32_t pc = 0;
    std::array<CNodeRef, kRegisterCount> registers;
    std::array<CNodeRef, kRegisterCount> group_registers;
    std::uint32_t group_count = 0;
    std::array<CAttrValue, kStackSize> stack;
    std::uint32_t depth = 0;
    // The activation to resume when this one ends; null for the first of a
    // stage.
    CRuleActivation* caller;
    // The calls between the first activation of the stage and this one
    // (CRuleSession::kCallDepthLimit).
    std::uint32_t call_depth = 0;
    CRuleBase* rule_base;
    std::int32_t first_allowed_rule = 0;
    std::int32_t current_rule = 0;
    CDynString name;
    // Set when called from a REDUCESETXXX ruleset: the activation works at
    // its caller's position only.
    bool one_position = false;
    CNodeCursor trailing;
    CNodeCursor current;
    // The frame of the clause a VERBFRAME ruleset works on; none until one
    // is made. Destroyed with the activation, before anything else of it.
    std::unique_ptr<CVerbFrame> verb_frame;

private:
    // Takes the program from the table or the rule base; false with the
    // status set when that fails.
    bool BindProgram();
    // Places the cursors by the program's kind; false with the status set
    // for a kind that cannot run.
    bool PlaceCursors();
};
