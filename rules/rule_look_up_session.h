#pragma once

#include "rules/rule_base.h"

// A look-up session over a rule base for the life of the scope
// (CRuleBase::BeginLookUpSession): its reads see one committed state of
// the files and take no transaction of their own. The engine holds one per
// sentence. The rule base must outlive the scope.
class CRuleLookUpSession {
public:
    explicit CRuleLookUpSession(CRuleBase& ruleBase) : rule_base_(ruleBase) {
        rule_base_.BeginLookUpSession();
    }
    CRuleLookUpSession(const CRuleLookUpSession&) = delete;
    CRuleLookUpSession& operator=(const CRuleLookUpSession&) = delete;
    ~CRuleLookUpSession() { rule_base_.EndLookUpSession(); }

private:
    CRuleBase& rule_base_;
};
