#pragma once

#include <optional>

#include "dictionary/look_up_session.h"
#include "model/word_analyzer.h"
#include "rules/rule_base.h"
#include "rules/rule_look_up_session.h"

// The look-up sessions of one direction's translation, for the life of the
// scope: on its rule base, on the dictionary list of its source analyzer,
// and on that of its target analyzer when it is another list. Inside them
// the sentence's look-ups read one committed state of each file in one
// read transaction a file. The rule base and the analyzers' lists must
// outlive the scope.
class CDirectionLookUps {
public:
    CDirectionLookUps(CRuleBase& ruleBase, const CWordAnalyzer& source,
                      const CWordAnalyzer& target);
    CDirectionLookUps(const CDirectionLookUps&) = delete;
    CDirectionLookUps& operator=(const CDirectionLookUps&) = delete;

private:
    CRuleLookUpSession rule_base_;
    std::optional<CLookUpSession> source_;
    std::optional<CLookUpSession> target_;
};
