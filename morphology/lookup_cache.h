#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/string_lru_cache.h"
#include "model/analyzed_word_ref.h"

class CDictionaryList;

// The readings of the words that the look-up found, kept so that looking
// a word up again copies them instead of analysing the word again. Each
// word analyzer body has one.
//
// A key is the word as given (case and accents count) followed by one
// character per flag byte: '1' for 0, '0' for any other value. A value is
// a word handle sharing the readings body of the word inserted; since word
// handles copy a shared body before changing it, later changes of that
// word leave the cached readings as they were.
//
// The cache follows the dictionary list it is given: whenever the list's
// change count has moved since the cache last looked, the cache empties
// itself first, so that it never answers readings older than the last
// change of the dictionaries.
class CLookupCache {
public:
    // The number of words kept; the least recently used one goes first.
    static constexpr std::uint32_t kCapacity = 200;

    // Empty, status 0. `dictionaries` (not owned; null for none) is the
    // list whose changes empty the cache.
    explicit CLookupCache(CDictionaryList* dictionaries = nullptr);
    CLookupCache(const CLookupCache&) = delete;
    CLookupCache& operator=(const CLookupCache&) = delete;
    ~CLookupCache() { Clear(); }

    // 0; the cache's operations never change it.
    std::int32_t GetStatus() const { return status_; }

    // Forgets every word.
    void Clear();
    // On a hit, `word` shares the cached readings (and takes the cached
    // handle's status), the key becomes the most recently used one, and the
    // answer is true. On a miss `word` is unchanged.
    bool Lookup(const CDynString& text, std::uint8_t flag1, std::uint8_t flag2,
                CAnalyzedWordRef& word);
    // Keeps a handle sharing `word`'s readings under the key, first
    // forgetting the least recently used word when 200 are kept; answers
    // whether the key was taken.
    bool Insert(const CDynString& text, std::uint8_t flag1, std::uint8_t flag2,
                const CAnalyzedWordRef& word);

    // The key of a look-up: "Haus" with the flags 0, 0 gives "Haus11", with
    // 1, 0 "Haus01".
    static CDynString MakeKey(const CDynString& text, std::uint8_t flag1, std::uint8_t flag2);

private:
    // Empties the cache when the dictionaries changed since it last looked.
    void FollowDictionaries();

    std::int32_t status_ = 0;
    CStringLruCache store_{kCapacity};
    CDictionaryList* dictionaries_;
    std::uint32_t changes_seen_ = 0;
};
