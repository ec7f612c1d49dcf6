#pragma once

// CWideString: the 16-bit text of the engine's external interface, in which
// the workbench, the dictionary editor and the translation server pass texts
// to and from the engine.
//
// A small reference-counted string: copies share one buffer, and every change
// makes the buffer private first, so changing a copy never changes the string
// it was copied from. The empty string normally has no buffer; a zero-length
// buffer (left, for instance, by Reserve on an empty string) is empty too.

#include <cstddef>

#include "core/counted_text_buffer.h"

class CAnsiString;

class CWideString {
public:
    // The empty string, without a buffer.
    CWideString() noexcept = default;

    // Widens a zero-terminated Windows-1252 text: each byte becomes the 16-bit
    // character of the same value 0 to 255. Null gives the empty string.
    explicit CWideString(const char* text) noexcept;

    // Copies a zero-terminated 16-bit text. Null gives the empty string.
    explicit CWideString(const char16_t* text) noexcept;

    // Widens an 8-bit text: each byte becomes the character of the same
    // value 0 to 255.
    explicit CWideString(const CAnsiString& text) noexcept;

    // Copies share the buffer; moves take it and leave the source empty.
    // Self-assignment is safe.
    CWideString(const CWideString& other) noexcept = default;
    CWideString(CWideString&& other) noexcept = default;
    CWideString& operator=(const CWideString& other) noexcept = default;
    CWideString& operator=(CWideString&& other) noexcept = default;
    ~CWideString() = default;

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
    const char16_t* GetData() const noexcept;

    // Number of characters, without the terminator.
    std::size_t GetLength() const noexcept;

    // The character at `index`; 0 when the index is at or past the end.
    char16_t GetAt(std::size_t index) const noexcept;

    // Adds one character at the end. Leaves the string empty when memory
    // runs out.
    void AppendChar(char16_t c) noexcept;

    // At most `count` characters from `start`; empty when `start` is at or
    // past the end.
    CWideString Mid(std::size_t start, std::size_t count) const;

    // Equality with a zero-terminated 16-bit text: the empty string equals
    // an empty text and a null one.
    bool EqualsText(const char16_t* text) const noexcept;

    // Adds other's characters at the end, after Reserve(own length + other's
    // length + 1); other may be this string. Leaves the string empty when
    // memory runs out.
    void Append(const CWideString& other) noexcept;

    // Compares two zero-terminated 16-bit texts character by character as
    // unsigned values: -1, 0 or 1. A text that is a prefix of the other is the
    // smaller one. Null reads as the empty text.
    static int CompareWide(const char16_t* left, const char16_t* right) noexcept;

    // Equal when both are empty (with or without a buffer) or both hold the
    // same characters.
    bool operator==(const CWideString& other) const noexcept;
    bool operator!=(const CWideString& other) const noexcept;

    // Looks for `needle` at every position from `start` to the end and sets
    // `position` to the first at which all of the needle's characters match;
    // a needle longer than what remains does not match there. False, with
    // `position` set to 0, when nothing matches, when either string is empty
    // or when `start` is at or past the end.
    bool Find(const CWideString& needle, std::size_t& position,
              std::size_t start = 0) const noexcept;

    // Removes the last `count` characters. Removing the whole length (or more)
    // leaves the empty string without a buffer.
    void DropRight(std::size_t count) noexcept;

    // Removes `count` characters starting at `position`. Nothing happens when
    // the string is empty or `position` is at or past its end; a `count` that
    // reaches the end removes the rest, as DropRight does.
    void Delete(std::size_t position, std::size_t count) noexcept;

private:
    CCountedTextBuffer<char16_t> m_text;
};

// A new string holding left followed by right.
CWideString operator+(const CWideString& left, const CWideString& right);
