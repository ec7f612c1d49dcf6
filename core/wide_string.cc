/*
 * Implements the 16-bit string as a thin layer over the counted buffer m_text. The constructors,
 * AppendChar and Mid ask Extend for room and fill in the characters themselves; a null from Extend
 * means there is nowhere to write, so they skip the copy. Equality goes through CompareWide, which
 * walks to a terminator, while Find, Mid and GetAt work from the stored length.
 */
#include "core/wide_string.h"

#include <cstring>

#include "core/ansi_string.h"

CWideString::CWideString(const char* text) noexcept {
    if (text == nullptr) {
        return;
    }
    const std::size_t length = std::strlen(text);
    // Returning before Extend keeps an empty text from getting a buffer.
    if (length == 0) {
        return;
    }
    char16_t* const out = m_text.Extend(length);
    if (out == nullptr) {
        return;
    }
    // Through unsigned char, so that bytes 0x80 to 0xFF keep their value
    // instead of being sign-extended where char is signed.
    for (std::size_t i = 0; i < length; ++i) {
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    }
}

CWideString::CWideString(const char16_t* text) noexcept {
    if (text == nullptr) {
        return;
    }
    std::size_t length = 0;
    while (text[length] != 0) {
        ++length;
    }
    if (length == 0) {
        return;
    }
    char16_t* const out = m_text.Extend(length);
    if (out != nullptr) {
        std::memcpy(out, text, length * sizeof(char16_t));
    }
}

CWideString::CWideString(const CAnsiString& text) noexcept {
    // The length comes from the source string, not from a scan for a terminator, so a zero byte
    // inside it is copied like the others.
    const std::size_t length = text.GetLength();
    if (length == 0) {
        return;
    }
    char16_t* const out = m_text.Extend(length);
    if (out == nullptr) {
        return;
    }
    const char* const bytes = text.GetData();
    for (std::size_t i = 0; i < length; ++i) {
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]));
    }
}

void CWideString::Release() noexcept {
    m_text.Release();
}

std::size_t CWideString::Reserve(std::size_t count) noexcept {
    return m_text.Reserve(count);
}

const char16_t* CWideString::GetData() const noexcept {
    return m_text.GetData();
}

std::size_t CWideString::GetLength() const noexcept {
    return m_text.GetLength();
}

void CWideString::Append(const CWideString& other) noexcept {
    m_text.Append(other.m_text);
}

char16_t CWideString::GetAt(std::size_t index) const noexcept {
    // The index is checked first, so the characters are not touched for an empty string.
    return index < GetLength() ? GetData()[index] : char16_t(0);
}

void CWideString::AppendChar(char16_t c) noexcept {
    char16_t* const out = m_text.Extend(1);
    if (out != nullptr) {
        *out = c;
    }
}

CWideString CWideString::Mid(std::size_t start, std::size_t count) const {
    CWideString part;
    const std::size_t length = GetLength();
    if (start >= length || count == 0) {
        return part;
    }
    // Compares with what remains instead of computing start + count, which could wrap for a huge
    // count; the subtraction is safe because start < length here. With length 5, start 3 and count
    // 10, two characters are taken.
    const std::size_t taken = count < length - start ? count : length - start;
    char16_t* const out = part.m_text.Extend(taken);
    if (out != nullptr) {
        std::memcpy(out, GetData() + start, taken * sizeof(char16_t));
    }
    return part;
}

bool CWideString::EqualsText(const char16_t* text) const noexcept {
    return CompareWide(GetData(), text) == 0;
}

CWideString operator+(const CWideString& left, const CWideString& right) {
    // The copy shares left's buffer at first; Append makes it private before writing, so left
    // keeps its text.
    CWideString result(left);
    result.Append(right);
    return result;
}

// Walks both texts in step until they differ or end together. For "ab" against "abc" the third
// step compares the terminator with 'c' and answers -1.
int CWideString::CompareWide(const char16_t* left, const char16_t* right) noexcept {
    if (left == nullptr) {
        left = u"";
    }
    if (right == nullptr) {
        right = u"";
    }
    // char16_t is unsigned, so characters from 0x8000 up sort after the ASCII
    // range. The terminator is the smallest value, which puts a prefix first.
    for (;; ++left, ++right) {
        if (*left != *right) {
            return *left < *right ? -1 : 1;
        }
        // The two characters are equal at this point, so a zero here means that both texts ended
        // at the same place.
        if (*left == 0) {
            return 0;
        }
    }
}

bool CWideString::operator==(const CWideString& other) const noexcept {
    return CompareWide(GetData(), other.GetData()) == 0;
}

bool CWideString::operator!=(const CWideString& other) const noexcept {
    return !(*this == other);
}

bool CWideString::Find(const CWideString& needle, std::size_t& position,
                       std::size_t start) const noexcept {
    const std::size_t length = GetLength();
    const std::size_t needleLength = needle.GetLength();
    // With start < length the loop's length - at stays at least 1 and cannot wrap below zero.
    if (needleLength != 0 && start < length) {
        const char16_t* const chars = GetData();
        const char16_t* const wanted = needle.GetData();
        for (std::size_t at = start; at < length; ++at) {
            // Positions too close to the end cannot hold the whole needle;
            // comparing there would read past the end of this string.
            if (needleLength > length - at) {
                break;
            }
            // Only equality matters here, so a byte comparison will do; its sign would not follow
            // character order on a little-endian machine.
            if (std::memcmp(chars + at, wanted, needleLength * sizeof(char16_t)) == 0) {
                position = at;
                return true;
            }
        }
    }
    position = 0;
    return false;
}

void CWideString::DropRight(std::size_t count) noexcept {
    m_text.DropRight(count);
}

void CWideString::Delete(std::size_t position, std::size_t count) noexcept {
    m_text.Delete(position, count);
}
