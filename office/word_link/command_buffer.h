#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The command buffer of the word processor's add-in interface: the byte
// image the host's command entry reads. 568 bytes: the operand count
// (16-bit) at 0, the result operand at 8, and up to 34 operands of 16 bytes
// from 24. An operand holds its value in its first 8 bytes (a 16-bit or
// 32-bit integer, or the address of a zero-terminated text), a text field's
// buffer size at 8, the type word at 10 (bits 0-3 the type, bits 5-6 the
// dialog-field mode) and the dialog field number at 12. Values are stored
// in the machine's byte order, as the host reads them in the same process.
namespace word {

inline constexpr std::size_t kCommandBufferSize = 568;
inline constexpr std::size_t kResultOffset = 8;
inline constexpr std::size_t kOperandsOffset = 24;
inline constexpr std::size_t kOperandSize = 16;
inline constexpr int kMaxOperands = 34;

enum class OperandType : std::uint16_t { kNone = 0, kInt16 = 1, kInt32 = 2, kText = 4 };

// A dialog field's mode: a plain argument, a field to set, a field to read.
enum class FieldMode : std::uint16_t { kPlain = 0, kSet = 1, kRead = 2 };

// One operand read back from its 16 bytes.
struct DecodedOperand {
    OperandType type = OperandType::kNone;
    FieldMode mode = FieldMode::kPlain;
    std::uint16_t field = 0;
    std::uint16_t buffer_size = 0;
    std::int32_t number = 0;    // a 16-bit or 32-bit value
    const char* text = nullptr; // the address a text operand holds
};

// Reads the operand at `bytes` (16 bytes).
DecodedOperand DecodeOperand(const std::uint8_t* bytes);
// Writes a 16-bit or 32-bit value into the operand at `bytes`, keeping its
// type word (the host answering a read field or a result).
void StoreOperandNumber(std::uint8_t* bytes, std::int32_t number);

// The buffer a command is built in: cleared, given its result operand,
// then its operands in argument order.
class CommandBuffer {
public:
    CommandBuffer() { Clear(); }

    void Clear();
    // The result operand: an integer of `type`, or none.
    void SetResult(OperandType type);
    // A text result written into the caller's buffer of `size` bytes.
    void SetTextResult(char* buffer, std::uint16_t size);

    // Each adds one operand and answers false, adding nothing, when the
    // buffer holds 34 already. A text is passed by its address and must
    // live until the command has run.
    bool AddInt16(std::int16_t value, std::uint16_t field = 0, FieldMode mode = FieldMode::kPlain);
    bool AddInt32(std::int32_t value, std::uint16_t field = 0, FieldMode mode = FieldMode::kPlain);
    bool AddText(const char* text, std::uint16_t field = 0, FieldMode mode = FieldMode::kPlain);

    std::int16_t Count() const;
    std::uint8_t* Operands() { return bytes_.data() + kOperandsOffset; }
    std::uint8_t* Result() { return bytes_.data() + kResultOffset; }
    const std::uint8_t* Operand(int index) const;
    DecodedOperand ResultOperand() const { return DecodeOperand(bytes_.data() + kResultOffset); }
    const std::array<std::uint8_t, kCommandBufferSize>& Bytes() const { return bytes_; }

private:
    bool Add(OperandType type, std::int64_t value, std::uint16_t field, FieldMode mode);

    std::array<std::uint8_t, kCommandBufferSize> bytes_{};
};

} // namespace word
