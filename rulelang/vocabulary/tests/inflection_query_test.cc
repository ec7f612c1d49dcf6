/*
 * Checks that the specifications in an inflection query key match as a set, and that the cache
 * finds a stored result under a reordered key.
 */
#include "rulelang/vocabulary/inflection_query.h"

#include <gtest/gtest.h>

namespace {

CInflectionQueryKey Key(const char* specs) {
    CInflectionQueryKey key;
    key.word = "casa";
    key.first_code = 1;
    key.second_code = 2;
    key.value = 3;
    key.specs.Parse(specs);
    return key;
}

TEST(InflectionQueryTest, SpecificationListsMatchAsSets) {
    EXPECT_TRUE(Key("+A=1+B=2").Matches(Key("+B=2+A=1")));
    EXPECT_FALSE(Key("+A=1+B=2").Matches(Key("+A=1+B=3")));
    EXPECT_FALSE(Key("+A=1").Matches(Key("+A=1+B=2")));

    CInflectionCache cache;
    CInflectionCache::ResultRef stored(Key("+A=1+B=2"));
    stored.GetResults().Add("casas");
    cache.Add(stored);
    // This key lists the specifications the other way round; Find must fill its results from the
    // stored entry.
    CInflectionCache::ResultRef asked(Key("+B=2+A=1"));
    ASSERT_TRUE(cache.Find(asked.GetKey(), asked));
    EXPECT_STREQ(asked.GetResults().GetAt(0).GetStr(), "casas");
}

} // namespace
