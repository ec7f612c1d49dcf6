/*
 * Opens a binary message file, keeps its index in memory and fetches texts on demand. Lookup first
 * searches the texts already read, then finds the group's base in the index, has LoadTable bring
 * in the group's offset table unless it is current, and reads the text from the file. One table
 * buffer serves all groups in turn, so alternating between groups costs a table read for each text
 * not yet kept. Until Open succeeds the message count is 0 and Lookup refuses every number.
 */
#include "core/message_catalog.h"

#include <cstring>

#include "core/file_area.h"
#include "core/file_open.h"
#include "core/heap_seam.h"
#include "core/little_endian.h"

namespace {

constexpr std::uint32_t kIndexRecordSize = 10;
// A text and its zero byte fill at most this many bytes.
constexpr std::uint32_t kTextRead = 255;
constexpr std::int32_t kLargestGroup = 0xFF;

} // namespace

void CMessageCatalog::BufferDeleter::operator()(std::uint16_t* buffer) const noexcept {
    HeapFree(buffer);
}

bool CMessageCatalog::Open(const CDynString& name) {
    // All state is dropped before the file is looked for, so a failed Open leaves no texts or
    // count of the former catalogue behind.
    file_.reset();
    table_.reset();
    index_.RemoveAll();
    loaded_.RemoveAll();
    current_group_ = 0;
    table_loads_ = 0;
    name_ = name;
    message_count_ = 0;

    file_ = OpenFile(AREA_HOME, name);
    if (file_ == nullptr) {
        file_ = OpenFile(AREA_SHARED, name);
    }
    if (file_ == nullptr) {
        return false;
    }
    std::uint16_t count = 0;
    for (;;) {
        std::uint8_t record[kIndexRecordSize];
        if (!ReadExactly(*file_, record, kIndexRecordSize)) {
            return false;
        }
        // This comes before the test for group 0, so even the end record can supply the count.
        if (count == 0) {
            count = static_cast<std::uint16_t>(LoadUInt16(record + 6));
        }
        const std::uint8_t group = record[1];
        if (group == 0) {
            break;
        }
        const IndexEntry entry{group, static_cast<std::uint16_t>(LoadUInt16(record + 2))};
        if (!index_.Add(entry)) {
            return false;
        }
    }
    // The extra entry keeps the size above zero when the count is 0.
    table_.reset(static_cast<std::uint16_t*>(HeapAllocate((count + 1u) * sizeof(std::uint16_t))));
    if (table_ == nullptr) {
        return false;
    }
    std::memset(table_.get(), 0, (count + 1u) * sizeof(std::uint16_t));
    // Look-ups need the count; it is set only once the index stands.
    message_count_ = count;
    return true;
}

bool CMessageCatalog::LoadTable(std::uint32_t group, std::uint32_t base) {
    current_group_ = static_cast<std::uint8_t>(group);
    ++table_loads_;
    std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(table_.get());
    file_->Seek(static_cast<std::int32_t>(base));
    if (!ReadExactly(*file_, bytes, message_count_ * 2u)) {
        // A table read only in part must not serve a later look-up.
        current_group_ = 0;
        return false;
    }
    for (std::uint32_t i = 0; i < message_count_; ++i) {
        // Converts in place: entry i is written over the same two bytes it was read from, so
        // entries still to be converted stay intact.
        table_.get()[i] = static_cast<std::uint16_t>(LoadUInt16(bytes + 2 * i));
    }
    return true;
}

std::uint32_t CMessageCatalog::FindKey(std::uint32_t key, bool& found) const {
    std::uint32_t low = 0;
    std::uint32_t high = loaded_.GetCount();
    // Finds the first key not below the wanted one. With keys 5, 9 and 12, key 10 moves low to 2
    // and ends there, not found; inserting at 2 keeps the order.
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (loaded_.GetAt(middle).key < key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    found = low < loaded_.GetCount() && loaded_.GetAt(low).key == key;
    return low;
}

bool CMessageCatalog::Lookup(std::int32_t number, std::int32_t group, CDynString& text) {
    if (number < 0 || static_cast<std::uint32_t>(number) >= message_count_ || file_ == nullptr) {
        return false;
    }
    // The index holds only byte-sized groups, and outside them the key
    // would not be unique.
    if (group < 0 || group > kLargestGroup) {
        return false;
    }
    // With a count of 100, message 7 of group 3 has key 307. As the number is below the count, two
    // groups cannot share a key.
    const std::uint32_t key =
        static_cast<std::uint32_t>(number) + static_cast<std::uint32_t>(group) * message_count_;
    bool found = false;
    const std::uint32_t position = FindKey(key, found);
    if (found) {
        text = loaded_.GetAt(position).text;
        return true;
    }

    std::uint32_t base = 0;
    bool listed = false;
    // There is no early exit, so if a group is listed twice its last entry counts.
    for (std::uint32_t i = 0; i < index_.GetCount(); ++i) {
        const IndexEntry& entry = index_.GetAt(i);
        if (entry.group == group) {
            base = entry.base;
            listed = true;
        }
    }
    if (!listed || base == 0) {
        return false;
    }
    if (group != current_group_ && !LoadTable(static_cast<std::uint32_t>(group), base)) {
        return false;
    }

    char bytes[kTextRead];
    std::uint32_t got = 0;
    // With base 30, 50 messages and a table entry of 4, the text is at 30 + 100 + 4 = 134.
    file_->Seek(static_cast<std::int32_t>(base + 2u * message_count_ + table_.get()[number]));
    // A text near the end of the file (or of a package member) comes back
    // short: only a read that gives nothing fails.
    file_->ReadSome(bytes, kTextRead, got);
    if (file_->GetError() != FILE_OK || got == 0) {
        if (file_->GetError() == FILE_OK) {
            file_->SetError(FILE_READ_ERROR);
        }
        return false;
    }
    // The search stops at the bytes received, as a text cut short by the end of the file may have
    // no zero byte.
    const auto length = static_cast<std::uint32_t>(strnlen(bytes, got));
    CDynString read;
    if (length > 0) {
        std::memcpy(read.GetBuffer(length), bytes, length);
        read.SetLength(length);
    }

    // The key was not found above, so it goes in at `position`.
    loaded_.InsertAt(position, LoadedText{key, read});
    text = read;
    return true;
}

CMessageCatalog& GlobalMessageCatalog() {
    // Constructed on the first call, so it does not depend on the order in which other static
    // objects are set up.
    static CMessageCatalog catalog;
    return catalog;
}

CDynString GetMessageText(std::int32_t number, std::int32_t group) {
    CDynString text;
    if (!GlobalMessageCatalog().Lookup(number, group, text)) {
        return "***";
    }
    return text;
}
