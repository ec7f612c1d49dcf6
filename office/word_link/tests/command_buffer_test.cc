/*
 * Checks the command buffer byte by byte against images written out by hand. Each expected image
 * starts as zeros and gets the bytes a command should set, so comparing the full 568 bytes also
 * catches a stray write. The offsets follow from the layout: operand k starts at 24 + 16 * k, with
 * its type word 10 bytes and its field number 12 bytes further on.
 */
#include "office/word_link/command_buffer.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

namespace {

using word::CommandBuffer;
using word::FieldMode;
using Image = std::array<std::uint8_t, word::kCommandBufferSize>;

// The low byte goes first, so the expected images hold on a little-endian machine, where the
// buffer's own memcpy gives the same order.
void Put16(Image& image, std::size_t offset, std::uint16_t value) {
    image[offset] = static_cast<std::uint8_t>(value & 0xFF);
    image[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutPointer(Image& image, std::size_t offset, const void* pointer) {
    auto value = reinterpret_cast<std::uintptr_t>(pointer);
    for (std::size_t i = 0; i < sizeof value; ++i) {
        image[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

TEST(CommandBufferTest, IntegerAndTextOperandsFollowOneAnotherFromOffset24) {
    const char text[] = "Hola";
    CommandBuffer buffer;
    buffer.AddInt16(-2);
    buffer.AddInt32(70000);
    buffer.AddText(text);

    Image expected{};
    Put16(expected, 0, 3);
    Put16(expected, 24, 0xFFFE); // -2
    // The type words of the three operands fall at 24 + 10 = 34, 40 + 10 = 50 and 56 + 10 = 66.
    Put16(expected, 34, 1);
    expected[40] = 0x70; // 70000 = 0x00011170
    expected[41] = 0x11;
    expected[42] = 0x01;
    Put16(expected, 50, 2);
    PutPointer(expected, 56, text);
    Put16(expected, 66, 4);
    EXPECT_EQ(buffer.Bytes(), expected);
}

TEST(CommandBufferTest, ADialogFieldIsReadInMode2AndSetInMode1) {
    CommandBuffer buffer;
    buffer.AddInt16(0, 304, FieldMode::kRead);
    Image read{};
    Put16(read, 0, 1);
    Put16(read, 34, 0x0041); // type 1, mode 2 in bits 5-6
    Put16(read, 36, 304);
    EXPECT_EQ(buffer.Bytes(), read);

    // Without this the second field would become operand 1 at offset 40 and the count would be 2.
    buffer.Clear();
    buffer.AddInt16(1, 304, FieldMode::kSet);
    Image set{};
    Put16(set, 0, 1);
    Put16(set, 24, 1);
    Put16(set, 34, 0x0021); // type 1, mode 1
    Put16(set, 36, 304);
    EXPECT_EQ(buffer.Bytes(), set);
}

TEST(CommandBufferTest, ATextResultPointsAtTheCallersBufferWithItsSize) {
    std::array<char, 256> text{};
    CommandBuffer buffer;
    buffer.SetTextResult(text.data(), 256);
    buffer.AddInt16(16);

    Image expected{};
    // The count is 1 although two operands are filled, because the result is not counted.
    Put16(expected, 0, 1);
    PutPointer(expected, 8, text.data());
    Put16(expected, 16, 256);
    Put16(expected, 18, 4);
    Put16(expected, 24, 16);
    Put16(expected, 34, 1);
    EXPECT_EQ(buffer.Bytes(), expected);

    const word::DecodedOperand result = buffer.ResultOperand();
    EXPECT_EQ(result.text, text.data());
    EXPECT_EQ(result.buffer_size, 256);
}

TEST(CommandBufferTest, TheBufferHoldsAtMost34OperandsAndClearsToZero) {
    CommandBuffer buffer;
    for (int i = 0; i < word::kMaxOperands; ++i) {
        ASSERT_TRUE(buffer.AddInt32(i + 1));
    }
    EXPECT_FALSE(buffer.AddInt16(99));
    EXPECT_EQ(buffer.Count(), 34);
    // Operand i was given i + 1, so index 33 must still hold 34 after the refused add.
    EXPECT_EQ(word::DecodeOperand(buffer.Operand(33)).number, 34);
    buffer.Clear();
    EXPECT_EQ(buffer.Bytes(), Image{});
}

} // namespace
