/*
 * Saves a headword's entries before the dictionary changes them, and keeps a stored list of the
 * saves whose change is not yet known to have succeeded. RecordChange lists and writes a record,
 * Settle takes this object's items off again, and ResolveOthers judges the items of other writers
 * by digest. These paths alter the list in memory and write it back whole under the table's lock.
 * TakeTableStatus moves failures from the table to status_.
 */
#include "dictionary/journal_table.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "dictionary/journal_stamp.h"
#include "dictionary/record_digest.h"
#include "dictionary/table_file_lock.h"
#include "dictionary/table_property.h"
#include "dictionary/table_status.h"

namespace {

const char* const kContainerExtension = ".CJS";
const char* const kDataExtension = ".CJD";
const char* const kIndexExtension = ".CJI";
constexpr std::uint8_t kPlainKeys = 0;

// The pending records as the property "pending" holds them: one item a
// record, each the digest in 16 hexadecimal digits, the dictionary's key
// and the journal key in hexadecimal, separated by blanks and ended by ';'.
// Keys may hold any character but the terminating zero.
void AppendHex(const CDynString& text, std::string& out) {
    static const char kDigits[] = "0123456789abcdef";
    for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
        const auto byte = static_cast<unsigned char>(text.CharAt(i));
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

// Two digits make a byte: "4a" gives 4 * 16 + 10 = 74. A zero byte is refused, because the
// assignment from c_str() would end the key there.
bool ParseHex(std::string_view hex, CDynString& text) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) {
            return false;
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    text = bytes.c_str();
    return true;
}

} // namespace

CDynString CJournalTable::EncodePending(const std::vector<PendingChange>& pending) {
    std::string text;
    for (const PendingChange& change : pending) {
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx",
                      static_cast<unsigned long long>(change.after));
        text += digest;
        text += ' ';
        AppendHex(change.data_key, text);
        text += ' ';
        AppendHex(change.journal_key, text);
        text += ';';
    }
    return text.c_str();
}

// Cuts items off the front until none is left. Digest 42 with the keys "AB" and "AC" reads
// "000000000000002a 4142 4143;", so first is 16, second 21 and end 26. On false, `pending` may
// still hold the items before the damaged one and must not be used.
bool CJournalTable::DecodePending(const CDynString& stored, std::vector<PendingChange>& pending) {
    std::string_view text(stored.GetStr(), stored.GetLength());
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::size_t first = text.find(' ');
        const std::size_t second =
            first == std::string_view::npos ? first : text.find(' ', first + 1);
        if (end == std::string_view::npos || first != 16 || second == std::string_view::npos ||
            second > end) {
            return false;
        }
        PendingChange change;
        change.after = 0;
        for (std::size_t i = 0; i < 16; ++i) {
            const int value = HexValue(text[i]);
            if (value < 0) {
                return false;
            }
            change.after = change.after * 16 + static_cast<std::uint64_t>(value);
        }
        if (!ParseHex(text.substr(first + 1, second - first - 1), change.data_key) ||
            !ParseHex(text.substr(second + 1, end - second - 1), change.journal_key)) {
            return false;
        }
        pending.push_back(change);
        text.remove_prefix(end + 1);
    }
    return true;
}

namespace {

CDynString JournalKey(const CDynString& root, std::uint32_t stamp) {
    CDynString key = root;
    key.Append(JournalStampText(stamp));
    return key;
}

} // namespace

CJournalTable::CJournalTable(const CDynString& path, std::int32_t language,
                             std::int32_t secondLanguage)
    : record_(language, secondLanguage), path_(path) {
    table_.reset(new (std::nothrow)
                     CIsamTable(path + kContainerExtension, path + kDataExtension,
                                path + kIndexExtension, &record_, EmptyTablePropertyList()));
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return;
    }
    // The files are made by the first change.
    if (!TakeTableStatus() && status_ == TBL_FILE_NOT_FOUND) {
        status_ = 0;
    }
}

CJournalTable::~CJournalTable() = default;

bool CJournalTable::RecordChange(const CSimpleWordRef& word, const CDynString& dataKey,
                                 std::uint64_t after, const CurrentDigest& current) {
    status_ = 0;
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return false;
    }
    const CDynString root = word.GetRootKey().Mid(0, kRootKeyLength);
    const std::uint32_t stamp = CurrentStamp();

    if (!EnsureFiles()) {
        return false;
    }
    bool ok = false;
    {
        // One hold of the lock covers the search for a free key and its use, so no other writer
        // can take the key in between. The block ends before the table's status is taken, so a
        // failure to unlock counts too.
        const CTableFileLock lock(table_.get());
        std::vector<PendingChange> pending;
        CDynString key;
        // The record is listed as pending before it is written: a listed
        // record that is missing is passed over when it is resolved.
        if (lock.IsHeld() && ReadPending(pending) && ResolveOthers(pending, current) &&
            FindFreeKey(root, stamp, key)) {
            // The fields go in the struct's order, journal key first, though EncodePending writes
            // the dictionary's key first; both are strings, so a swap would compile.
            pending.push_back(PendingChange{key, dataKey, after});
            if (WritePending(pending)) {
                // The word and key go in only now, because DeleteRecordOf reads records into this
                // same object and would overwrite them. WriteRecord then files under the key
                // GetKey answers.
                record_.SetObject(word);
                record_.SetKey(key);
                table_->WriteRecord();
                ok = table_->GetStatus() == 0;
                // Noted even when the write failed: the item is on the list by now, and Settle
                // must take it off.
                unsettled_.push_back(key);
            }
        }
    }
    return TakeTableStatus() && ok;
}

void CJournalTable::Settle(bool kept) {
    if (unsettled_.empty()) {
        return;
    }
    {
        const CTableFileLock lock(table_.get());
        std::vector<PendingChange> pending;
        if (lock.IsHeld() && ReadPending(pending)) {
            bool settled = true;
            // The test also deletes: without `kept`, each own record goes as its item is met. Once
            // a deletion fails, settled stays false, further deletions are skipped and the list is
            // not written, so the stored one still names every record.
            std::erase_if(pending, [&](const PendingChange& change) {
                const bool own = std::find(unsettled_.begin(), unsettled_.end(),
                                           change.journal_key) != unsettled_.end();
                settled = settled && (!own || kept || DeleteRecordOf(change.journal_key));
                return own;
            });
            if (settled) {
                WritePending(pending);
            }
        }
    }
    // What could not be settled now is resolved by the next writer.
    unsettled_.clear();
    table_->SetStatus(0);
    status_ = 0;
}

bool CJournalTable::ResolvePending(const CurrentDigest& current) {
    status_ = 0;
    if (table_ == nullptr || !table_->IsOpen()) {
        return true;
    }
    {
        const CTableFileLock lock(table_.get());
        std::vector<PendingChange> pending;
        if (lock.IsHeld() && ReadPending(pending) && !pending.empty() &&
            ResolveOthers(pending, current)) {
            WritePending(pending);
        }
    }
    return TakeTableStatus();
}

// Takes no lock itself. A failed read looks the same as an empty list, and status_ is left alone.
bool CJournalTable::HasPending() {
    std::vector<PendingChange> pending;
    const bool read = table_ != nullptr && table_->IsOpen() && ReadPending(pending);
    if (table_ != nullptr) {
        table_->SetStatus(0);
    }
    return read && !pending.empty();
}

bool CJournalTable::ResolveOthers(std::vector<PendingChange>& pending,
                                  const CurrentDigest& current) {
    for (auto change = pending.begin(); change != pending.end();) {
        if (std::find(unsettled_.begin(), unsettled_.end(), change->journal_key) !=
            unsettled_.end()) {
            ++change;
            continue;
        }
        std::uint64_t now = kNoRecordDigest;
        if (!current(change->data_key, now)) {
            table_->SetStatus(TBL_READ_ERROR);
            return false;
        }
        // Equal digests mean that the change reached the dictionary, so the journal record stays.
        // For a deletion `after` is kNoRecordDigest: with the dictionary's record gone, `now` is
        // the same and the journal record is kept; with it still there, the journal record is
        // deleted.
        if (now != change->after && !DeleteRecordOf(change->journal_key)) {
            return false;
        }
        change = pending.erase(change);
    }
    return true;
}

bool CJournalTable::DeleteRecordOf(const CDynString& key) {
    table_->SeekAndRead(CIsamTable::Seek::kExact, key);
    // A missing record counts as deleted: its write may have failed, or an earlier pass removed
    // it.
    if (table_->GetStatus() == TBL_RECNOTFOUND) {
        table_->SetStatus(0);
        return true;
    }
    if (table_->GetStatus() == 0) {
        table_->DeleteRecord();
    }
    return table_->GetStatus() == 0;
}

bool CJournalTable::ReadPending(std::vector<PendingChange>& pending) {
    pending.clear();
    CDynString text;
    if (!table_->ReadStoredProperty(kPropertyPending, "pending", text)) {
        return false;
    }
    if (!DecodePending(text, pending)) {
        table_->SetStatus(TBL_CORRUPT_FILE);
        return false;
    }
    return true;
}

// Writes the list whole, so pass every item read under the same lock, other writers' included; one
// left out stops being pending.
bool CJournalTable::WritePending(const std::vector<PendingChange>& pending) {
    return table_->AddPropertyResource(
        CTableProperty(kPropertyPending, "pending", EncodePending(pending), 0));
}

bool CJournalTable::EnsureFiles() {
    if (table_->IsOpen()) {
        return true;
    }
    // Made whole in one step; when another process made them first, its
    // files are the journal's.
    if (!table_->Create(path_ + kContainerExtension, path_ + kDataExtension,
                        path_ + kIndexExtension, kPlainKeys) &&
        table_->GetStatus() == TBL_FILE_ALREADY_EXISTS) {
        // The old table is destroyed here, so a pointer got earlier from GetTable no longer holds.
        // The new table's own status is taken below.
        table_.reset(new (std::nothrow)
                         CIsamTable(path_ + kContainerExtension, path_ + kDataExtension,
                                    path_ + kIndexExtension, &record_, EmptyTablePropertyList()));
        if (table_ == nullptr) {
            status_ = TBL_MEMORY;
            return false;
        }
    }
    return TakeTableStatus();
}

// The lock level taken here stays with the caller, who must drop it through the table. Until then
// the levels RecordChange and WriteRecord take inside it only count, so nothing commits between.
bool CJournalTable::Hold() {
    status_ = 0;
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return false;
    }
    if (!EnsureFiles()) {
        return false;
    }
    if (!table_->LockFile()) {
        TakeTableStatus();
        return false;
    }
    return true;
}

bool CJournalTable::FindFreeKey(const CDynString& root, std::uint32_t stamp, CDynString& key) {
    // Only changes of one headword within one stamp meet here, so the walk
    // is short; it ends at the latest when the stamp has gone round.
    std::uint32_t candidate = stamp;
    // A key not found is free, a key found is taken, and any other status ends the search. With
    // 4294967295 taken, the unsigned count goes on at 0.
    do {
        key = JournalKey(root, candidate);
        table_->FindExact(key);
        if (table_->GetStatus() == TBL_RECNOTFOUND) {
            table_->SetStatus(0);
            return true;
        }
        if (table_->GetStatus() != 0) {
            return false;
        }
        ++candidate;
    } while (candidate != stamp);
    table_->SetStatus(TBL_KEY_ALREADY_EXISTS);
    return false;
}

std::uint32_t CJournalTable::CurrentStamp() const {
    return JournalStamp(CurrentLocalTime());
}

// Clearing matters for what follows: LockFile and UnlockFile keep a failure only while the table's
// status is 0, so an old code would hide a new one.
bool CJournalTable::TakeTableStatus() {
    status_ = table_->GetStatus();
    table_->SetStatus(0);
    return status_ == 0;
}
