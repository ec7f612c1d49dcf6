#pragma once

#include <cstdint>
#include <utility>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/heap_seam.h"
#include "core/shared_body.h"
#include "core/value_records.h"

// The last answers to one kind of costly question, newest last.
//
// A question and its answer travel together in a shared body: the caller
// makes a handle with a new body holding the question's key, asks `Find`,
// which on a hit replaces the handle's body by the cached one, and on a miss
// fills the new body's results and `Add`s it. Either way the answer is read
// from the handle. A hit costs no allocation: the cached body is shared.
// When the new body cannot be allocated the handle has none and its status
// is 3000.
//
// `Key` provides `bool Matches(const Key&) const`; `Results` is the list
// type of the answer.
template <typename Key, typename Results> class CQueryResultRef {
public:
    struct Body {
        explicit Body(Key key) : key(std::move(key)) {}
        Results results;
        Key key;
        std::uint32_t refs = 0;
    };

    CQueryResultRef() = default;
    explicit CQueryResultRef(Key key) {
        if (!body_.Create(std::move(key))) {
            status_ = kStatusOutOfMemory;
        }
    }

    bool HasBody() const { return body_.Get() != nullptr; }
    std::int32_t GetStatus() const { return status_; }
    // The question; REQUIRES: HasBody().
    const Key& GetKey() const { return body_.Get()->key; }
    // The answer; REQUIRES: HasBody().
    Results& GetResults() { return body_.Get()->results; }
    const Results& GetResults() const { return body_.Get()->results; }
    // True when both handles share one body.
    bool SharesBodyWith(const CQueryResultRef& other) const {
        return body_.Get() == other.body_.Get();
    }

private:
    std::int32_t status_ = 0;
    SharedBody<Body> body_;
};

template <typename Key, typename Results> class CQueryCache {
public:
    using ResultRef = CQueryResultRef<Key, Results>;

    // The engine keeps 20 answers of each kind.
    static constexpr std::int32_t kDefaultLimit = 20;

    explicit CQueryCache(std::int32_t limit = kDefaultLimit) : limit_(limit) {}

    std::int32_t GetStatus() const { return status_; }
    std::uint32_t GetCount() const { return entries_.GetCount(); }

    // On a hit, `result` shares the cached body, which becomes the newest
    // entry; on a miss `result` is left as it was.
    bool Find(const Key& key, ResultRef& result);

    // Appends the handle's body as the newest entry, first dropping the
    // oldest when the cache is full. An entry array that cannot grow empties
    // itself and the cache starts over.
    bool Add(const ResultRef& result);

private:
    std::int32_t status_ = 0;
    std::int32_t limit_;
    CDynArray<ResultRef> entries_;
};

template <typename Key, typename Results>
bool CQueryCache<Key, Results>::Find(const Key& key, ResultRef& result) {
    for (std::uint32_t i = entries_.GetCount(); i-- > 0;) {
        const ResultRef& entry = entries_.GetAt(i);
        if (entry.HasBody() && entry.GetKey().Matches(key)) {
            result = entry;
            entries_.RemoveAt(i);
            entries_.Add(result);
            return true;
        }
    }
    return false;
}

template <typename Key, typename Results>
bool CQueryCache<Key, Results>::Add(const ResultRef& result) {
    if (static_cast<std::int32_t>(entries_.GetCount()) >= limit_) {
        entries_.RemoveAt(0);
    }
    entries_.Add(result);
    return true;
}

// Key of the part-of-speech attribute question: the attribute
// specifications of a part of speech for a language pair.
struct CPosAttrQueryKey {
    std::uint8_t part_of_speech = 0;
    std::int32_t source_language = 0;
    std::int32_t target_language = 0;
    const void* language_pair = nullptr;

    bool Matches(const CPosAttrQueryKey& other) const {
        return part_of_speech == other.part_of_speech && source_language == other.source_language &&
               target_language == other.target_language && language_pair == other.language_pair;
    }
};

// Key of the look-up-by-kind question: the dictionary readings of a word
// filtered by a kind. Words compare exactly.
struct CLookupQueryKey {
    CDynString word;
    std::uint8_t kind = 0;
    std::int32_t values[3] = {0, 0, 0};

    bool Matches(const CLookupQueryKey& other) const {
        return kind == other.kind && word == other.word && values[0] == other.values[0] &&
               values[1] == other.values[1] && values[2] == other.values[2];
    }
};

using CPosAttrCache = CQueryCache<CPosAttrQueryKey, CStringCodeFlagArray>;
using CKindLookupCache = CQueryCache<CLookupQueryKey, CStringFlagArray>;
