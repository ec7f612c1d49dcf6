#include "dictionary/isam_table.h"

#include <cstring>
#include <vector>

#include "dictionary/isam_status.h"
#include "platform/keyed_file.h"

using platform::KeyedStatus;

bool CIsamTable::LockFile() {
    if (lock_count_ > 0) {
        ++lock_count_;
        return true;
    }
    const KeyedStatus result = open_ ? Note(file_->Lock()) : KeyedStatus::kFileNotFound;
    if (result != KeyedStatus::kOk) {
        // The first failure stays in the status; the answer is false either
        // way, so that no caller writes without the lock.
        if (status_ == 0) {
            status_ = open_ ? IsamStatus(IsamOperation::kLockFile, result) : TBL_FILE_NOT_FOUND;
        }
        return false;
    }
    ++lock_count_;
    return true;
}

void CIsamTable::UnlockFile() {
    if (lock_count_ == 0) {
        if (status_ == 0) {
            status_ = TBL_DATA_WASNT_LOCKED;
        }
        return;
    }
    if (lock_count_ > 1) {
        --lock_count_;
        return;
    }
    const KeyedStatus result = Note(file_->Unlock());
    if (result != KeyedStatus::kOk && status_ == 0) {
        status_ = IsamStatus(IsamOperation::kUnlockFile, result);
    }
    // A commit that failed may be tried again by the next UnlockFile; a
    // transaction that a failure has ended is gone.
    if (result == KeyedStatus::kOk || result == KeyedStatus::kAborted) {
        lock_count_ = 0;
    }
}

void CIsamTable::ReadRecord() {
    status_ = 0;
    record_->Clear();
    record_->SetKey(current_key_);
    if (!open_ || position_ == 0) {
        status_ = TBL_BAD_READ_PARAMETERS;
        return;
    }
    std::vector<unsigned char> bytes;
    const KeyedStatus result = Note(file_->ReadRecord(data_member_, position_, bytes));
    if (result != KeyedStatus::kOk) {
        status_ = IsamStatus(IsamOperation::kRead, result);
        return;
    }
    const auto length = static_cast<std::uint32_t>(bytes.size());
    unsigned char* buffer = record_->Reserve(length + 2);
    if (buffer == nullptr) {
        status_ = TBL_MEMORY;
        record_->SetStatus(0);
        return;
    }
    if (length != 0) {
        std::memcpy(buffer, bytes.data(), length);
    }
    // Two zero bytes end the record, so that a reader of zero-terminated
    // texts stops inside the buffer whatever the record holds.
    buffer[length] = 0;
    buffer[length + 1] = 0;
    record_->Unpack();
    SetCurrentKey(record_->GetKey());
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
    const std::string key = PaddedKey();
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
        }
    }
    if (took_lock) {
        file_->UnlockRecord(data_member_, existing);
    }
    position_ = position;
    SetCurrentKey(key_buffer_.data());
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
