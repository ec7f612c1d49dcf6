#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/record_digest.h"
#include "dictionary/table_file_lock.h"
#include "dictionary/table_status.h"

bool CIsamDictionary::IsAbbreviationKey(const CDynString& key) {
    return key.GetLength() != 0 && key.CharAt(key.GetLength() - 1) == '.';
}

bool CIsamDictionary::AddEntry(CWordRef* word) {
    SetStatus(0);
    if (BatchRefuses()) {
        return false;
    }
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    // A word without entries has no key of its own: the record would be
    // stored under the key of the record read last.
    if (word->GetEntryCount() == 0) {
        SetStatus(TBL_BAD_WRITE_PARAMETERS);
        return false;
    }
    if (!EnsureTableOpen()) {
        NoteWrite(GetStatus());
        return false;
    }
    // The record's word is made in the dictionary's languages, so that its
    // key is made in the source language whatever the handle's body is.
    CSimpleWordRef written = NewWord();
    for (std::uint32_t i = 0; i < word->GetEntryCount(); ++i) {
        written.AddEntry(word->GetEntryAt(static_cast<std::uint8_t>(i)));
    }
    if (written.IsEmpty() || written.GetStatus() != 0) {
        SetStatus(written.GetStatus() != 0 ? written.GetStatus() : TBL_MEMORY);
        return false;
    }
    // The record and its abbreviation are one change; its journal record
    // commits before it.
    CDynString key;
    std::int32_t failure = 0;
    {
        const CTableFileLock lock(table_.get());
        if (lock.IsHeld()) {
            if (journal_ != nullptr) {
                entry_record_.SetObject(written);
                entry_record_.Pack();
                RecordPrevious(written.GetRootKey(),
                               entry_record_.GetStatus() == 0
                                   ? RecordDigest(entry_record_.Data(), entry_record_.Length())
                                   : kNoRecordDigest);
                entry_record_.SetStatus(0);
            }
            entry_record_.SetObject(written);
            table_->WriteRecord();
            if (table_->GetStatus() == 0) {
                // The written record's key, as the table keeps it.
                key = table_->GetCurrentKey();
                if (IsAbbreviationKey(key) && !ChangeAbbreviation(key, true)) {
                    failure = GetStatus();
                }
            }
        }
    }
    ForgetAnswers();
    if (TakeTableStatus()) {
        SetStatus(failure);
    }
    ReleaseJournal(!HasError());
    if (HasError()) {
        NoteWrite(GetStatus());
        return false;
    }
    RefreshCachedWord(key);
    SetStatus(0);
    return true;
}

void CIsamDictionary::RecordPrevious(const CDynString& key, std::uint64_t after) {
    if (journal_ == nullptr) {
        return;
    }
    // A batch's journal records commit with the batch, also when its first
    // change makes the journal's files.
    if (batch_held_ && batch_tables_[kJournalPlace] == nullptr && journal_->Hold()) {
        batch_tables_[kJournalPlace] = journal_->GetTable();
    }
    // What the table holds, never a cached answer; a new headword has
    // nothing to keep.
    CSimpleWordRef previous = NewWord();
    SeekAndRead(Seek::kExact, key);
    if (table_->GetStatus() == 0) {
        entry_record_.GetObject(previous);
        if (previous.GetEntryCount() != 0) {
            // A journal that cannot be written leaves the change without its
            // record, as a journal that cannot be opened does.
            journal_->RecordChange(previous, StoredEntryKey(key), after,
                                   [this](const CDynString& dataKey, std::uint64_t& digest) {
                                       return CurrentDigest(dataKey, digest);
                                   });
            journal_->SetStatus(0);
        }
    }
    table_->SetStatus(0);
    SetStatus(0);
}

bool CIsamDictionary::CurrentDigest(const CDynString& key, std::uint64_t& digest) {
    digest = kNoRecordDigest;
    SeekAndRead(Seek::kExact, key);
    const std::int32_t status = table_->GetStatus();
    table_->SetStatus(0);
    if (status == TBL_RECNOTFOUND) {
        return true;
    }
    digest = table_->CurrentRecordDigest();
    return status == 0;
}

void CIsamDictionary::ReleaseJournal(bool keep) {
    if (journal_ != nullptr && !table_->IsWriting()) {
        journal_->Settle(keep);
    }
}

void CIsamDictionary::ResolveJournal() {
    if (journal_ == nullptr || table_->IsReadOnly() || !journal_->HasPending()) {
        return;
    }
    {
        const CTableFileLock lock(table_.get());
        if (lock.IsHeld()) {
            journal_->ResolvePending([this](const CDynString& dataKey, std::uint64_t& digest) {
                return CurrentDigest(dataKey, digest);
            });
            journal_->SetStatus(0);
        }
    }
    table_->SetStatus(0);
}

bool CIsamDictionary::DeleteEntry(CDynString key) {
    SetStatus(0);
    if (BatchRefuses()) {
        return false;
    }
    if (!IsTableOpen()) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    const CDynString stored = StoredEntryKey(key);
    {
        const CTableFileLock lock(table_.get());
        if (lock.IsHeld()) {
            SeekAndRead(Seek::kExact, key);
            // A read record's key is its first root's, which may be longer
            // than the table keeps.
            if (table_->GetStatus() == 0 && !(StoredEntryKey(table_->GetCurrentKey()) == stored)) {
                // The record's entries lead to another key.
                table_->SetStatus(TBL_RECNOTFOUND);
            }
            if (table_->GetStatus() == 0 && journal_ != nullptr) {
                RecordPrevious(stored, kNoRecordDigest);
                SeekAndRead(Seek::kExact, key);
            }
            if (table_->GetStatus() == 0) {
                table_->DeleteRecord();
            }
        }
    }
    cache_.Forget(stored);
    ForgetAnswers();
    const bool deleted = TakeTableStatus();
    ReleaseJournal(deleted);
    NoteWrite(GetStatus());
    return deleted;
}
