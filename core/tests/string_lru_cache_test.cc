/*
 * Pins down which key CStringLruCache drops when it is full and that stored objects are cloned on
 * the way in and out. Fill inserts numbered keys in order, so key 0 starts as the oldest. Get is
 * both the probe and a use: a hit makes its key the newest, while a miss changes nothing. The
 * order of the checks therefore matters, and swapping or adding a Get that hits can change which
 * key goes next.
 */
#include "core/string_lru_cache.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

class Payload : public CCachedObject {
public:
    explicit Payload(int value) : value(value) {}
    // Copies the value as it stands now, so later changes to either object do not reach the other.
    std::unique_ptr<CCachedObject> Clone() const override {
        return std::make_unique<Payload>(value);
    }
    int value;
};

CDynString Key(int i) {
    return CDynString(("word" + std::to_string(i)).c_str());
}

// The cached value, or -1 on a miss. Looking up makes the key the newest.
int Get(CStringLruCache& cache, const CDynString& key) {
    std::unique_ptr<CCachedObject> out;
    if (!cache.Lookup(key, out)) {
        EXPECT_EQ(out, nullptr);
        return -1;
    }
    // The cast relies on these tests storing nothing but Payload objects.
    return static_cast<Payload&>(*out).value;
}

// A failed ASSERT leaves only this helper; the calling test runs on.
void Fill(CStringLruCache& cache, int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(cache.Insert(Key(i), Payload(i)));
    }
}

TEST(StringLruCacheTest, TheTwoHundredAndFirstKeyEvictsTheFirst) {
    CStringLruCache cache(200);
    Fill(cache, 200);
    ASSERT_TRUE(cache.Insert(Key(200), Payload(200)));
    EXPECT_EQ(Get(cache, Key(0)), -1);
    EXPECT_EQ(Get(cache, Key(1)), 1);
    EXPECT_EQ(Get(cache, Key(200)), 200);
}

TEST(StringLruCacheTest, TouchingTheOldestKeySendsTheSecondOne) {
    CStringLruCache cache(200);
    Fill(cache, 200);
    EXPECT_EQ(Get(cache, Key(0)), 0);
    ASSERT_TRUE(cache.Insert(Key(200), Payload(200)));
    EXPECT_EQ(Get(cache, Key(1)), -1);
    // This hit moves key 0 to the newest place once more, leaving key 2 as the oldest for the next
    // insert.
    EXPECT_EQ(Get(cache, Key(0)), 0);
    ASSERT_TRUE(cache.Insert(Key(201), Payload(201)));
    EXPECT_EQ(Get(cache, Key(2)), -1) << "then the third";
}

TEST(StringLruCacheTest, OrderOfUse) {
    struct Case {
        const char* name;
        void (*touch)(CStringLruCache&);
        int evictedFirst;
        int evictedSecond;
    };
    // From oldest to newest the keys stand 0, 1, 2. Looking up key 1 makes that 0, 2, 1, so 0 and
    // then 2 are evicted. Replacing key 0 changes its object but not its age, so it still goes
    // first.
    const Case cases[] = {
        {"untouched", [](CStringLruCache&) {}, 0, 1},
        {"newest looked up", [](CStringLruCache& c) { Get(c, Key(2)); }, 0, 1},
        {"middle looked up", [](CStringLruCache& c) { Get(c, Key(1)); }, 0, 2},
        {"oldest looked up", [](CStringLruCache& c) { Get(c, Key(0)); }, 1, 2},
        {"oldest replaced", [](CStringLruCache& c) { c.Insert(Key(0), Payload(50)); }, 0, 1},
        {"missing key looked up", [](CStringLruCache& c) { Get(c, Key(9)); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CStringLruCache cache(3);
        Fill(cache, 3);
        c.touch(cache);
        cache.Insert(Key(3), Payload(3));
        // The evicted key is the one probed because a miss leaves the order as it is; a hit on a
        // survivor would spoil the second check.
        EXPECT_EQ(Get(cache, Key(c.evictedFirst)), -1);
        cache.Insert(Key(4), Payload(4));
        EXPECT_EQ(Get(cache, Key(c.evictedSecond)), -1);
    }
}

TEST(StringLruCacheTest, ObjectsAreClonedBothWays) {
    CStringLruCache cache(4);
    Payload mine(7);
    ASSERT_TRUE(cache.Insert("key", mine));
    mine.value = 8;
    std::unique_ptr<CCachedObject> out;
    ASSERT_TRUE(cache.Lookup("key", out));
    EXPECT_NE(out.get(), &mine);
    static_cast<Payload&>(*out).value = 9;
    // The value is still 7 only if Insert cloned before the change to 8 and Lookup handed out a
    // clone before the change to 9.
    EXPECT_EQ(Get(cache, "key"), 7);

    ASSERT_TRUE(cache.Insert("key", Payload(10)));
    EXPECT_EQ(Get(cache, "key"), 10) << "an existing key takes the new object";
}

TEST(StringLruCacheTest, ClearForgetsEverything) {
    CStringLruCache cache(2);
    Fill(cache, 2);
    cache.Clear();
    EXPECT_EQ(Get(cache, Key(0)), -1);
    EXPECT_EQ(Get(cache, Key(1)), -1);
    // Three inserts into two places show that Clear keeps the capacity and that eviction still
    // starts with the oldest.
    Fill(cache, 3);
    EXPECT_EQ(Get(cache, Key(0)), -1);
    EXPECT_EQ(Get(cache, Key(1)), 1);
    EXPECT_EQ(Get(cache, Key(2)), 2);
}

TEST(StringLruCacheTest, TinyCapacities) {
    CStringLruCache one(1);
    Fill(one, 3);
    EXPECT_EQ(Get(one, Key(1)), -1);
    EXPECT_EQ(Get(one, Key(2)), 2);
    ASSERT_TRUE(one.Insert(Key(3), Payload(3)));
    EXPECT_EQ(Get(one, Key(2)), -1);
    EXPECT_EQ(Get(one, Key(3)), 3);

    // With no room at all, Insert refuses instead of evicting.
    CStringLruCache none(0);
    EXPECT_FALSE(none.Insert("key", Payload(1)));
    EXPECT_EQ(Get(none, "key"), -1);
}

} // namespace
