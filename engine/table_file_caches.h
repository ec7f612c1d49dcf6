#pragma once

#include "engine/keyed_rule_cache.h"
#include "morphology/inflection/table_file.h"
#include "rules/ruleset_table.h"

// The rule caches of a loaded table file, which every sentence translator
// and rule run shares: compiled rulesets, and the keyed-rule cache that
// stays empty.
class CRuleCaches : public CTableFileCaches {
public:
    CRulesetTable rulesets;
    CKeyedRuleCache keyed_rules;
};

// The caches of `tableFile`; null before it loaded.
inline CRuleCaches* RuleCachesOf(const CTableFile& tableFile) {
    return static_cast<CRuleCaches*>(tableFile.GetCaches());
}
