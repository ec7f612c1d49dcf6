#include "dictionary/isam_table.h"

#include <cstring>

#include "dictionary/isam_status.h"
#include "dictionary/record_digest.h"
#include "platform/keyed_file.h"

using platform::KeyedStatus;

bool CIsamTable::LockFile() {
    return TakeLevel(platform::LockMode::kWrite);
}

bool CIsamTable::LockFileForReading() {
    return TakeLevel(platform::LockMode::kRead);
}

bool CIsamTable::LockFileWhole() {
    return TakeLevel(platform::LockMode::kWriteWhole);
}

bool CIsamTable::TakeLevel(platform::LockMode mode) {
    // A level for writing inside levels for reading takes the file's write
    // transaction; every other level inside the first only counts.
    const bool write = mode != platform::LockMode::kRead;
    const bool upgrade = write && write_level_ == 0;
    if (lock_count_ > 0 && !upgrade) {
        ++lock_count_;
        return true;
    }
    const KeyedStatus result = open_ ? Note(file_->Lock(mode)) : KeyedStatus::kFileNotFound;
    if (result != KeyedStatus::kOk) {
        // The first failure stays in the status; the answer is false either
        // way, so that no caller writes without the lock.
        if (status_ == 0) {
            status_ = open_ ? IsamStatus(IsamOperation::kLockFile, result) : TBL_FILE_NOT_FOUND;
        }
        return false;
    }
    ++lock_count_;
    if (write) {
        write_level_ = lock_count_;
    }
    return true;
}

void CIsamTable::UnlockFile() {
    DropLevel(false);
}

void CIsamTable::AbandonFile() {
    DropLevel(true);
    if (open_) {
        file_->UnlockAllRecords(data_member_);
        locked_position_ = 0;
    }
}

void CIsamTable::DropLevel(bool abandon) {
    if (lock_count_ == 0) {
        if (status_ == 0) {
            status_ = TBL_DATA_WASNT_LOCKED;
        }
        return;
    }
    if (abandon && write_level_ != 0) {
        abandon_write_ = true;
    }
    const bool ends_write = lock_count_ == write_level_;
    if (lock_count_ > 1 && !ends_write) {
        --lock_count_;
        return;
    }
    const KeyedStatus result =
        Note(ends_write && abandon_write_ ? file_->Abandon() : file_->Unlock());
    if (result != KeyedStatus::kOk && status_ == 0) {
        status_ = IsamStatus(IsamOperation::kUnlockFile, result);
    }
    // A commit that failed may be tried again by the next UnlockFile; a
    // transaction that a failure has ended is gone.
    if (result == KeyedStatus::kOk || result == KeyedStatus::kAborted) {
        --lock_count_;
        if (ends_write) {
            write_level_ = 0;
            abandon_write_ = false;
        }
    }
}

bool CIsamTable::IsWriting() const {
    return open_ && file_->IsWriting();
}

bool CIsamTable::GetVersions(platform::DataVersions& versions) {
    const KeyedStatus result = open_ ? Note(file_->Versions(versions)) : KeyedStatus::kFileNotFound;
    if (result != KeyedStatus::kOk) {
        status_ = open_ ? IsamStatus(IsamOperation::kRead, result) : TBL_FILE_NOT_FOUND;
        return false;
    }
    return true;
}

void CIsamTable::StartRecord() {
    record_length_ = -1;
    record_->Clear();
    record_->SetKey(current_key_);
}

bool CIsamTable::FillRecord(const unsigned char* bytes, std::size_t length) {
    // The keyed file stores no record of a billion bytes or more, so the
    // size and the two bytes after it fit 32 bits.
    const auto size = static_cast<std::uint32_t>(length);
    unsigned char* buffer = record_->Reserve(size + 2);
    if (buffer == nullptr) {
        status_ = TBL_MEMORY;
        record_->SetStatus(0);
        return false;
    }
    if (size != 0) {
        std::memcpy(buffer, bytes, size);
    }
    // Two zero bytes end the record, so that a reader of zero-terminated
    // texts stops inside the buffer whatever the record holds.
    buffer[size] = 0;
    buffer[size + 1] = 0;
    record_length_ = size;
    return true;
}

std::uint64_t CIsamTable::CurrentRecordDigest() const {
    const unsigned char* bytes = record_->Data();
    if (record_length_ < 0 || (bytes == nullptr && record_length_ != 0)) {
        return kNoRecordDigest;
    }
    return RecordDigest(bytes, static_cast<std::size_t>(record_length_));
}

void CIsamTable::FinishRecord() {
    record_->Unpack();
    SetCurrentKey(record_->GetKey());
}

bool CIsamTable::RecordFiller::Take(const unsigned char* bytes, std::size_t length) {
    taken_ = true;
    if (at_found_key_) {
        // A search has found the key: the record is read as at the table's
        // new current key.
        table_.SetKeyBuffer(table_.found_.data(), table_.found_.size());
        table_.SetCurrentKeyFromBuffer();
        table_.StartRecord();
    }
    return table_.FillRecord(bytes, length);
}

void CIsamTable::ReadRecord() {
    status_ = 0;
    StartRecord();
    if (!open_ || position_ == 0) {
        status_ = TBL_BAD_READ_PARAMETERS;
        return;
    }
    RecordFiller filler(*this, false);
    const KeyedStatus result = Note(file_->ReadRecord(data_member_, position_, filler));
    if (result != KeyedStatus::kOk) {
        if (status_ == 0) {
            status_ = IsamStatus(IsamOperation::kRead, result);
        }
        return;
    }
    FinishRecord();
}

void CIsamTable::LockRecord() {
    ReadRecord();
    if (status_ != 0) {
        return;
    }
    const KeyedStatus result = Note(file_->LockRecord(data_member_, position_));
    if (result == KeyedStatus::kOk) {
        locked_position_ = position_;
    } else {
        status_ = IsamStatus(IsamOperation::kLockRecord, result);
    }
}

void CIsamTable::UnlockRecord() {
    status_ = 0;
    KeyedStatus result = KeyedStatus::kNotLocked;
    if (open_ && position_ != 0) {
        result = Note(file_->UnlockRecord(data_member_, position_));
    }
    if (result != KeyedStatus::kOk) {
        status_ = IsamStatus(IsamOperation::kUnlockRecord, result);
        if (open_) {
            file_->UnlockAllRecords(data_member_);
        }
    }
    locked_position_ = 0;
}

void CIsamTable::WriteRecord() {
    status_ = 0;
    if (!LockFile()) {
        return;
    }
    SetKeyBuffer(record_->GetKey());
    const std::string key(PaddedKey());
    std::string found;
    std::int64_t existing = 0;
    KeyedStatus result =
        Note(file_->SearchKey(index_member_, platform::KeySearch::kEqual, key, found, existing));
    if (result != KeyedStatus::kOk && result != KeyedStatus::kNoKey) {
        status_ = IsamStatus(IsamOperation::kRead, result);
    }
    // The record of that key is replaced, which nobody else may be editing.
    bool took_lock = false;
    if (status_ == 0 && existing != 0) {
        took_lock = !file_->HoldsRecordLock(existing);
        result = Note(file_->LockRecord(data_member_, existing));
        if (result != KeyedStatus::kOk) {
            status_ = IsamStatus(IsamOperation::kLockRecord, result);
            took_lock = false;
        }
    }
    std::int64_t position = existing;
    if (status_ == 0) {
        record_->Pack();
        const std::uint32_t length = record_->Length();
        const unsigned char* bytes = record_->Data();
        SetKeyBuffer(record_->GetKey());
        if (record_->GetStatus() != 0) {
            status_ = record_->GetStatus();
            record_->SetStatus(0);
        } else if (bytes == nullptr && length != 0) {
            status_ = TBL_MEMORY;
        } else if (PaddedKey() != key) {
            // Packing changed the key: the record would be filed under one
            // key in place of another.
            status_ = TBL_BAD_WRITE_PARAMETERS;
        } else {
            // A record that exists is rewritten in place, in one step: a
            // failure leaves the old record as it was, and its position and
            // any lock on it stay.
            result = existing != 0
                         ? Note(file_->RewriteRecord(data_member_, existing, bytes, length))
                         : Note(file_->AddRecord(data_member_, index_member_, key, bytes, length,
                                                 position));
            status_ = IsamStatus(IsamOperation::kWrite, result);
            record_length_ = status_ == 0 ? length : -1;
        }
    }
    if (took_lock) {
        file_->UnlockRecord(data_member_, existing);
    }
    position_ = position;
    SetCurrentKeyFromBuffer();
    UnlockFile();
}

void CIsamTable::DeleteRecord() {
    status_ = 0;
    if (!LockFile()) {
        return;
    }
    SetKeyBuffer(record_->GetKey());
    if (position_ == 0) {
        status_ = TBL_BAD_DELETE_PARAMETERS;
    } else {
        const bool took_lock = !file_->HoldsRecordLock(position_);
        KeyedStatus result = Note(file_->LockRecord(data_member_, position_));
        if (result != KeyedStatus::kOk) {
            status_ = IsamStatus(IsamOperation::kLockRecord, result);
        } else {
            // Record and key go together or not at all.
            result = Note(file_->DeleteRecord(data_member_, index_member_, PaddedKey(), position_));
            status_ = IsamStatus(IsamOperation::kDelete, result);
            if (result == KeyedStatus::kOk) {
                if (locked_position_ == position_) {
                    locked_position_ = 0;
                }
            } else if (took_lock) {
                file_->UnlockRecord(data_member_, position_);
            }
        }
    }
    UnlockFile();
}
