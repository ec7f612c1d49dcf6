/*
 * Maps each stored key to a byte offset and locks that byte, with one lock set per container in
 * the process.
 */
#include "dictionary/word_locks.h"

#include <map>
#include <mutex>
#include <new>

#include "dictionary/record_digest.h"
#include "dictionary/table_status.h"

std::shared_ptr<CWordLocks> CWordLocks::Of(const std::string& container) {
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<CWordLocks>> sets;
    const std::lock_guard<std::mutex> held(guard);
    // The map holds weak pointers, so a set lives only as long as its users; the next call after
    // that makes a new one. If allocation fails the result is null and a later call tries again.
    std::weak_ptr<CWordLocks>& slot = sets[container];
    std::shared_ptr<CWordLocks> set = slot.lock();
    if (set == nullptr) {
        set.reset(new (std::nothrow) CWordLocks(container));
        slot = set;
    }
    return set;
}

CWordLocks::CWordLocks(const std::string& container) : locks_(container + "-lock") {}

std::int32_t CWordLocks::Lock(const CDynString& key) {
    switch (locks_.Lock(0, OffsetOf(key))) {
    case platform::KeyedStatus::kOk:
        return 0;
    case platform::KeyedStatus::kRecordLocked:
        return TBL_DATA_ALREADY_LOCKED;
    default:
        return TBL_INTERNAL_LOCK_ERROR;
    }
}

void CWordLocks::Unlock(const CDynString& key) {
    locks_.Unlock(OffsetOf(key));
}

bool CWordLocks::IsHeld(const CDynString& key) const {
    return locks_.IsHeld(OffsetOf(key));
}

std::int64_t CWordLocks::OffsetOf(const CDynString& key) {
    constexpr std::uint64_t kAbovePositions = std::uint64_t{1} << 62;
    const std::string_view text = key.View();
    const std::uint64_t digest =
        RecordDigest(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // The digest's top two bits give way to bit 62: digests 5 and 2^63 + 5 both yield 2^62 + 5.
    // Keys that meet so share a lock.
    return static_cast<std::int64_t>(kAbovePositions | (digest & (kAbovePositions - 1)));
}
