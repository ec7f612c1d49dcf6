/*
 * Holds one argument of an MDF code as a handle on a counted body whose class depends on the kind
 * of value. Parse reads a value from text by its type letter and GetCodeText writes it with the
 * same letter. Copies share a body, and the last handle to let go destroys it. Raw bytes are
 * stored as escaped text behind eight length digits and are decoded only when GetBytes asks for
 * them.
 */
#include "documents/mdf_value.h"

#include <cstring>
#include <new>

#include "core/heap_seam.h"
#include "documents/mdf_status.h"
#include "documents/mdf_text.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The last `width` decimal digits of `magnitude`, with leading zeros.
CDynString LastDigits(std::uint64_t magnitude, std::uint32_t width) {
    CDynString digits('0', width);
    // Filled from the right, so digits that do not fit are lost at the left: 12345 in four places
    // gives "2345".
    for (std::uint32_t i = width; i > 0; --i) {
        digits.SetAt(i - 1, static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    }
    return digits;
}

// The characters of `text` summed as signed 8-bit numbers.
std::int32_t SignedCharacterSum(const CDynString& text) {
    std::int32_t sum = 0;
    for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
        // A character above 127 counts as negative, 233 as -23. The order of the characters does
        // not matter, so "ab" and "ba" give the same sum.
        sum += static_cast<signed char>(text.CharAt(i));
    }
    return sum;
}

// Reads exactly `count` digits of `text` at `position`; false, with the
// position on the first character that is not a digit, otherwise.
bool ReadDigits(const CDynString& text, std::uint32_t& position, std::uint32_t count,
                std::int64_t& value) {
    value = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const char c = text.CharAt(position);
        if (!IsDigit(c)) {
            return false;
        }
        value = value * 10 + (c - '0');
        ++position;
    }
    return true;
}

// One decoded byte for the three characters after a backslash.
unsigned char EscapedByte(const char* digits) {
    // These are the six escapes that EscapeMdfBytes writes.
    static constexpr struct {
        const char* digits;
        unsigned char byte;
    } kEscapes[] = {{"000", 0},   {"092", '\\'}, {"060", '<'},
                    {"062", '>'}, {"010", '\n'}, {"013", '\r'}};
    for (const auto& escape : kEscapes) {
        if (std::strncmp(digits, escape.digits, 3) == 0) {
            return escape.byte;
        }
    }
    return '\\';
}

constexpr std::uint32_t kLengthDigits = 8;

// A new body from the general heap, with a count of 1; null when the heap
// refuses. CMdfValue::Release gives it back.
template <typename Body> CMdfValueBody* NewBody() {
    void* memory = HeapAllocate(sizeof(Body));
    return memory != nullptr ? new (memory) Body : nullptr;
}

} // namespace

std::uint32_t CMdfValueBody::GetBytes(std::unique_ptr<unsigned char[]>& bytes) const {
    bytes.reset();
    return 0;
}

// Only the low 16 bits are kept, here and in SetNumber: 65537 is stored as 1.
void CMdfNumberValue::SetText(const CDynString& text) {
    value_ = static_cast<std::uint16_t>(text.ToInt());
}

void CMdfNumberValue::SetNumber(std::int32_t number) {
    value_ = static_cast<std::uint16_t>(number);
}

CDynString CMdfNumberValue::GetText() const {
    return LastDigits(value_, 4);
}

void CMdfSignedValue::SetText(const CDynString& text) {
    value_ = text.ToInt();
}

CDynString CMdfSignedValue::GetText() const {
    // Widened to 64 bits because the smallest 32-bit number has no positive counterpart in 32
    // bits. 8594 gives "+00008594".
    const std::int64_t value = value_;
    const CDynString sign = value < 0 ? "-" : "+";
    return sign + LastDigits(static_cast<std::uint64_t>(value < 0 ? -value : value), 8);
}

std::int32_t CMdfSignedValue::Hash() const {
    // Added as unsigned numbers, where passing the largest value wraps around instead of being
    // undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value_) + 43u);
}

void CMdfStringValue::SetNumber(std::int32_t number) {
    text_ = static_cast<char>(number);
}

std::int32_t CMdfStringValue::Hash() const {
    return 82 + SignedCharacterSum(text_);
}

std::uint32_t CMdfBytesValue::GetBytes(std::unique_ptr<unsigned char[]>& bytes) const {
    return DecodeMdfBytes(text_, bytes);
}

// The starting number differs from that of a string value, so the same text hashes differently in
// the two kinds.
std::int32_t CMdfBytesValue::Hash() const {
    return 140 + SignedCharacterSum(text_);
}

void CMdfFlagValue::SetText(const CDynString& text) {
    value_ = text.CharAt(0) == '0' ? 0 : 1;
}

CDynString CMdfFlagValue::GetText() const {
    return value_ != 0 ? "1" : "0";
}

// A quote would end the string early when Parse reads it back, and '>' closes a code, so both are
// dropped: a"b>c becomes abc.
CDynString MdfStringText(const CDynString& text) {
    CDynString kept;
    for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
        const char c = text.CharAt(i);
        if (c != '"' && c != '>') {
            AppendByte(kept, c);
        }
    }
    return kept;
}

// Gives the number as it would come back from its written form, cut to 16 bits and then to four
// digits: 70000 becomes 4464, and -1 becomes 65535 and then 5535.
std::int32_t MdfNumberOf(std::int32_t number) {
    return static_cast<std::uint16_t>(number) % 10000;
}

// Skips the length digits without reading them and goes by the length of the text itself.
// "00000005A\010" has 13 characters, so 5 bytes are allocated and 2 are filled, the letter A and a
// line feed. A result of 0 comes with a null `bytes`, also when the heap refuses.
std::uint32_t DecodeMdfBytes(const CDynString& stored, std::unique_ptr<unsigned char[]>& bytes) {
    bytes.reset();
    const std::uint32_t length = stored.GetLength();
    if (length <= kLengthDigits) {
        return 0;
    }
    bytes.reset(new (std::nothrow) unsigned char[length - kLengthDigits]);
    if (bytes == nullptr) {
        return 0;
    }
    const char* data = stored.GetStr();
    std::uint32_t count = 0;
    for (std::uint32_t i = kLengthDigits; i < length; ++i) {
        // A cut escape (fewer than three characters left) is copied as it
        // stands; nothing past the text is read.
        if (data[i] == '\\' && length - i > 3) {
            bytes[count++] = EscapedByte(data + i + 1);
            i += 3;
        } else {
            bytes[count++] = static_cast<unsigned char>(data[i]);
        }
    }
    if (count == 0) {
        bytes.reset();
    }
    return count;
}

// Takes the three numeric kinds only; with another kind the value stays empty.
CMdfValue::CMdfValue(int kind, std::int32_t number) {
    if ((kind == kMdfValueNumber || kind == kMdfValueSigned || kind == kMdfValueFlag) &&
        MakeBody(kind)) {
        body_->SetNumber(number);
    }
}

CMdfValue::CMdfValue(const CDynString& text) {
    if (MakeBody(kMdfValueString)) {
        body_->SetText(MdfStringText(text));
    }
}

CMdfValue CMdfValue::FromBytes(const void* data, std::uint32_t count) {
    constexpr std::uint32_t kMostEscapedChars = 99999999;
    CMdfValue value;
    const CDynString escaped = EscapeMdfBytes(static_cast<const char*>(data), count);
    // The length must fit in its eight digits. It counts the escaped characters, not the bytes
    // given, so data with many escapes reaches the limit sooner.
    if (escaped.GetLength() > kMostEscapedChars || !value.MakeBody(kMdfValueBytes)) {
        value.status_ = MDF_MEMORYALLOCERROR;
        return value;
    }
    // The letter A and a line feed are escaped to the five characters "A\010" and stored as
    // "00000005A\010".
    value.body_->SetText(CDynString::FromULong(escaped.GetLength(), 8, 0, '0') + escaped);
    return value;
}

CMdfValue::CMdfValue(const CMdfValue& other) : status_(other.status_), body_(other.body_) {
    if (body_ != nullptr) {
        ++body_->refs;
    }
}

// The count stays as it is, because the body passes from one handle to the other; clearing the
// source keeps its destructor from releasing it.
CMdfValue::CMdfValue(CMdfValue&& other) noexcept : status_(other.status_), body_(other.body_) {
    other.body_ = nullptr;
}

CMdfValue& CMdfValue::operator=(const CMdfValue& other) {
    // Counted up before Release, so that assigning a value to itself does not destroy the body it
    // is about to take.
    if (other.body_ != nullptr) {
        ++other.body_->refs;
    }
    Release();
    body_ = other.body_;
    status_ = other.status_;
    return *this;
}

CMdfValue& CMdfValue::operator=(CMdfValue&& other) noexcept {
    // Without this test a value moved onto itself would release its body and end up empty.
    if (this != &other) {
        Release();
        body_ = other.body_;
        status_ = other.status_;
        other.body_ = nullptr;
    }
    return *this;
}

CMdfValue::~CMdfValue() {
    Release();
}

void CMdfValue::Release() {
    if (body_ != nullptr && --body_->refs == 0) {
        // The body was built by placement new in memory from HeapAllocate, so it is destroyed by
        // hand before the memory goes back.
        body_->~CMdfValueBody();
        HeapFree(body_);
    }
    body_ = nullptr;
}

// The old body is let go first, so after a refusal or an unknown kind the value is empty and does
// not keep its former content.
bool CMdfValue::MakeBody(int kind) {
    Release();
    switch (kind) {
    case kMdfValueNumber:
        body_ = NewBody<CMdfNumberValue>();
        break;
    case kMdfValueSigned:
        body_ = NewBody<CMdfSignedValue>();
        break;
    case kMdfValueString:
        body_ = NewBody<CMdfStringValue>();
        break;
    case kMdfValueBytes:
        body_ = NewBody<CMdfBytesValue>();
        break;
    case kMdfValueFlag:
        body_ = NewBody<CMdfFlagValue>();
        break;
    default:
        break;
    }
    return body_ != nullptr;
}

int CMdfValue::GetKind() const {
    return body_ != nullptr ? body_->GetKind() : kMdfValueEmpty;
}

CDynString CMdfValue::GetText() const {
    return body_ != nullptr ? body_->GetText() : CDynString();
}

std::int32_t CMdfValue::GetNumber() const {
    return body_ != nullptr ? body_->GetNumber() : 0;
}

// Examples are n0012, v+00008594, s"Body" and l1. An empty value adds no text to a code.
CDynString CMdfValue::GetCodeText() const {
    switch (GetKind()) {
    case kMdfValueNumber:
        return "n" + GetText();
    case kMdfValueSigned:
        return "v" + GetText();
    case kMdfValueString:
        return "s\"" + GetText() + "\"";
    case kMdfValueBytes:
        return "b" + GetText();
    case kMdfValueFlag:
        return "l" + GetText();
    default:
        return CDynString();
    }
}

bool CMdfValue::Equals(const CMdfValue& other) const {
    if (body_ == nullptr || other.body_ == nullptr) {
        return body_ == nullptr && other.body_ == nullptr;
    }
    const int kind = body_->GetKind();
    // The kinds have to match first: a plain number 5 and a signed 5 are different values.
    if (kind != other.body_->GetKind()) {
        return false;
    }
    if (kind == kMdfValueString || kind == kMdfValueBytes) {
        return body_->GetText() == other.body_->GetText();
    }
    return body_->GetNumber() == other.body_->GetNumber();
}

// On success `position` stands just behind the value. From "n0012v-00000007" the first call reads
// 12 and stops at 5, the second reads -7 and stops at 15. On failure the value is empty and
// `position` has already moved, so a caller that wants to try again must keep the old one. A
// syntax error sets no status; a heap refusal does.
bool CMdfValue::Parse(const CDynString& text, std::uint32_t& position) {
    Release();
    const char type = text.CharAt(position);
    ++position;
    std::int64_t number = 0;
    int kind = kMdfValueEmpty;
    CDynString stored;
    switch (type) {
    case 'n':
        if (!ReadDigits(text, position, 4, number)) {
            return false;
        }
        kind = kMdfValueNumber;
        break;
    case 'v': {
        const char sign = text.CharAt(position);
        if (sign != '+' && sign != '-') {
            return false;
        }
        ++position;
        if (!ReadDigits(text, position, 8, number)) {
            return false;
        }
        // Eight digits give at most 99999999, so the later cast to 32 bits loses nothing with
        // either sign.
        number = sign == '-' ? -number : number;
        kind = kMdfValueSigned;
        break;
    }
    case 's': {
        if (text.CharAt(position) != '"') {
            return false;
        }
        const std::uint32_t start = ++position;
        while (position < text.GetLength() && text.CharAt(position) != '"') {
            ++position;
        }
        // The text ended before a closing quote, so nothing is stored.
        if (position >= text.GetLength()) {
            return false;
        }
        stored = MdfSlice(text, start, position - start);
        ++position;
        kind = kMdfValueString;
        break;
    }
    case 'b': {
        const std::uint32_t start = position;
        // Bytes run up to the '>' that closes the code, which is left for the caller. A '>' among
        // the data does not end them early, because FromBytes writes it as "\062". The length
        // digits stay in front of the stored text, where DecodeMdfBytes expects them.
        while (position < text.GetLength() && text.CharAt(position) != '>') {
            ++position;
        }
        stored = MdfSlice(text, start, position - start);
        kind = kMdfValueBytes;
        break;
    }
    case 'l': {
        const char digit = text.CharAt(position);
        if (digit != '0' && digit != '1') {
            return false;
        }
        ++position;
        number = digit - '0';
        kind = kMdfValueFlag;
        break;
    }
    default:
        return false;
    }
    if (!MakeBody(kind)) {
        status_ = MDF_MEMORYALLOCERROR;
        return false;
    }
    // For the two text kinds `number` is still 0 and `stored` holds the content; for the others it
    // is the reverse.
    if (kind == kMdfValueString || kind == kMdfValueBytes) {
        body_->SetText(stored);
    } else {
        body_->SetNumber(static_cast<std::int32_t>(number));
    }
    return true;
}

std::uint32_t CMdfValue::GetBytes(std::unique_ptr<unsigned char[]>& bytes) const {
    // An empty value clears `bytes` too, so a caller does not mistake an earlier buffer for this
    // value's data.
    if (body_ == nullptr) {
        bytes.reset();
        return 0;
    }
    return body_->GetBytes(bytes);
}
