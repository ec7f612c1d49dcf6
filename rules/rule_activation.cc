/*
 * Builds the frame of one running ruleset in two steps. BindProgram gets the compiled program,
 * from the shared table or by loading the rule base's image, and PlaceCursors then uses the
 * program's kind to choose the end of the child list to start from. The second step runs only when
 * the first succeeds, since it reads the program. A failure of either is left in `status`.
 */
#include "rules/rule_activation.h"

#include "core/heap_seam.h"
#include "core/message_hook.h"
#include "rules/rule_base.h"
#include "rules/ruleset_table.h"

void* CRuleActivation::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CRuleActivation::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// The language calls this form when a constructor throws inside new (std::nothrow), so the memory
// goes back to the heap it came from.
void CRuleActivation::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

CRuleActivation::CRuleActivation(CRuleBase* ruleBase, const CDynString& rulesetName,
                                 CRuleActivation* callerActivation, const CNodeRef& node,
                                 CRulesetTable* rulesetTable)
    : table(rulesetTable), caller(callerActivation),
      call_depth(callerActivation != nullptr ? callerActivation->call_depth + 1 : 0),
      rule_base(ruleBase), name(rulesetName), trailing(node, CNodeRef()),
      current(node, CNodeRef()) {
    if (rule_base != nullptr && BindProgram()) {
        PlaceCursors();
    }
}

bool CRuleActivation::BindProgram() {
    const std::int32_t source = rule_base->GetSourceLanguage();
    const std::int32_t target = rule_base->GetTargetLanguage();
    const std::uint64_t identity = rule_base->GetIdentity();
    if (table != nullptr) {
        // Must come before Find, or a program loaded before the last change could still be found.
        table->ClearIfChanged(rule_base->GetChangeCount());
        program = table->Find(name, source, target, identity);
        if (!program.IsEmpty()) {
            return true;
        }
    }
    if (!program.Create()) {
        ReportMessage(("Out of memory: " + name).GetStr());
        status = kStatusNotBound;
        return false;
    }
    const CBlockDyn image = rule_base->GetCompiledImage(name);
    if (image.GetLength() == 0) {
        ReportMessage(("Ruleset not found: " + name).GetStr());
        status = kStatusNotBound;
        // Drops the program created above, so that an activation without an image holds none.
        program.Release();
        return false;
    }
    if (program->Load(image)) {
        program->SkipRepeatedTests();
    }
    pc = program->LoopStart();
    if (table != nullptr) {
        table->Add(name, program, source, target, rule_base->GetChangeCount(), identity);
    }
    return true;
}

bool CRuleActivation::PlaceCursors() {
    const CNodeRef& base = trailing.GetContainer();
    switch (program->Kind()) {
    case kRulesetDepthTraverse:
    case kRulesetTopTraverse:
    case kRulesetVerbFrame:
        trailing.SetCurrentNode(base.GetFirstChild());
        break;
    case kRulesetProcedure:
    case kRulesetRightReduce:
    case kRulesetReduceSet:
    case kRulesetKeyed:
        trailing.SetCurrentNode(base.GetLastChild());
        break;
    default:
        ReportMessage("not supported yet!");
        status = kStatusKindNotSupported;
        return false;
    }
    // Copied before the trailing cursor steps back: with children A, B, C a Procedure starts with
    // current on C and trailing on B.
    current = trailing;
    trailing.Prev();
    depth = 0;
    pc = program->LoopStart();
    return true;
}
