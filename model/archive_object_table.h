#pragma once

#include <cstdint>
#include <vector>

#include "model/node_ref.h"

// The nodes a binary archive has met, each under the number that stands for
// it in the stream. The table holds a handle on every node, so a node stays
// alive while the archive may still refer to it.
//
// The table starts empty, takes 400 entries at the first addition and grows
// by half whenever it is full; searches run from the newest entry back,
// which finds parents and siblings, the nodes a link names most often,
// first.
class CArchiveObjectTable {
public:
    static constexpr std::uint32_t kFirstCapacity = 400;

    std::uint32_t GetCount() const { return static_cast<std::uint32_t>(entries_.size()); }
    // The node of entry `index` (below the count), in the order the
    // entries were added.
    const CNodeRef& NodeAt(std::uint32_t index) const { return entries_[index].node; }

    // Enters `node` under `id`; false when the table cannot grow, which
    // leaves the entries as they were.
    bool Add(std::uint32_t id, const CNodeRef& node);
    // The node entered under `id`, or an empty handle.
    CNodeRef FindNode(std::uint32_t id) const;
    // The number `node` was entered under, or 0.
    std::uint32_t FindId(const CParseNode* node) const;

private:
    struct Entry {
        std::uint32_t id = 0;
        CNodeRef node;
    };

    std::vector<Entry> entries_;
};
