/*
 * Checks a cache that remembers the results of the latest 20 queries. Its entries are handles to
 * shared bodies that hold a key and its results; Find compares keys and, on a hit, makes the
 * caller's handle share the cached body and moves the entry to the newest place. Add drops the
 * oldest entry when the cache is full. Refused allocations and the key comparison are tested on
 * their own.
 */
#include "core/query_cache.h"

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

// The fields not set here keep their defaults, so two keys made from the same word match.
CLookupQueryKey Word(const char* word) {
    CLookupQueryKey key;
    key.word = word;
    key.kind = 1;
    return key;
}

TEST(QueryCacheTest, TheTwentyFirstQueryDropsTheFirst) {
    CKindLookupCache cache;
    for (int i = 0; i < 21; ++i) {
        cache.Add(CKindLookupCache::ResultRef(Word(CDynString::FromLong(i, 0, 0, ' ').GetStr())));
    }
    EXPECT_EQ(cache.GetCount(), 20u);
    CKindLookupCache::ResultRef result;
    // The words are the numbers 0 to 20, so the 21st add pushes out "0" and leaves "1" as the
    // oldest.
    EXPECT_FALSE(cache.Find(Word("0"), result));
    EXPECT_FALSE(result.HasBody()) << "a miss leaves the handle as it was";
    EXPECT_TRUE(cache.Find(Word("1"), result));
    EXPECT_TRUE(cache.Find(Word("20"), result));
}

TEST(QueryCacheTest, AHitBecomesNewestAndSharesTheBody) {
    CKindLookupCache cache;
    CKindLookupCache::ResultRef first(Word("first"));
    first.GetResults().Add(CStringFlag{"answer", 1});
    cache.Add(first);
    // Nineteen more entries fill the cache to 20 without dropping one, which leaves "first" as the
    // oldest.
    for (int i = 1; i < 20; ++i) {
        cache.Add(CKindLookupCache::ResultRef(Word(CDynString::FromLong(i, 0, 0, ' ').GetStr())));
    }
    // This handle begins with a body of its own for the same key, so sharing afterwards proves
    // that Find replaced it.
    CKindLookupCache::ResultRef asked(Word("first"));
    ASSERT_TRUE(cache.Find(Word("first"), asked));
    EXPECT_TRUE(asked.SharesBodyWith(first));
    EXPECT_STREQ(asked.GetResults().GetAt(0).text.GetStr(), "answer");

    cache.Add(CKindLookupCache::ResultRef(Word("new")));
    CKindLookupCache::ResultRef probe;
    EXPECT_TRUE(cache.Find(Word("first"), probe)) << "asked again, it was not the oldest";
    EXPECT_FALSE(cache.Find(Word("1"), probe)) << "the second-oldest went instead";
}

TEST(QueryCacheTest, ARefusedBodyLeavesAnEmptyHandleWithStatus3000) {
    CLookupQueryKey key = Word("casa");
    // The key is made before the refusal is armed, so the allocation refused is the one for the
    // handle's body.
    FailNextHeapAllocations(1);
    const CKindLookupCache::ResultRef refused(std::move(key));
    FailNextHeapAllocations(0);
    EXPECT_FALSE(refused.HasBody());
    EXPECT_EQ(refused.GetStatus(), kStatusOutOfMemory);

    CKindLookupCache cache;
    cache.Add(refused);
    CKindLookupCache::ResultRef result;
    EXPECT_FALSE(cache.Find(Word("casa"), result)) << "an empty handle answers nothing";

    const CKindLookupCache::ResultRef made(Word("casa"));
    EXPECT_TRUE(made.HasBody());
    EXPECT_EQ(made.GetStatus(), 0);
}

TEST(QueryCacheTest, KeysMatchOnEveryField) {
    CLookupQueryKey upper = Word("Casa");
    EXPECT_FALSE(upper.Matches(Word("casa"))) << "words compare exactly";
    CLookupQueryKey other_value = Word("casa");
    other_value.values[2] = 7;
    EXPECT_FALSE(other_value.Matches(Word("casa")));

    int pair_a = 0;
    int pair_b = 0;
    // Both integers hold 0, so the keys differ in the address alone, and the address is what gets
    // compared.
    const CPosAttrQueryKey a{1, 1000, 1001, &pair_a};
    const CPosAttrQueryKey b{1, 1000, 1001, &pair_b};
    EXPECT_TRUE(a.Matches(CPosAttrQueryKey{1, 1000, 1001, &pair_a}));
    EXPECT_FALSE(a.Matches(b)) << "another pair object is another key";
}

} // namespace
