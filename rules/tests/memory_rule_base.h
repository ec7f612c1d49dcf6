/*
 * Answers the rule base interface from four in-memory maps: groups, rulesets, keyed-rule lists and
 * image request counts. Names pass through Key() before they are looked up, so lookups from the
 * interface and from the test's own helpers meet on one spelling. Lookups go through Find or Done,
 * which leave the status behind for GetError, while the First/Next pairs walk a map in sorted
 * order and keep no cursor between calls. A test fills the maps first, runs its session, then
 * reads ImageRequests or raises the change count to make the session see a change.
 */
#pragma once

// A rule base held in memory, for tests and benchmarks of rule runs: it
// serves rule groups, ruleset sources, compiled images and keyed-rule lists
// that the test puts in, follows the rule bases' status protocol, counts
// the images asked for, and lets the test raise its change count.
//
//   MemoryRuleBase rules(kLangEnglish, kLangSpanish);
//   rules.PutImage("main", code.Image(kRulesetProcedure, "main"));
//   session.Start(tokens, &rules, "main", root, false);

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "rules/rule_base.h"
#include "rules/rule_ref.h"

class MemoryRuleBase : public CRuleBase {
public:
    static constexpr std::int32_t kNotFound = 3;
    static constexpr std::int32_t kEndOfTable = 2;

    MemoryRuleBase(std::int32_t sourceLanguage, std::int32_t targetLanguage)
        : CRuleBase(sourceLanguage, targetLanguage) {}

    // Stores a compiled image of a ruleset (in group "test" when new).
    void PutImage(const char* ruleset, const CBlockDyn& image, std::uint16_t kind = 10) {
        Ruleset& entry = rulesets_[Key(ruleset)];
        // A new entry comes out of operator[] with an empty group, so this test tells a fresh
        // ruleset from one that WriteRuleset already placed in a group; the latter keeps its
        // group. emplace leaves the text of an existing "test" group alone.
        if (entry.group.empty()) {
            entry.group = "test";
            groups_.emplace("test", "");
        }
        // The change count is not touched here: a test that swaps an image in mid-run calls
        // RaiseChangeCount itself, and can so also check what happens when no change is announced.
        // The kind is overwritten on each put, so leaving the argument out sets an existing
        // ruleset back to 10.
        entry.image = image;
        entry.kind = kind;
    }
    // Raises the change count, as a recompilation would.
    void RaiseChangeCount(std::int32_t by = 1) { change_count_ += by; }
    // How often GetCompiledImage was asked for the ruleset.
    int ImageRequests(const char* ruleset) const {
        // Uses find rather than operator[], which would not compile in a const method and would
        // add a zero entry for each name asked about.
        const auto found = image_requests_.find(Key(ruleset));
        return found != image_requests_.end() ? found->second : 0;
    }

    std::int32_t GetChangeCount() const override { return change_count_; }

    std::int32_t AddRuleGroup(const CDynString& group, const CDynString& text) override {
        SetError(0);
        // Assignment through operator[] both creates a group and replaces the text of one that
        // exists; either way the change count goes up by one.
        groups_[Key(group)] = Std(text);
        ++change_count_;
        return 0;
    }
    std::int32_t DeleteRuleGroup(const CDynString& group) override {
        return Done(groups_.erase(Key(group)) != 0);
    }
    CDynString FirstRuleGroup() override { return After(groups_, ""); }
    CDynString NextRuleGroup(const CDynString& group) override {
        return After(groups_, Key(group));
    }
    CDynString GetRuleGroupText(const CDynString& group) override {
        const auto found = groups_.find(Key(group));
        // Sets status 3 for an unknown group, which is how a caller tells it from a group whose
        // text is empty, since both answer an empty string.
        Done(found != groups_.end());
        return found != groups_.end() ? Dyn(found->second) : CDynString();
    }
    bool RuleGroupExists(const CDynString& group) override {
        SetError(0);
        return groups_.count(Key(group)) != 0;
    }
    bool RulesetExists(const CDynString& ruleset) override {
        SetError(0);
        return rulesets_.count(Key(ruleset)) != 0;
    }
    CDynString GetRulesetSource(const CDynString& ruleset) override {
        const Ruleset* entry = Find(ruleset);
        return entry != nullptr ? Dyn(entry->source) : CDynString();
    }
    std::int32_t SetRulesetSource(const CDynString& ruleset, const CDynString& source) override {
        Ruleset* entry = Find(ruleset);
        if (entry == nullptr) {
            // Find has already set the same status, so the return value and GetError agree. No
            // entry is created, unlike in SetRulesetSourceAndKind.
            return kNotFound;
        }
        entry->source = Std(source);
        ++change_count_;
        return 0;
    }
    CDynString GetRulesetGroup(const CDynString& ruleset) override {
        const Ruleset* entry = Find(ruleset);
        return entry != nullptr ? Dyn(entry->group) : CDynString();
    }
    std::int32_t UnlockRuleset(const CDynString& ruleset) override {
        // No lock state is kept: locking and unlocking succeed whenever the ruleset exists, in any
        // order and any number of times.
        return Done(Find(ruleset) != nullptr);
    }
    std::int32_t LockRuleset(const CDynString& ruleset) override {
        return Done(Find(ruleset) != nullptr);
    }
    CDynString FirstRulesetInGroup(const CDynString& group) override {
        return InGroup(Key(group), "");
    }
    CDynString NextRulesetInGroup(const CDynString& group, const CDynString& ruleset) override {
        return InGroup(Key(group), Key(ruleset));
    }
    std::uint8_t WriteRuleset(const CDynString& group, const CDynString& ruleset,
                              const CDynString& source, std::uint16_t kind) override {
        SetError(0);
        // Creates the ruleset or overwrites its group, source and kind. An image that is already
        // stored stays, so GetCompiledCode goes on answering kCompiled until DeleteCompiledImage
        // is called.
        Ruleset& entry = rulesets_[Key(ruleset)];
        entry.group = Key(group);
        entry.source = Std(source);
        entry.kind = kind;
        ++change_count_;
        return 0;
    }
    std::uint8_t WriteAndLockRuleset(const CDynString& group, const CDynString& ruleset,
                                     const CDynString& source, std::uint16_t kind) override {
        return WriteRuleset(group, ruleset, source, kind);
    }
    std::int32_t DeleteRuleset(const CDynString& ruleset) override {
        const bool found = rulesets_.erase(Key(ruleset)) != 0;
        // Only a real deletion counts as a change; deleting an unknown name gives status 3 and
        // leaves the count as it was.
        change_count_ += found ? 1 : 0;
        return Done(found);
    }
    // Compiling is not this double's business: it fails like a compile
    // error.
    std::int32_t CompileAndStore(const CDynString&, std::uint8_t) override {
        // The status is cleared although the answer is -1, so the failure shows in the return
        // value and not in GetError. Stored images and the change count stay untouched.
        SetError(0);
        return -1;
    }
    std::int32_t CompileTextAndStore(const CDynString&, const CDynString&, std::int32_t) override {
        SetError(0);
        return -1;
    }
    CDynString GetCompileMessage() const override { return "not compiled here"; }
    std::int32_t GetCompileLine() const override { return 0; }
    std::uint16_t GetCompiledCode(const CDynString& ruleset) override {
        const Ruleset* entry = Find(ruleset);
        if (entry == nullptr) {
            return kNoAnswer;
        }
        // Whether a ruleset is compiled is read off the length of its image; there is no separate
        // flag to keep in step. An unknown ruleset gives kNoAnswer with status 3.
        return entry->image.GetLength() != 0 ? kCompiled : kNotCompiled;
    }
    std::int32_t DeleteCompiledImage(const CDynString& ruleset) override {
        Ruleset* entry = Find(ruleset);
        if (entry != nullptr) {
            entry->image = CBlockDyn();
            // Counts as a change for any ruleset that exists, even if its image was empty before.
            ++change_count_;
        }
        // The status comes from Find above: 0 when the ruleset exists, 3 when not.
        return GetError();
    }
    bool AllCompiled() override {
        SetError(0);
        for (const auto& [name, entry] : rulesets_) {
            if (entry.image.GetLength() == 0) {
                return false;
            }
        }
        // Also reached when there are no rulesets at all, so an empty rule base counts as fully
        // compiled.
        return true;
    }
    CBlockDyn GetCompiledImage(const CDynString& ruleset) override {
        // Counted before the lookup, so requests for rulesets that do not exist show up in
        // ImageRequests too.
        ++image_requests_[Key(ruleset)];
        const Ruleset* entry = Find(ruleset);
        return entry != nullptr ? entry->image : CBlockDyn();
    }
    std::int32_t GetRulesetKind(const CDynString& ruleset) override {
        const Ruleset* entry = Find(ruleset);
        return entry != nullptr ? entry->kind : -1;
    }
    std::int32_t SetRulesetKind(const CDynString& ruleset, std::uint16_t kind) override {
        Ruleset* entry = Find(ruleset);
        if (entry == nullptr) {
            return kNotFound;
        }
        entry->kind = kind;
        ++change_count_;
        return 0;
    }
    std::int32_t SetRulesetSourceAndKind(const CDynString& group, const CDynString& ruleset,
                                         const CDynString& source, std::uint16_t kind) override {
        WriteRuleset(group, ruleset, source, kind);
        return 0;
    }
    CDynString FirstRuleKey() override { return After(keys_, ""); }
    CDynString NextRuleKey(const CDynString& key) override { return After(keys_, Key(key)); }
    CDynString FirstRuleKeyOfGroup(const CDynString& group) override {
        return KeyWhere(std::string(), [&](const CRuleRef& ref) {
            // The count check must come first: a keyed rule may name a ruleset that was never
            // stored or has been deleted, and at() would throw for it. Such references are passed
            // over in walks by group.
            return rulesets_.count(Key(ref.name)) != 0 &&
                   rulesets_.at(Key(ref.name)).group == Key(group);
        });
    }
    CDynString NextRuleKeyOfGroup(const CDynString& group, const CDynString& key) override {
        return KeyWhere(Key(key), [&](const CRuleRef& ref) {
            return rulesets_.count(Key(ref.name)) != 0 &&
                   rulesets_.at(Key(ref.name)).group == Key(group);
        });
    }
    CDynString FirstRuleKeyOfRuleset(const CDynString& ruleset) override {
        return KeyWhere(std::string(),
                        [&](const CRuleRef& ref) { return Key(ref.name) == Key(ruleset); });
    }
    CDynString NextRuleKeyOfRuleset(const CDynString& ruleset, const CDynString& key) override {
        return KeyWhere(Key(key),
                        [&](const CRuleRef& ref) { return Key(ref.name) == Key(ruleset); });
    }
    CDynString FirstRulesetOfKey(const CDynString& key) override {
        const CRuleRefList list = GetKeyedRules(key);
        return list.GetAt(0).name;
    }
    CDynString NextRulesetOfKey(const CDynString& key, const CDynString& ruleset) override {
        const CRuleRefList list = GetKeyedRules(key);
        for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
            if (Key(list.GetAt(i).name) == Key(ruleset)) {
                return list.GetAt(i + 1).name;
            }
        }
        // Reached when the key is unknown or its list does not hold the ruleset. The status left
        // by GetKeyedRules tells the two apart: 3 for the first, 0 for the second.
        return CDynString();
    }
    CRuleRefList GetKeyedRules(const CDynString& key) override {
        const auto found = keys_.find(Key(key));
        Done(found != keys_.end());
        return found != keys_.end() ? found->second : CRuleRefList();
    }
    std::uint16_t GetKeyedRuleType(const CDynString& ruleset, const CDynString& key) override {
        const CRuleRefList list = GetKeyedRules(key);
        for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
            if (Key(list.GetAt(i).name) == Key(ruleset)) {
                return static_cast<std::uint16_t>(list.GetAt(i).type);
            }
        }
        // The status speaks of the key only: a known key without this ruleset gives kNoAnswer with
        // status 0.
        return kNoAnswer;
    }
    std::int32_t AddKeyedRule(const CDynString& ruleset, const CDynString& key,
                              std::uint16_t type) override {
        SetError(0);
        // operator[] starts an empty list for a new key. The ruleset name is stored in its Key()
        // form and need not exist in rulesets_.
        keys_[Key(key)].Add(CRuleRef{Dyn(Key(ruleset)), type});
        ++change_count_;
        return 0;
    }
    std::int32_t RemoveKeyedRule(const CDynString& ruleset, const CDynString& key) override {
        const auto found = keys_.find(Key(key));
        bool removed = false;
        if (found != keys_.end()) {
            // Takes out one reference at most. The key itself stays in keys_ even when its list
            // runs empty, so FirstRuleKey and NextRuleKey still answer it and NewKey does not hand
            // it out again.
            removed = RemoveFrom(found->second, Key(ruleset));
        }
        return Done(removed);
    }
    std::int32_t RemoveRulesetKeys(const CDynString& ruleset) override {
        SetError(0);
        // Lists are edited in place and no map entry is erased, which keeps the loop's iteration
        // valid. The change count rises once for each key that held the ruleset, and finding none
        // is still a success.
        for (auto& [key, list] : keys_) {
            RemoveFrom(list, Key(ruleset));
        }
        return 0;
    }
    CDynString NewKey() override {
        SetError(0);
        // Answers the lowest free number: with K1 and K3 in use, the result is K2. Nothing is
        // reserved, so a second call gives the same key until AddKeyedRule has used it.
        for (int n = 1;; ++n) {
            std::string key("K");
            key += std::to_string(n);
            if (keys_.count(key) == 0) {
                return Dyn(key);
            }
        }
    }
    bool IsOpen() const override { return true; }
    bool IsModifiable() const override { return true; }

private:
    struct Ruleset {
        std::string group;
        std::string source;
        std::int32_t kind = 10;
        // Zero length means not compiled; GetCompiledCode and AllCompiled both rely on this.
        CBlockDyn image;
    };

    static std::string Std(const CDynString& text) {
        return std::string(text.GetStr(), text.GetLength());
    }
    static CDynString Dyn(const std::string& text) { return CDynString(text.c_str()); }
    // Stored names are sometimes passed through here again, as in the comparisons of ref.name, so
    // applying RuleBaseKey to its own result must not change it.
    static std::string Key(const CDynString& name) { return Std(RuleBaseKey(name)); }
    static std::string Key(const char* name) { return Key(CDynString(name)); }

    // Status 0 on success, 3 (not found) otherwise; answers the status.
    std::int32_t Done(bool found) {
        SetError(found ? 0 : kNotFound);
        return GetError();
    }
    Ruleset* Find(const CDynString& ruleset) {
        const auto found = rulesets_.find(Key(ruleset));
        // Each lookup sets the status as a side effect, so callers that need a clean status clear
        // it or rely on this. The pointer answered below stays valid while other rulesets are
        // added, as std::map does not move its entries, but not after this one is erased.
        Done(found != rulesets_.end());
        return found != rulesets_.end() ? &found->second : nullptr;
    }
    // The first key of `map` after `key`; the empty text at the end.
    template <typename Map> CDynString After(const Map& map, const std::string& key) {
        SetError(0);
        // upper_bound looks for a strictly greater key, so the given one need not exist: with A
        // and C stored, the next after B is C. A walk can therefore go on after its current entry
        // was deleted. The empty string sorts before all other keys, which makes it the start
        // value.
        const auto next = map.upper_bound(key);
        return next != map.end() ? Dyn(next->first) : CDynString();
    }
    CDynString InGroup(const std::string& group, const std::string& after) {
        SetError(0);
        // Walks all rulesets in name order and skips those of other groups. The one given in
        // `after` is not checked for belonging to the group.
        for (auto it = rulesets_.upper_bound(after); it != rulesets_.end(); ++it) {
            if (it->second.group == group) {
                return Dyn(it->first);
            }
        }
        return CDynString();
    }
    template <typename Test> CDynString KeyWhere(const std::string& after, Test test) {
        SetError(0);
        for (auto it = keys_.upper_bound(after); it != keys_.end(); ++it) {
            for (std::uint32_t i = 0; i < it->second.GetCount(); ++i) {
                // One matching reference is enough, and the next call starts beyond this key, so a
                // key is answered once per walk even if several of its references match.
                if (test(it->second.GetAt(i))) {
                    return Dyn(it->first);
                }
            }
        }
        return CDynString();
    }
    bool RemoveFrom(CRuleRefList& list, const std::string& ruleset) {
        for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
            if (Key(list.GetAt(i).name) == ruleset) {
                list.RemoveAt(i);
                // Counted here and not in the callers, so a removal that finds nothing leaves the
                // change count alone.
                ++change_count_;
                return true;
            }
        }
        return false;
    }

    std::map<std::string, std::string> groups_;
    std::map<std::string, Ruleset> rulesets_;
    std::map<std::string, CRuleRefList> keys_;
    std::map<std::string, int> image_requests_;
    std::int32_t change_count_ = 0;
};
