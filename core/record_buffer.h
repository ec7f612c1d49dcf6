#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// A stack of variable-length fields in a memory block whose lower part
// spills into a backing store.
//
// Each field is its payload followed by the payload's length as a 16-bit
// little-endian number, so the stack is read from the top down:
//   string field: the characters, a zero byte, length = characters + 1;
//   byte field:   the bytes, length = their count (possibly 0).
// The whole stack is the byte sequence from stack offset 0 to the top. The
// part from the window start to the top is in the block; the part below the
// window start only in the backing store, which the derived class provides.
//
// Errors: 0 none; kRecordBufferNoRoom when there was no memory for the block
// or a field does not fit in a whole block; kRecordBufferNothingToRead when a
// pop finds no field below the top; a derived class stores the errors of its
// backing store. Once an error is set, every operation does nothing until a
// caller takes it with ClearError.
class CRecordBuffer {
public:
    static constexpr std::int32_t kRecordBufferNothingToRead = 1;
    static constexpr std::int32_t kRecordBufferNoRoom = 4;
    // The smallest block; smaller requests (and 0) get this size.
    static constexpr std::uint32_t kMinimumCapacity = 0xC000;
    // The largest block: positions inside the block are 16-bit.
    static constexpr std::uint32_t kMaximumCapacity = 0xFFFF;

    // A block of `size` bytes, at least kMinimumCapacity and at most
    // kMaximumCapacity; error kRecordBufferNoRoom when it cannot be had.
    explicit CRecordBuffer(std::int32_t size);
    CRecordBuffer(const CRecordBuffer&) = delete;
    CRecordBuffer& operator=(const CRecordBuffer&) = delete;
    virtual ~CRecordBuffer();

    // Pushes a string field of the string's characters. A string that does
    // not fit in an empty block sets kRecordBufferNoRoom and is stored cut
    // to the room there is, so that the fields around it stay in step.
    void WriteString(const CDynString& text);
    // Pushes a byte field of `count` bytes (none for a null pointer) and
    // returns count + 2. Bytes that do not fit in an empty block set
    // kRecordBufferNoRoom and are stored cut to the room there is.
    std::int32_t WriteBytes(const void* bytes, std::int32_t count);
    // Pops a string field into `text`: its characters up to the zero byte.
    // `text` is emptied first.
    void ReadString(CDynString& text);
    // Pops a byte field and copies min(its count, `maximum`) bytes into
    // `buffer`, whose first byte is set to 0 first (when `maximum` > 0).
    void ReadBytes(void* buffer, std::int32_t maximum);

    // Writes the block to the backing store at its stack offset and starts
    // an empty window at the top. When the write fails the window stays.
    void Flush();
    // Moves the window down by the room the block has left (at most to
    // stack offset 0), filling the freed front of the block from the backing
    // store. When the read fails the window stays.
    void Refill();
    // Empties the stack, also while an error is set.
    void Clear();

    std::int32_t GetError() const { return error_; }
    void SetError(std::int32_t error) { error_ = error; }
    // Answers the error and clears it.
    std::int32_t ClearError();

    std::uint32_t GetCapacity() const { return capacity_; }
    // The stack offset of the top: the size of the whole stack.
    std::int32_t GetTop() const { return top_; }
    // The stack offset of the block's first byte.
    std::int32_t GetWindowStart() const { return window_start_; }

protected:
    // Fills `count` bytes of `block` from the backing store at stack offset
    // `offset`; stores an error on failure.
    virtual void ReadAt(std::uint8_t* block, std::int32_t offset, std::int32_t count) = 0;
    // Writes `count` bytes of `block` to the backing store at stack offset
    // `offset`; stores an error on failure.
    virtual void WriteAt(const std::uint8_t* block, std::int32_t offset, std::int32_t count) = 0;

    bool HasBlock() const { return block_ != nullptr; }

private:
    // Ends the field whose `length` payload bytes lie at the top of the
    // block: stores the length after them and raises the top.
    void EndField(std::uint32_t length);
    // Removes the top field and returns a pointer to its payload in the
    // block, with the length stored after it; null on error.
    const std::uint8_t* Pop(std::uint32_t& length);
    void UpdateUsed() { used_ = top_ - window_start_; }

    std::int32_t error_ = 0;
    std::uint8_t* block_ = nullptr;
    std::uint32_t capacity_ = 0;
    std::int32_t window_start_ = 0;
    std::int32_t top_ = 0;
    std::int32_t used_ = 0;
    std::int32_t cursor_ = 0;
};
