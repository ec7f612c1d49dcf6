/*
 * Keeps one sentence's tables, maps and word records in a shared body and turns them to and from
 * text. Getters read the body as it stands; changes ask Edit for an unshared one first and are
 * skipped when it answers null. Word records sit in a raw heap block managed by Grow and
 * FreeRecords, in which each cell up to the capacity is constructed. ToText and FromText must
 * agree on the order of the fields, since a field is known by its place alone.
 */
#include "model/sentence_record_ref.h"

#include <memory>
#include <new>

#include "core/dyn_array.h"
#include "core/heap_seam.h"
#include "core/own_body.h"

namespace {

// Written by ToText and looked for by FromText. If the two differed, the word would be taken for
// the record count.
constexpr const char* kContractKeyword = "contract";
// Room made beyond the records asked for, at the least (GrownCapacity).
constexpr std::uint32_t kRecordSlack = 4;

// The number of whole fields at the front of `text`.
std::uint32_t CountFields(CDynString text) {
    // Popping uses up only this by-value copy, so the caller can still read the fields after
    // counting them.
    std::uint32_t count = 0;
    while (text.HasWholeField()) {
        text.PopField();
        ++count;
    }
    return count;
}

} // namespace

// The reference count, records and capacity are left out of the copied members: the new body
// starts with one holder and gets an array of its own.
CSentenceRecordRef::Body::Body(const Body& other)
    : status(other.status), table1(other.table1), table2(other.table2), map1(other.map1),
      map2(other.map2) {
    // A count above 0 without an array is what a failed Grow leaves behind. The copy keeps that
    // state, status included, and does not count as a failed copy.
    if (other.count == 0 || other.records == nullptr) {
        count = other.count;
        return;
    }
    if (!Grow(other.count)) {
        // A constructor cannot return a failure, so the flag carries it to the check in Edit.
        copyFailed = true;
        return;
    }
    for (std::uint32_t i = 0; i < other.count; ++i) {
        records[i] = other.records[i];
    }
    count = other.count;
}

CSentenceRecordRef::Body::~Body() {
    FreeRecords();
}

// The count is left as it was, so readers must test the array pointer as well as the count.
void CSentenceRecordRef::Body::FreeRecords() {
    if (records != nullptr) {
        // Destroys up to the capacity, not the count, because Grow constructs the spare cells too.
        std::destroy_n(records, capacity);
        HeapFree(records);
    }
    records = nullptr;
    capacity = 0;
}

// The new block is filled before the old one is freed. The status is set on failure and never
// reset here, so 3000 stays with the body even if a later growth succeeds.
bool CSentenceRecordRef::Body::Grow(std::uint32_t n) {
    if (records != nullptr && capacity >= n) {
        return true;
    }
    // Near the top of the range the sum is made in 64 bits so that it cannot wrap to a small
    // number. For n = 4294967292 it gives 4294967296, which is above UINT32_MAX, and the growth is
    // refused like a failed allocation.
    const std::uint64_t cells = n <= UINT32_MAX - kRecordSlack
                                    ? GrownCapacity(n, capacity, kRecordSlack)
                                    : std::uint64_t{n} + kRecordSlack;
    void* memory = cells <= UINT32_MAX
                       ? HeapAllocate(static_cast<std::size_t>(cells) * sizeof(CWordRecordRef))
                       : nullptr;
    if (memory == nullptr) {
        FreeRecords();
        status = kStatusOutOfMemory;
        return false;
    }
    auto* fresh = static_cast<CWordRecordRef*>(memory);
    std::uninitialized_default_construct_n(fresh, static_cast<std::size_t>(cells));
    // Both limits are needed: after a failed growth, or while FromText is reading, the count can
    // be above 0 with a capacity of 0, and there is nothing to copy.
    for (std::uint32_t i = 0; i < capacity && i < count; ++i) {
        fresh[i] = records[i];
    }
    FreeRecords();
    records = fresh;
    capacity = static_cast<std::uint32_t>(cells);
    return true;
}

std::int32_t CSentenceRecordRef::GetRecordStatus() const {
    return body_.Get() != nullptr ? body_.Get()->status : 0;
}

CTreeTable CSentenceRecordRef::GetTreeTable1() const {
    return body_.Get() != nullptr ? body_.Get()->table1 : CTreeTable();
}

CTreeTable CSentenceRecordRef::GetTreeTable2() const {
    return body_.Get() != nullptr ? body_.Get()->table2 : CTreeTable();
}

CTreeTable* CSentenceRecordRef::EditTreeTable1() {
    // The pointer leads into the current body. Once the handle is copied, that body is shared, so
    // ask again for a pointer before storing more trees.
    Body* body = Edit();
    return body != nullptr ? &body->table1 : nullptr;
}

CTreeTable* CSentenceRecordRef::EditTreeTable2() {
    Body* body = Edit();
    return body != nullptr ? &body->table2 : nullptr;
}

CContractionMap CSentenceRecordRef::GetContractionMap1() const {
    return body_.Get() != nullptr ? body_.Get()->map1 : CContractionMap();
}

CContractionMap CSentenceRecordRef::GetContractionMap2() const {
    return body_.Get() != nullptr ? body_.Get()->map2 : CContractionMap();
}

void CSentenceRecordRef::SetContractionMap1(const CContractionMap& map) {
    if (Body* body = Edit()) {
        body->map1 = map;
    }
}

void CSentenceRecordRef::SetContractionMap2(const CContractionMap& map) {
    if (Body* body = Edit()) {
        body->map2 = map;
    }
}

CWordRecordRef CSentenceRecordRef::GetWordRecord(std::uint32_t index) const {
    const Body* body = body_.Get();
    if (body == nullptr || body->records == nullptr || index >= body->count) {
        return CWordRecordRef();
    }
    return body->records[index];
}

void CSentenceRecordRef::SetWordRecord(std::uint32_t index, const CWordRecordRef& record) {
    Body* body = Edit();
    // The highest index is refused because index + 1 would wrap to 0. With a count of 2, storing
    // at index 5 asks for room for 6 and raises the count to 6; cells 2 to 4 stay as Grow
    // constructed them.
    if (body == nullptr || index == UINT32_MAX || !body->Grow(index + 1)) {
        return;
    }
    body->records[index] = record;
    if (body->count <= index) {
        body->count = index + 1;
    }
}

std::uint32_t CSentenceRecordRef::GetWordRecordCount() const {
    return body_.Get() != nullptr ? body_.Get()->count : 0;
}

CDynString CSentenceRecordRef::ToText() const {
    const Body* body = body_.Get();
    CDynString text;
    text.AppendField(GetTreeTable1().ToText());
    text.AppendField(GetTreeTable2().ToText());
    text.AppendField(kContractKeyword);
    text.AppendField(GetContractionMap1().ToText());
    text.AppendField(GetContractionMap2().ToText());
    // A body that lost its array is written as having no records, although GetWordRecordCount
    // still gives the old count.
    if (body == nullptr || body->count == 0 || body->records == nullptr) {
        text.AppendField("0");
        return text;
    }
    text.AppendField(CDynString::FromULong(body->count, 0, 0, ' '));
    for (std::uint32_t i = 0; i < body->count; ++i) {
        text.AppendField(body->records[i].ToText());
    }
    return text;
}

// The count is cut to the fields that follow it, so a damaged text cannot
// ask for an array of any size.
void CSentenceRecordRef::FromText(const CDynString& source) {
    body_.Release();
    if (source.GetLength() == 0) {
        return;
    }
    Body* body = Edit();
    if (body == nullptr) {
        return;
    }
    CDynString text = source;
    body->table1.FromText(text.PopField());
    body->table2.FromText(text.PopField());
    CDynString field = text.PopField();
    // Without the keyword, the field just popped is already the count, so no other field may be
    // taken before it is read.
    if (field == CDynString(kContractKeyword)) {
        body->map1.FromText(text.PopField());
        body->map2.FromText(text.PopField());
        field = text.PopField();
    }
    // A negative number turns into a very large one here and is cut as well: -1 becomes
    // 4294967295, and with 3 fields left the count is 3.
    std::uint32_t count = static_cast<std::uint32_t>(field.ToInt());
    const std::uint32_t present = CountFields(text);
    if (count > present) {
        count = present;
    }
    // Set before growing, so if the array cannot be had the count stays and the records read as
    // empty.
    body->count = count;
    if (count == 0 || !body->Grow(count)) {
        return;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        body->records[i].FromText(text.PopField());
    }
}

// A copy whose records could not be shared fails as a copy that could not
// be made.
CSentenceRecordRef::Body* CSentenceRecordRef::Edit() {
    return OwnBody(body_, status_, [](const Body& body) { return !body.copyFailed; });
}
