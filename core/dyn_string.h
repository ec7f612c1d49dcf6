#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/block_pool.h"

class CWideString;

// The engine's 8-bit Windows-1252 string.
//
// One pointer to a buffer of the block scheme {reference count, capacity,
// length including the terminator, characters}, or null. Copies share the
// buffer; every change makes it private first, so other holders never see it.
// No buffer, a length field of 0 and a length field of 1 (terminator only)
// are all the empty string. The characters are always zero-terminated.
//
// Positions and counts are 32-bit; positions reported by Find and FindChar
// are 16-bit, and 0xffff as a count means "the rest of the string".
// Out-of-range positions and counts are clipped or ignored; no operation
// reports an error.
class CDynString {
public:
    // Compare modes of the comparing and searching operations.
    enum CompareMode : int {
        kExact = 0,
        kIgnoreCase = 1,
        kIgnoreAccents = 2,
    };

    // Results of Compare.
    enum CompareResult : int {
        kCompareInvalidMode = 0,
        kSortsBefore = 1,
        kSortsAfter = 2,
        kEqual = 3,
    };

    static constexpr std::uint32_t kRestOfString = 0xffff;

    CDynString() = default;
    // A null or empty text gives the empty string.
    CDynString(const char* text); // NOLINT(google-explicit-constructor): texts convert freely
    // `count` copies of `character`; the character 0 gives the empty string.
    CDynString(char character, std::uint32_t count);
    CDynString(const CDynString& other) = default;
    CDynString(CDynString&& other) noexcept = default;
    CDynString& operator=(const CDynString& other) = default;
    CDynString& operator=(CDynString&& other) noexcept = default;
    // Exactly one character, even the zero byte (a string of length 1).
    CDynString& operator=(char character);
    ~CDynString() = default;

    // Number texts: radix 10, or 16 when `hex` is nonzero (two's-complement
    // 32-bit pattern, upper case when `hex` is exactly 1); padded on the left
    // with `fill` up to `width`, never shortened.
    static CDynString FromShort(std::int16_t value, std::uint8_t width, int hex, char fill);
    static CDynString FromUShort(std::uint16_t value, std::uint8_t width, int hex, char fill);
    static CDynString FromLong(std::int32_t value, std::uint8_t width, int hex, char fill);
    static CDynString FromULong(std::uint32_t value, std::uint8_t width, int hex, char fill);
    // The one-character string, as operator=(char).
    static CDynString FromChar(char character);

    // Releases the buffer; the string becomes empty.
    void Empty();
    void Release() { Empty(); }

    // The first byte of `counted` is a length L; the string becomes the L
    // bytes that follow. Returns L.
    std::uint32_t AssignCounted(const char* counted);

    std::uint32_t GetLength() const {
        return buffer_ && buffer_->length > 1 ? buffer_->length - 1 : 0;
    }
    // The characters, or a static empty text when there is no buffer.
    const char* GetStr() const { return buffer_ && buffer_->length > 0 ? buffer_->Data() : ""; }
    // The characters as a view, valid until the string changes.
    std::string_view View() const { return std::string_view(GetStr(), GetLength()); }
    // The character at `position`; 0 at or beyond the end.
    char CharAt(std::uint32_t position) const {
        return position < GetLength() ? buffer_->Data()[position] : '\0';
    }

    // Makes the buffer private with room for n characters and a terminator,
    // and writes a zero byte at position n. An empty string gets length 0.
    // The length of a non-empty string is kept: callers that write the
    // characters set it with SetLength.
    char* GetBuffer(std::uint32_t n);
    // Sets the length to n characters and terminates them. REQUIRES: a
    // buffer of at least n characters obtained from GetBuffer.
    void SetLength(std::uint32_t n);

    // Sets one character; positions at or beyond the end are ignored.
    void SetAt(std::uint32_t position, char character);

    // ParseDecimal of the text; 0 for the empty string.
    std::int32_t ToInt() const;
    // The out value is 0 first; false when `flag` is nonzero or the string
    // is empty; otherwise the parsed value, true exactly when it is not 0.
    // The signed 16-bit form tests the value before cutting it to 16 bits,
    // the unsigned one after.
    bool ToShortChecked(std::int16_t& value, int flag) const;
    bool ToUShortChecked(std::uint16_t& value, int flag) const;
    bool ToLongChecked(std::int32_t& value, int flag) const;
    bool ToULongChecked(std::uint32_t& value, int flag) const;
    // Blanks trimmed, one character read as "0" and that character; true
    // with the byte when the first two characters are hexadecimal digits.
    bool ToHexByte(unsigned char& value) const;

    // Appending or inserting the character 0 does nothing.
    void Append(const CDynString& other);
    void AppendChar(char character);
    // Positions beyond the length append.
    void Insert(std::uint32_t position, const CDynString& other);
    void InsertChar(std::uint32_t position, char character);
    // Alignment 1 fills in front of the text, any other after it, up to
    // `width` characters; a longer text is left alone.
    void Pad(std::uint32_t width, char fill, int alignment);

    void Delete(std::uint32_t position, std::uint32_t count);
    // Removes the last n characters.
    void CutEnd(std::uint32_t n);
    CDynString Mid(std::uint32_t position, std::uint32_t count) const;
    // Keeps only `count` characters from `position`, in place.
    void Crop(std::uint32_t position, std::uint32_t count);
    void TrimLeft(char character);
    void TrimRight(char character);

    void MakeUpper();
    void MakeLower();
    // Replaces every character by its base letter.
    void RemoveAccents();
    CDynString Upper() const;
    CDynString Lower() const;
    void CapitalizeFirst();

    // kSortsBefore, kSortsAfter or kEqual; kCompareInvalidMode for a mode
    // above 2. Case and accents decide only between strings of equal length
    // whose letters are otherwise the same.
    int Compare(const CDynString& other, int mode) const;
    int Compare(const char* other, int mode) const;
    int CompareCounted(const char* counted, int mode) const;

    // Looks for `pattern` lying wholly between `start` and `end` (included;
    // -1 is the last character, an end past the text is clipped), from the
    // first or the last candidate. `position` receives the offset of the
    // match from `start`.
    bool Find(const CDynString& pattern, std::uint16_t& position, int mode, std::uint32_t start,
              std::int32_t end, bool forward) const;
    bool FindChar(char character, std::uint16_t& position, int mode, std::uint32_t start) const;
    bool Contains(const CDynString& pattern, int mode, std::uint32_t start) const;
    bool ContainsChar(char character, int mode, std::uint32_t start) const;
    bool StartsWith(const CDynString& pattern, int mode) const;
    bool EndsWith(const CDynString& pattern, int mode) const;
    // Replaces every match from `start` on; a replacement is never searched
    // again. True when at least one was made.
    bool ReplaceAll(const CDynString& pattern, const CDynString& replacement, int mode,
                    std::uint32_t start);

    // Paths: '\' and '/' both separate directories; a drive is a letter and ':'.
    void AddBackslash();
    CDynString GetFileName() const;
    CDynString GetDirectory() const;
    CDynString GetExtension() const;
    CDynString ChangeExtension(const CDynString& extension) const;
    // The path made absolute against the process's current directory.
    CDynString GetFullPath() const;

    // Length-tagged fields "~<length>#<text>".
    void AppendField(const CDynString& field);
    bool IsField() const;
    // True when the string begins with a field that PopField takes: a
    // well-formed header whose stated length stays within the string. A
    // reader that loops while this holds always makes progress.
    bool HasWholeField() const;
    // Removes the leading field and returns its text; when the string does
    // not begin with a well-formed field, returns the empty string and
    // leaves the string unchanged.
    CDynString PopField();

    // Converts between the character sets 0 (DOS 437), 1 (Windows-1252) and
    // 2 (Macintosh); equal or unknown sets change nothing.
    void ConvertCharset(int from, int to);
    CDynString Converted(int from, int to) const;

    // Byte-for-byte equality (the same as Compare in mode 0 giving kEqual).
    friend bool operator==(const CDynString& a, const CDynString& b) {
        const std::uint32_t length = a.GetLength();
        return length == b.GetLength() && (a.buffer_.Get() == b.buffer_.Get() ||
                                           std::memcmp(a.GetStr(), b.GetStr(), length) == 0);
    }

private:
    void MakeUnique(std::uint64_t characters);
    void SetLengthField(std::uint32_t characters);
    void Assign(const char* bytes, std::uint32_t length);
    char* Chars();

    CBlockRef<BlockClient::String> buffer_;
};

// A null text gives 0; an optional leading sign; digits accumulate, bytes up
// to 0x20 in signed value (controls, blanks and 0x80 to 0xFF) are skipped,
// anything else ends the number. Wraps modulo 2^32 instead of overflowing.
std::int32_t ParseDecimal(const char* text);

CDynString operator+(const CDynString& a, const CDynString& b);
CDynString operator+(const CDynString& a, const char* b);
CDynString operator+(const char* a, const CDynString& b);
CDynString operator+(const CDynString& a, char b);
CDynString operator+(char a, const CDynString& b);

// Characters above 255 become '.'.
CDynString WideToDynString(const CWideString& text);
CWideString DynToWideString(const CDynString& text);
