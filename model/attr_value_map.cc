#include "model/attr_value_map.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

#include "core/heap_seam.h"
#include "model/counted_body.h"

// A table keeps the values set so far, one cell per attribute, in attribute
// order; an attribute without a cell holds the empty value. A map holds a
// handful of the 67 attributes, so a copy (made before every change of a
// shared table, as when a rule sets an attribute of a word's cloned entry)
// and a read stay short. Header and cells are one block of the general heap
// (core/heap_seam.h); a block that cannot be had answers null.
struct CAttrValueTable {
    struct Cell {
        std::int32_t attribute;
        CAttrValue value;
    };

    // Kept by copies and stored archives; the map itself never reads it.
    std::uint32_t word = 0;
    std::int32_t refs_ = 1;
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
    // Bit a % 64 of word a / 64 set: attribute a has a cell.
    std::uint64_t present[2] = {0, 0};

    // A table with room for `capacity` cells and none in use; null when the
    // heap refuses.
    static CAttrValueTable* Make(std::uint32_t capacity) {
        void* memory = HeapAllocate(sizeof(CAttrValueTable) + capacity * sizeof(Cell));
        if (memory == nullptr) {
            return nullptr;
        }
        auto* table = new (memory) CAttrValueTable;
        table->capacity = capacity;
        return table;
    }
    // Through CountedBody::Release.
    static void operator delete(CAttrValueTable* table, std::destroying_delete_t) noexcept {
        for (std::uint32_t i = 0; i < table->count; ++i) {
            table->Cells()[i].~Cell();
        }
        table->~CAttrValueTable();
        HeapFree(table);
    }

    Cell* Cells() { return reinterpret_cast<Cell*>(this + 1); }
    const Cell* Cells() const { return reinterpret_cast<const Cell*>(this + 1); }
    // The position of the attribute's cell, or of the first cell after it
    // when it has none.
    std::uint32_t Find(std::int32_t attribute) const {
        std::uint32_t i = 0;
        while (i < count && Cells()[i].attribute < attribute) {
            ++i;
        }
        return i;
    }
    // Whether the attribute has a cell, known without a look at the cells.
    bool Holds(std::int32_t attribute) const {
        const auto bit = static_cast<std::uint32_t>(attribute);
        return (present[bit / 64] >> bit % 64 & 1) != 0;
    }
    void Mark(std::int32_t attribute) {
        const auto bit = static_cast<std::uint32_t>(attribute);
        present[bit / 64] |= std::uint64_t{1} << bit % 64;
    }
};
static_assert(sizeof(CAttrValueTable) % alignof(CAttrValueTable::Cell) == 0);

namespace {

// The room a table starts with; it doubles when full.
constexpr std::uint32_t kFirstCapacity = 4;

// A new table with count 1: no cells, or copies of `source`'s word and cells
// with room for `room` more. Null when the heap refuses.
CAttrValueTable* NewTable(const CAttrValueTable* source, std::uint32_t room) {
    const std::uint32_t count = source != nullptr ? source->count : 0;
    CAttrValueTable* table = CAttrValueTable::Make(std::max(count + room, kFirstCapacity));
    if (table != nullptr && source != nullptr) {
        table->word = source->word;
        table->present[0] = source->present[0];
        table->present[1] = source->present[1];
        for (std::uint32_t i = 0; i < count; ++i) {
            new (&table->Cells()[i]) CAttrValueTable::Cell(source->Cells()[i]);
        }
        table->count = count;
    }
    return table;
}

// Whether the value is the empty value in every field, as an attribute
// without a cell holds it.
bool IsBlank(const CAttrValue& value) {
    return value.GetKind() == CAttrValue::kKindEmpty && value.GetNumberField() == 0 &&
           value.GetOwnerWord() == 0 && value.GetTextField().GetLength() == 0;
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
    return table_->Holds(attribute) ? table_->Cells()[table_->Find(attribute)].value : CAttrValue();
}

void CAttrValueMap::Set(std::int32_t attribute, const CAttrValue& value) {
    if (IsAttribute(attribute) && MakeUnique()) {
        Put(attribute, value);
    }
}

bool CAttrValueMap::Put(std::int32_t attribute, const CAttrValue& value) {
    if (table_->Holds(attribute)) {
        table_->Cells()[table_->Find(attribute)].value = value;
        return true;
    }
    if (IsBlank(value)) {
        return true;
    }
    if (table_->count == table_->capacity && !Replace(table_->capacity)) {
        return false;
    }
    CAttrValueTable::Cell* cells = table_->Cells();
    const std::uint32_t count = table_->count;
    const std::uint32_t at = table_->Find(attribute);
    if (at == count) {
        new (&cells[count]) CAttrValueTable::Cell{attribute, value};
    } else {
        new (&cells[count]) CAttrValueTable::Cell(std::move(cells[count - 1]));
        for (std::uint32_t i = count - 1; i > at; --i) {
            cells[i] = std::move(cells[i - 1]);
        }
        cells[at] = CAttrValueTable::Cell{attribute, value};
    }
    ++table_->count;
    table_->Mark(attribute);
    return true;
}

bool CAttrValueMap::MakeUnique() {
    if (table_ != nullptr && table_->refs_ < 2) {
        return true;
    }
    // Room for the cell that the change after a copy most often adds.
    return Replace(2);
}

bool CAttrValueMap::Replace(std::uint32_t room) {
    CAttrValueTable* fresh = NewTable(table_, room);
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
    for (std::uint32_t i = 0; i < table_->count; ++i) {
        const CAttrValueTable::Cell& cell = table_->Cells()[i];
        const std::uint32_t kind = cell.value.GetKind();
        if (kind == CAttrValue::kKindEmpty ||
            (kind == CAttrValue::kKindNumber && cell.value.AsNumber() == 0)) {
            continue;
        }
        text.AppendField(
            CDynString::FromULong(static_cast<std::uint32_t>(cell.attribute), 0, 0, ' '));
        text.AppendField(cell.value.ToTypedText());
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
        if (attribute >= 0 && !Put(attribute, value)) {
            return;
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
