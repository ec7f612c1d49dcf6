/*
 * Maps blocks to labels in a hash table of linked chains, whose entries each own a copy of their
 * block. Insert and Lookup choose the chain by the same hash, and Lookup settles collisions with
 * Equals.
 */
#include "rulelang/compiler/pattern_block_cache.h"

#include <new>

#include "core/heap_seam.h"
#include "rulelang/program/intermediate_body.h"

struct CPatternBlockCache::Entry : CRuleHeapObject {
    Entry(const CPatternBlock& kept, std::uint32_t number, Entry* following)
        : next(following), block(kept), label(number) {}

    Entry* next;
    CPatternBlock block;
    std::uint32_t label;
};

struct CPatternBlockCache::Chains : CRuleHeapObject {
    Entry* heads[kChainCount] = {};
};

// Without its chains (the heap refused them) the cache keeps nothing and
// finds nothing.
CPatternBlockCache::CPatternBlockCache() : chains_(new (std::nothrow) Chains()) {}

// The chains hold plain pointers, so destroying the Chains object alone would not free the
// entries.
CPatternBlockCache::~CPatternBlockCache() {
    Clear();
}

void CPatternBlockCache::Insert(const CPatternBlock& block, std::uint32_t label) {
    if (chains_ == nullptr) {
        return;
    }
    // A reference to the slot itself: the new entry links to the old head, and the slot changes
    // only once the copy is known to be whole.
    Entry*& head = chains_->heads[block.Hash() % kChainCount];
    Entry* entry = new (std::nothrow) Entry(block, label, head);
    // A copy that lost its entries would stand for a block it is not.
    if (entry == nullptr || entry->block.Count() != block.Count()) {
        delete entry;
        return;
    }
    head = entry;
}

// As 0 means a miss, a block kept under label 0 could not be told from one that was never kept.
std::uint32_t CPatternBlockCache::Lookup(const CPatternBlock& block) const {
    if (chains_ == nullptr) {
        return 0;
    }
    for (const Entry* entry = chains_->heads[block.Hash() % kChainCount]; entry != nullptr;
         entry = entry->next) {
        if (entry->block.Equals(block)) {
            return entry->label;
        }
    }
    return 0;
}

void CPatternBlockCache::Clear() {
    if (chains_ == nullptr) {
        return;
    }
    for (Entry*& head : chains_->heads) {
        while (head != nullptr) {
            // The link is read before its entry is deleted. Each head ends up null, so the cache
            // can be filled again.
            Entry* next = head->next;
            delete head;
            head = next;
        }
    }
}
