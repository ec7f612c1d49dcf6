#pragma once

// The storage shared by CWideString and CAnsiString: one pointer to a
// reference-counted buffer laid out as
//
//     int32 reference count | uint32 length | uint32 capacity | characters | 0
//
// with the length and capacity counted in characters, neither including the
// terminator. The empty text has no buffer. Copies share the buffer; every
// change first makes the buffer private, so a change never shows through
// another copy. Buffers come from the general heap (core/heap_seam.h).
//
// The reference count is a plain integer: copies of one text must not be
// copied, changed or destroyed from different threads at the same time.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "core/heap_seam.h"

template <typename Char> class CCountedTextBuffer {
public:
    // Room added to every capacity asked of Reserve, so that a run of small
    // appends does not reallocate each time.
    static constexpr std::size_t kSlack = 32;

    // The empty text, without a buffer.
    CCountedTextBuffer() noexcept = default;

    // Shares other's buffer.
    CCountedTextBuffer(const CCountedTextBuffer& other) noexcept : m_header(other.m_header) {
        if (m_header != nullptr) {
            ++m_header->refCount;
        }
    }

    // Takes other's buffer; other is left empty.
    CCountedTextBuffer(CCountedTextBuffer&& other) noexcept : m_header(other.m_header) {
        other.m_header = nullptr;
    }

    // Drops the own buffer and shares other's. Safe when other is this object.
    CCountedTextBuffer& operator=(const CCountedTextBuffer& other) noexcept {
        Header* const shared = other.m_header;
        if (shared != nullptr) {
            ++shared->refCount;
        }
        Release();
        m_header = shared;
        return *this;
    }

    // Drops the own buffer and takes other's; other is left empty.
    CCountedTextBuffer& operator=(CCountedTextBuffer&& other) noexcept {
        if (this != &other) {
            Release();
            m_header = other.m_header;
            other.m_header = nullptr;
        }
        return *this;
    }

    ~CCountedTextBuffer() { Release(); }

    // Drops this object's reference, freeing the buffer with the last one, and
    // leaves the text empty without a buffer.
    void Release() noexcept {
        if (m_header == nullptr) {
            return;
        }
        if (--m_header->refCount == 0) {
            HeapFree(m_header);
        }
        m_header = nullptr;
    }

    // Makes the buffer private and able to hold at least `count` characters
    // besides the terminator. Nothing happens when the buffer is already
    // private and large enough; otherwise the text moves to a new buffer of
    // capacity count + kSlack (never less than the current length + kSlack).
    // Returns the capacity. When memory runs out the text becomes empty
    // without a buffer and the result is 0.
    std::size_t Reserve(std::size_t count) noexcept {
        if (m_header != nullptr && m_header->refCount == 1 && m_header->capacity >= count) {
            return m_header->capacity;
        }
        const std::size_t length = GetLength();
        // A shared buffer longer than the request is still copied whole.
        const std::size_t wanted = count > length ? count : length;
        if (wanted > kMaxCapacity - kSlack) {
            Release();
            return 0;
        }
        const std::size_t capacity = wanted + kSlack;
        void* const raw = HeapAllocate(sizeof(Header) + (capacity + 1) * sizeof(Char));
        if (raw == nullptr) {
            Release();
            return 0;
        }
        Header* const header = new (raw)
            Header{1, static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(capacity)};
        Char* const chars = CharsOf(header);
        if (length != 0) {
            std::memcpy(chars, CharsOf(m_header), length * sizeof(Char));
        }
        chars[length] = Char(0);
        Release();
        m_header = header;
        return capacity;
    }

    // The characters, zero-terminated; a static empty text when there is no
    // buffer. Valid until the next change of this object.
    const Char* GetData() const noexcept {
        static constexpr Char kEmpty[1] = {Char(0)};
        return m_header != nullptr ? CharsOf(m_header) : kEmpty;
    }

    // Number of characters, without the terminator.
    std::size_t GetLength() const noexcept { return m_header != nullptr ? m_header->length : 0; }

    // Whether the text has a buffer (a zero-length buffer counts).
    bool HasBuffer() const noexcept { return m_header != nullptr; }

    // Lengthens the text by `count` characters after Reserve(length + count +
    // 1) and returns where the new characters go, already terminated behind
    // them; the caller fills all `count` of them. Returns null, with the text
    // left empty, when memory runs out. Leaves a zero-length buffer behind
    // when both the text and `count` are 0.
    Char* Extend(std::size_t count) noexcept {
        const std::size_t length = GetLength();
        if (count > kMaxCapacity - length || Reserve(length + count + 1) == 0) {
            Release();
            return nullptr;
        }
        Char* const chars = CharsOf(m_header);
        m_header->length = static_cast<std::uint32_t>(length + count);
        chars[length + count] = Char(0);
        return chars + length;
    }

    // Adds other's characters at the end; other may be this object.
    void Append(const CCountedTextBuffer& other) noexcept {
        const std::size_t count = other.GetLength();
        Char* const out = Extend(count);
        // Read other only now: when other is this object, Extend may have
        // moved the text, whose first `count` characters are still the ones
        // to copy.
        if (out != nullptr && count != 0) {
            std::memcpy(out, other.GetData(), count * sizeof(Char));
        }
    }

    // Removes the last `count` characters; removing all of them (or more)
    // leaves the empty text without a buffer.
    void DropRight(std::size_t count) noexcept {
        const std::size_t length = GetLength();
        if (count >= length) {
            Release();
            return;
        }
        if (Reserve(length) == 0) {
            return;
        }
        m_header->length = static_cast<std::uint32_t>(length - count);
        CharsOf(m_header)[length - count] = Char(0);
    }

    // Removes `count` characters starting at `position`. Nothing happens when
    // the text is empty or `position` is at or past its end; a `count` that
    // reaches the end removes the rest of the text, as DropRight does.
    void Delete(std::size_t position, std::size_t count) noexcept {
        const std::size_t length = GetLength();
        if (position >= length) {
            return;
        }
        if (count >= length - position) {
            DropRight(length - position);
            return;
        }
        if (Reserve(length) == 0) {
            return;
        }
        Char* const chars = CharsOf(m_header);
        // The tail moves together with its terminator.
        std::memmove(chars + position, chars + position + count,
                     (length - position - count + 1) * sizeof(Char));
        m_header->length = static_cast<std::uint32_t>(length - count);
    }

private:
    struct Header {
        std::int32_t refCount;
        std::uint32_t length;
        std::uint32_t capacity;
    };

    static_assert(sizeof(Header) % alignof(Char) == 0);

    // Lengths and capacities are stored in 32 bits.
    static constexpr std::size_t kMaxCapacity = UINT32_MAX;

    static Char* CharsOf(Header* header) noexcept { return reinterpret_cast<Char*>(header + 1); }

    Header* m_header = nullptr;
};
