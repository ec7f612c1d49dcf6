#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/dyn_string.h"

// A dictionary's answers to look-ups of one kind, kept under the key they
// were asked with: a found Value (a word, a form list) or "not there". It
// holds at most a fixed number of keys and forgets the least recently asked
// one to make room. The owner empties it whenever what it read from may
// have changed.
//
// Asking costs one hash look-up and no allocation; keeping an answer
// allocates. When memory runs out the answer is simply not kept.
template <typename Value> class CAnswerCache {
public:
    struct Answer {
        bool found = false;
        // The found value; empty for "not there".
        Value value;
    };

    // At most `capacity` keys; 0 keeps nothing.
    explicit CAnswerCache(std::size_t capacity) : capacity_(capacity) {}
    CAnswerCache(const CAnswerCache&) = delete;
    CAnswerCache& operator=(const CAnswerCache&) = delete;

    std::size_t GetCapacity() const { return capacity_; }
    // Forgets every answer and keeps at most `capacity` keys from now on.
    void SetCapacity(std::size_t capacity) {
        Clear();
        capacity_ = capacity;
    }
    std::size_t GetCount() const { return index_.size(); }

    // The answer kept for `key`, which becomes the most recently asked; null
    // when none is kept.
    const Answer* Find(const CDynString& key) {
        const auto found = index_.find(View(key));
        if (found == index_.end()) {
            return nullptr;
        }
        order_.splice(order_.begin(), order_, found->second);
        return &found->second->answer;
    }

    // Keeps the answer for `key`: `value` found, or "not there" for null.
    // An answer kept for the key before is replaced. A value whose copy
    // fails (its status is not 0) is not kept.
    void Add(const CDynString& key, const Value* value) {
        if (capacity_ == 0) {
            return;
        }
        try {
            if (const auto found = index_.find(View(key)); found != index_.end()) {
                order_.splice(order_.begin(), order_, found->second);
            } else {
                if (index_.size() >= capacity_) {
                    index_.erase(order_.back().key);
                    order_.pop_back();
                }
                order_.emplace_front(std::string(View(key)));
                index_.emplace(order_.front().key, order_.begin());
            }
        } catch (const std::bad_alloc&) {
            // The index may lack the newest slot: start again empty.
            Clear();
            return;
        }
        Answer& answer = order_.front().answer;
        answer.found = value != nullptr;
        answer.value = value != nullptr ? *value : Value();
        if (answer.value.GetStatus() != 0) {
            index_.erase(order_.front().key);
            order_.pop_front();
        }
    }

    void Clear() {
        if (!index_.empty()) {
            index_.clear();
            order_.clear();
        }
    }

private:
    struct Slot {
        explicit Slot(std::string text) : key(std::move(text)) {}
        std::string key;
        Answer answer;
    };

    static std::string_view View(const CDynString& key) { return {key.GetStr(), key.GetLength()}; }

    std::size_t capacity_;
    // Most recently asked first.
    std::list<Slot> order_;
    // Views of the slots' keys, which stay where they are while the slot
    // lives.
    std::unordered_map<std::string_view, typename std::list<Slot>::iterator> index_;
};
