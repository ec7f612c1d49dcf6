#include <vector>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "dictionary/entry_forms_conversion.h"
#include "dictionary/entry_key.h"
#include "dictionary/form_index_undo.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/record_digest.h"
#include "dictionary/table_file_lock.h"
#include "dictionary/table_status.h"
#include "model/form_item.h"

namespace {

// The file locks of one edit: the entry table's and, once that is held,
// the form index's (when there is one). Both tables normally live in one
// container, so the changes of the edit become one transaction that the
// last unlock commits.
class CEditLock {
public:
    CEditLock(CTable* entries, CTable* forms)
        : entry_table_(entries), form_table_(forms), entries_(entries),
          forms_(entries_.IsHeld() ? forms : nullptr) {}

    bool IsHeld() const { return entries_.IsHeld() && (form_table_ == nullptr || forms_.IsHeld()); }
    // The status of the table whose lock could not be taken, which is
    // cleared there.
    std::int32_t TakeFailure() const {
        CTable* failed = entries_.IsHeld() ? form_table_ : entry_table_;
        if (failed == nullptr) {
            return TBL_FILE_NOT_FOUND;
        }
        const std::int32_t status = failed->GetStatus() != 0 ? failed->GetStatus() : TBL_CANT_LOCK;
        failed->SetStatus(0);
        return status;
    }

private:
    CTable* entry_table_;
    CTable* form_table_;
    CTableFileLock entries_;
    CTableFileLock forms_;
};

// The record of the first argument would be filed under the key of the
// second: the tables compare keys by their first 40 characters, blank-padded.
bool SameIndexKey(const CDynString& a, const CDynString& b) {
    CDynString left = a.Mid(0, kEntryKeyLength);
    CDynString right = b.Mid(0, kEntryKeyLength);
    left.TrimRight(' ');
    right.TrimRight(' ');
    return left == right;
}

// Adds `entry` to `written`: 0, TBL_BAD_WRITE_PARAMETERS when a record
// holds no more entries, 3000 when memory ran out.
std::int32_t AddTo(CSimpleWordRef& written, const CDictEntryRef& entry) {
    if (entry.IsEmpty()) {
        return kStatusOutOfMemory;
    }
    if (written.AddEntry(entry)) {
        return 0;
    }
    return written.GetEntryCount() >= CWordBodyBase::kMaxEntries ? TBL_BAD_WRITE_PARAMETERS
                                                                 : kStatusOutOfMemory;
}

// Which records of an entry list AddEntriesOf takes.
enum class Records {
    kAll,
    // Those whose first text is not below the word in byte order.
    kNotBelow,
    kBelow,
};

// Adds an entry made from each record of `entries` that `which` takes, in
// list order; the status of AddTo.
std::int32_t AddEntriesOf(const CEntryList* entries, const CDynString& word, Records which,
                          CSimpleWordRef& written) {
    if (entries == nullptr) {
        return 0;
    }
    const CEntryDataArray& records = *entries->GetEntryFormsList();
    for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
        const CEntryForms& record = records.GetAt(i);
        const bool below = CompareEntryKeys(word, record.GetForm1()) > 0;
        if ((which == Records::kNotBelow && below) || (which == Records::kBelow && !below)) {
            continue;
        }
        if (const std::int32_t status = AddTo(written, EntryOf(record))) {
            return status;
        }
    }
    return 0;
}

// Adds the entries of `previous` whose root is not `word` (or all of them
// when `word` is null); the status of AddTo.
std::int32_t AddEntriesBut(const CSimpleWordRef& previous, const CDynString* word,
                           CSimpleWordRef& written) {
    for (std::uint8_t i = 0; i < previous.GetEntryCount(); ++i) {
        if (word != nullptr && previous.GetEntryRoot(i) == *word) {
            continue;
        }
        if (const std::int32_t status = AddTo(written, previous.GetEntryAt(i))) {
            return status;
        }
    }
    return 0;
}

} // namespace

bool CIsamDictionary::HasEntryText(std::int32_t, CDynString text) {
    SetStatus(0);
    CSimpleWordRef word = NewWord();
    return FindEntry(MakeKey(text), &word) && HasEntryWithRoot(word, text);
}

CEntryList CIsamDictionary::GetEntryForms(std::int32_t, CDynString word) {
    return ReadEntryForms(word, false);
}

CEntryList CIsamDictionary::GetEntryFormsForUpdate(std::int32_t, CDynString word) {
    return ReadEntryForms(word, true);
}

CEntryList CIsamDictionary::ReadEntryForms(const CDynString& word, bool lock) {
    SetStatus(0);
    CEntryList list(LangIdOfLanguage(GetSourceLanguage()), LangIdOfLanguage(GetTargetLanguage()));
    const CDynString key = MakeKey(word);
    CSimpleWordRef entries = NewWord();
    bool found = false;
    if (!lock) {
        found = FindEntry(key, &entries);
    } else if (const bool held = HoldsWordLock(key); LockWord(key)) {
        std::uint64_t digest = kNoRecordDigest;
        if (IsTableOpen()) {
            ReadForUpdate(key, entries, found, &digest);
        }
        // The store checks that the record is still the one read (a
        // headword that is not there has no record to lock), so that it
        // never replaces what another editor stored meanwhile.
        const std::string stored = StoredEntryKey(key).GetStr();
        if (HasError()) {
            read_for_update_.erase(stored);
            if (!held) {
                UnlockWord(key);
            }
        } else {
            read_for_update_[stored] = digest;
        }
    }
    if (found) {
        SetStatus(AppendEntryFormsOf(entries, word, list));
    }
    return list;
}

std::int32_t CIsamDictionary::AppendEntry(std::int32_t, CDynString word, CEntryList* entries,
                                          CTaggedPairList& formsToAdd) {
    CTaggedPairList none;
    return Edit(EditKind::kAppend, word, entries, formsToAdd, none);
}

std::int32_t CIsamDictionary::StoreEntry(std::int32_t, CDynString word, CEntryList* entries,
                                         CTaggedPairList& formsToAdd,
                                         CTaggedPairList& formsToRemove) {
    return Edit(EditKind::kStore, word, entries, formsToAdd, formsToRemove);
}

std::int32_t CIsamDictionary::StoreEntryAndRelease(std::int32_t, CDynString word,
                                                   CEntryList* entries, CTaggedPairList& formsToAdd,
                                                   CTaggedPairList& formsToRemove) {
    return Edit(EditKind::kStoreAndRelease, word, entries, formsToAdd, formsToRemove);
}

std::int32_t CIsamDictionary::RemoveEntry(std::int32_t, CDynString word,
                                          CTaggedPairList& formsToRemove) {
    CTaggedPairList none;
    return Edit(EditKind::kRemove, word, nullptr, none, formsToRemove);
}

std::int32_t CIsamDictionary::Edit(EditKind kind, const CDynString& word, CEntryList* entries,
                                   CTaggedPairList& formsToAdd, CTaggedPairList& formsToRemove) {
    SetStatus(0);
    // Only the writers that add entries make the files of an absent
    // dictionary.
    if (!BatchRefuses() && (kind == EditKind::kRemove || EnsureTableOpen())) {
        const CEditLock lock(table_.get(), HasFormIndex() ? form_index_->GetTable() : nullptr);
        const CDynString key = MakeKey(word);
        CSimpleWordRef previous = NewWord();
        bool found = false;
        std::uint64_t digest = kNoRecordDigest;
        if (!lock.IsHeld()) {
            SetStatus(lock.TakeFailure());
        } else if (LockWord(key) && ReadForUpdate(key, previous, found, &digest) &&
                   !ChangedSinceRead(kind, key, digest)) {
            CSimpleWordRef written = NewWord();
            SetStatus(ComposeEntries(kind, word, previous, entries, written));
            if (!HasError() && kind != EditKind::kRemove && written.GetEntryCount() == 0) {
                SetStatus(TBL_BAD_WRITE_PARAMETERS);
            }
            // A removal that finds no entry of the spelling changes nothing.
            if (!HasError() && kind == EditKind::kRemove && previous.GetEntryCount() != 0 &&
                written.GetEntryCount() == previous.GetEntryCount()) {
                SetStatus(TBL_RECNOTFOUND);
            }
            if (!HasError() &&
                ChangeHeadword(key, previous, found, written, formsToRemove, formsToAdd)) {
                formsToAdd.Clear();
                formsToRemove.Clear();
            }
            // A record that was not there before holds no lock to free, and
            // a deleted one took its lock with it. An editor that keeps the
            // lock stores next over what it stored now.
            if (kind == EditKind::kStore) {
                LockRecordOf(key);
            } else {
                if (found && (kind != EditKind::kRemove || written.GetEntryCount() != 0)) {
                    FreeRecordLock(key);
                }
                if (!HasError()) {
                    read_for_update_.erase(StoredEntryKey(key).GetStr());
                }
            }
        }
        // Only a store keeps the word for its editor's next one.
        if (kind != EditKind::kStore) {
            UnlockWord(key);
        }
    }
    return FinishEdit();
}

bool CIsamDictionary::ChangedSinceRead(EditKind kind, const CDynString& key, std::uint64_t digest) {
    const auto read = read_for_update_.find(StoredEntryKey(key).GetStr());
    if (read == read_for_update_.end() || read->second == digest || kind == EditKind::kAppend) {
        return false;
    }
    // The editor reads again; until then every store of it is refused.
    if (digest != kNoRecordDigest) {
        FreeRecordLock(key);
    }
    SetStatus(TBL_DATA_ALREADY_LOCKED);
    return true;
}

std::int32_t CIsamDictionary::ComposeEntries(EditKind kind, const CDynString& word,
                                             const CSimpleWordRef& previous,
                                             const CEntryList* entries, CSimpleWordRef& written) {
    std::int32_t status = 0;
    switch (kind) {
    case EditKind::kAppend:
        status = AddEntriesBut(previous, nullptr, written);
        return status != 0 ? status : AddEntriesOf(entries, word, Records::kAll, written);
    case EditKind::kStore:
    case EditKind::kStoreAndRelease:
        // The new entries of this spelling come first, in list order,
        // except those whose first text sorts below the word.
        status = AddEntriesOf(entries, word, Records::kNotBelow, written);
        if (status == 0) {
            status = AddEntriesBut(previous, &word, written);
        }
        return status != 0 ? status : AddEntriesOf(entries, word, Records::kBelow, written);
    case EditKind::kRemove:
        return AddEntriesBut(previous, &word, written);
    }
    return status;
}

std::int32_t CIsamDictionary::ReleaseEntry(std::int32_t, CDynString word) {
    SetStatus(0);
    read_for_update_.erase(StoredEntryKey(MakeKey(word)).GetStr());
    UnlockWord(MakeKey(word));
    // Files not made yet hold no record lock.
    if (!IsTableOpen()) {
        return FinishEdit();
    }
    {
        const CEditLock lock(table_.get(), nullptr);
        if (!lock.IsHeld()) {
            SetStatus(lock.TakeFailure());
        } else if (Contains(MakeKey(word))) {
            UnlockCurrent();
        }
    }
    return FinishEdit();
}

bool CIsamDictionary::ChangeHeadword(const CDynString& key, const CSimpleWordRef& previous,
                                     bool found, CSimpleWordRef& written,
                                     const CTaggedPairList& formsToRemove,
                                     const CTaggedPairList& formsToAdd) {
    // A record is filed under the key of its first entry's root: one of
    // another key would replace that headword's record and leave this one's
    // as it was.
    if (written.GetEntryCount() != 0 && !SameIndexKey(written.GetRootKey(), key)) {
        SetStatus(TBL_BAD_WRITE_PARAMETERS);
        return false;
    }
    const CDynString stored = StoredEntryKey(key);
    const bool wasAbbreviation = abbreviations_.Contains(stored);
    // Inside an edit batch a failure undoes the whole batch, this change
    // with it: nothing need be kept to put it back alone.
    const bool batched = batch_held_;
    CFormIndexUndo undo(!batched && HasFormIndex() ? form_index_.get() : nullptr);
    bool done = false;
    if (written.GetEntryCount() != 0) {
        done = AddEntry(&written);
    } else if (DeleteEntry(key)) {
        done = !IsAbbreviationKey(stored) || ChangeAbbreviation(stored, false);
    }
    if (done && ChangeForms(formsToRemove, true, undo) && ChangeForms(formsToAdd, false, undo)) {
        return true;
    }
    if (!batched) {
        const std::int32_t status = GetStatus();
        undo.Restore();
        PutBack(key, previous, found, wasAbbreviation);
        SetStatus(status);
    }
    return false;
}

bool CIsamDictionary::ChangeForms(const CTaggedPairList& items, bool remove, CFormIndexUndo& undo) {
    if (!HasFormIndex()) {
        return true;
    }
    std::vector<bool> taken(items.GetCount(), false);
    for (std::uint32_t first = 0; first < items.GetCount(); ++first) {
        if (taken[first]) {
            continue;
        }
        const CDynString key = items.GetAt(first).text1;
        CTaggedTextList group;
        for (std::uint32_t i = first; i < items.GetCount(); ++i) {
            const CTaggedTextPair& item = items.GetAt(i);
            if (!taken[i] && item.text1 == key) {
                group.Append(CFormItem(item.number, item.flag1, item.flag2, item.text2));
                taken[i] = true;
            }
        }
        if (group.GetStatus() != 0) {
            SetStatus(group.GetStatus());
            return false;
        }
        if (undo.Keep(key)) {
            if (remove) {
                form_index_->RemoveForms(key, group);
            } else {
                form_index_->MergeForms(key, group);
            }
        }
        // RemoveForms of a key that is not there answers false with no
        // error: there is nothing to take out.
        const std::int32_t status = form_index_->GetStatus();
        form_index_->SetStatus(0);
        if (status != 0) {
            SetStatus(status);
            return false;
        }
    }
    return true;
}

void CIsamDictionary::PutBack(const CDynString& key, const CSimpleWordRef& previous, bool found,
                              bool wasAbbreviation) {
    const CDynString stored = StoredEntryKey(key);
    {
        const CTableFileLock lock(table_.get());
        if (lock.IsHeld()) {
            if (found) {
                entry_record_.SetObject(previous);
                table_->WriteRecord();
            } else {
                SeekAndRead(Seek::kExact, key);
                if (table_->GetStatus() == 0) {
                    table_->DeleteRecord();
                }
            }
            table_->SetStatus(0);
            if (IsAbbreviationKey(stored)) {
                ChangeAbbreviation(stored, wasAbbreviation);
            }
        }
    }
    table_->SetStatus(0);
    SetStatus(0);
    ForgetAnswers();
    RefreshCachedWord(stored);
}

void CIsamDictionary::LockRecordOf(const CDynString& key) {
    const std::int32_t status = GetStatus();
    CSimpleWordRef locked = NewWord();
    bool found = false;
    std::uint64_t digest = kNoRecordDigest;
    if (ReadForUpdate(key, locked, found, &digest)) {
        read_for_update_[StoredEntryKey(key).GetStr()] = digest;
    }
    if (status != 0) {
        SetStatus(status);
    }
}

bool CIsamDictionary::LockWord(const CDynString& key) {
    if (!IsModifiable()) {
        return true;
    }
    CWordLocks* locks = WordLocks();
    const std::int32_t status = locks != nullptr ? locks->Lock(StoredEntryKey(key)) : TBL_MEMORY;
    if (status != 0) {
        SetStatus(status);
    }
    return status == 0;
}

void CIsamDictionary::UnlockWord(const CDynString& key) {
    if (word_locks_ != nullptr) {
        word_locks_->Unlock(StoredEntryKey(key));
    }
}

bool CIsamDictionary::HoldsWordLock(const CDynString& key) const {
    return word_locks_ != nullptr && word_locks_->IsHeld(StoredEntryKey(key));
}

void CIsamDictionary::FreeRecordLock(const CDynString& key) {
    const std::int32_t status = GetStatus();
    if (Contains(key)) {
        UnlockCurrent();
    }
    if (status != 0) {
        SetStatus(status);
    }
}

std::int32_t CIsamDictionary::FinishEdit() {
    CTable* tables[] = {table_.get(), HasFormIndex() ? form_index_->GetTable() : nullptr};
    for (CTable* table : tables) {
        if (table != nullptr) {
            if (!HasError()) {
                SetStatus(table->GetStatus());
            }
            table->SetStatus(0);
        }
    }
    if (table_ != nullptr) {
        ReleaseJournal(!HasError());
    }
    ForgetAnswers();
    return NoteWrite(TakeStatus());
}
