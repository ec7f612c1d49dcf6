#pragma once

#include <cstdint>
#include <cstring>

#include "core/dyn_string.h"

// Reading the fields of a record buffer whose contents come from a file and
// are not trusted: every read checks that the field lies before the end
// (given to the constructor, or moved in by Narrow), and a read that would
// pass it fails without touching a byte. Numbers are little-endian; a
// counted text is a length byte followed by that many characters; a
// zero-terminated text is its characters and a zero byte.
class CRecordReader {
public:
    // Reads bytes [0, end) of `data`, from the first on.
    CRecordReader(const unsigned char* data, std::uint32_t end) : data_(data), end_(end) {}

    bool Byte(std::uint8_t& value) {
        if (!Has(1)) {
            return false;
        }
        value = data_[position_++];
        return true;
    }
    bool Word(std::uint16_t& value) {
        if (!Has(2)) {
            return false;
        }
        value = static_cast<std::uint16_t>(data_[position_] | data_[position_ + 1] << 8);
        position_ += 2;
        return true;
    }
    bool Long(std::int32_t& value) {
        if (!Has(4)) {
            return false;
        }
        std::uint32_t bits = 0;
        for (std::uint32_t i = 0; i < 4; ++i) {
            bits |= std::uint32_t{data_[position_ + i]} << (8 * i);
        }
        value = static_cast<std::int32_t>(bits);
        position_ += 4;
        return true;
    }
    // The next `length` bytes as a text.
    bool Text(std::uint32_t length, CDynString& text) {
        if (!Has(length)) {
            return false;
        }
        text.Empty();
        if (length != 0) {
            std::memcpy(text.GetBuffer(length), data_ + position_, length);
            text.SetLength(length);
        }
        position_ += length;
        return true;
    }
    bool Counted(CDynString& text) {
        std::uint8_t length = 0;
        return Byte(length) && Text(length, text);
    }
    // The characters up to the next zero byte, which is read too.
    bool ZeroText(CDynString& text) {
        const void* zero = Has(1) ? std::memchr(data_ + position_, 0, end_ - position_) : nullptr;
        if (zero == nullptr) {
            return false;
        }
        const auto length =
            static_cast<std::uint32_t>(static_cast<const unsigned char*>(zero) - data_) - position_;
        return Text(length, text) && Skip(1);
    }
    // The next `count` bytes, read in place: `bytes` points at them.
    bool Bytes(std::uint32_t count, const unsigned char*& bytes) {
        if (!Has(count)) {
            return false;
        }
        bytes = data_ + position_;
        position_ += count;
        return true;
    }
    // The end moves to `end`, which must lie between the bytes already
    // read and the old end; false, changing nothing, otherwise.
    bool Narrow(std::uint32_t end) {
        if (end < position_ || end > end_) {
            return false;
        }
        end_ = end;
        return true;
    }
    bool Skip(std::uint32_t count) {
        if (!Has(count)) {
            return false;
        }
        position_ += count;
        return true;
    }

    // The bytes between the position and the end.
    std::uint32_t Remaining() const { return end_ - position_; }

private:
    bool Has(std::uint32_t count) const { return count <= end_ - position_; }

    const unsigned char* data_;
    std::uint32_t end_;
    std::uint32_t position_ = 0;
};

// Writing the fields of a record into a buffer that the caller has sized
// for exactly what it writes. REQUIRES: room for every field written.
class CRecordWriter {
public:
    explicit CRecordWriter(unsigned char* data) : data_(data) {}

    std::uint32_t Position() const { return position_; }

    void Byte(std::uint8_t value) { data_[position_++] = value; }
    void Word(std::uint16_t value) {
        Byte(static_cast<std::uint8_t>(value));
        Byte(static_cast<std::uint8_t>(value >> 8));
    }
    void Long(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::uint32_t i = 0; i < 4; ++i) {
            Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }
    // The first `length` characters of `text`. REQUIRES: the text has them.
    void Text(const CDynString& text, std::uint32_t length) {
        Bytes(reinterpret_cast<const unsigned char*>(text.GetStr()), length);
    }
    // REQUIRES: at most 255 characters.
    void Counted(const CDynString& text) {
        Byte(static_cast<std::uint8_t>(text.GetLength()));
        Text(text, text.GetLength());
    }
    // REQUIRES: `count` bytes at `bytes`.
    void Bytes(const unsigned char* bytes, std::uint32_t count) {
        if (count != 0) {
            std::memcpy(data_ + position_, bytes, count);
        }
        position_ += count;
    }
    // The characters and a zero byte.
    void ZeroText(const CDynString& text) {
        Text(text, text.GetLength());
        Byte(0);
    }
    void Zeros(std::uint32_t count) {
        std::memset(data_ + position_, 0, count);
        position_ += count;
    }

private:
    unsigned char* data_;
    std::uint32_t position_ = 0;
};
