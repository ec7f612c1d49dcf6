/*
 * Answers look-ups from the keyed table: by exact key, by the longest key that begins a text, by a
 * cursor moving key by key, and by a read made ahead of an edit. Seeks and reads run under a file
 * lock and leave their result in the table's status, which TakeTableStatus carries over to the
 * dictionary. For the plain look-ups and the cursor a miss ends as false with status 0, while
 * LockCurrent reports it as TBL_RECNOTFOUND. The record read last stays in entry_record_, and
 * ReadCurrent decodes it from there, so no other read may come between the two.
 */
#include <cstring>

#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/record_digest.h"
#include "dictionary/table_file_lock.h"
#include "dictionary/table_status.h"
#include "dictionary/word_hand_over.h"

// The caller must hold the file lock. A record can fail although its seek succeeded; moving that
// failure into the table's status lets one TakeTableStatus report either, and a seek's own error
// is never overwritten.
void CIsamDictionary::SeekAndRead(Seek seek, const CDynString& key) {
    table_->SeekAndRead(seek, key);
    if (table_->GetStatus() == 0 && entry_record_.GetStatus() != 0) {
        table_->SetStatus(entry_record_.GetStatus());
    }
}

// The status is taken after the lock's block has ended, so it also covers whatever releasing the
// lock leaves in the table.
bool CIsamDictionary::LockedSeekAndRead(Seek seek, const CDynString& key) {
    {
        const CTableFileLock fileLock(table_.get(), CTableFileLock::kRead);
        if (fileLock.IsHeld()) {
            SeekAndRead(seek, key);
        }
    }
    return TakeTableStatus();
}

bool CIsamDictionary::BeginLookUp(const CWordRef* word) {
    SetStatus(0);
    if (!IsTableOpen()) {
        return false;
    }
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    return true;
}

// A miss leaves the word's earlier entries in place, unlike FindLongestPrefix and the cursor
// calls, which clear them first.
bool CIsamDictionary::FindEntry(CDynString key, CWordRef* word) {
    if (!BeginLookUp(word)) {
        return false;
    }
    // Taken before the kept answers are checked, so that they are compared with the same state of
    // the table that a read below would see. ReadEntry relies on this lock and takes none itself.
    const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
    if (!lock.IsHeld() || !CheckWordAnswers()) {
        TakeTableStatus();
        return false;
    }
    // Without a frequent-word file the frequent-word cache stays empty.
    if (const CSimpleWordRef* cached = frequent_keys_.HasBody() ? cache_.Find(key) : nullptr) {
        HandOverCachedEntries(*cached, *word);
        return true;
    }
    // The answer kept may be a miss: then the word is not touched, the status stays 0 and the
    // table is not read again.
    if (const auto* answer = word_answers_.Find(key)) {
        if (answer->found) {
            HandOverCachedEntries(answer->value, *word);
        }
        return answer->found;
    }
    return ReadEntry(key, *word);
}

bool CIsamDictionary::ReadEntry(const CDynString& key, CWordRef& word) {
    SeekAndRead(Seek::kExact, key);
    if (!TakeTableStatus()) {
        // Only a definite miss is kept. After another failure nothing is, so the next call tries
        // the table again.
        if (GetStatus() == TBL_RECNOTFOUND) {
            SetStatus(0);
            KeepWordAnswer(key, nullptr);
        }
        return false;
    }
    CSimpleWordRef current;
    entry_record_.GetObject(current);
    HandOverEntries(current, word);
    // A record that yields no entries also returns false, with the word's status, but is not kept
    // as an answer.
    if (word.GetStatus() != 0 || word.GetEntryCount() == 0) {
        SetStatus(word.GetStatus());
        return false;
    }
    KeepWordAnswer(key, &current);
    return true;
}

bool CIsamDictionary::ReadNearest(CDynString key, CWordRef* word) {
    if (!BeginLookUp(word)) {
        return false;
    }
    return CursorSeek(key, word);
}

bool CIsamDictionary::FindLongestPrefix(CDynString text, std::uint8_t* length, CWordRef* word) {
    SetStatus(0);
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    word->ClearEntries();
    if (!IsTableOpen()) {
        return false;
    }
    // The greatest key at or before a bound either begins the text or
    // shares only its first L characters with the bound; every longer key
    // that begins the text would lie between the two, so the search goes on
    // below the bound's first L characters.
    CDynString bound = text.Mid(0, kEntryKeyLength);
    CDynString found;
    {
        const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
        // Keys "car" and "carp" with the text "cart", in byte order: the first seek gives "carp",
        // which shares three characters with the bound, so the bound becomes "car"; the second
        // seek gives "car" and the length is 3. A bound cut down to nothing ends the search
        // without a key.
        while (lock.IsHeld() && bound.GetLength() != 0) {
            table_->FindKey(bound);
            if (table_->GetStatus() != 0) {
                break;
            }
            const CDynString& candidate = table_->GetCurrentKey();
            if (candidate.GetLength() != 0 &&
                std::strncmp(bound.GetStr(), candidate.GetStr(), candidate.GetLength()) == 0) {
                // Copied before the record is read, because a read can replace the current key
                // with the record's first root, which may be longer than the stored key.
                found = candidate;
                ReadTableRecord();
                break;
            }
            const std::uint32_t shared = SharedPrefixLength(candidate, bound);
            // A candidate after the bound means that no key lies before it.
            if (CompareEntryKeys(candidate, bound) > 0 || shared >= bound.GetLength()) {
                // Going on needs a shorter bound; with an unchanged one the same seek would repeat
                // forever.
                break;
            }
            bound = bound.Mid(0, shared);
        }
    }
    if (!TakeTableStatus()) {
        // An empty table is no error.
        if (GetStatus() == TBL_ENDOFTABLE) {
            SetStatus(0);
        }
        word->ClearEntries();
        return false;
    }
    // No key begins the text: false with status 0.
    if (found.GetLength() == 0) {
        return false;
    }
    if (!ReadCurrent(word) || word->GetEntryCount() == 0) {
        SetStatus(word->GetStatus());
        word->ClearEntries();
        return false;
    }
    if (length != nullptr) {
        *length = static_cast<std::uint8_t>(found.GetLength());
    }
    return true;
}

// Asks the table itself, not the kept answers, and decodes no record, so a key whose record yields
// no entries still counts as contained.
bool CIsamDictionary::Contains(CDynString key) {
    SetStatus(0);
    if (!IsTableOpen()) {
        return false;
    }
    {
        const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
        if (lock.IsHeld()) {
            table_->FindExact(key);
        }
    }
    if (!TakeTableStatus()) {
        if (GetStatus() == TBL_RECNOTFOUND) {
            SetStatus(0);
        }
        return false;
    }
    return true;
}

// Lands on the key itself or, failing that, the nearest one before it. If that record has no
// entries the call returns false; it does not move on to a neighbour as CursorStep does.
bool CIsamDictionary::CursorSeek(CDynString key, CWordRef* word) {
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    word->ClearEntries();
    if (!IsTableOpen()) {
        return false;
    }
    if (!LockedSeekAndRead(Seek::kAtOrBefore, key)) {
        // An empty table.
        if (GetStatus() == TBL_ENDOFTABLE) {
            SetStatus(0);
        }
        return false;
    }
    if (ReadCurrent(word) && word->GetEntryCount() != 0) {
        return true;
    }
    SetStatus(word->GetStatus());
    return false;
}

bool CIsamDictionary::CursorNext(CWordRef* word) {
    return CursorStep(word, true);
}

bool CIsamDictionary::CursorPrevious(CWordRef* word) {
    return CursorStep(word, false);
}

bool CIsamDictionary::CursorStep(CWordRef* word, bool forward) {
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    // Clearing first is what lets the loop start, since it runs only while the word has no
    // entries. Records that decode to none are thus skipped.
    word->ClearEntries();
    while (word->GetEntryCount() == 0) {
        if (!IsTableOpen()) {
            return false;
        }
        // The key is empty because a step starts from the table's current place, which the
        // previous seek or step left.
        if (!LockedSeekAndRead(forward ? Seek::kNext : Seek::kPrevious, CDynString())) {
            // Stepping past either end is no error.
            if (GetStatus() == (forward ? TBL_ENDOFTABLE : TBL_STARTOFTABLE)) {
                SetStatus(0);
            }
            return false;
        }
        if (!ReadCurrent(word)) {
            SetStatus(word->GetStatus());
            return false;
        }
    }
    return true;
}

bool CIsamDictionary::ReadCurrent(CWordRef* word) {
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    CSimpleWordRef current;
    entry_record_.GetObject(current);
    HandOverEntries(current, *word);
    return word->GetStatus() == 0;
}

bool CIsamDictionary::LockCurrent(CWordRef* word) {
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    if (!IsTableOpen()) {
        return false;
    }
    bool found = false;
    // The key comes from the word's first root, and the entries are then read afresh, so an edit
    // starts from what the table holds now.
    if (!ReadForUpdate(MakeKey(word->GetEntryRoot(0)), *word, found)) {
        return false;
    }
    if (!found) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    if (word->GetEntryCount() != 0) {
        return true;
    }
    SetStatus(word->GetStatus());
    return false;
}

// A missing record is a success with found false and status 0; false is returned only for
// failures. A caller must therefore test both.
bool CIsamDictionary::ReadForUpdate(const CDynString& key, CWordRef& word, bool& found,
                                    std::uint64_t* digest) {
    found = false;
    std::uint64_t read = kNoRecordDigest;
    {
        // Read in a write transaction: it sees every commit made before it
        // began, and none is made while it lasts. A read transaction could
        // have begun before another editor's last store committed, and
        // answer what that editor's lock was released over.
        const CTableFileLock fileLock(table_.get());
        if (fileLock.IsHeld()) {
            table_->FindExact(key);
            if (table_->GetStatus() == 0) {
                ReadTableRecord(true);
                // Taken under the same lock as the read, so the digest belongs to the record
                // handed over. It stays kNoRecordDigest when the key is not found.
                read = table_->CurrentRecordDigest();
            }
        }
    }
    if (digest != nullptr) {
        *digest = read;
    }
    if (!TakeTableStatus()) {
        if (GetStatus() != TBL_RECNOTFOUND) {
            return false;
        }
        SetStatus(0);
        return true;
    }
    if (!ReadCurrent(&word)) {
        SetStatus(word.GetStatus());
        return false;
    }
    found = true;
    return true;
}

void CIsamDictionary::UnlockCurrent() {
    if (!IsTableOpen()) {
        return;
    }
    {
        const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
        if (lock.IsHeld()) {
            table_->UnlockRecord();
        }
    }
    // An error already reported is kept, and the table's status is cleared so that it does not
    // turn up in the next call.
    if (!HasError()) {
        TakeTableStatus();
    } else {
        table_->SetStatus(0);
    }
}
