// The rule-base requests of a language-pair reference: each is the engine
// interface's method of the same name on the reference's session.

#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"

// Like the other methods here, this passes the call on without testing engine_, so the reference
// must be bound. The engine's status is returned unchanged.
std::int32_t LanguagePairRef::AddRuleGroup(const CWideString& group) const {
    return engine_->AddRuleGroup(session_, group);
}

// Continues a walk through the groups: the group last returned goes in and the following one comes
// out. No position is kept in this object.
CWideString LanguagePairRef::NextRuleGroup(const CWideString& group) const {
    return engine_->NextRuleGroup(session_, group);
}

std::int32_t LanguagePairRef::RuleGroupExists(const CWideString& group) const {
    return engine_->RuleGroupExists(session_, group);
}

CWideString LanguagePairRef::GetRuleSetText(const CWideString& ruleSet) const {
    return engine_->GetRuleSetText(session_, ruleSet);
}

CWideString LanguagePairRef::GetRuleSetGroup(const CWideString& ruleSet) const {
    return engine_->GetRuleSetGroup(session_, ruleSet);
}

// The request is made under this reference's session number. A copy has a session of its own, so
// unlock through the same reference that took the lock.
std::int32_t LanguagePairRef::LockRuleSet(const CWideString& ruleSet) const {
    return engine_->LockRuleSet(session_, ruleSet);
}

std::int32_t LanguagePairRef::UnlockRuleSet(const CWideString& ruleSet) const {
    return engine_->UnlockRuleSet(session_, ruleSet);
}

CWideString LanguagePairRef::FirstRuleSetOfGroup(const CWideString& group) const {
    return engine_->FirstRuleSetOfGroup(session_, group);
}

// The walk stays within one group, so the group has to be passed again at each step along with the
// current rule set.
CWideString LanguagePairRef::NextRuleSetOfGroup(const CWideString& group,
                                                const CWideString& ruleSet) const {
    return engine_->NextRuleSetOfGroup(session_, group, ruleSet);
}

// Group, name and text share one type, so the compiler does not notice swapped arguments; keep the
// order group, rule set, text.
std::int32_t LanguagePairRef::AddRuleSet(const CWideString& group, const CWideString& ruleSet,
                                         const CWideString& text, std::int32_t kind) const {
    return engine_->AddRuleSet(session_, group, ruleSet, text, kind);
}

std::int32_t LanguagePairRef::UpdateRuleSet(const CWideString& group, const CWideString& ruleSet,
                                            const CWideString& text, std::int32_t kind) const {
    return engine_->UpdateRuleSet(session_, group, ruleSet, text, kind);
}

std::int32_t LanguagePairRef::DeleteRuleSet(const CWideString& ruleSet) const {
    return engine_->DeleteRuleSet(session_, ruleSet);
}

// A non-zero status is not turned into an exception or message here; the caller has to look at the
// result.
std::int32_t LanguagePairRef::CompileRuleSet(const CWideString& ruleSet,
                                             std::int32_t optimize) const {
    return engine_->CompileRuleSet(session_, ruleSet, optimize);
}

std::int32_t LanguagePairRef::GetCompileState(const CWideString& ruleSet) const {
    return engine_->GetCompileState(session_, ruleSet);
}

std::int32_t LanguagePairRef::GetRuleSetKind(const CWideString& ruleSet) const {
    return engine_->GetRuleSetKind(session_, ruleSet);
}

// Steps through the keys of the whole rule base, while NextKeyOfRuleSet stays within one rule set.
CWideString LanguagePairRef::NextKey(const CWideString& key) const {
    return engine_->NextKey(session_, key);
}

CWideString LanguagePairRef::FirstKeyOfRuleSet(const CWideString& ruleSet) const {
    return engine_->FirstKeyOfRuleSet(session_, ruleSet);
}

// Takes the rule set first and the key second. NextRuleSetOfKey takes them the other way round,
// and both have the same type, so a mix-up compiles.
CWideString LanguagePairRef::NextKeyOfRuleSet(const CWideString& ruleSet,
                                              const CWideString& key) const {
    return engine_->NextKeyOfRuleSet(session_, ruleSet, key);
}

CWideString LanguagePairRef::FirstRuleSetOfKey(const CWideString& key) const {
    return engine_->FirstRuleSetOfKey(session_, key);
}

// The fixed key comes first and the rule set that moves on from call to call comes second.
CWideString LanguagePairRef::NextRuleSetOfKey(const CWideString& key,
                                              const CWideString& ruleSet) const {
    return engine_->NextRuleSetOfKey(session_, key, ruleSet);
}

std::int32_t LanguagePairRef::GetKeyPhase(const CWideString& ruleSet,
                                          const CWideString& key) const {
    return engine_->GetKeyPhase(session_, ruleSet, key);
}

// Const like the other changing requests: what changes is the engine's rule base, not this
// reference.
std::int32_t LanguagePairRef::AddKeyEntry(const CWideString& ruleSet, const CWideString& key,
                                          std::int32_t phase) const {
    return engine_->AddKeyEntry(session_, ruleSet, key, phase);
}

std::int32_t LanguagePairRef::RemoveRuleSetFromKeys(const CWideString& ruleSet) const {
    return engine_->RemoveRuleSetFromKeys(session_, ruleSet);
}
