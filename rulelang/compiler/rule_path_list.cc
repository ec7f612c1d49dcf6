/*
 * Appends node paths, duplicates included, and finds one by comparing entries in order until the
 * first equal path.
 */
#include "rulelang/compiler/rule_path_list.h"

void CRulePathList::Add(const CRulePath& path) {
    paths_.Add(path);
}

bool CRulePathList::Contains(const CRulePath& path) const {
    for (std::uint32_t i = 0; i < paths_.GetCount(); ++i) {
        if (paths_.GetAt(i).Equals(path)) {
            return true;
        }
    }
    return false;
}
