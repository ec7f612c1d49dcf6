/*
 * Appends entries with a growth step set here instead of left to the vector, and searches them one
 * by one from the newest back, so an id entered twice answers with its latest node.
 */
#include "model/archive_object_table.h"

#include <new>

bool CArchiveObjectTable::Add(std::uint32_t id, const CNodeRef& node) {
    try {
        const std::size_t capacity = entries_.capacity();
        if (entries_.size() == capacity) {
            // A table full at 400 entries asks for 400 + 200 = 600, then for 900.
            entries_.reserve(capacity == 0 ? kFirstCapacity : capacity + capacity / 2);
        }
        entries_.push_back(Entry{id, node});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

CNodeRef CArchiveObjectTable::FindNode(std::uint32_t id) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->id == id) {
            return entry->node;
        }
    }
    return CNodeRef();
}

std::uint32_t CArchiveObjectTable::FindId(const CParseNode* node) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->node.GetNode() == node) {
            return entry->id;
        }
    }
    return 0;
}
