/*
 * Checks the base record, which holds no key or data, and the buffer handling of Reserve: reuse,
 * growth and a refused allocation.
 */
#include "dictionary/table_record.h"

#include <cstring>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "dictionary/table_status.h"

namespace {

// Makes the protected buffer visible through Data, which gives null in the base class.
class BufferedRecord : public CTableRecord {
public:
    unsigned char* Data() override { return Buffer(); }
};

TEST(TableRecordTest, TheBaseCarriesAndPacksNothing) {
    CTableRecord record;
    record.SetKey("HOT");
    record.Pack();
    EXPECT_EQ(record.GetKey().GetLength(), 0u);
    EXPECT_EQ(record.Length(), 0u);
    EXPECT_EQ(record.Data(), nullptr);
    EXPECT_EQ(record.GetStatus(), 0);
}

TEST(TableRecordTest, ReserveKeepsABufferThatIsLargeEnough) {
    BufferedRecord record;
    unsigned char* first = record.Reserve(10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(record.GetCapacity(), 10u);
    std::memcpy(first, "0123456789", 10);
    first[10] = 0; // the byte beyond the capacity is there too
    EXPECT_EQ(record.Reserve(10), first);
    EXPECT_EQ(record.Reserve(4), first);
    EXPECT_EQ(std::memcmp(record.Data(), "0123456789", 10), 0);
    EXPECT_EQ(record.GetCapacity(), 10u);

    // One byte more than the capacity forces a new buffer, so pointers from earlier calls must not
    // be used after this.
    unsigned char* second = record.Reserve(11);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(record.GetCapacity(), 11u);
    EXPECT_EQ(record.Data(), second);
}

TEST(TableRecordTest, ARefusedReserveLeavesNoBufferAndTheMemoryStatus) {
    BufferedRecord record;
    ASSERT_NE(record.Reserve(4), nullptr);
    // Growing from 4 to 100 needs an allocation, and this makes it fail. The old 4-byte buffer is
    // given up too, so the record ends with none at all.
    FailNextHeapAllocations(1);
    EXPECT_EQ(record.Reserve(100), nullptr);
    EXPECT_EQ(record.Data(), nullptr);
    EXPECT_EQ(record.GetCapacity(), 0u);
    EXPECT_EQ(record.GetStatus(), TBL_MEMORY);
    // A later Reserve can succeed, yet the old status remains; success must be judged by the
    // returned pointer.
    EXPECT_NE(record.Reserve(100), nullptr);
    EXPECT_EQ(record.GetStatus(), TBL_MEMORY) << "the record does not clear its status";
}

} // namespace
