#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/string_hash_table.h"
#include "model/simple_word_ref.h"
#include "model/word_ref_array.h"

// The words of a dictionary kept in memory so that looking them up costs one
// hash look-up: a list of word handles and an index (a string hash table of
// CStringHashTable::kDefaultBucketCount buckets) from a key to the position
// of its word in the list. A cached word shares its body with the handles
// that look it up.
//
// A word replaced or forgotten keeps its place in the list, unused, so that
// positions never move; the index leads only to the words in use. Positions
// are 16-bit: a list that reached CStringHashTable::kNone words, or ran out
// of memory, caches nothing more.
class CFrequentWordCache {
public:
    // An empty cache.
    CFrequentWordCache();
    CFrequentWordCache(const CFrequentWordCache&) = delete;
    CFrequentWordCache& operator=(const CFrequentWordCache&) = delete;

    // The word cached under `key` (compared exactly), or null.
    const CSimpleWordRef* Find(const CDynString& key) const;
    // Caches `word` under `key`, sharing its body; a word cached under the
    // key before is replaced. False when the word could not be cached (the
    // key then leads to no word).
    bool Add(const CDynString& key, const CSimpleWordRef& word);
    // The key leads to no word any more.
    void Forget(const CDynString& key);
    // Forgets every word and frees the list: positions start again at 0.
    void Clear();
    // 0, or 3000 once the list or the index ran out of memory.
    std::int32_t GetStatus() const;

private:
    CWordRefArray words_;
    CStringHashTable index_;
};

// The word of one line of a frequent-word file: the line without the blanks,
// tabs and carriage returns at either end.
CDynString FrequentWordOfLine(const CDynString& line);

// Reads the frequent-word file `name` (a name used as it stands, found on
// disk or in a registered package of its directory): one word a line, lines
// ended by a line feed, with or without a carriage return before it, or by a
// zero byte. `words` receives the word of every line (FrequentWordOfLine)
// that is not empty, in file order. False when the file cannot be opened;
// a read error ends the list early.
bool ReadFrequentWordFile(const CDynString& name, CDynStringArray& words);
