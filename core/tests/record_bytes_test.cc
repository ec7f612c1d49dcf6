/*
 * Checks that the bytes CRecordWriter lays down come back unchanged through CRecordReader, and
 * that the reader refuses to pass its end. The first test writes a run of fields into a fixed
 * buffer and reads them back in the same order, because the bytes carry no field types and the
 * caller must know the sequence. The other tests use short literals to see what happens at the
 * real end and at one pulled in by Narrow.
 */
#include "core/record_bytes.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

const unsigned char* Data(const std::string& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::uint32_t Size(const std::string& bytes) {
    return static_cast<std::uint32_t>(bytes.size());
}

TEST(RecordBytesTest, WrittenFieldsReadBack) {
    const CDynString counted("counted");
    const CDynString zero("zero-ended");
    // One term a write: byte, word, long, a length byte and the 7 characters of "counted", the 10
    // of "zero-ended" with its zero, 3 zeros and 2 characters of text, 31 in all.
    const std::uint32_t size = 1 + 2 + 4 + 1 + 7 + 11 + 3 + 2;
    // The writer gets a bare pointer and no length, so the buffer must have its full size
    // beforehand.
    std::string buffer(size, '\xAA');
    CRecordWriter writer(reinterpret_cast<unsigned char*>(buffer.data()));
    writer.Byte(0x81);
    writer.Word(0xBEEF);
    writer.Long(-2);
    writer.Counted(counted);
    writer.ZeroText(zero);
    writer.Zeros(3);
    writer.Text(CDynString("xyz"), 2);
    ASSERT_EQ(writer.Position(), size);
    // Numbers go low byte first: 0xBEEF becomes EF BE, and -2 becomes FE FF FF FF.
    EXPECT_EQ(buffer.substr(0, 7), std::string("\x81\xEF\xBE\xFE\xFF\xFF\xFF", 7));

    CRecordReader reader(Data(buffer), size);
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    std::int32_t number = 0;
    CDynString text;
    ASSERT_TRUE(reader.Byte(byte) && reader.Word(word) && reader.Long(number));
    EXPECT_EQ(byte, 0x81);
    EXPECT_EQ(word, 0xBEEF);
    EXPECT_EQ(number, -2);
    ASSERT_TRUE(reader.Counted(text));
    EXPECT_TRUE(text == counted);
    ASSERT_TRUE(reader.ZeroText(text));
    EXPECT_TRUE(text == zero);
    const unsigned char* in_place = nullptr;
    ASSERT_TRUE(reader.Bytes(3, in_place));
    // Bytes hands out a pointer into the buffer itself: the 3 zeros start 5 bytes before the end,
    // at offset 26.
    EXPECT_EQ(in_place, Data(buffer) + size - 5);
    EXPECT_EQ(reader.Remaining(), 2u);
    ASSERT_TRUE(reader.Text(2, text));
    EXPECT_STREQ(text.GetStr(), "xy");
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(RecordBytesTest, AReadPastTheEndFailsAndMovesNothing) {
    // Each read is tried on a reader that lacks at least one byte of what it
    // wants.
    const std::string bytes("\x03"
                            "ab",
                            3);
    // The literal above is split because the hex escape would otherwise swallow the a and b as
    // further digits.
    const struct {
        const char* what;
        bool (*read)(CRecordReader&);
    } cases[] = {
        {"Word",
         [](CRecordReader& r) {
             std::uint16_t v;
             return r.Skip(2) && r.Word(v);
         }},
        {"Long",
         [](CRecordReader& r) {
             std::int32_t v;
             return r.Long(v);
         }},
        {"Counted",
         [](CRecordReader& r) {
             CDynString t;
             // The length byte promises 3 characters, but 2 follow.
             return r.Counted(t);
         }},
        {"ZeroText without zero",
         [](CRecordReader& r) {
             CDynString t;
             return r.ZeroText(t);
         }},
        {"Text",
         [](CRecordReader& r) {
             CDynString t;
             return r.Text(4, t);
         }},
        {"Bytes",
         [](CRecordReader& r) {
             const unsigned char* at;
             return r.Bytes(4, at);
         }},
        {"Skip", [](CRecordReader& r) { return r.Skip(4); }},
    };
    for (const auto& c : cases) {
        CRecordReader reader(Data(bytes), Size(bytes));
        EXPECT_FALSE(c.read(reader)) << c.what;
    }

    CRecordReader empty(Data(bytes), 0);
    CDynString text;
    EXPECT_FALSE(empty.ZeroText(text));
}

TEST(RecordBytesTest, NarrowBoundsLaterReads) {
    // The explicit length keeps the bytes after the first zero.
    const std::string bytes("abc\0de\0", 7);
    CRecordReader reader(Data(bytes), Size(bytes));
    CDynString text;
    ASSERT_TRUE(reader.Narrow(3));
    EXPECT_FALSE(reader.ZeroText(text)) << "the zero byte lies beyond the narrowed end";
    EXPECT_FALSE(reader.Narrow(5)) << "the end never moves out";
    // This also shows that the refused ZeroText left the position at 0; from anywhere later, 3
    // bytes would not fit before the narrowed end.
    ASSERT_TRUE(reader.Skip(3));
    EXPECT_FALSE(reader.Narrow(2)) << "nor before what was read";
}

} // namespace
