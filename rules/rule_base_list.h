#pragma once

#include <cstdint>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "rules/rule_base.h"
#include "rules/rule_ref.h"

// A layered rule base: the rule bases of its members answer together, the
// general rule file first and the user's second, so that the interpreter
// sees the rules of both and what the user adds goes to the user's file.
//
// How the members answer (members are asked in their order):
//  - route by ruleset / by group: the first member whose RulesetExists /
//    RuleGroupExists is true takes the call; with none, the call gives the
//    "none" result below and sets no status;
//  - last member: the member added last (the user's rule file);
//  - first non-empty: the first member whose answer is not empty;
//  - smallest non-empty: every member is asked and the smallest non-empty
//    answer, in the key order of the rule files, is the result, so a name
//    that both hold is enumerated once;
//  - every member: each is asked.
//
//   GetChangeCount                       sum of the members'
//   AddRuleGroup, NewKey                 last member
//   CompileTextAndStore                  last member (see there)
//   DeleteRuleGroup, DeleteCompiledImage every member; 0
//   FirstRuleGroup, NextRuleGroup,
//   FirstRulesetInGroup, NextRulesetInGroup,
//   FirstRuleKey ... NextRulesetOfKey    smallest non-empty; empty
//   GetRuleGroupText, GetRulesetSource,
//   GetRulesetGroup                      first non-empty; empty
//   RuleGroupExists, RulesetExists       any member; false
//   AllCompiled                          every member true; true
//   GetKeyedRules                        every member's list joined in
//                                        member order; empty
//   WriteRuleset, WriteAndLockRuleset    route by group; 0xFF
//   GetKeyedRuleType                     route by ruleset; kNoAnswer
//   GetCompiledImage                     route by ruleset; empty
//   every other ruleset operation        route by ruleset; -1
//   IsOpen, IsModifiable                 true
//
// Statuses stay with the members: HasError, GetError and TakeError answer
// from them (TakeError clears every member's and answers the first non-zero
// one in member order); SetError sets the list's own field, which nothing
// reads. A member that finds nothing of a name (TBL_RECNOTFOUND) keeps no
// status when another member answers, since the list found it.
//
// The list owns its members and destroys them with itself.
class CRuleBaseList : public CRuleBase {
public:
    // No members, empty compile message, compile line 0.
    CRuleBaseList(std::int32_t sourceLanguage, std::int32_t targetLanguage);
    ~CRuleBaseList() override;

    std::int32_t GetChangeCount() const override;
    bool HasError() const override;
    std::int32_t TakeError() override;
    std::int32_t GetError() const override;

    std::int32_t AddRuleGroup(const CDynString& group, const CDynString& text) override;
    std::int32_t DeleteRuleGroup(const CDynString& group) override;
    CDynString FirstRuleGroup() override;
    CDynString NextRuleGroup(const CDynString& group) override;
    CDynString GetRuleGroupText(const CDynString& group) override;
    bool RuleGroupExists(const CDynString& group) override;
    bool RulesetExists(const CDynString& ruleset) override;
    CDynString GetRulesetSource(const CDynString& ruleset) override;
    std::int32_t SetRulesetSource(const CDynString& ruleset, const CDynString& source) override;
    CDynString GetRulesetGroup(const CDynString& ruleset) override;
    std::int32_t UnlockRuleset(const CDynString& ruleset) override;
    std::int32_t LockRuleset(const CDynString& ruleset) override;
    CDynString FirstRulesetInGroup(const CDynString& group) override;
    CDynString NextRulesetInGroup(const CDynString& group, const CDynString& ruleset) override;
    std::uint8_t WriteRuleset(const CDynString& group, const CDynString& ruleset,
                              const CDynString& source, std::uint16_t kind) override;
    std::uint8_t WriteAndLockRuleset(const CDynString& group, const CDynString& ruleset,
                                     const CDynString& source, std::uint16_t kind) override;
    std::int32_t DeleteRuleset(const CDynString& ruleset) override;
    // Routed by ruleset; the list keeps the compiling member's message and
    // line.
    std::int32_t CompileAndStore(const CDynString& ruleset, std::uint8_t debug) override;
    // Compiles into the last member. The kind and group are those of the
    // ruleset's source in the member that holds it (the general file
    // first); a name that no member holds takes the last member's own
    // fallback. The list keeps the last member's message and line.
    std::int32_t CompileTextAndStore(const CDynString& ruleset, const CDynString& source,
                                     std::int32_t debug) override;
    // Into the last member.
    std::int32_t CompileTextAndStoreAs(const CDynString& ruleset, const CDynString& source,
                                       std::int32_t debug, std::uint16_t kind,
                                       const CDynString& group) override;
    CDynString GetCompileMessage() const override { return compile_message_; }
    std::int32_t GetCompileLine() const override { return compile_line_; }
    std::uint16_t GetCompiledCode(const CDynString& ruleset) override;
    std::int32_t DeleteCompiledImage(const CDynString& ruleset) override;
    bool AllCompiled() override;
    CBlockDyn GetCompiledImage(const CDynString& ruleset) override;
    std::int32_t GetRulesetKind(const CDynString& ruleset) override;
    std::int32_t SetRulesetKind(const CDynString& ruleset, std::uint16_t kind) override;
    std::int32_t SetRulesetSourceAndKind(const CDynString& group, const CDynString& ruleset,
                                         const CDynString& source, std::uint16_t kind) override;
    CDynString FirstRuleKey() override;
    CDynString NextRuleKey(const CDynString& key) override;
    CDynString FirstRuleKeyOfGroup(const CDynString& group) override;
    CDynString NextRuleKeyOfGroup(const CDynString& group, const CDynString& key) override;
    CDynString FirstRuleKeyOfRuleset(const CDynString& ruleset) override;
    CDynString NextRuleKeyOfRuleset(const CDynString& ruleset, const CDynString& key) override;
    CDynString FirstRulesetOfKey(const CDynString& key) override;
    CDynString NextRulesetOfKey(const CDynString& key, const CDynString& ruleset) override;
    CRuleRefList GetKeyedRules(const CDynString& key) override;
    std::uint16_t GetKeyedRuleType(const CDynString& ruleset, const CDynString& key) override;
    std::int32_t AddKeyedRule(const CDynString& ruleset, const CDynString& key,
                              std::uint16_t type) override;
    std::int32_t RemoveKeyedRule(const CDynString& ruleset, const CDynString& key) override;
    std::int32_t RemoveRulesetKeys(const CDynString& ruleset) override;
    CDynString NewKey() override;
    bool IsOpen() const override { return true; }
    bool IsModifiable() const override { return true; }
    // Appends `member`, which the list then owns: 0. When the array cannot
    // grow, 3000 (cleared again) and the list does not take the member.
    std::int32_t AddMember(CRuleBase* member) override;
    // Every member's session.
    void BeginLookUpSession() override;
    void EndLookUpSession() override;

private:
    // The member that takes a call routed by ruleset / by group; null for
    // none.
    CRuleBase* ByRuleset(const CDynString& ruleset);
    CRuleBase* ByGroup(const CDynString& group);
    // `call` (CRuleBase&) on the member the call is routed to; `none`
    // without one.
    template <typename Result, typename Call>
    static Result Routed(CRuleBase* member, Result none, Call call);
    // The member added last; null without members.
    CRuleBase* LastMember() const;
    // The smallest non-empty answer of `ask` (CRuleBase&) over the members.
    template <typename Ask> CDynString Smallest(Ask ask);
    // The first non-empty answer of `ask` over the members.
    template <typename Ask> CDynString FirstAnswer(Ask ask);
    // `erase` (CRuleBase&) in every member: 0.
    template <typename Delete> std::int32_t DeleteInEvery(Delete erase);
    // After an answer was found: the members' TBL_RECNOTFOUND is cleared.
    void Answered();
    // The compile message and line of `member`.
    void TakeCompileResult(const CRuleBase& member);

    CRuleBasePtrArray members_;
    CDynString compile_message_;
    std::int32_t compile_line_ = 0;
};
