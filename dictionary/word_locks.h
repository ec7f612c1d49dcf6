#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/dyn_string.h"
#include "platform/record_lock.h"

// The edit locks on a dictionary's headwords, which other processes see
// whether the headword has a record or not (a headword the dictionary does
// not hold yet, or one of a base dictionary that a customization will hide
// at its first store): an editor that reads a word for update holds it
// until it stores and releases it, removes it or ends, however it ends.
//
// A word's lock is one byte of the dictionary's record-lock side file
// (platform/record_lock.h), at an offset made from the stored key, above
// every record position. Every dictionary object of one process that names
// the same files shares one set, as the record locks of one process are
// shared: the lock keeps other processes out, not this one.
class CWordLocks {
public:
    // The set of the dictionary whose container file is `container` (the
    // system path), made on the first call for it in this process.
    static std::shared_ptr<CWordLocks> Of(const std::string& container);

    explicit CWordLocks(const std::string& container);
    CWordLocks(const CWordLocks&) = delete;
    CWordLocks& operator=(const CWordLocks&) = delete;

    // Locks the headword of the stored key `key`: 0 (also when this
    // process holds it already), TBL_DATA_ALREADY_LOCKED when another
    // process holds it, TBL_INTERNAL_LOCK_ERROR when the side file cannot
    // be opened or locked.
    std::int32_t Lock(const CDynString& key);
    // Frees the lock when this process holds it.
    void Unlock(const CDynString& key);
    bool IsHeld(const CDynString& key) const;

    // The side-file offset of the key's lock: above 2^62, where no record
    // position reaches.
    static std::int64_t OffsetOf(const CDynString& key);

private:
    platform::RecordLocks locks_;
};
