/*
 * Changes a reference-counted byte string in place, or builds new strings from it. A typical
 * change reads the length, returns early when there is nothing to do, calls MakeUnique so that
 * other holders of the buffer keep their text, moves bytes through Chars(), and ends with
 * SetLengthField, which writes the length and the terminator together. The order matters:
 * MakeUnique may put another buffer in place, so a character pointer taken before it must not be
 * used after it. Assign is the other route: it fills a new block and hands it to buffer_.
 */
#include "core/dyn_string.h"

#include <algorithm>
#include <cstring>

#include "core/ansi_string.h"
#include "core/char_tables.h"
#include "core/code_pages.h"
#include "core/wide_string.h"

namespace {
// Assign allocates under the same client that buffer_ names in its type, because buffer_ takes
// those blocks over.
constexpr BlockClient kClient = BlockClient::String;

// Overwrites the bytes in place, so the buffer must already be private. The cast hands bytes from
// 0x80 up to the map as 128 to 255, even where char is signed.
template <typename Map> void MapCharacters(char* text, std::uint32_t length, Map map) {
    for (std::uint32_t i = 0; i < length; ++i) {
        text[i] = static_cast<char>(map(static_cast<unsigned char>(text[i])));
    }
}

// The characters that `count` covers from `position` (at most `length`):
// the rest of the text for kRestOfString, which a text longer than 0xffff
// characters would otherwise cut short, else the count clipped to the rest.
std::uint32_t CountFrom(std::uint32_t position, std::uint32_t count, std::uint32_t length) {
    // Needs position <= length, or the subtraction wraps; callers check or clip first. With length
    // 70000 and position 10, a count of 0xffff gives 69990, while a count of 5 gives 5.
    const std::uint32_t rest = length - position;
    return count == CDynString::kRestOfString ? rest : std::min(count, rest);
}
} // namespace

CDynString::CDynString(const char* text) {
    if (text != nullptr) {
        Assign(text, static_cast<std::uint32_t>(std::strlen(text)));
    }
}

CDynString::CDynString(char character, std::uint32_t count) {
    // A zero fill leaves the string without a buffer, so Pad with a fill of 0 adds nothing.
    if (character == 0 || count == 0) {
        return;
    }
    MakeUnique(count);
    std::memset(Chars(), character, count);
    SetLengthField(count);
}

CDynString& CDynString::operator=(char character) {
    // Passing the length 1 keeps a zero byte as a character, where measuring with strlen would
    // give the empty string.
    Assign(&character, 1);
    return *this;
}

CDynString CDynString::FromChar(char character) {
    CDynString result;
    result = character;
    return result;
}

void CDynString::Empty() {
    buffer_.Reset();
}

std::uint32_t CDynString::AssignCounted(const char* counted) {
    if (counted == nullptr) {
        Empty();
        return 0;
    }
    // The count byte is read as unsigned, so it reaches 255 instead of turning negative: the bytes
    // 3, 'a', 'b', 'c' give "abc" and return 3.
    const std::uint32_t length = static_cast<unsigned char>(counted[0]);
    Assign(counted + 1, length);
    return length;
}

char* CDynString::GetBuffer(std::uint32_t n) {
    MakeUnique(n);
    Chars()[n] = '\0';
    return Chars();
}

void CDynString::SetLength(std::uint32_t n) {
    if (!buffer_) {
        return;
    }
    // The capacity includes the terminator's cell, so a capacity of 16 allows at most 15
    // characters.
    SetLengthField(std::min(n, buffer_->capacity - 1));
}

void CDynString::SetAt(std::uint32_t position, char character) {
    const std::uint32_t length = GetLength();
    if (position >= length) {
        return;
    }
    MakeUnique(length);
    Chars()[position] = character;
}

void CDynString::Append(const CDynString& other) {
    const std::uint32_t added = other.GetLength();
    if (added == 0) {
        return;
    }
    const std::uint32_t length = GetLength();
    // The sum is formed in 64 bits so that two long texts cannot wrap it to a small request.
    MakeUnique(std::uint64_t{length} + added);
    // Read the source only now: appending a string to itself reads the
    // buffer that MakeUnique may just have replaced.
    std::memcpy(Chars() + length, other.GetStr(), added);
    SetLengthField(length + added);
}

void CDynString::AppendChar(char character) {
    if (character == 0) {
        return;
    }
    const std::uint32_t length = GetLength();
    MakeUnique(std::uint64_t{length} + 1);
    Chars()[length] = character;
    SetLengthField(length + 1);
}

void CDynString::Insert(std::uint32_t position, const CDynString& other) {
    const CDynString source(other); // keeps the text alive when inserting a string into itself
    const std::uint32_t added = source.GetLength();
    if (added == 0) {
        return;
    }
    const std::uint32_t length = GetLength();
    position = std::min(position, length);
    MakeUnique(std::uint64_t{length} + added);
    // The tail moves first, and with memmove, because its old and new places can overlap.
    // Inserting "XY" at 1 into "abc" moves "bc" from 1 to 3, then fills 1 and 2, giving "aXYbc".
    std::memmove(Chars() + position + added, Chars() + position, length - position);
    std::memcpy(Chars() + position, source.GetStr(), added);
    SetLengthField(length + added);
}

void CDynString::InsertChar(std::uint32_t position, char character) {
    if (character != 0) {
        Insert(position, FromChar(character));
    }
}

void CDynString::Pad(std::uint32_t width, char fill, int alignment) {
    const std::uint32_t length = GetLength();
    if (width == 0 || length >= width) {
        return;
    }
    // With alignment 1 and fill '0', "42" padded to 5 gets three zeros in front and becomes
    // "00042".
    const CDynString padding(fill, width - length);
    if (alignment == 1) {
        Insert(0, padding);
    } else {
        Append(padding);
    }
}

void CDynString::Delete(std::uint32_t position, std::uint32_t count) {
    const std::uint32_t length = GetLength();
    if (position >= length || count == 0) {
        return;
    }
    count = CountFrom(position, count, length);
    MakeUnique(length);
    // Closes the gap by moving the tail down: deleting 2 at 1 from "abcde" moves "de" from 3 to 1
    // and leaves "ade".
    std::memmove(Chars() + position, Chars() + position + count, length - position - count);
    SetLengthField(length - count);
}

void CDynString::CutEnd(std::uint32_t n) {
    const std::uint32_t length = GetLength();
    // Clipping keeps length - n from wrapping. An n of exactly kRestOfString still removes the
    // right amount, because that many characters then follow the start position.
    n = std::min(n, length);
    Delete(length - n, n);
}

CDynString CDynString::Mid(std::uint32_t position, std::uint32_t count) const {
    CDynString result;
    const std::uint32_t length = GetLength();
    if (position < length && count != 0) {
        result.Assign(GetStr() + position, CountFrom(position, count, length));
    }
    return result;
}

void CDynString::Crop(std::uint32_t position, std::uint32_t count) {
    const std::uint32_t length = GetLength();
    // Clipping the position first meets CountFrom's precondition; a position past the end then
    // yields a count of 0 and the empty string.
    position = std::min(position, length);
    count = CountFrom(position, count, length);
    if (count == 0) {
        Empty();
        return;
    }
    // Keeping the whole text returns before MakeUnique, so a shared buffer stays shared.
    if (position == 0 && count == length) {
        return;
    }
    MakeUnique(length);
    std::memmove(Chars(), Chars() + position, count);
    SetLengthField(count);
}

void CDynString::TrimLeft(char character) {
    const std::uint32_t length = GetLength();
    std::uint32_t leading = 0;
    while (leading < length && GetStr()[leading] == character) {
        ++leading;
    }
    Delete(0, leading);
}

void CDynString::TrimRight(char character) {
    const std::uint32_t length = GetLength();
    std::uint32_t trailing = 0;
    while (trailing < length && GetStr()[length - 1 - trailing] == character) {
        ++trailing;
    }
    CutEnd(trailing);
}

void CDynString::MakeUpper() {
    const std::uint32_t length = GetLength();
    if (length != 0) {
        MakeUnique(length);
        MapCharacters(Chars(), length, UpperCaseOf);
    }
}

void CDynString::MakeLower() {
    const std::uint32_t length = GetLength();
    if (length != 0) {
        MakeUnique(length);
        MapCharacters(Chars(), length, LowerCaseOf);
    }
}

void CDynString::RemoveAccents() {
    const std::uint32_t length = GetLength();
    if (length != 0) {
        MakeUnique(length);
        MapCharacters(Chars(), length, BaseLetterOf);
    }
}

CDynString CDynString::Upper() const {
    CDynString result(*this);
    result.MakeUpper();
    return result;
}

CDynString CDynString::Lower() const {
    CDynString result(*this);
    result.MakeLower();
    return result;
}

void CDynString::CapitalizeFirst() {
    if (GetLength() != 0) {
        SetAt(0, static_cast<char>(UpperCaseOf(static_cast<unsigned char>(GetStr()[0]))));
    }
}

void CDynString::ConvertCharset(int from, int to) {
    const std::uint32_t length = GetLength();
    // The set numbers are checked before the casts to Charset, so an unknown number never reaches
    // the conversion.
    const auto known = [](int set) { return set >= 0 && set <= 2; };
    if (from == to || !known(from) || !known(to) || length == 0) {
        return;
    }
    MakeUnique(length);
    ::ConvertCharset(Chars(), length, static_cast<Charset>(from), static_cast<Charset>(to));
}

CDynString CDynString::Converted(int from, int to) const {
    CDynString result(*this);
    result.ConvertCharset(from, to);
    return result;
}

// Takes a count of characters and adds the terminator's cell. A buffer whose length field is 0
// becomes a terminated empty string, with length field 1.
void CDynString::MakeUnique(std::uint64_t characters) {
    buffer_.MakeUnique(characters + 1);
    if (buffer_->length == 0) {
        SetLengthField(0);
    }
}

// Three characters store a length field of 4 and put the zero at index 3. Needs a private buffer
// with room for characters + 1 bytes; it checks neither.
void CDynString::SetLengthField(std::uint32_t characters) {
    buffer_->length = characters + 1;
    buffer_->Data()[characters] = '\0';
}

void CDynString::Assign(const char* bytes, std::uint32_t length) {
    if (length == 0) {
        Empty();
        return;
    }
    // A fresh buffer first: `bytes` may lie in the buffer being replaced.
    BlockBuffer* fresh = BlockAlloc(kClient, std::uint64_t{length} + 1);
    std::memcpy(fresh->Data(), bytes, length);
    // This must precede SetLengthField, which writes through buffer_.
    buffer_.Adopt(fresh);
    SetLengthField(length);
}

char* CDynString::Chars() {
    return buffer_->Data();
}

CDynString operator+(const CDynString& a, const CDynString& b) {
    // The copy shares a's buffer until Append makes it private, so a keeps its text.
    CDynString result(a);
    result.Append(b);
    return result;
}

CDynString operator+(const CDynString& a, const char* b) {
    return a + CDynString(b);
}

CDynString operator+(const char* a, const CDynString& b) {
    return CDynString(a) + b;
}

CDynString operator+(const CDynString& a, char b) {
    CDynString result(a);
    result.AppendChar(b);
    return result;
}

CDynString operator+(char a, const CDynString& b) {
    CDynString result;
    result.AppendChar(a);
    result.Append(b);
    return result;
}

CDynString WideToDynString(const CWideString& text) {
    // The constructor measures with strlen, so the result ends at the first zero byte of the
    // converted text.
    return CDynString(CAnsiString(text).GetData());
}

CWideString DynToWideString(const CDynString& text) {
    return CWideString(text.GetStr());
}
