#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary.h"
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
    // The record, its abbreviation and (committed after them) its journal
    // record are one change.
    CDynString key;
    std::int32_t failure = 0;
    {
        const CTableFileLock lock(table_.get());
        if (lock.IsHeld()) {
            RecordPrevious(written.GetRootKey(), false);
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

void CIsamDictionary::RecordPrevious(const CDynString& key, bool at_current) {
    if (journal_ == nullptr) {
        return;
    }
    // A journal that cannot be written leaves the change without its
    // record, as a journal that cannot be opened does.
    if (HoldJournal()) {
        CSimpleWordRef previous = NewWord();
        if (at_current ? ReadCurrent(&previous) : FindEntry(key, &previous)) {
            journal_->RecordChange(previous);
            journal_->SetStatus(0);
        }
    }
    SetStatus(0);
}

bool CIsamDictionary::HoldJournal() {
    if (journal_held_) {
        return true;
    }
    journal_held_ = journal_->Hold();
    journal_->SetStatus(0);
    return journal_held_;
}

void CIsamDictionary::ReleaseJournal(bool keep) {
    // The journal's records go only after what they record has gone.
    if (!journal_held_ || table_->IsWriting()) {
        return;
    }
    journal_held_ = false;
    journal_->Release(keep);
    journal_->SetStatus(0);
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
            if (table_->GetStatus() == 0) {
                RecordPrevious(stored, true);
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
