#include "model/attr_value_map.h"

#include <cstddef>
#include <new>

#include "core/heap_seam.h"
#include "model/counted_body.h"

// Tables come from the general heap and are made only with
// new (std::nothrow), which answers null when the heap refuses.
struct CAttrValueTable {
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
        return HeapAllocate(bytes);
    }
    static void operator delete(void* memory) noexcept { HeapFree(memory); }
    static void operator delete(void* memory, const std::nothrow_t&) noexcept { HeapFree(memory); }

    // Kept by copies and stored archives; the map itself never reads it.
    std::uint32_t word = 0;
    std::int32_t refs_ = 1;
    CAttrValue cells[CAttrValueMap::kAttrCount];
};

namespace {

// A new table with count 1: empty values, or copies of `source`'s word and
// cells. Null when the heap refuses.
CAttrValueTable* NewTable(const CAttrValueTable* source) {
    auto* table = new (std::nothrow) CAttrValueTable;
    if (table != nullptr && source != nullptr) {
        table->word = source->word;
        for (std::int32_t i = 0; i < CAttrValueMap::kAttrCount; ++i) {
            table->cells[i] = source->cells[i];
        }
    }
    return table;
}

bool IsAttribute(std::int32_t attribute) {
    return attribute >= 0 && attribute < CAttrValueMap::kAttrCount;
}

// The attribute number of a number field: decimal digits only, below 67.
// -1 for anything else, so that a damaged pair is skipped instead of
// landing in attribute 0.
std::int32_t AttributeOfField(const CDynString& field) {
    const std::uint32_t length = field.GetLength();
    if (length == 0) {
        return -1;
    }
    std::int32_t attribute = 0;
    for (std::uint32_t i = 0; i < length; ++i) {
        const char c = field.CharAt(i);
        if (c < '0' || c > '9') {
            return -1;
        }
        attribute = attribute * 10 + (c - '0');
        if (attribute >= CAttrValueMap::kAttrCount) {
            return -1;
        }
    }
    return attribute;
}

} // namespace

CAttrValueMap::CAttrValueMap(const CAttrValueMap& other)
    : status_(other.status_), table_(other.table_) {
    CountedBody::AddReference(table_);
}

CAttrValueMap& CAttrValueMap::operator=(const CAttrValueMap& other) {
    if (table_ == other.table_) {
        return *this;
    }
    CountedBody::Share(table_, other.table_);
    status_ = other.status_;
    return *this;
}

CAttrValue CAttrValueMap::Get(std::int32_t attribute) const {
    if (table_ == nullptr || !IsAttribute(attribute)) {
        return CAttrValue();
    }
    return table_->cells[attribute];
}

void CAttrValueMap::Set(std::int32_t attribute, const CAttrValue& value) {
    if (!IsAttribute(attribute) || !MakeUnique()) {
        return;
    }
    table_->cells[attribute] = value;
}

bool CAttrValueMap::MakeUnique() {
    if (table_ != nullptr && table_->refs_ < 2) {
        return true;
    }
    CAttrValueTable* fresh = NewTable(table_);
    Release();
    table_ = fresh;
    if (fresh == nullptr) {
        status_ = kStatusOutOfMemory;
        return false;
    }
    return true;
}

void CAttrValueMap::Release() {
    CountedBody::Release(table_);
}

CDynString CAttrValueMap::ToText() const {
    CDynString text;
    if (table_ == nullptr) {
        return text;
    }
    for (std::int32_t i = 0; i < kAttrCount; ++i) {
        const CAttrValue& value = table_->cells[i];
        const std::uint32_t kind = value.GetKind();
        if (kind == CAttrValue::kKindEmpty ||
            (kind == CAttrValue::kKindNumber && value.AsNumber() == 0)) {
            continue;
        }
        text.AppendField(CDynString::FromULong(static_cast<std::uint32_t>(i), 0, 0, ' '));
        text.AppendField(value.ToTypedText());
    }
    return text;
}

void CAttrValueMap::FromText(const CDynString& text) {
    Release();
    if (text.GetLength() == 0 || !MakeUnique()) {
        return;
    }
    CDynString rest = text;
    while (rest.HasWholeField()) {
        const std::int32_t attribute = AttributeOfField(rest.PopField());
        CAttrValue value;
        value.FromTypedText(rest.PopField());
        if (attribute >= 0) {
            table_->cells[attribute] = value;
        }
    }
}

std::uint32_t CAttrValueMap::GetLeadingWord() const {
    return table_ != nullptr ? table_->word : 0;
}

void CAttrValueMap::SetLeadingWord(std::uint32_t word) {
    if (MakeUnique()) {
        table_->word = word;
    }
}
