/*
 * Opens the sessions in member order, rule base, source list, target list, and the language closes
 * them in reverse; an analyzer without a dictionary list gets none.
 */
#include "engine/direction_look_ups.h"

#include "dictionary/dictionary_list.h"
#include "engine/directions.h"

CDirectionLookUps::CDirectionLookUps(CRuleBase& ruleBase, const CWordAnalyzer& source,
                                     const CWordAnalyzer& target)
    : rule_base_(ruleBase) {
    CDictionaryList* const sourceList = DictionaryListOf(&source);
    if (sourceList != nullptr) {
        source_.emplace(*sourceList);
    }
    // When both analyzers share one list, the source's session already covers it.
    if (CDictionaryList* const targetList = DictionaryListOf(&target);
        targetList != nullptr && targetList != sourceList) {
        target_.emplace(*targetList);
    }
}
