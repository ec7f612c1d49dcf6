/*
 * Builds, compares and extends 8-bit texts on top of m_text, the counted buffer that does the
 * sharing and the freeing. The constructors ask it for room with Extend and fill in the characters
 * themselves. When Extend gives null they return without writing, and no error is reported to the
 * caller.
 */
#include "core/ansi_string.h"

#include <cstring>

#include "core/wide_string.h"

CAnsiString::CAnsiString(const char* text) noexcept {
    if (text == nullptr) {
        return;
    }
    const std::size_t length = std::strlen(text);
    // Returning before Extend leaves an empty text without a buffer, which IsEqual tells apart
    // from an empty one that has a buffer.
    if (length == 0) {
        return;
    }
    char* const out = m_text.Extend(length);
    if (out != nullptr) {
        std::memcpy(out, text, length);
    }
}

CAnsiString::CAnsiString(const CWideString& text) noexcept {
    const std::size_t length = text.GetLength();
    if (length == 0) {
        return;
    }
    char* const out = m_text.Extend(length);
    if (out == nullptr) {
        return;
    }
    // Windows-1252 holds only 256 codes; a character beyond them has no byte
    // of its own, and '.' keeps its place visible in the text.
    const char16_t* const chars = text.GetData();
    for (std::size_t i = 0; i < length; ++i) {
        // For example 0x00E9 becomes the byte 0xE9, while 0x0416 becomes '.'.
        out[i] = chars[i] <= 0xFF ? static_cast<char>(static_cast<unsigned char>(chars[i])) : '.';
    }
}

void CAnsiString::Release() noexcept {
    m_text.Release();
}

std::size_t CAnsiString::Reserve(std::size_t count) noexcept {
    return m_text.Reserve(count);
}

const char* CAnsiString::GetData() const noexcept {
    return m_text.GetData();
}

std::size_t CAnsiString::GetLength() const noexcept {
    return m_text.GetLength();
}

void CAnsiString::Append(const CAnsiString& other) noexcept {
    m_text.Append(other.m_text);
}

bool CAnsiString::IsEqual(const CAnsiString& other) const noexcept {
    if (m_text.HasBuffer() != other.m_text.HasBuffer()) {
        return false;
    }
    return GetLength() == other.GetLength() &&
           std::memcmp(GetData(), other.GetData(), GetLength()) == 0;
}

char CAnsiString::CharFromEnd(std::size_t fromEnd) const noexcept {
    const std::size_t length = GetLength();
    // With "abc", 0 gives index 2 and 3 gives '\0'; the test also keeps the unsigned subtraction
    // from wrapping.
    return fromEnd < length ? GetData()[length - 1 - fromEnd] : '\0';
}
