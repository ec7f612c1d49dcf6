/*
 * Checks a stack of variable-length fields that keeps its upper end in one memory block, the
 * window, and spills what lies below to a backing store. Writes push onto the top, reads pop the
 * last field, and a pop that needs bytes below the window loads them back. An error stays set
 * until ClearError returns it, and until then further writes are dropped. One set of tests uses a
 * byte vector that can be made to fail, the other uses a real scratch file that is deleted with
 * its buffer.
 */
#include "core/record_buffer.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/file_record_buffer.h"
#include "core/heap_seam.h"
#include "platform/tests/temp_directory.h"

namespace {

// Takes the length from the string object, so a zero byte inside the text would show up in a
// comparison.
std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

// A record stack whose backing store is a byte vector that a test can read
// and make fail.
class MemoryRecordBuffer : public CRecordBuffer {
public:
    explicit MemoryRecordBuffer(std::int32_t size = 0) : CRecordBuffer(size) {}

    std::vector<std::uint8_t> store;
    bool fail_reads = false;
    bool fail_writes = false;
    int reads = 0;
    int writes = 0;

protected:
    void ReadAt(std::uint8_t* block, std::int32_t offset, std::int32_t count) override {
        ++reads;
        // A read that reaches past the stored bytes fails as a whole and leaves the block
        // untouched, as does one that the test makes fail.
        if (fail_reads || static_cast<std::size_t>(offset + count) > store.size()) {
            SetError(FILE_READ_ERROR);
            return;
        }
        std::memcpy(block, store.data() + offset, static_cast<std::size_t>(count));
    }
    void WriteAt(const std::uint8_t* block, std::int32_t offset, std::int32_t count) override {
        ++writes;
        if (fail_writes) {
            SetError(FILE_WRITE_ERROR);
            return;
        }
        // The store grows but does not shrink, so bytes from fields popped earlier stay behind the
        // stack's top until they are overwritten.
        if (store.size() < static_cast<std::size_t>(offset + count)) {
            store.resize(static_cast<std::size_t>(offset + count));
        }
        std::memcpy(store.data() + offset, block, static_cast<std::size_t>(count));
    }
};

// The letter changes with the index too, so a field returned out of turn is noticed: field 3 is
// 111 times "d", field 27 is 999 % 997 = 2 times "b", and field 0 is empty.
std::string Field(int i) {
    // Lengths from 0 to 996, so that fields straddle every block boundary.
    return std::string(static_cast<std::size_t>((i * 37) % 997), static_cast<char>('a' + i % 26));
}

TEST(RecordBufferTest, FieldsAreLaidOutPayloadThenLength) {
    MemoryRecordBuffer buffer;
    buffer.WriteString("abc");
    buffer.WriteString("");
    const std::uint8_t bytes[] = {0xFF, 0x00, 0x7F};
    // The result is the space taken on the stack: three bytes and a two-byte length.
    EXPECT_EQ(buffer.WriteBytes(bytes, 3), 5);
    // A null pointer stores an empty field whatever the count says, so just the length is written.
    EXPECT_EQ(buffer.WriteBytes(nullptr, 12), 2);
    EXPECT_EQ(buffer.GetTop(), 6 + 3 + 5 + 2);
    buffer.Flush();
    // Strings are stored with their ending zero, which the length includes: "abc" has length 4 and
    // the empty string 1. The length comes after the payload, low byte first, so that a pop can
    // start from the top and find where the field begins.
    const std::vector<std::uint8_t> expected = {'a', 'b',  'c', 0,    4, 0, 0, 1,
                                                0,   0xFF, 0,   0x7F, 3, 0, 0, 0};
    EXPECT_EQ(buffer.store, expected);
    // After a flush the window starts at the top, so nothing is held in memory alone.
    EXPECT_EQ(buffer.GetWindowStart(), buffer.GetTop());
}

TEST(RecordBufferTest, FieldsComeBackLastFirst) {
    MemoryRecordBuffer buffer;
    buffer.WriteString("first");
    const std::uint8_t bytes[] = {1, 2, 3, 4};
    buffer.WriteBytes(bytes, 4);
    buffer.WriteString("");
    buffer.WriteString("caf\xE9");

    CDynString text("stale");
    buffer.ReadString(text);
    EXPECT_EQ(Text(text), "caf\xE9");
    buffer.ReadString(text);
    EXPECT_EQ(Text(text), "");
    std::uint8_t out[3] = {9, 9, 9};
    // The count limits what is copied, not what is popped. The field has four bytes, the first two
    // are delivered, and the next read still finds the field below.
    buffer.ReadBytes(out, 2);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(out[2], 9);
    buffer.ReadString(text);
    EXPECT_EQ(Text(text), "first");
    EXPECT_EQ(buffer.GetTop(), 0);
    EXPECT_EQ(buffer.GetError(), 0);
}

TEST(RecordBufferTest, ReadingAnEmptyStackIsAnErrorNotAReadOutsideTheBlock) {
    MemoryRecordBuffer buffer;
    CDynString text("stale");
    buffer.ReadString(text);
    EXPECT_EQ(Text(text), "");
    EXPECT_EQ(buffer.GetError(), CRecordBuffer::kRecordBufferNothingToRead);
    // Taking the error returns its code and resets it, so the second read below has to raise it
    // again by itself.
    EXPECT_EQ(buffer.ClearError(), CRecordBuffer::kRecordBufferNothingToRead);

    std::uint8_t out[2] = {7, 7};
    buffer.ReadBytes(out, 2);
    // The output is cleared on failure, so the caller does not go on with old bytes.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(buffer.GetError(), CRecordBuffer::kRecordBufferNothingToRead);
}

TEST(RecordBufferTest, BlockSizes) {
    struct Case {
        std::int32_t requested;
        std::uint32_t capacity;
    };
    // Requests below 0xC000, negative ones included, are raised to that size, and those above
    // 0xFFFF are cut to it. Sizes between the two are used as they are.
    const Case cases[] = {
        {0, 0xC000},      {-5, 0xC000},      {100, 0xC000},        {0xD000, 0xD000},
        {0xFFFF, 0xFFFF}, {0x10000, 0xFFFF}, {0x7FFFFFFF, 0xFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MemoryRecordBuffer(c.requested).GetCapacity(), c.capacity) << c.requested;
    }
}

TEST(RecordBufferTest, NoMemoryForTheBlock) {
    FailNextHeapAllocations(1);
    MemoryRecordBuffer buffer;
    FailNextHeapAllocations(0);
    EXPECT_EQ(buffer.GetError(), CRecordBuffer::kRecordBufferNoRoom);
    buffer.ClearError();
    // Once the first error is taken, a buffer without a block ignores writes and reads: the top
    // stays at 0 and no new error appears.
    buffer.WriteString("x");
    CDynString text;
    buffer.ReadString(text);
    EXPECT_EQ(buffer.GetTop(), 0);
    EXPECT_EQ(buffer.GetError(), 0);
}

TEST(RecordBufferTest, StacksLargerThanTheBlockSpillAndComeBackWhole) {
    MemoryRecordBuffer buffer;
    const int kFields = 600; // about 300,000 bytes, six blocks
    for (int i = 0; i < kFields; ++i) {
        // Every third field is written as bytes and has to be read as bytes, since the stack does
        // not record which kind a field is.
        if (i % 3 == 2) {
            const std::string bytes = Field(i);
            buffer.WriteBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        } else {
            buffer.WriteString(Field(i).c_str());
        }
    }
    ASSERT_EQ(buffer.GetError(), 0);
    // 300,000 bytes in blocks of 49,152 put the window beyond the fourth block, so most of the
    // data is in the store by now.
    EXPECT_GT(buffer.GetWindowStart(), 4 * 0xC000);
    EXPECT_GE(buffer.writes, 5);

    std::vector<char> bytes(1000);
    for (int i = kFields - 1; i >= 0; --i) {
        if (i % 3 == 2) {
            // The filler shows where the copy ended: the byte after the field must still be "#",
            // although the call allowed 1000 bytes.
            std::fill(bytes.begin(), bytes.end(), '#');
            buffer.ReadBytes(bytes.data(), 1000);
            const std::string expected = Field(i);
            ASSERT_EQ(std::string(bytes.data(), expected.size()), expected) << i;
            if (!expected.empty()) {
                ASSERT_EQ(bytes[expected.size()], '#') << i;
            }
        } else {
            CDynString text;
            buffer.ReadString(text);
            ASSERT_EQ(Text(text), Field(i)) << i;
        }
        ASSERT_EQ(buffer.GetError(), 0) << i;
    }
    EXPECT_EQ(buffer.GetTop(), 0);
    // The last pops bring the window back to the start of the store.
    EXPECT_EQ(buffer.GetWindowStart(), 0);
    EXPECT_GE(buffer.reads, 5);
}

TEST(RecordBufferTest, PushesAfterPopsOverwriteTheSpilledTail) {
    MemoryRecordBuffer buffer;
    for (int i = 0; i < 200; ++i) {
        buffer.WriteString(Field(i).c_str());
    }
    CDynString text;
    for (int i = 199; i >= 100; --i) {
        buffer.ReadString(text);
    }
    // The new fields land where popped ones were spilled before. Their prefix makes them differ
    // from the old ones, so a stale block loaded from the store would show.
    for (int i = 0; i < 150; ++i) {
        buffer.WriteString(("new" + Field(i + 7)).c_str());
    }
    for (int i = 149; i >= 0; --i) {
        buffer.ReadString(text);
        ASSERT_EQ(Text(text), "new" + Field(i + 7)) << i;
    }
    // The fields below the point of return must not have been touched by the new ones.
    for (int i = 99; i >= 0; --i) {
        buffer.ReadString(text);
        ASSERT_EQ(Text(text), Field(i)) << i;
    }
    EXPECT_EQ(buffer.GetError(), 0);
}

TEST(RecordBufferTest, FieldsTooLargeForABlockAreReportedAndKeepTheStackInStep) {
    MemoryRecordBuffer buffer;
    buffer.WriteString("before");
    const std::string huge(0xC000, 'x');
    // The text needs 0xC000 characters, an ending zero and a two-byte length, three bytes more
    // than the block holds.
    buffer.WriteString(huge.c_str());
    EXPECT_EQ(buffer.GetError(), CRecordBuffer::kRecordBufferNoRoom);
    // This push must leave no field behind, or the reads below would be out of step.
    buffer.WriteString("ignored while the error is set");
    EXPECT_EQ(buffer.ClearError(), CRecordBuffer::kRecordBufferNoRoom);

    buffer.WriteBytes(huge.data(), static_cast<std::int32_t>(huge.size()));
    EXPECT_EQ(buffer.ClearError(), CRecordBuffer::kRecordBufferNoRoom);

    // The fields were stored cut to a whole block, so the one below them is
    // still found.
    std::vector<char> bytes(0x10000, '#');
    // The fields come back last first, so the bytes are read before the string. Cut to a whole
    // block, they keep 0xC000 - 2 bytes beside their length.
    buffer.ReadBytes(bytes.data(), 0x10000);
    EXPECT_EQ(std::string(bytes.data(), 0xC000 - 2), std::string(0xC000 - 2, 'x'));
    EXPECT_EQ(bytes[0xC000 - 2], '#');
    CDynString text;
    buffer.ReadString(text);
    // The string loses one character more than the bytes, because its ending zero is stored too.
    EXPECT_EQ(Text(text), std::string(0xC000 - 3, 'x'));
    buffer.ReadString(text);
    EXPECT_EQ(Text(text), "before");
    EXPECT_EQ(buffer.GetError(), 0);
}

TEST(RecordBufferTest, FieldsThatJustFitAreStoredWhole) {
    MemoryRecordBuffer buffer;
    // These are the largest sizes that fit: 49,150 bytes plus a two-byte length, and 49,149
    // characters plus the zero and the length, each exactly one block of 49,152.
    const std::string bytes(0xC000 - 2, 'b');
    buffer.WriteBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    const std::string text(0xC000 - 3, 's');
    buffer.WriteString(text.c_str());
    EXPECT_EQ(buffer.GetError(), 0);
    CDynString got;
    buffer.ReadString(got);
    EXPECT_EQ(Text(got), text);
    std::vector<char> out(0xC000, '#');
    buffer.ReadBytes(out.data(), 0xC000);
    EXPECT_EQ(std::string(out.data(), bytes.size()), bytes);
    EXPECT_EQ(buffer.GetError(), 0);
}

TEST(RecordBufferTest, FailingBackingStoreKeepsTheWindow) {
    MemoryRecordBuffer buffer;
    buffer.fail_writes = true;
    // The loop ends at the first push that needs the block spilled, since that is when the failing
    // store is first used.
    for (int i = 0; i < 200 && buffer.GetError() == 0; ++i) {
        buffer.WriteString(Field(i).c_str());
    }
    EXPECT_EQ(buffer.GetError(), FILE_WRITE_ERROR);
    // The window moves only after a successful write, so the bytes that could not be stored are
    // still in the block.
    EXPECT_EQ(buffer.GetWindowStart(), 0);
    const std::int32_t top = buffer.GetTop();
    buffer.WriteString("dropped while in error");
    EXPECT_EQ(buffer.GetTop(), top);
    // Taking the error and retrying the write loses nothing.
    buffer.ClearError();
    buffer.fail_writes = false;
    buffer.Flush();
    EXPECT_EQ(buffer.GetError(), 0);
    // The whole stack is now in the store and the window holds nothing, so the next read has to
    // load from it.
    EXPECT_EQ(buffer.GetWindowStart(), top);

    buffer.fail_reads = true;
    CDynString text;
    buffer.ReadString(text);
    EXPECT_EQ(buffer.GetError(), FILE_READ_ERROR);
    // A failed load does not pop the field, so the read can be repeated later.
    EXPECT_EQ(buffer.GetTop(), top);
}

TEST(RecordBufferTest, ClearEmptiesTheStack) {
    MemoryRecordBuffer buffer;
    for (int i = 0; i < 200; ++i) {
        buffer.WriteString(Field(i).c_str());
    }
    buffer.Clear();
    EXPECT_EQ(buffer.GetTop(), 0);
    // The 200 fields had spilled, so clearing has to reset the window as well as the top.
    // Otherwise the last read below could still reach old bytes in the store.
    EXPECT_EQ(buffer.GetWindowStart(), 0);
    buffer.WriteString("only");
    CDynString text;
    buffer.ReadString(text);
    EXPECT_EQ(Text(text), "only");
    buffer.ReadString(text);
    EXPECT_EQ(buffer.GetError(), CRecordBuffer::kRecordBufferNothingToRead);
}

class FileRecordBufferTest : public ::testing::Test {
protected:
    // Sets up the file areas with the temporary directory as home before a buffer opens its file.
    void SetUp() override { InitFileAreas(home_.Path().c_str()); }

    TempDirectory home_;
};

TEST_F(FileRecordBufferTest, SpillsIntoItsFileAndDeletesItAtTheEnd) {
    const std::string path = home_ / "scratch.$$$";
    {
        // The inner block ends the buffer's life before the last check, because its destructor is
        // what deletes the file.
        CFileRecordBuffer buffer(0, path.c_str());
        ASSERT_EQ(buffer.GetError(), 0);
        ASSERT_NE(buffer.GetFile(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(path));
        for (int i = 0; i < 300; ++i) {
            buffer.WriteString(Field(i).c_str());
        }
        // The file is larger than one block while the buffer is still in use, so spilled bytes
        // reach it at once and not just at the end.
        EXPECT_GT(std::filesystem::file_size(path), 0xC000u);
        CDynString text;
        for (int i = 299; i >= 0; --i) {
            buffer.ReadString(text);
            ASSERT_EQ(Text(text), Field(i)) << i;
        }
        EXPECT_EQ(buffer.GetError(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FileRecordBufferTest, AShortReadOfTheFileIsAReadErrorThatKeepsTheWindow) {
    const std::string path = home_ / "scratch.$$$";
    CFileRecordBuffer buffer(0, path.c_str());
    ASSERT_EQ(buffer.GetError(), 0);
    const int kFields = 300;
    for (int i = 0; i < kFields; ++i) {
        buffer.WriteString(Field(i).c_str());
    }
    const std::int32_t window_start = buffer.GetWindowStart();
    // More than one block has to be spilled, so that the pops below are sure to need the file
    // again.
    ASSERT_GT(window_start, static_cast<std::int32_t>(CRecordBuffer::kMinimumCapacity));
    // Keeps a copy of the spilled part, from which the file is restored after the damage.
    std::string spilled(static_cast<std::size_t>(window_start), '\0');
    {
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in.read(spilled.data(), window_start));
    }
    // The refill below asks for bytes that end at the window start; the
    // file now ends a little short of it.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(window_start - 10));

    CDynString text;
    int next = kFields - 1;
    // The first pops are served from the window. The loop stops at the pop that needs the file and
    // leaves next at the field that failed.
    for (; next >= 0; --next) {
        const std::int32_t top = buffer.GetTop();
        buffer.ReadString(text);
        if (buffer.GetError() != 0) {
            // The failed pop must leave the top where it was before the call.
            EXPECT_EQ(buffer.GetTop(), top);
            break;
        }
        ASSERT_EQ(Text(text), Field(next)) << next;
    }
    ASSERT_EQ(buffer.GetError(), FILE_READ_ERROR);
    EXPECT_EQ(buffer.GetWindowStart(), window_start);
    EXPECT_EQ(text.GetLength(), 0u);

    // The window and the stack's top stayed, so with the file whole again
    // every field not yet popped comes back.
    {
        // Opening for both reading and writing keeps the existing content; an output stream opened
        // for writing alone would empty the file first.
        std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        ASSERT_TRUE(out.write(spilled.data(), window_start));
    }
    EXPECT_EQ(buffer.ClearError(), FILE_READ_ERROR);
    // Goes on with the same index, since the field that failed was not popped.
    for (; next >= 0; --next) {
        buffer.ReadString(text);
        ASSERT_EQ(buffer.GetError(), 0) << next;
        ASSERT_EQ(Text(text), Field(next)) << next;
    }
    EXPECT_EQ(buffer.GetTop(), 0);
}

TEST_F(FileRecordBufferTest, NoFileGivesAnError) {
    // The directory does not exist, so the scratch file can't be made. The buffer reports this
    // with the same code as a block that could not be allocated.
    CFileRecordBuffer buffer(0, (home_ / "missing/scratch.$$$").c_str());
    EXPECT_EQ(buffer.GetFile(), nullptr);
    EXPECT_EQ(buffer.GetError(), CRecordBuffer::kRecordBufferNoRoom);
}

} // namespace
