#pragma once

#include <algorithm>
#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/string_hash_table.h"

// A dictionary's answers to look-ups of one kind, kept under the key they
// were asked with: a found Value (a word, a form list) or "not there". It
// holds at most a fixed number of keys; when it is full, a new answer takes
// the place of one that has not been asked for since the last sweep (a
// clock sweep over the places, which keeps the answers asked for again and
// again). The owner empties it whenever what it read from may have changed.
//
// Asking costs one hash look-up (CStringHashTable) and no allocation; the
// index is allocated at the first answer kept, the places grow with the
// answers, and Clear frees both. An answer that finds no memory is not
// kept, and the answers kept before it are forgotten.
template <typename Value> class CAnswerCache {
public:
    struct Answer {
        bool found = false;
        // The found value; empty for "not there".
        Value value;
    };

    // At most `capacity` keys (0 keeps nothing; at most
    // CStringHashTable::kMaxKeys).
    explicit CAnswerCache(std::uint32_t capacity)
        : capacity_(std::min(capacity, CStringHashTable::kMaxKeys)) {}
    CAnswerCache(const CAnswerCache&) = delete;
    CAnswerCache& operator=(const CAnswerCache&) = delete;

    // Forgets every answer and keeps at most `capacity` keys from now on.
    void SetCapacity(std::uint32_t capacity) {
        Clear();
        capacity_ = std::min(capacity, CStringHashTable::kMaxKeys);
    }

    // The answer kept for `key`, null when none is kept.
    const Answer* Find(const CDynString& key) {
        const std::uint16_t place = index_.Find(key);
        if (place == CStringHashTable::kNone) {
            return nullptr;
        }
        asked_.SetAtGrow(place, 1);
        return &answers_.ElementAt(place);
    }

    // Keeps the answer for `key`: `value` found, or "not there" for null.
    // An answer kept for the key before is replaced. A value whose copy
    // fails (its status is not 0) is not kept.
    void Add(const CDynString& key, const Value* value) {
        std::uint16_t place = index_.Find(key);
        if (place == CStringHashTable::kNone) {
            if (!TakePlace(key, place)) {
                return;
            }
        }
        Answer answer;
        answer.found = value != nullptr;
        if (value != nullptr) {
            answer.value = *value;
        }
        if (answer.value.GetStatus() != 0 || !answers_.SetAtGrow(place, answer)) {
            index_.RemoveKey(key);
            answers_.SetAtGrow(place, Answer());
        }
    }

    // Forgets every answer and frees the places.
    void Clear() {
        if (used_ != 0) {
            Empty();
        }
    }

private:
    // A place for a new key: a free one, else the first the sweep finds not
    // asked for since it passed last; the key is entered in the index.
    bool TakePlace(const CDynString& key, std::uint16_t& place) {
        if (capacity_ == 0) {
            return false;
        }
        if (used_ == 0) {
            index_ = CStringHashTable(CStringHashTable::kDefaultBucketCount);
            if (!index_.HasBody()) {
                return false;
            }
        }
        if (index_.GetStatus() != 0) {
            return false;
        }
        std::uint32_t free = used_;
        if (free < capacity_) {
            // A place beyond the ones in use: the three lists grow to it
            // together; a list that finds no memory has emptied itself.
            if (!keys_.Grow(free) || !answers_.Grow(free) || !asked_.Grow(free)) {
                Empty();
                return false;
            }
            ++used_;
        } else {
            while (asked_.ElementAt(hand_) != 0) {
                asked_.SetAtGrow(hand_, 0);
                hand_ = (hand_ + 1) % capacity_;
            }
            free = hand_;
            hand_ = (hand_ + 1) % capacity_;
            index_.RemoveKey(keys_.ElementAt(free));
        }
        place = static_cast<std::uint16_t>(free);
        // A new answer has not been asked for yet: the next sweep may take
        // its place unless it is.
        asked_.SetAtGrow(place, 0);
        keys_.SetAtGrow(place, key);
        return index_.AddKey(key, place);
    }

    // Frees the index and the places, clearing the lists' memory failures.
    void Empty() {
        index_ = CStringHashTable();
        keys_.RemoveAll();
        keys_.SetStatus(0);
        answers_.RemoveAll();
        answers_.SetStatus(0);
        asked_.RemoveAll();
        asked_.SetStatus(0);
        used_ = 0;
        hand_ = 0;
    }

    std::uint32_t capacity_;
    // The number of places in use; they are the first ones.
    std::uint32_t used_ = 0;
    // Where the sweep goes on.
    std::uint32_t hand_ = 0;
    // Without a body until the first answer is kept.
    CStringHashTable index_;
    CDynStringArray keys_;
    CDynArray<Answer> answers_;
    // 1 when the answer of a place was asked for since the sweep passed it.
    CDynArray<std::uint8_t> asked_;
};
