/*
 * Keeps compiled rule programs in an array and finds them through a hash index that maps a key
 * string to an array position. Find and Contains both go through Lookup, which builds its key with
 * the same function as Add. The rule base's identity is not part of the key: it is compared after
 * the hit, so a program of another rule base counts as absent until Add overwrites its slot. The
 * array and the index are emptied together, because a stored position means nothing once the array
 * is cleared.
 */
#include "rules/ruleset_table.h"

#include <cstring>

#include "core/language_table.h"

CRulesetTable::CRulesetTable() : index_(CStringHashTable::kDefaultBucketCount) {}

CDynString CRulesetTable::Key(const CDynString& name, std::int32_t sourceLanguage,
                              std::int32_t targetLanguage) {
    // One buffer for the name and the two letters: a key is made at every
    // call of a ruleset.
    CDynString key;
    const std::uint32_t length = name.GetLength();
    char* chars = key.GetBuffer(length + 2);
    std::memcpy(chars, name.GetStr(), length);
    chars[length] = GetLanguageLetter(sourceLanguage);
    chars[length + 1] = GetLanguageLetter(targetLanguage);
    // The bytes went in through the raw buffer, so the length is set by hand: "main" has 4, the
    // letters go to 4 and 5, and the key is 6 long.
    key.SetLength(length + 2);
    return key;
}

void CRulesetTable::Clear() {
    entries_.RemoveAll();
    // A fresh start: an earlier shortage of memory does not stop indexing.
    entries_.SetStatus(0);
    index_.Clear();
    change_count_ = 0;
}

void CRulesetTable::ClearIfChanged(std::int32_t changeCount) {
    // An equal or lower count keeps the entries.
    if (change_count_ < changeCount) {
        Clear();
    }
}

const CRulesetTable::Entry* CRulesetTable::Lookup(const CDynString& name,
                                                  std::int32_t sourceLanguage,
                                                  std::int32_t targetLanguage,
                                                  std::uint64_t ruleBase) const {
    const std::uint16_t at = index_.Find(Key(name, sourceLanguage, targetLanguage));
    if (at == CStringHashTable::kNone || at >= entries_.GetCount()) {
        return nullptr;
    }
    const Entry& entry = entries_.GetAt(at);
    return entry.rule_base == ruleBase ? &entry : nullptr;
}

bool CRulesetTable::Contains(const CDynString& name, std::int32_t sourceLanguage,
                             std::int32_t targetLanguage, std::uint64_t ruleBase) const {
    return Lookup(name, sourceLanguage, targetLanguage, ruleBase) != nullptr;
}

CRuleProgramRef CRulesetTable::Find(const CDynString& name, std::int32_t sourceLanguage,
                                    std::int32_t targetLanguage, std::uint64_t ruleBase) const {
    const Entry* entry = Lookup(name, sourceLanguage, targetLanguage, ruleBase);
    return entry != nullptr ? entry->program : CRuleProgramRef();
}

void CRulesetTable::Add(const CDynString& name, const CRuleProgramRef& program,
                        std::int32_t sourceLanguage, std::int32_t targetLanguage,
                        std::int32_t changeCount, std::uint64_t ruleBase) {
    if (entries_.GetCount() != 0 && change_count_ < changeCount) {
        Clear();
    }
    change_count_ = changeCount;
    const Entry entry{program, sourceLanguage, targetLanguage, ruleBase};
    const CDynString key = Key(name, sourceLanguage, targetLanguage);
    const std::uint16_t at = index_.Find(key);
    if (at != CStringHashTable::kNone && at < entries_.GetCount()) {
        // The position stays the same, so the index needs no change.
        entries_.SetAtGrow(at, entry);
        return;
    }
    // The new entry's position is the count less one, checked against the index's limit before it
    // is narrowed to 16 bits.
    if (entries_.Add(entry) && entries_.GetStatus() == 0 &&
        entries_.GetCount() - 1 < CStringHashTable::kMaxKeys) {
        index_.AddKey(key, static_cast<std::uint16_t>(entries_.GetCount() - 1));
    }
}
