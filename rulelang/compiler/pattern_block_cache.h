#pragma once

#include <cstdint>
#include <memory>

#include "rulelang/compiler/pattern_block.h"

// The sub-blocks of one block's decision tree whose code is already out,
// each under the number of its "PatternBranch_" label, so that a sub-block
// met again jumps to that code. 5003 chains by CPatternBlock::Hash.
//
// Status: 0, or 3000 when the chains could not be made (the cache then
// keeps and finds nothing). A copy that cannot be made is not kept.
class CPatternBlockCache {
public:
    static constexpr std::uint32_t kChainCount = 5003;

    CPatternBlockCache();
    CPatternBlockCache(const CPatternBlockCache&) = delete;
    CPatternBlockCache& operator=(const CPatternBlockCache&) = delete;
    ~CPatternBlockCache();

    // Keeps a copy of `block` under `label` at the head of its chain.
    void Insert(const CPatternBlock& block, std::uint32_t label);
    // The label of the most recently kept block equal to `block`; 0 when
    // there is none.
    std::uint32_t Lookup(const CPatternBlock& block) const;
    // Forgets every block.
    void Clear();

private:
    struct Entry;
    struct Chains;

    std::unique_ptr<Chains> chains_;
};
