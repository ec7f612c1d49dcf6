/*
 * Keeps a document's fonts in a singly linked list that lookups walk from the head. FindOrAdd
 * picks the number for a new font and leaves the storing to SetAt, which also takes numbers chosen
 * by the caller, so both share one next free index. The getters by position go through NodeAt, and
 * positions shift by one whenever a font is added.
 */
#include "documents/mdf_font_table.h"

#include <new>

#include "documents/mdf_status.h"

bool operator==(const CMdfFontEntry& a, const CMdfFontEntry& b) {
    return a.size_ == b.size_ && a.name_ == b.name_ && a.family_ == b.family_ &&
           a.third_ == b.third_;
}

// The search comes before the refusal test, so a full table still answers the fonts it already
// holds.
std::int32_t CMdfFontTable::FindOrAdd(const CMdfFontEntry& entry) {
    for (const Node* node = head_.get(); node != nullptr; node = node->next.get()) {
        if (node->entry == entry) {
            return node->index;
        }
    }
    // In a new table the first font added gets 4096 and the next 4097; once 9999 is given out the
    // next index is 10000 and new fonts are refused.
    if (status_ != 0 || next_index_ > kMdfLargestNumber) {
        status_ = MDF_MEMORYALLOCERROR;
        return -1;
    }
    const std::uint16_t index = next_index_;
    SetAt(index, entry);
    return index;
}

void CMdfFontTable::SetAt(std::uint16_t index, const CMdfFontEntry& entry) {
    for (Node* node = head_.get(); node != nullptr; node = node->next.get()) {
        if (node->index == index) {
            node->entry = entry;
            return;
        }
    }
    if (count_ >= kMdfMostItems) {
        status_ = MDF_MEMORYALLOCERROR;
        return;
    }
    std::unique_ptr<Node> node(new (std::nothrow) Node{index, entry, nullptr});
    if (node == nullptr) {
        return;
    }
    node->next = std::move(head_);
    head_ = std::move(node);
    ++count_;
    // Index 7 leaves a next index of 4096 alone; index 5000 raises it to 5001, so FindOrAdd does
    // not hand out 5000 again.
    if (index >= next_index_) {
        next_index_ = static_cast<std::uint16_t>(index + 1);
    }
}

const CMdfFontTable::Node* CMdfFontTable::NodeAt(std::uint32_t position) const {
    const Node* node = head_.get();
    for (; node != nullptr && position > 0; --position) {
        node = node->next.get();
    }
    return node;
}

CMdfFontEntry CMdfFontTable::GetByIndex(std::uint16_t index) const {
    for (const Node* node = head_.get(); node != nullptr; node = node->next.get()) {
        if (node->index == index) {
            return node->entry;
        }
    }
    return CMdfFontEntry();
}

CMdfFontEntry CMdfFontTable::GetAt(std::uint32_t position) const {
    const Node* node = NodeAt(position);
    return node != nullptr ? node->entry : CMdfFontEntry();
}

CMdfCode MdfFontCode(std::int32_t index, const CMdfFontEntry& entry) {
    return CMdfCode("dh0", CMdfValue(kMdfValueNumber, index), CMdfValue(entry.GetName()),
                    CMdfValue(entry.GetFamily()), CMdfValue(kMdfValueNumber, entry.GetSize()),
                    CMdfValue(entry.GetThird()));
}

CMdfCode CMdfFontTable::GetFontCode(std::uint32_t position) const {
    const Node* node = NodeAt(position);
    if (node == nullptr) {
        return CMdfCode();
    }
    return MdfFontCode(node->index, node->entry);
}

std::uint16_t CMdfFontTable::GetIndexAt(std::uint32_t position) const {
    const Node* node = NodeAt(position);
    return node != nullptr ? node->index : 0;
}

void CMdfFontTable::Assign(const CMdfFontTable& other) {
    // Without this test Clear would empty the source before it is copied.
    if (&other == this) {
        return;
    }
    Clear();
    // SetAt puts each font at the head, so the oldest goes first.
    for (std::uint32_t position = other.GetCount(); position > 0; --position) {
        SetAt(other.GetIndexAt(position - 1), other.GetAt(position - 1));
    }
    // Set last, because SetAt may have raised it and Clear keeps this table's old value.
    next_index_ = other.next_index_;
}

void CMdfFontTable::Clear() {
    // One node at a time, so that a long list does not recurse.
    while (head_ != nullptr) {
        head_ = std::move(head_->next);
    }
    count_ = 0;
}
