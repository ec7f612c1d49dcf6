/*
 * Tests CStringHashTable's lookups, chains, key limit, shared bodies and behaviour when memory
 * runs out. A 16-bit value is stored under a string, and Find answers kNone for a miss. Tests that
 * need collisions get them from a tiny bucket count or from keys picked for equal hashes. Memory
 * tests arm FailNextHeapAllocations just before the call whose allocation is to be refused, so
 * moving an allocating call in between would change what fails.
 */
#include "core/string_hash_table.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

constexpr std::uint16_t kNone = CStringHashTable::kNone;

class StringHashTableTest : public ::testing::Test {
protected:
    // The armed count lives outside the fixture, so a refusal left unused by a test that stopped
    // early would strike the next one.
    void TearDown() override { FailNextHeapAllocations(0); }
};

CDynString Key(std::uint32_t i) {
    return CDynString(("key" + std::to_string(i)).c_str());
}

TEST_F(StringHashTableTest, EmptyTablesAndMissingBodiesFindNothing) {
    CStringHashTable table(CStringHashTable::kDefaultBucketCount);
    EXPECT_EQ(table.Find(""), kNone);
    EXPECT_EQ(table.Find("word"), kNone);
    EXPECT_FALSE(table.RemoveKey("word"));

    // A default-constructed table is a handle without a body; its calls must answer as misses or
    // refusals.
    CStringHashTable none;
    EXPECT_FALSE(none.HasBody());
    EXPECT_FALSE(none.AddKey("word", 1));
    EXPECT_FALSE(none.ContainsString("word"));
    EXPECT_FALSE(none.RemoveString("word"));
    EXPECT_EQ(none.Find("word"), kNone);
}

TEST_F(StringHashTableTest, HashTakesCharactersAsSignedBytes) {
    // The expected numbers hold for 4001 buckets alone. For "abc", (97 * 16 + 98) * 16 + 99 =
    // 26499, and 26499 mod 4001 = 2493. Whether plain char is signed depends on the platform, so
    // the cases from 0x80 up pin the signed reading: 0xE9 counts as -23.
    CStringHashTable table(4001);
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"", 0},
        {"a", 97},
        {"abc", 2493},
        {"abcdefghijklmnop", 2114}, // long enough for the high nibble to fold back
        {"\xE9", 133},              // 233 as an unsigned byte
        {"caf\xE9", 3838},          // 93 as unsigned bytes
        {"\xFF\xFE\xFD", 3146},     // 1580 as unsigned bytes
    };
    for (const auto& [key, bucket] : cases) {
        EXPECT_EQ(table.Hash(key), bucket) << key;
    }
}

TEST_F(StringHashTableTest, KeysKeepTheirFirstValue) {
    CStringHashTable table(4001);
    EXPECT_TRUE(table.AddKey("casa", 10));
    EXPECT_TRUE(table.AddKey("", 11));
    // True means that the key is present, not that the value was stored: 99 is dropped and 10
    // stays.
    EXPECT_TRUE(table.AddKey("casa", 99)) << "a present key still answers true";
    EXPECT_EQ(table.Find("casa"), 10);
    EXPECT_EQ(table.Find(""), 11);
    EXPECT_EQ(table.Find("CASA"), kNone) << "keys compare exactly";

    // 0xffff is the same number as kNone, so a key stored with it is accepted yet looks missing.
    // Values that must be found again have to stay below it.
    EXPECT_TRUE(table.AddKey("hidden", 0xffff));
    EXPECT_EQ(table.Find("hidden"), kNone);
    EXPECT_FALSE(table.ContainsString("hidden"));

    EXPECT_TRUE(table.AddString("set"));
    EXPECT_TRUE(table.ContainsString("set"));
    // AddString stores the key with the value 1.
    EXPECT_EQ(table.Find("set"), 1);
}

TEST_F(StringHashTableTest, RemovingFromAChainKeepsTheOthers) {
    // One bucket: every key lands in the same chain.
    CStringHashTable table(1);
    for (std::uint16_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(table.AddKey(Key(i), i));
    }
    EXPECT_TRUE(table.RemoveKey(Key(0))) << "the bucket head";
    EXPECT_FALSE(table.RemoveKey(Key(0)));
    EXPECT_TRUE(table.RemoveKey(Key(2))) << "a middle node";
    EXPECT_TRUE(table.RemoveKey(Key(3))) << "the last node";
    EXPECT_EQ(table.Find(Key(1)), 1);
    for (std::uint16_t i : {0, 2, 3}) {
        EXPECT_EQ(table.Find(Key(i)), kNone) << i;
    }
    // Freed slots and nodes come back into use.
    for (std::uint16_t i = 10; i < 14; ++i) {
        ASSERT_TRUE(table.AddKey(Key(i), i));
    }
    for (std::uint16_t i = 10; i < 14; ++i) {
        EXPECT_EQ(table.Find(Key(i)), i);
    }
    // Key(1) is the oldest key left and Key(13) the newest, so unlinking the one must not cut off
    // the other.
    EXPECT_TRUE(table.RemoveKey(Key(1)));
    EXPECT_EQ(table.Find(Key(13)), 13);
}

TEST_F(StringHashTableTest, KeysOfOneHashAreToldApartByTheirCharacters) {
    // Each two-character key hashes to first * 16 + second = 1650: one
    // chain of equal hashes, whose characters alone tell the keys apart.
    const char* const keys[] = {"ab", "bR", "cB", "d2"};
    // The backquote is 96 and r is 114, so 96 * 16 + 114 gives 1650 too. The sum is below 4001, so
    // the modulus leaves it alone: the full hashes are equal, not just the buckets.
    const char* const absent = "`r";
    for (std::uint16_t removed = 0; removed < 4; ++removed) {
        // A fresh table for each round means that every removal starts from an intact chain of
        // four.
        CStringHashTable table(4001);
        for (std::uint16_t i = 0; i < 4; ++i) {
            ASSERT_EQ(table.Hash(keys[i]), 1650u) << keys[i];
            ASSERT_TRUE(table.AddKey(keys[i], i));
        }
        ASSERT_EQ(table.Hash(absent), 1650u);
        EXPECT_EQ(table.Find(absent), kNone);
        EXPECT_FALSE(table.RemoveKey(absent));

        // The bucket head, two middle nodes and the last node in turn.
        ASSERT_TRUE(table.RemoveKey(keys[removed])) << keys[removed];
        for (std::uint16_t i = 0; i < 4; ++i) {
            EXPECT_EQ(table.Find(keys[i]), i == removed ? kNone : i)
                << keys[i] << " after removing " << keys[removed];
        }
        // The new key has the same hash as the removed one and may take over its place, so the
        // lookup of the removed key below must not be satisfied by what is left there.
        EXPECT_TRUE(table.AddKey(absent, 7));
        EXPECT_EQ(table.Find(absent), 7) << "after removing " << keys[removed];
        EXPECT_EQ(table.Find(keys[removed]), kNone);
    }
}

TEST_F(StringHashTableTest, AgreesWithAMapUnderRandomChanges) {
    // Few buckets and few keys: long chains, constant recycling.
    CStringHashTable table(7);
    std::map<std::uint32_t, std::uint16_t> model;
    // The fixed seed repeats the same sequence on every run, so a reported step number can be
    // reproduced.
    std::mt19937 random(1234);
    for (int step = 0; step < 20000; ++step) {
        const std::uint32_t k = random() % 60;
        // Values stay below 1000 and so never collide with kNone.
        const auto value = static_cast<std::uint16_t>(random() % 1000);
        if (random() % 2 == 0) {
            ASSERT_TRUE(table.AddKey(Key(k), value));
            // emplace leaves an existing entry alone, which matches AddKey keeping the first
            // value; assigning through the index operator would make the model disagree.
            model.emplace(k, value);
        } else {
            ASSERT_EQ(table.RemoveKey(Key(k)), model.erase(k) == 1) << "step " << step;
        }
        // The probe is drawn independently of the changed key, so damage done to a neighbour in
        // the chain shows up close to the step that caused it.
        const std::uint32_t probe = random() % 60;
        const auto found = model.find(probe);
        ASSERT_EQ(table.Find(Key(probe)), found == model.end() ? kNone : found->second)
            << "step " << step;
    }
    for (std::uint32_t k = 0; k < 60; ++k) {
        const auto found = model.find(k);
        EXPECT_EQ(table.Find(Key(k)), found == model.end() ? kNone : found->second) << k;
    }
}

TEST_F(StringHashTableTest, RefusesKeysBeyondSixteenBitSlots) {
    CStringHashTable table(4001);
    for (std::uint32_t i = 0; i < CStringHashTable::kMaxKeys; ++i) {
        ASSERT_TRUE(table.AddKey(Key(i), static_cast<std::uint16_t>(i)));
    }
    EXPECT_FALSE(table.AddKey("one too many", 1));
    EXPECT_EQ(table.Find("one too many"), kNone);
    // A full table must still look for the key before it refuses.
    EXPECT_TRUE(table.AddKey(Key(5), 5)) << "present keys still answer true";
    EXPECT_EQ(table.Find(Key(0)), 0);
    EXPECT_EQ(table.Find(Key(CStringHashTable::kMaxKeys - 1)), CStringHashTable::kMaxKeys - 1);

    ASSERT_TRUE(table.RemoveKey(Key(77)));
    EXPECT_TRUE(table.AddKey("one too many", 1)) << "the freed slot is used again";
    EXPECT_EQ(table.Find("one too many"), 1);
    // Being full is an ordinary refusal and leaves no error status, unlike a failed allocation.
    EXPECT_EQ(table.GetStatus(), 0);
}

TEST_F(StringHashTableTest, CopiesShareOneBody) {
    CStringHashTable table(4001);
    CStringHashTable copy = table;
    copy.AddKey("shared", 3);
    EXPECT_EQ(table.Find("shared"), 3);
    // This drops one handle's share of the body; the entries stay reachable through the copy.
    table.ReleaseBody();
    EXPECT_FALSE(table.HasBody());
    EXPECT_EQ(copy.Find("shared"), 3) << "the other handle keeps the body alive";
    // Clear empties the body but keeps it usable, whereas Destroy below leaves the handle without
    // one.
    copy.Clear();
    EXPECT_EQ(copy.Find("shared"), kNone);
    EXPECT_TRUE(copy.AddKey("again", 4));
    EXPECT_EQ(copy.Find("again"), 4);
    copy.Destroy();
    EXPECT_FALSE(copy.HasBody());
}

TEST_F(StringHashTableTest, MemoryExhaustionIsReportedNotHidden) {
    // The body is allocated in the constructor, which can only report failure through HasBody and
    // the status.
    FailNextHeapAllocations(1);
    CStringHashTable noBody(4001);
    EXPECT_FALSE(noBody.HasBody());
    EXPECT_EQ(noBody.GetStatus(), kStatusOutOfMemory);

    CStringHashTable table(4001);
    ASSERT_EQ(table.GetStatus(), 0);
    // Armed after construction, because the bucket heads are made by the first AddKey and not by
    // the constructor.
    FailNextHeapAllocations(1);
    EXPECT_FALSE(table.AddKey("first", 1)) << "the bucket heads could not be made";
    EXPECT_EQ(table.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(table.Find("first"), kNone);
}

TEST_F(StringHashTableTest, AGrowthRefusedMidInsertEmptiesTheTable) {
    // One bucket: the sixth key outgrows the slot array made for the first
    // five, and its refusal costs that array its cells.
    CStringHashTable table(1);
    for (std::uint16_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(table.AddKey(Key(i), i));
    }
    FailNextHeapAllocations(1);
    EXPECT_FALSE(table.AddKey(Key(5), 5));
    EXPECT_EQ(table.GetStatus(), kStatusOutOfMemory);
    // The refusal loses the five earlier keys along with the new one, and lookups and removals
    // must miss instead of reaching for cells that are gone.
    for (std::uint16_t i = 0; i <= 5; ++i) {
        EXPECT_EQ(table.Find(Key(i)), kNone) << i;
        EXPECT_FALSE(table.RemoveKey(Key(i))) << i;
    }
    // Just one allocation was to fail and that one is spent, so this refusal comes from the
    // failure the array remembers.
    EXPECT_FALSE(table.AddKey(Key(0), 0)) << "the slot array keeps its failure";
    EXPECT_EQ(table.Find(Key(0)), kNone);
}

TEST_F(StringHashTableTest, ANodeGrowthRefusedMidInsertEmptiesTheTable) {
    // Two buckets: a node array of 6 cells. Fill bucket 0 up to node 5, free
    // the slot of bucket 1's only key, and the next key of bucket 0 reuses
    // that slot but needs node 6.
    CStringHashTable table(2);
    std::vector<CDynString> bucket[2];
    // The hash decides where a key lands, so keys are generated until bucket 0 has six and bucket
    // 1 has one.
    for (std::uint32_t i = 0; bucket[0].size() < 6 || bucket[1].size() < 1; ++i) {
        bucket[table.Hash(Key(i))].push_back(Key(i));
    }
    ASSERT_TRUE(table.AddKey(bucket[0][0], 1));
    ASSERT_TRUE(table.AddKey(bucket[1][0], 2));
    // The first key of each bucket sits in its head, node 0 or 1; these four take nodes 2 to 5 and
    // fill the array.
    for (std::size_t i = 1; i < 5; ++i) {
        ASSERT_TRUE(table.AddKey(bucket[0][i], 3));
    }
    // With a slot free, the next insert need not grow the slot array, so the armed refusal hits
    // the node array.
    ASSERT_TRUE(table.RemoveKey(bucket[1][0]));
    FailNextHeapAllocations(1);
    EXPECT_FALSE(table.AddKey(bucket[0][5], 4));
    EXPECT_EQ(table.GetStatus(), kStatusOutOfMemory);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(table.Find(bucket[0][i]), kNone) << i;
    }
    EXPECT_EQ(table.Find(bucket[1][0]), kNone);
    // Unlike a failed slot array, which refuses every later key, the table can still store this
    // one.
    EXPECT_TRUE(table.AddKey(bucket[1][0], 5)) << "a bucket head needs no new cell";
    EXPECT_EQ(table.Find(bucket[1][0]), 5);
}

} // namespace
