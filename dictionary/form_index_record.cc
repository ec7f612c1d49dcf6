#include "dictionary/form_index_record.h"

#include <algorithm>

#include "dictionary/entry_key.h"
#include "dictionary/table_status.h"

namespace {

constexpr std::uint8_t kNoTail = 0x80;
constexpr std::uint8_t kLastTailCharacter = 0x80;
constexpr std::uint8_t kZeroNumberByte = 0xFF;
constexpr std::uint8_t kLowByteZero = 0x80;
constexpr std::uint32_t kMaxGroupItems = 255;
constexpr std::uint32_t kMaxExtendedTail = 255;

// Counts the bytes of a record and, once a buffer is given, writes them; the
// first pass sizes the buffer, the second fills it.
class ByteSink {
public:
    explicit ByteSink(unsigned char* data) : data_(data) {}

    void Put(std::uint8_t byte) {
        if (data_ != nullptr) {
            data_[size_] = byte;
        }
        ++size_;
    }
    std::uint32_t Size() const { return size_; }

private:
    unsigned char* data_;
    std::uint32_t size_ = 0;
};

// Bytes of a record being decoded; reading past the end, or reading the zero
// byte that ends the record, fails.
class ByteSource {
public:
    ByteSource(const unsigned char* data, std::uint32_t end) : data_(data), end_(end) {}

    bool AtEnd() const { return position_ >= end_ || data_[position_] == 0; }
    bool Take(std::uint8_t& byte) {
        if (AtEnd()) {
            return false;
        }
        byte = data_[position_++];
        return true;
    }
    void SkipIf(std::uint8_t byte) {
        if (!AtEnd() && data_[position_] == byte) {
            ++position_;
        }
    }

private:
    const unsigned char* data_;
    std::uint32_t end_;
    std::uint32_t position_ = 0;
};

std::uint8_t Byte(char character) {
    return static_cast<std::uint8_t>(character);
}

// One group as it will be written: items [first, first + count) of the list
// under the number of the run they belong to.
struct Group {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::int32_t number = 0;
};

bool Storable(const CTaggedText& item) {
    return item.flag1 <= CFormIndexRecord::kMaxFirstFlag &&
           item.flag2 <= CFormIndexRecord::kMaxSecondFlag;
}

// Writes one group; false when it holds something the format cannot.
bool WriteGroup(const CTaggedTextList& forms, const Group& group, const CDynString& key,
                ByteSink& sink) {
    if (group.number < 0 || group.number > CFormIndexRecord::kMaxNumber ||
        group.number == CFormIndexRecord::kUnstorableNumber) {
        return false;
    }
    const CDynString& text = forms.GetAt(group.first).text;
    const std::uint32_t prefix = SharedPrefixLength(text, key);
    const std::uint32_t tail = text.GetLength() - prefix;
    bool extended = false;
    for (std::uint32_t i = prefix; i < text.GetLength(); ++i) {
        if (text.CharAt(i) == '\0') {
            return false;
        }
        extended = extended || Byte(text.CharAt(i)) >= 0x80;
    }
    for (std::uint32_t i = group.first; i < group.first + group.count; ++i) {
        const CTaggedText& item = forms.GetAt(i);
        if (!Storable(item)) {
            return false;
        }
        extended = extended || (item.flag1 == 0 && item.flag2 == 0);
    }
    // In a plain group a flag byte of 0 would end the record, and a tail
    // character with bit 7 set would read as the tail's last.
    if (extended && tail > kMaxExtendedTail) {
        return false;
    }

    if (extended) {
        sink.Put(CFormIndexRecord::kExtendedGroup);
    }
    // The key is at most 40 characters long, so the prefix byte stays far
    // below the marker of an extended group.
    sink.Put(static_cast<std::uint8_t>((prefix + 1) | (tail == 0 ? kNoTail : 0)));
    if (extended && tail != 0) {
        sink.Put(static_cast<std::uint8_t>(tail));
    }
    for (std::uint32_t i = prefix; i < text.GetLength(); ++i) {
        const bool last = i + 1 == text.GetLength();
        sink.Put(static_cast<std::uint8_t>(Byte(text.CharAt(i)) |
                                           (!extended && last ? kLastTailCharacter : 0)));
    }

    const auto low = static_cast<std::uint8_t>(group.number & 0xFF);
    const auto high = static_cast<std::uint8_t>(group.number >> 8);
    if (low == 0) {
        sink.Put(kZeroNumberByte);
        sink.Put(static_cast<std::uint8_t>(high + kLowByteZero));
    } else {
        sink.Put(low);
        sink.Put(high == 0 ? kZeroNumberByte : high);
    }

    sink.Put(static_cast<std::uint8_t>(group.count));
    for (std::uint32_t i = group.first; i < group.first + group.count; ++i) {
        const CTaggedText& item = forms.GetAt(i);
        if (extended) {
            sink.Put(static_cast<std::uint8_t>(item.flag1 + 1));
            sink.Put(static_cast<std::uint8_t>(item.flag2 + 1));
        } else {
            sink.Put(static_cast<std::uint8_t>(item.flag1 * 8 + item.flag2));
        }
    }
    return true;
}

// Writes every group of the list, ',' between them; false when one of them
// cannot be stored.
bool WriteGroups(const CTaggedTextList& forms, const CDynString& key, ByteSink& sink) {
    const std::uint32_t count = forms.GetCount();
    bool first = true;
    std::uint32_t i = 0;
    while (i < count) {
        const CTaggedText& item = forms.GetAt(i);
        if (item.text.GetLength() == 0) {
            ++i;
            continue;
        }
        std::uint32_t end = i + 1;
        while (end < count && forms.GetAt(end).text == item.text) {
            ++end;
        }
        // A run too long for one count byte goes on in further groups of the
        // same text and number, which read back as the one run.
        for (std::uint32_t start = i; start < end; start += kMaxGroupItems) {
            if (!first) {
                sink.Put(CFormIndexRecord::kGroupSeparator);
            }
            first = false;
            const Group group{start, std::min(end - start, kMaxGroupItems), item.number};
            if (!WriteGroup(forms, group, key, sink)) {
                return false;
            }
        }
        i = end;
    }
    return true;
}

std::int32_t NumberOf(std::uint8_t low, std::uint8_t high) {
    if (high == kZeroNumberByte) {
        return low;
    }
    if (high >= kLowByteZero) {
        return (high - kLowByteZero) << 8;
    }
    return low | (high << 8);
}

bool ReadGroup(ByteSource& source, const CDynString& key, CTaggedTextList& forms) {
    std::uint8_t byte = 0;
    if (!source.Take(byte)) {
        return false;
    }
    const bool extended = byte == CFormIndexRecord::kExtendedGroup;
    if (extended && !source.Take(byte)) {
        return false;
    }
    std::uint32_t prefix = byte - 1u;
    const bool tail = prefix < kNoTail;
    prefix &= 0x7F;
    if (prefix > key.GetLength()) {
        return false;
    }
    CDynString text = key.Mid(0, prefix);
    if (tail && extended) {
        std::uint8_t length = 0;
        if (!source.Take(length)) {
            return false;
        }
        for (std::uint8_t i = 0; i < length; ++i) {
            if (!source.Take(byte)) {
                return false;
            }
            text.AppendChar(static_cast<char>(byte));
        }
    } else if (tail) {
        do {
            // 0x80 would stand for a last character 0, which no text has.
            if (!source.Take(byte) || byte == kLastTailCharacter) {
                return false;
            }
            text.AppendChar(static_cast<char>(byte & 0x7F));
        } while (byte < kLastTailCharacter);
    }

    std::uint8_t low = 0;
    std::uint8_t high = 0;
    std::uint8_t count = 0;
    if (!source.Take(low) || !source.Take(high) || !source.Take(count)) {
        return false;
    }
    const std::int32_t number = NumberOf(low, high);
    // Items with an empty text are never written: a group of them (no
    // prefix, no tail) is read over and kept out of the list, so that it
    // cannot part two groups of one text that the next write would join.
    const bool kept = text.GetLength() != 0;
    for (std::uint8_t i = 0; i < count; ++i) {
        CTaggedText item{number, 0, 0, text};
        if (extended) {
            std::uint8_t first = 0;
            std::uint8_t second = 0;
            if (!source.Take(first) || !source.Take(second)) {
                return false;
            }
            item.flag1 = static_cast<std::uint8_t>(first - 1);
            item.flag2 = static_cast<std::uint8_t>(second - 1);
        } else {
            if (!source.Take(byte)) {
                return false;
            }
            item.flag1 = static_cast<std::uint8_t>(byte >> 3);
            item.flag2 = static_cast<std::uint8_t>(byte & 7);
        }
        if (kept) {
            forms.Append(item);
        }
    }
    return true;
}

} // namespace

unsigned char* CFormIndexRecord::Data() {
    return Buffer();
}

unsigned char* CFormIndexRecord::Reserve(std::uint32_t length) {
    unsigned char* buffer = CTableRecord::Reserve(length);
    end_ = buffer != nullptr ? length : 0;
    return buffer;
}

std::uint32_t CFormIndexRecord::Length() {
    return length_;
}

void CFormIndexRecord::Clear() {
    key_.Empty();
    forms_.Clear();
}

CDynString CFormIndexRecord::GetKey() {
    return key_;
}

void CFormIndexRecord::SetKey(CDynString key) {
    key_ = key;
}

void CFormIndexRecord::Unpack() {
    SetStatus(0);
    forms_.Clear();
    if (!Decode()) {
        forms_.Clear();
        SetStatus(TBL_CORRUPT_FILE);
    } else if (forms_.GetStatus() != 0) {
        SetStatus(TBL_MEMORY);
    }
}

bool CFormIndexRecord::Decode() {
    const unsigned char* data = Buffer();
    if (data == nullptr) {
        return true;
    }
    ByteSource source(data, end_);
    while (!source.AtEnd()) {
        if (!ReadGroup(source, key_, forms_)) {
            return false;
        }
        source.SkipIf(kGroupSeparator);
    }
    return true;
}

void CFormIndexRecord::Pack() {
    SetStatus(0);
    if (forms_.GetStatus() != 0) {
        // A list that lost items to a failed copy must not replace a whole
        // record.
        SetStatus(TBL_MEMORY);
        return;
    }
    // The key as the table hands it back when it reads the record, against
    // which the prefixes must be taken.
    const CDynString key = StoredEntryKey(key_);
    // The sizes first, so that a list the format cannot hold leaves the
    // buffer and the length as they were.
    ByteSink sizer(nullptr);
    if (!WriteGroups(forms_, key, sizer)) {
        SetStatus(TBL_BAD_WRITE_PARAMETERS);
        return;
    }
    const std::uint32_t size = sizer.Size();
    unsigned char* buffer = Reserve(size + 2);
    if (buffer == nullptr) {
        return;
    }
    ByteSink writer(buffer);
    WriteGroups(forms_, key, writer);
    buffer[size] = 0;
    buffer[size + 1] = 0;
    length_ = size + 1;
}

void CFormIndexRecord::SetData(const CDynString& key, const CTaggedTextList& forms) {
    key_ = key;
    forms_ = forms;
}

void CFormIndexRecord::GetData(CDynString& key, CTaggedTextList& forms) const {
    key = key_;
    key.TrimRight(' ');
    key.TrimLeft(' ');
    forms = forms_;
}
