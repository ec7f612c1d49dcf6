#include "rulelang/compiler/rule_intermediate.h"

#include <new>
#include <utility>

#include "core/message_hook.h"
#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/compiler/rule_debug_listing.h"

CRuleIntermediate::CRuleIntermediate() {
    rules_.SetErrorCell(&status_);
}

bool CRuleIntermediate::MakeRoom() {
    const std::uint32_t count = rules_.GetCount();
    if (count + 1 > kMaxRules) {
        ReportMessage("Too many rules in intermediate");
        status_ = kStatusTooManyRules;
        rules_.RemoveAll();
        return false;
    }
    // Doubling keeps the expansion of many optional nodes from moving the
    // whole list at every insertion.
    return count + 1 < rules_.GetCapacity() || rules_.Grow(count * 2 + 1);
}

void CRuleIntermediate::AddRule(const CRuleIntermediateRule& rule) {
    if (MakeRoom()) {
        rules_.Add(rule);
    }
}

void CRuleIntermediate::InsertRuleAfter(std::uint32_t index, const CRuleIntermediateRule& rule) {
    if (rules_.GetCount() == 0 && index == 0) {
        AddRule(rule);
        return;
    }
    if (index < rules_.GetCount() && MakeRoom()) {
        rules_.InsertAt(index + 1, rule);
    }
}

// The rules are written out anew, each followed by its expansions, instead
// of being inserted into the list one by one: the order is the same (a
// rule's expansions with the node before those without it, recursively),
// and no rule moves more than once.
void CRuleIntermediate::PrepareRules() {
    RuleList written;
    written.TakeFrom(rules_);
    for (std::uint32_t i = 0; i < written.GetCount(); ++i) {
        if (!Expand(written.GetAt(i))) {
            return;
        }
    }
}

bool CRuleIntermediate::Expand(const CRuleIntermediateRule& rule) {
    CRulePath node;
    if (!rule.Condition().FindOptional(node)) {
        return MakeRoom() && rules_.Add(rule);
    }
    // The rule with the node, now as a required one, then the rule without
    // it; the bodies they share with `rule` stay as they are.
    CRuleIntermediateRule with = rule;
    CRuleTupleSetListRef marked = rule.Condition();
    marked.SetOptionalAt(node, 0);
    with.SetCondition(marked);
    if (!Expand(with)) {
        return false;
    }

    CRuleIntermediateRule without = rule;
    CRuleTupleSetListRef reduced = rule.Condition();
    reduced.RemoveNode(node);
    without.SetCondition(reduced);
    CRuleTupleSetRef actions = rule.Actions();
    actions.RemoveNode(node);
    without.SetActions(actions);
    return Expand(without);
}

std::unique_ptr<CRuleProgram> CRuleIntermediate::Generate() {
    PrepareRules();
    std::unique_ptr<CRuleCodeBuffer> buffer(RuleCompileState().listing != 0
                                                ? new (std::nothrow) CRuleDebugListing()
                                                : new (std::nothrow) CRuleCodeBuffer());
    return RunGenerator(std::move(buffer), &CRuleCodeBuffer::Generate);
}

std::unique_ptr<CRuleProgram> CRuleIntermediate::GenerateVerbFrame() {
    return RunGenerator(std::unique_ptr<CRuleCodeBuffer>(new (std::nothrow) CRuleCodeBuffer()),
                        &CRuleCodeBuffer::GenerateVerbFrame);
}

std::unique_ptr<CRuleProgram>
CRuleIntermediate::RunGenerator(std::unique_ptr<CRuleCodeBuffer> buffer,
                                void (CRuleCodeBuffer::*generate)(const CRuleIntermediate&)) {
    if (buffer == nullptr) {
        status_ = kStatusOutOfMemory;
        return nullptr;
    }
    buffer->SetKind(kind_);
    buffer->SetName(name_);
    buffer->SetConstants(constants);
    ((*buffer).*generate)(*this);
    if (buffer->GetError() != 0) {
        status_ = buffer->GetError();
        failure_text_ = buffer->FailureText();
        failure_line_ = buffer->FailureLine();
    }
    return buffer;
}
