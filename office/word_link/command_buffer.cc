/*
 * Builds and reads the byte image of a host command. Add is the one path by which operands enter:
 * it takes the next slot from the count word at offset 0, fills the slot and raises the count. The
 * result operand has its own slot and is not counted. DecodeOperand and StoreOperandNumber work on
 * bare operand bytes, so they serve both the result and the arguments, and they rely on the type
 * word to tell how wide the value is.
 */
#include "office/word_link/command_buffer.h"

#include <cstring>

namespace word {

namespace {

constexpr std::size_t kSizeOffset = 8;
constexpr std::size_t kTypeOffset = 10;
constexpr std::size_t kFieldOffset = 12;
constexpr std::uint16_t kTypeMask = 0x000F;
constexpr int kModeShift = 5;
constexpr std::uint16_t kModeMask = 0x3;

// Copying with memcpy avoids reading a 16-bit object through a byte pointer, whatever the
// pointer's alignment.
std::uint16_t ReadWord(const std::uint8_t* bytes) {
    std::uint16_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

void WriteWord(std::uint8_t* bytes, std::uint16_t word) {
    std::memcpy(bytes, &word, sizeof word);
}

void WriteValue(std::uint8_t* operand, OperandType type, std::int64_t value) {
    // Clearing the eight value bytes first keeps a shorter number from leaving part of an earlier,
    // wider value behind it.
    std::memset(operand, 0, 8);
    if (type == OperandType::kInt16) {
        const auto number = static_cast<std::int16_t>(value);
        std::memcpy(operand, &number, sizeof number);
    } else if (type == OperandType::kInt32) {
        const auto number = static_cast<std::int32_t>(value);
        std::memcpy(operand, &number, sizeof number);
    } else {
        std::memcpy(operand, &value, sizeof value);
    }
}

// Type and mode share one word: kInt16 with kRead gives 1 | (2 << 5) = 0x41.
void WriteTypeWord(std::uint8_t* operand, OperandType type, FieldMode mode) {
    WriteWord(operand + kTypeOffset,
              static_cast<std::uint16_t>(static_cast<std::uint16_t>(type) |
                                         (static_cast<std::uint16_t>(mode) << kModeShift)));
}

} // namespace

DecodedOperand DecodeOperand(const std::uint8_t* bytes) {
    DecodedOperand operand;
    const std::uint16_t type_word = ReadWord(bytes + kTypeOffset);
    operand.type = static_cast<OperandType>(type_word & kTypeMask);
    operand.mode = static_cast<FieldMode>((type_word >> kModeShift) & kModeMask);
    operand.field = ReadWord(bytes + kFieldOffset);
    operand.buffer_size = ReadWord(bytes + kSizeOffset);
    if (operand.type == OperandType::kInt16) {
        std::int16_t number = 0;
        std::memcpy(&number, bytes, sizeof number);
        // Going through a signed 16-bit number extends the sign, so the bytes of 0xFFFE come back
        // as -2.
        operand.number = number;
    } else if (operand.type == OperandType::kInt32) {
        std::memcpy(&operand.number, bytes, sizeof operand.number);
    } else if (operand.type == OperandType::kText) {
        std::memcpy(&operand.text, bytes, sizeof operand.text);
    }
    return operand;
}

void StoreOperandNumber(std::uint8_t* bytes, std::int32_t number) {
    const auto type = static_cast<OperandType>(ReadWord(bytes + kTypeOffset) & kTypeMask);
    // Every type but kInt16 is written as 32 bits here, and a number too wide for a 16-bit operand
    // is narrowed to it.
    WriteValue(bytes, type == OperandType::kInt16 ? OperandType::kInt16 : OperandType::kInt32,
               number);
}

void CommandBuffer::Clear() {
    bytes_.fill(0);
}

void CommandBuffer::SetResult(OperandType type) {
    std::uint8_t* result = Result();
    // Wiping the whole operand removes the address and size that an earlier text result may have
    // left.
    std::memset(result, 0, kOperandSize);
    WriteTypeWord(result, type, FieldMode::kPlain);
}

void CommandBuffer::SetTextResult(char* buffer, std::uint16_t size) {
    std::uint8_t* result = Result();
    std::memset(result, 0, kOperandSize);
    WriteValue(result, OperandType::kText, reinterpret_cast<std::intptr_t>(buffer));
    WriteWord(result + kSizeOffset, size);
    WriteTypeWord(result, OperandType::kText, FieldMode::kPlain);
}

bool CommandBuffer::AddInt16(std::int16_t value, std::uint16_t field, FieldMode mode) {
    return Add(OperandType::kInt16, value, field, mode);
}

bool CommandBuffer::AddInt32(std::int32_t value, std::uint16_t field, FieldMode mode) {
    return Add(OperandType::kInt32, value, field, mode);
}

bool CommandBuffer::AddText(const char* text, std::uint16_t field, FieldMode mode) {
    return Add(OperandType::kText, reinterpret_cast<std::intptr_t>(text), field, mode);
}

std::int16_t CommandBuffer::Count() const {
    return static_cast<std::int16_t>(ReadWord(bytes_.data()));
}

// The index is not checked and must lie in 0 to 33: operand 33 starts at 24 + 33 * 16 = 552 and
// ends at 568, the end of the buffer.
const std::uint8_t* CommandBuffer::Operand(int index) const {
    return bytes_.data() + kOperandsOffset + static_cast<std::size_t>(index) * kOperandSize;
}

bool CommandBuffer::Add(OperandType type, std::int64_t value, std::uint16_t field, FieldMode mode) {
    const int count = Count();
    if (count >= kMaxOperands) {
        return false;
    }
    std::uint8_t* operand = Operands() + static_cast<std::size_t>(count) * kOperandSize;
    WriteValue(operand, type, value);
    WriteTypeWord(operand, type, mode);
    WriteWord(operand + kFieldOffset, field);
    // The count is raised last, from the value that chose the slot. Bytes 8-9 and 14-15 of the
    // slot are not written, so they stay zero from Clear.
    WriteWord(bytes_.data(), static_cast<std::uint16_t>(count + 1));
    return true;
}

} // namespace word
