#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"
#include "core/shared_body.h"
#include "model/node_ref.h"
#include "model/tree_key.h"

// Parse trees of noun phrases filed by person, number, gender and
// humanness, so that a pronoun can be resolved against an earlier noun
// phrase. Each of the 36 slots (3 persons x 2 numbers x 3 genders x 2
// humanness values) holds a tree and the stamp of the store that put it
// there; a key selects one value in each dimension, or all of them when a
// component is 0 or unknown.
//
// A copy-on-write handle: copies share one body, and every change first
// gives the handle a body of its own. A handle without a body is the empty
// table. When a body cannot be made or copied, the status becomes 3000 and
// the change is skipped.
class CTreeTable {
public:
    static constexpr std::uint32_t kSlotCount = 36;

    std::int32_t GetStatus() const { return status_; }
    bool IsEmpty() const { return body_.Get() == nullptr; }

    // The tree with the greatest stamp among the slots of the key's range
    // (the first walked on equal stamps); empty when none holds a tree.
    CNodeRef GetTree(const CTreeKey& key) const;
    // Stores `tree` in every slot of the key's range under one new stamp.
    void SetTree(const CTreeKey& key, const CNodeRef& tree);
    // The most recently stored tree among the allowed person and number
    // combinations, in this order: first singular, first plural, second
    // singular, second plural, third singular, third plural.
    CNodeRef FindLatestTree(bool firstSingular, bool firstPlural, bool secondSingular,
                            bool secondPlural, bool thirdSingular, bool thirdPlural) const;

    // 0 for an empty table.
    std::uint32_t GetStampCounter() const;
    // The tree and stamp of slot `slot` (below kSlotCount); empty and 0 for
    // an empty table.
    CNodeRef GetSlotTree(std::uint32_t slot) const;
    std::uint32_t GetSlotStamp(std::uint32_t slot) const;

    // The stamp counter, then each slot's flattened tree text (an empty
    // field for an empty slot) and stamp: 73 fields. Empty for an empty
    // table.
    CDynString ToText() const;
    // Releases the body; a non-empty text makes a new one read from it.
    void FromText(const CDynString& text);

private:
    struct Body {
        std::uint32_t lead = 0;
        std::uint32_t refs = 1;
        std::array<CNodeRef, kSlotCount> trees;
        std::array<std::uint32_t, kSlotCount> stamps{};
        std::uint32_t counter = 0;
    };

    // The tree and its stamp found in the key's range; stamp 0 for none.
    CNodeRef Find(const CTreeKey& key, std::uint32_t& stamp) const;

    std::int32_t status_ = 0;
    SharedBody<Body> body_;
};
