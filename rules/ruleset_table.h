#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/string_hash_table.h"
#include "rules/rule_program_ref.h"

// The engine's cache of compiled rulesets, shared by every rule run of every
// language pair. An entry is keyed by the ruleset's name followed by the
// letters of its rule base's source and target languages ("main" of an
// English-Spanish rule base is "mainES").
//
// The table records the change count of the rule base that last added to it
// and empties itself when a binding brings a higher one, so that programs
// compiled before a change are not run again. Each entry also remembers the
// rule base it was loaded through (CRuleBase::GetIdentity): a rule base
// opened afresh counts its changes from 0 again, and must not be handed the
// programs of an earlier rule base of the same pair.
class CRulesetTable {
public:
    // Empty, with an index of 4001 buckets.
    CRulesetTable();
    CRulesetTable(const CRulesetTable&) = delete;
    CRulesetTable& operator=(const CRulesetTable&) = delete;
    ~CRulesetTable() = default;

    // The change count recorded with the entries; 0 when empty.
    std::int32_t GetChangeCount() const { return change_count_; }
    std::uint32_t GetCount() const { return entries_.GetCount(); }

    // Drops every entry when the recorded change count is lower than
    // `changeCount`; the recorded count is then 0.
    void ClearIfChanged(std::int32_t changeCount);
    // True when the ruleset of the pair is held, loaded through the rule
    // base of identity `ruleBase`.
    bool Contains(const CDynString& name, std::int32_t sourceLanguage, std::int32_t targetLanguage,
                  std::uint64_t ruleBase) const;
    // The held program; an empty handle when Contains is false.
    CRuleProgramRef Find(const CDynString& name, std::int32_t sourceLanguage,
                         std::int32_t targetLanguage, std::uint64_t ruleBase) const;
    // Keeps a share of the program under the ruleset's key, replacing an
    // entry of the key that came through another rule base. The table is
    // emptied first when it holds entries and its recorded count is lower
    // than `changeCount`, which is then recorded. When memory runs out the
    // program is not kept (a later binding loads it again).
    void Add(const CDynString& name, const CRuleProgramRef& program, std::int32_t sourceLanguage,
             std::int32_t targetLanguage, std::int32_t changeCount, std::uint64_t ruleBase);

private:
    struct Entry {
        CRuleProgramRef program;
        std::int32_t source_language = 0;
        std::int32_t target_language = 0;
        std::uint64_t rule_base = 0;
    };

    static CDynString Key(const CDynString& name, std::int32_t sourceLanguage,
                          std::int32_t targetLanguage);
    // The entry of the key, loaded through `ruleBase`; null when none.
    const Entry* Lookup(const CDynString& name, std::int32_t sourceLanguage,
                        std::int32_t targetLanguage, std::uint64_t ruleBase) const;
    void Clear();

    CDynArray<Entry> entries_;
    CStringHashTable index_;
    std::int32_t change_count_ = 0;
};
