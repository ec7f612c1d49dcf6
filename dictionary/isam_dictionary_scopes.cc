#include "dictionary/isam_dictionary.h"
#include "dictionary/table_status.h"

CIsamTable* CIsamDictionary::OpenFormTable() const {
    CIsamTable* table = form_index_ != nullptr ? form_index_->GetTable() : nullptr;
    return table != nullptr && table->IsOpen() ? table : nullptr;
}

bool CIsamDictionary::CheckWordAnswers() {
    CTableWatch::Changes changes;
    if (!word_watch_.Look(*table_, changes)) {
        return false;
    }
    if (changes.any) {
        word_answers_.Clear();
    }
    // This dictionary's own writes refresh the frequent words themselves;
    // another process's may have changed any of them.
    if (changes.by_others) {
        cache_.Clear();
    }
    return true;
}

bool CIsamDictionary::CheckFormAnswers(CIsamTable& forms) {
    CTableWatch::Changes changes;
    if (!form_watch_.Look(forms, changes)) {
        return false;
    }
    if (changes.any) {
        form_answers_.Clear();
    }
    return true;
}

void CIsamDictionary::KeepWordAnswer(const CDynString& key, const CSimpleWordRef* word) {
    // What a write not yet committed shows may still be rolled back.
    if (table_->IsWriting()) {
        return;
    }
    if (word != nullptr && frequent_keys_.ContainsString(key)) {
        cache_.Add(key, *word);
    } else {
        word_answers_.Add(key, word);
    }
}

void CIsamDictionary::ForgetAnswers() {
    word_answers_.Clear();
    form_answers_.Clear();
}

void CIsamDictionary::SetReadCacheSize(std::uint32_t keys) {
    word_answers_.SetCapacity(keys);
    form_answers_.SetCapacity(keys);
}

std::int32_t CIsamDictionary::HoldTables(const HeldTables& tables, bool write, HeldTables& held) {
    held = {};
    for (std::size_t i = 0; i < tables.size(); ++i) {
        CIsamTable* table = tables[i];
        if (table == nullptr || !table->IsOpen()) {
            continue;
        }
        if (write ? table->LockFile() : table->LockFileForReading()) {
            held[i] = table;
            continue;
        }
        const std::int32_t status = table->GetStatus() != 0 ? table->GetStatus() : TBL_CANT_LOCK;
        table->SetStatus(0);
        for (std::size_t j = i; j-- > 0;) {
            if (held[j] != nullptr) {
                held[j]->UnlockFile();
                held[j]->SetStatus(0);
            }
        }
        held = {};
        return status;
    }
    return 0;
}

void CIsamDictionary::BeginLookUpSession() {
    if (session_depth_++ != 0) {
        return;
    }
    if (session_release_deferred_) {
        // The locks of the session before are still held: this one reads on
        // with them.
        session_release_deferred_ = false;
        return;
    }
    // Inside a batch, whose write transaction gives one state already, a
    // session holds nothing. A session that cannot hold the locks leaves
    // each look-up to take its own, and to report what keeps it from
    // reading.
    session_tables_ = {};
    if (!batch_held_) {
        HoldTables({IsTableOpen() ? table_.get() : nullptr, OpenFormTable(), nullptr}, false,
                   session_tables_);
    }
}

void CIsamDictionary::EndLookUpSession() {
    if (session_depth_ == 0 || --session_depth_ != 0) {
        return;
    }
    // The levels of a table go in the reverse order of taking: those of a
    // session that began before the open batch go after the batch's.
    if (batch_held_ && session_tables_ != HeldTables{}) {
        session_release_deferred_ = true;
        return;
    }
    ReleaseTables(session_tables_);
}

void CIsamDictionary::ReleaseTables(HeldTables& tables) {
    for (std::size_t i = tables.size(); i-- > 0;) {
        if (tables[i] != nullptr) {
            tables[i]->UnlockFile();
            tables[i]->SetStatus(0);
        }
    }
    tables = {};
}

std::int32_t CIsamDictionary::BeginEditBatch() {
    SetStatus(0);
    if (batch_depth_++ != 0) {
        return batch_status_;
    }
    batch_status_ = 0;
    batch_cancelled_ = false;
    batch_held_ = false;
    batch_tables_ = {};
    batch_abbreviations_ = abbreviations_.Join();
    JoinBatch();
    SetStatus(0);
    return batch_status_;
}

bool CIsamDictionary::JoinBatch() {
    if (batch_depth_ == 0 || batch_held_ || batch_status_ != 0 || !IsTableOpen()) {
        return !BatchRefuses();
    }
    CIsamTable* journal = journal_ != nullptr ? journal_->GetTable() : nullptr;
    batch_status_ = HoldTables({table_.get(), OpenFormTable(), journal}, true, batch_tables_);
    batch_held_ = batch_status_ == 0;
    return !BatchRefuses();
}

bool CIsamDictionary::BatchRefuses() {
    if (batch_depth_ == 0 || batch_status_ == 0) {
        return false;
    }
    SetStatus(batch_status_);
    return true;
}

std::int32_t CIsamDictionary::NoteWrite(std::int32_t status) {
    if (batch_depth_ > 0 && status != 0 && batch_status_ == 0) {
        batch_status_ = status;
    }
    return status;
}

std::int32_t CIsamDictionary::EndEditBatch(bool keep) {
    if (batch_depth_ == 0) {
        return 0;
    }
    batch_cancelled_ = batch_cancelled_ || !keep;
    if (--batch_depth_ != 0) {
        return batch_status_;
    }
    bool undo = batch_status_ != 0 || batch_cancelled_;
    // In the reverse order of taking: the journal, a file of its own,
    // commits first, so that a failure of the dictionary's commit leaves at
    // worst an old version too many in the journal, never a change without
    // its old version. From the first commit that fails on, every level goes
    // without its changes.
    for (std::size_t i = batch_tables_.size(); i-- > 0;) {
        CIsamTable* table = batch_tables_[i];
        if (table == nullptr) {
            continue;
        }
        if (!undo) {
            table->UnlockFile();
            if (table->GetStatus() == 0) {
                continue;
            }
            batch_status_ = table->GetStatus();
            undo = true;
            table->SetStatus(0);
            // A commit that failed keeps its level, and a transaction that
            // a failure undid has lost it already.
            if (!table->IsWriting()) {
                continue;
            }
        }
        table->AbandonFile();
        table->SetStatus(0);
    }
    // The journal records the batch's edits held for themselves go with
    // the batch.
    if (table_ != nullptr) {
        ReleaseJournal(!undo);
    }
    if (undo) {
        abbreviations_.Clear();
        abbreviations_.AddList(batch_abbreviations_);
        ForgetAnswers();
        cache_.Clear();
    }
    batch_held_ = false;
    batch_tables_ = {};
    if (session_release_deferred_) {
        session_release_deferred_ = false;
        ReleaseTables(session_tables_);
    }
    return batch_status_;
}
