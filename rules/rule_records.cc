/*
 * Converts rule records between their members and the byte layout of a table row. Each record type
 * supplies its own field order to two shared helpers: UnpackWith runs a bounded reader over the
 * buffer the table filled, and PackWith reserves a buffer and runs a writer over it. Pack and
 * Unpack of a type must therefore name the same fields in the same order. Results are reported
 * through the record's status, not a return value.
 */
#include "rules/rule_records.h"

#include "core/heap_seam.h"
#include "core/record_bytes.h"
#include "dictionary/table_status.h"

namespace {

// The zero bytes the table appends to every record it reads.
constexpr std::uint32_t kTableZeros = 2;

constexpr std::int32_t kDamaged = TBL_CORRUPT_FILE;

// An empty text still takes one byte, its terminator.
std::uint32_t ZeroTextSize(const CDynString& text) {
    return text.GetLength() + 1;
}

} // namespace

// Keeps the end of the readable bytes short of the appended zeros: a reserve of 10 gives a read
// end of 8. A failed reserve or a length under 2 gives 0, so nothing can be read.
unsigned char* CRuleRecord::Reserve(std::uint32_t length) {
    unsigned char* buffer = CTableRecord::Reserve(length);
    read_end_ = buffer != nullptr && length >= kTableZeros ? length - kTableZeros : 0;
    return buffer;
}

// A null buffer counts as a corrupt record. On failure Clear drops whatever fields were read
// before the error, so no half-read texts or lists remain.
template <typename Read> void CRuleRecord::UnpackWith(Read read) {
    SetStatus(0);
    CRecordReader reader(Buffer(), read_end_);
    const std::int32_t status = Buffer() != nullptr ? read(reader) : TBL_CORRUPT_FILE;
    if (status != 0) {
        Clear();
        SetStatus(status);
    }
}

// The writer is given no limit, so `size` must cover everything `write` puts out. When the reserve
// fails, packed_length_ keeps its former value.
template <typename Write> void CRuleRecord::PackWith(std::uint32_t size, Write write) {
    SetStatus(0);
    // Not the virtual Reserve: the read end stays that of the table's read.
    unsigned char* buffer = CTableRecord::Reserve(size);
    if (buffer == nullptr) {
        return;
    }
    CRecordWriter writer(buffer);
    write(writer);
    packed_length_ = writer.Position();
}

void CRuleGroupRecord::Clear() {
    text_.Empty();
}

void CRuleGroupRecord::Unpack() {
    UnpackWith([&](CRecordReader& reader) -> std::int32_t {
        return reader.ZeroText(text_) ? 0 : kDamaged;
    });
}

void CRuleGroupRecord::Pack() {
    PackWith(ZeroTextSize(text_), [&](CRecordWriter& writer) { writer.ZeroText(text_); });
}

void CRuleSourceRecord::Clear() {
    source_.Empty();
    group_.Empty();
}

void CRuleSourceRecord::Unpack() {
    UnpackWith([&](CRecordReader& reader) -> std::int32_t {
        std::uint16_t kind = 0;
        if (!reader.Word(kind) || !reader.ZeroText(group_) || !reader.ZeroText(source_)) {
            return kDamaged;
        }
        // Set only once both texts are read; Clear leaves the kind alone, so a damaged record
        // keeps the earlier one.
        kind_ = kind;
        return 0;
    });
}

void CRuleSourceRecord::Pack() {
    PackWith(2 + ZeroTextSize(group_) + ZeroTextSize(source_), [&](CRecordWriter& writer) {
        writer.Word(kind_);
        writer.ZeroText(group_);
        writer.ZeroText(source_);
    });
}

void CRuleImageRecord::Clear() {
    image_ = CBlockDyn();
    group_.Empty();
}

void CRuleImageRecord::Unpack() {
    UnpackWith([&](CRecordReader& reader) -> std::int32_t {
        std::uint16_t kind = 0;
        std::uint16_t code = 0;
        std::uint16_t length = 0;
        const unsigned char* bytes = nullptr;
        if (!reader.Word(kind) || !reader.Word(code) || !reader.ZeroText(group_) ||
            !reader.Word(length) || !reader.Bytes(length, bytes)) {
            return kDamaged;
        }
        kind_ = kind;
        compiled_code_ = code;
        image_ = CBlockDyn(bytes, length);
        return 0;
    });
}

void CRuleImageRecord::Pack() {
    // The length field has 16 bits: a longer image would be stored cut.
    if (image_.GetLength() > kMaxImageLength) {
        SetStatus(TBL_BAD_WRITE_PARAMETERS);
        return;
    }
    // The 6 covers three words: kind, code and image length. A group of 2 characters with a
    // 10-byte image needs 6 + 3 + 10 = 19.
    PackWith(6 + ZeroTextSize(group_) + image_.GetLength(), [&](CRecordWriter& writer) {
        writer.Word(kind_);
        writer.Word(compiled_code_);
        writer.ZeroText(group_);
        writer.Word(static_cast<std::uint16_t>(image_.GetLength()));
        writer.Bytes(image_.GetData(), image_.GetLength());
    });
}

void CKeyedRuleRecord::Clear() {
    // A fresh list: the array keeps a failure status until it is replaced.
    references_ = CRuleRefList();
}

void CKeyedRuleRecord::Unpack() {
    UnpackWith([&](CRecordReader& reader) -> std::int32_t {
        std::uint16_t count = 0;
        if (!reader.Word(count)) {
            return kDamaged;
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint16_t type = 0;
            CRuleRef reference;
            if (!reader.Word(type) || !reader.ZeroText(reference.name)) {
                return kDamaged;
            }
            reference.type = type;
            // References are appended to what the list already holds. If one cannot be added,
            // UnpackWith discards the whole list.
            if (!references_.Add(reference)) {
                return kStatusOutOfMemory;
            }
        }
        return 0;
    });
}

void CKeyedRuleRecord::Pack() {
    const std::uint32_t count = references_.GetCount();
    // Checked before any size is summed, since the count is narrowed to a 16-bit word below.
    if (count > kMaxReferences) {
        SetStatus(TBL_BAD_WRITE_PARAMETERS);
        return;
    }
    std::uint32_t size = 2;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Names of 1 and 3 characters give 2 + 4 + 6 = 12 bytes in all.
        size += 2 + ZeroTextSize(references_.GetAt(i).name);
    }
    PackWith(size, [&](CRecordWriter& writer) {
        writer.Word(static_cast<std::uint16_t>(count));
        for (std::uint32_t i = 0; i < count; ++i) {
            const CRuleRef& reference = references_.GetAt(i);
            writer.Word(static_cast<std::uint16_t>(reference.type));
            writer.ZeroText(reference.name);
        }
    });
}
