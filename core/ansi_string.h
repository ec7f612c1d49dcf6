#pragma once

// CAnsiString: an 8-bit text for calls into the system (registry values, file
// names) and for turning a text of the engine's external interface back into
// the engine's Windows-1252 text.
//
// A small reference-counted string like CWideString: copies share one buffer,
// and every change makes the buffer private first, so changing a copy never
// changes the string it was copied from. The empty string normally has no
// buffer.

#include <cstddef>

#include "core/counted_text_buffer.h"

class CWideString;

class CAnsiString {
public:
    // The empty string, without a buffer.
    CAnsiString() noexcept = default;

    // Copies a zero-terminated 8-bit text. Null gives the empty string.
    explicit CAnsiString(const char* text) noexcept;

    // Narrows a 16-bit text: every character of 255 or less becomes the byte
    // of that value, every larger one becomes '.'.
    explicit CAnsiString(const CWideString& text) noexcept;

    // Copies share the buffer; moves take it and leave the source empty.
    // Self-assignment is safe.
    CAnsiString(const CAnsiString& other) noexcept = default;
    CAnsiString(CAnsiString&& other) noexcept = default;
    CAnsiString& operator=(const CAnsiString& other) noexcept = default;
    CAnsiString& operator=(CAnsiString&& other) noexcept = default;
    ~CAnsiString() = default;

    // Drops this string's reference to its buffer (freed with the last one)
    // and leaves the string empty without a buffer.
    void Release() noexcept;

    // Makes the buffer private and able to hold `count` characters besides
    // the terminator. Nothing happens when it is already private and large
    // enough; otherwise the text moves to a new buffer of capacity count + 32
    // (never less than its length + 32). Returns the capacity. When memory
    // runs out the string becomes empty and the result is 0.
    std::size_t Reserve(std::size_t count) noexcept;

    // The zero-terminated characters; a static empty text when the string has
    // no buffer. Valid until the next change of this string.
    const char* GetData() const noexcept;

    // Number of characters, without the terminator.
    std::size_t GetLength() const noexcept;

    // Byte-wise equality. Two strings without a buffer are equal; a string
    // without a buffer never equals one with a buffer, even an empty one, so
    // a text that was never found differs from one found empty.
    bool IsEqual(const CAnsiString& other) const noexcept;

    // The character `fromEnd` places before the last one (0: the last); 0
    // when that is before the start.
    char CharFromEnd(std::size_t fromEnd) const noexcept;

    // Adds other's characters at the end, after Reserve(own length + other's
    // length + 1); other may be this string. Leaves the string empty when
    // memory runs out.
    void Append(const CAnsiString& other) noexcept;

private:
    CCountedTextBuffer<char> m_text;
};
