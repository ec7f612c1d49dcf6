#include "dictionary/journal_table.h"

#include <new>

#include "dictionary/journal_stamp.h"
#include "dictionary/table_file_lock.h"
#include "dictionary/table_property.h"
#include "dictionary/table_status.h"

namespace {

const char* const kContainerExtension = ".CJS";
const char* const kDataExtension = ".CJD";
const char* const kIndexExtension = ".CJI";
constexpr std::uint8_t kPlainKeys = 0;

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

bool CJournalTable::RecordChange(const CSimpleWordRef& word) {
    status_ = 0;
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return false;
    }
    record_.SetObject(word);
    const CDynString root = word.GetRootKey().Mid(0, kRootKeyLength);
    const std::uint32_t stamp = CurrentStamp();

    if (!EnsureFiles()) {
        return false;
    }
    bool ok = false;
    {
        const CTableFileLock lock(table_.get());
        CDynString key;
        if (lock.IsHeld() && FindFreeKey(root, stamp, key)) {
            record_.SetKey(key);
            table_->WriteRecord();
            ok = table_->GetStatus() == 0;
        }
    }
    return TakeTableStatus() && ok;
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

void CJournalTable::Release(bool keep) {
    if (keep) {
        table_->UnlockFile();
    } else {
        table_->AbandonFile();
    }
    TakeTableStatus();
}

bool CJournalTable::FindFreeKey(const CDynString& root, std::uint32_t stamp, CDynString& key) {
    // Only changes of one headword within one stamp meet here, so the walk
    // is short; it ends at the latest when the stamp has gone round.
    std::uint32_t candidate = stamp;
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

bool CJournalTable::TakeTableStatus() {
    status_ = table_->GetStatus();
    table_->SetStatus(0);
    return status_ == 0;
}
