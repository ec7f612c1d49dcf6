#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/language_table.h"
#include "core/string_hash_table.h"

// A set of strings, compared exactly, in a list of slots: a dictionary's
// abbreviations, and the '|'-separated text that stores them.
//
// A new string takes the slot of the string removed last, or else a new
// slot at the end; a removed string leaves its slot empty until a new
// string takes it. So the list is in insertion order, except that a string
// added after a removal takes the removed one's place. Look-ups go through a
// string hash table of 4001 buckets.
//
// When the hash table cannot be made, the set has none: Contains answers
// false, Add, AddList, Remove and Clear do nothing, and the list is empty.
class CStringSet {
public:
    // An empty set. The language code is the owning dictionary's (999 for
    // none); the set does not use it.
    explicit CStringSet(std::int32_t language = kLangDefault);
    CStringSet(const CStringSet&) = delete;
    CStringSet& operator=(const CStringSet&) = delete;
    virtual ~CStringSet() = default;

    std::int32_t GetLanguage() const { return language_; }
    // 0; 3000 when the hash table could not be made or a string could not
    // be stored for lack of memory.
    std::int32_t GetStatus() const { return status_; }

    // True when the string is in the set.
    virtual bool Contains(const CDynString& text) const;
    // Adds the string unless Contains answers true.
    void Add(const CDynString& text);
    // Takes the string out of the set when it is there.
    void Remove(const CDynString& text);
    // Empties the set and its list.
    void Clear();
    // Adds every item of a '|'-separated text, each trimmed of blanks at
    // both ends; empty items add nothing, blanks inside an item stay.
    void AddList(const CDynString& text);
    // `items` becomes a copy of the list, empty slots included, in order.
    void GetItems(CDynStringArray& items) const;
    // The list's strings in order, separated by '|'; an empty slot gives
    // nothing between its separators. The empty text for an empty set.
    CDynString Join() const;

private:
    std::int32_t language_;
    std::int32_t status_ = 0;
    CStringHashTable table_;
    // The slots; a free slot holds the empty string.
    CDynStringArray slots_;
    // The free slots, the one freed last at the end.
    CDynUIntArray free_slots_;
};

// The set that serves where no dictionary is at hand (language 999): the
// abbreviations of an analyzer without dictionaries. Built on first use.
CStringSet& GlobalStringSet();
