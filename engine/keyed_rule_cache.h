#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/string_hash_table.h"
#include "rules/rule_ref.h"

// The cache of keyed-rule lists that the table file hands with the ruleset
// cache to every sentence translator and so to every rule run: lists by key,
// with an index of 4001 buckets. Nothing in the engine adds to it; it stays
// empty for the life of the table file.
class CKeyedRuleCache {
public:
    CKeyedRuleCache() : index_(CStringHashTable::kDefaultBucketCount) {}
    CKeyedRuleCache(const CKeyedRuleCache&) = delete;
    CKeyedRuleCache& operator=(const CKeyedRuleCache&) = delete;

    std::uint32_t GetCount() const { return entries_.GetCount(); }

private:
    CDynArray<CRuleRefList> entries_;
    CStringHashTable index_;
};
