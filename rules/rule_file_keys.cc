/*
 * Reads, walks and changes the keyed table, in which a rule key has a list of references to
 * rulesets. The operations share keyed_record_, whose key tells whose list it holds; it is blanked
 * whenever the list may differ from the file's, so that HoldKey can trust a key that is there.
 * GetKeyedRules keeps its answers apart from that record and asks KeyedAnswersStand before using
 * them. Changes read the record, edit its list and store it within one write frame.
 */
#include <string>

#include "core/heap_seam.h"
#include "dictionary/table_status.h"
#include "rules/rule_file.h"
#include "rules/rule_file_frame.h"
#include "rules/rule_file_seams.h"

namespace {

// The index of the first reference named `ruleset`, or the count.
std::uint32_t IndexOf(const CRuleRefList& references, const CDynString& ruleset) {
    // Both sides go through RuleFileKey, so names that address the same record count as equal.
    const CDynString key = RuleFileKey(ruleset);
    std::uint32_t i = 0;
    while (i < references.GetCount() && !(RuleFileKey(references.GetAt(i).name) == key)) {
        ++i;
    }
    return i;
}

} // namespace

CDynString CRuleFile::FirstRuleKey() {
    return FirstKeyOf(keyed_table_.get());
}

CDynString CRuleFile::NextRuleKey(const CDynString& key) {
    return KeyAfter(keyed_table_.get(), key);
}

template <typename Test> CDynString CRuleFile::RuleKeyWhere(const CDynString* after, Test test) {
    SetError(0);
    Frame frame(*this, keyed_table_.get(), Frame::Access::kRead);
    if (!frame.Begun()) {
        return CDynString();
    }
    if (after != nullptr) {
        // After needs no record under this key, so a walk can go on from a key that has since been
        // deleted.
        frame.After(RuleFileKey(*after));
    } else {
        frame.First();
    }
    while (frame.Sound() && ReadKeyed(frame)) {
        // A copy: the test may read other tables, never this record, but
        // the walk must not depend on that.
        const CRuleRefList references = keyed_record_.GetReferences();
        for (std::uint32_t i = 0; i < references.GetCount(); ++i) {
            if (test(references.GetAt(i))) {
                return frame.Table().GetCurrentKey();
            }
            // The test may run operations of its own that set the rule file's status. Stopping
            // here keeps that status for the caller.
            if (GetError() != 0) {
                return CDynString();
            }
        }
        frame.Table().NextKey();
    }
    frame.ClearEnd();
    return CDynString();
}

CDynString CRuleFile::FirstRuleKeyOfGroup(const CDynString& group) {
    return NextRuleKeyOfGroupFrom(group, nullptr);
}

CDynString CRuleFile::NextRuleKeyOfGroup(const CDynString& group, const CDynString& key) {
    return NextRuleKeyOfGroupFrom(group, &key);
}

CDynString CRuleFile::NextRuleKeyOfGroupFrom(const CDynString& group, const CDynString* after) {
    const CDynString wanted = RuleFileKey(group);
    return RuleKeyWhere(after, [&](const CRuleRef& reference) {
        // This runs a whole operation on the source table inside the keyed table's frame, and its
        // status lands in the rule file. TBL_RECNOTFOUND has to be cleared below, or RuleKeyWhere
        // would end the walk at the first reference to a missing ruleset.
        const CDynString found = GetRulesetGroup(reference.name);
        // A reference to a ruleset that does not exist is passed over.
        if (GetError() == TBL_RECNOTFOUND) {
            SetError(0);
            return false;
        }
        return GetError() == 0 && RuleFileKey(found) == wanted;
    });
}

CDynString CRuleFile::FirstRuleKeyOfRuleset(const CDynString& ruleset) {
    return NextRuleKeyOfRulesetFrom(ruleset, nullptr);
}

CDynString CRuleFile::NextRuleKeyOfRuleset(const CDynString& ruleset, const CDynString& key) {
    return NextRuleKeyOfRulesetFrom(ruleset, &key);
}

CDynString CRuleFile::NextRuleKeyOfRulesetFrom(const CDynString& ruleset, const CDynString* after) {
    const CDynString wanted = RuleFileKey(ruleset);
    return RuleKeyWhere(
        after, [&](const CRuleRef& reference) { return RuleFileKey(reference.name) == wanted; });
}

bool CRuleFile::ReadKeyed(Frame& frame) {
    if (frame.Read(keyed_record_)) {
        return true;
    }
    // The failed read may have left part of a list behind. Without its key, HoldKey cannot take it
    // for a good copy.
    keyed_record_.SetKey(CDynString());
    return false;
}

bool CRuleFile::HoldKey(Frame& frame, const CDynString& key) {
    // An empty key marks a record that holds no usable list, so it must not match even an empty
    // name. Operations that change a list do not come through here; they read the record again
    // before editing it.
    if (keyed_record_.GetKey().GetLength() != 0 && keyed_record_.GetKey() == key) {
        return true;
    }
    return frame.Found(key) && ReadKeyed(frame);
}

void CRuleFile::StoreKeyed(Frame& frame) {
    // The change count is left to the callers, because RemoveRulesetKeys stores many records but
    // counts one change.
    if (keyed_record_.GetReferences().GetCount() == 0) {
        frame.Table().DeleteRecord();
    } else {
        frame.Table().WriteRecord();
    }
    // A list the file did not take is no copy of the file's.
    if (!frame.Sound()) {
        keyed_record_.SetKey(CDynString());
    }
}

CDynString CRuleFile::FirstRulesetOfKey(const CDynString& key) {
    SetError(0);
    Frame frame(*this, keyed_table_.get(), Frame::Access::kRead);
    // The first step of a walk reads the record afresh; NextRulesetOfKey then goes on with the
    // held list.
    if (!frame.Begun() || !frame.Found(RuleFileKey(key)) || !ReadKeyed(frame)) {
        return CDynString();
    }
    return keyed_record_.GetReferences().GetAt(0).name;
}

CDynString CRuleFile::NextRulesetOfKey(const CDynString& key, const CDynString& ruleset) {
    SetError(0);
    Frame frame(*this, keyed_table_.get(), Frame::Access::kRead);
    if (!frame.Begun() || !HoldKey(frame, RuleFileKey(key))) {
        return CDynString();
    }
    const CRuleRefList& references = keyed_record_.GetReferences();
    // Relies on GetAt giving an empty name past the end. With A, B, C, the name after B is at 1 +
    // 1 = 2, which is C; after C the index is 3, and for an absent name it is 3 + 1 = 4, both past
    // the end.
    return references.GetAt(IndexOf(references, ruleset) + 1).name;
}

CRuleRefList CRuleFile::GetKeyedRules(const CDynString& key) {
    SetError(0);
    Frame frame(*this, keyed_table_.get(), Frame::Access::kRead);
    if (!frame.Begun()) {
        return CRuleRefList();
    }
    const CDynString name = RuleFileKey(key);
    // Must come before Find, since it drops the kept answers that a commit has made stale.
    const bool keeps = KeyedAnswersStand(frame);
    if (const auto* answer = keeps ? keyed_answers_.Find(name) : nullptr) {
        if (!answer->found) {
            // A kept miss has to report the same status as a real look-up; the frame passes it on
            // to the rule file.
            frame.Table().SetStatus(TBL_RECNOTFOUND);
        }
        return answer->value;
    }
    if (!frame.Found(name) || !ReadKeyed(frame)) {
        // Only a missing key is remembered as a miss. After another failure, such as a damaged
        // record, the next call tries the table again.
        if (keeps && frame.Status() == TBL_RECNOTFOUND) {
            keyed_answers_.Add(name, nullptr);
        }
        return CRuleRefList();
    }
    if (keeps) {
        keyed_answers_.Add(name, &keyed_record_.GetReferences());
    }
    return keyed_record_.GetReferences();
}

bool CRuleFile::KeyedAnswersStand(Frame& frame) {
    CIsamTable& table = frame.Table();
    CTableWatch::Changes changes;
    // During a write the watch is not asked at all, so the changes are still there for the first
    // look after it.
    if (table.IsWriting() || !keyed_watch_.Look(table, changes)) {
        // The next look that succeeds forgets what a commit made stale; the
        // look-up itself reports what is wrong with the table.
        table.SetStatus(0);
        return false;
    }
    if (changes.any) {
        keyed_answers_.Clear();
    }
    return true;
}

std::uint16_t CRuleFile::GetKeyedRuleType(const CDynString& ruleset, const CDynString& key) {
    SetError(0);
    Frame frame(*this, keyed_table_.get(), Frame::Access::kRead);
    if (!frame.Begun() || !HoldKey(frame, RuleFileKey(key))) {
        return kNoAnswer;
    }
    const CRuleRefList& references = keyed_record_.GetReferences();
    const std::uint32_t index = IndexOf(references, ruleset);
    // IndexOf gives the count for an absent name. The status is then 0, while an unknown key gives
    // kNoAnswer with TBL_RECNOTFOUND.
    return index < references.GetCount() ? static_cast<std::uint16_t>(references.GetAt(index).type)
                                         : kNoAnswer;
}

std::int32_t CRuleFile::AddKeyedRule(const CDynString& ruleset, const CDynString& key,
                                     std::uint16_t type) {
    SetError(0);
    {
        Frame frame(*this, keyed_table_.get());
        const CDynString name = RuleFileKey(key);
        bool held = frame.Begun() && frame.Found(name) && ReadKeyed(frame);
        // Only a missing key starts a new list. A record that could not be read for another reason
        // is left alone, not overwritten with a single reference.
        if (frame.Begun() && !held && frame.Status() == TBL_RECNOTFOUND) {
            frame.Table().SetStatus(0);
            // Clears out the list of the key held before, which would otherwise be stored under
            // the new name.
            keyed_record_.Clear();
            keyed_record_.SetKey(name);
            held = true;
        }
        if (held) {
            if (keyed_record_.References().Add(CRuleRef{RuleFileKey(ruleset), type})) {
                ++change_count_;
                StoreKeyed(frame);
            } else {
                frame.Table().SetStatus(kStatusOutOfMemory);
                // The list was not extended or stored, so the record is no longer offered as a
                // copy of the file's.
                keyed_record_.SetKey(CDynString());
            }
        }
    }
    return GetError();
}

bool CRuleFile::RemoveReferences(const CDynString& ruleset) {
    CRuleRefList& references = keyed_record_.References();
    const CDynString wanted = RuleFileKey(ruleset);
    bool removed = false;
    // Runs from the back so that a removal moves only references already looked at. Removing B
    // from A, B, B, C takes out index 2, then index 1, and leaves A, C; going forward, the second
    // B would slide into index 1 and be missed.
    for (std::uint32_t i = references.GetCount(); i-- > 0;) {
        if (RuleFileKey(references.GetAt(i).name) == wanted) {
            references.RemoveAt(i);
            removed = true;
        }
    }
    return removed;
}

std::int32_t CRuleFile::RemoveKeyedRule(const CDynString& ruleset, const CDynString& key) {
    SetError(0);
    {
        Frame frame(*this, keyed_table_.get());
        if (frame.Begun() && frame.Found(RuleFileKey(key)) && ReadKeyed(frame)) {
            // The change is counted and the record stored even when the key had no reference to
            // the ruleset.
            ++change_count_;
            RemoveReferences(ruleset);
            StoreKeyed(frame);
        }
    }
    return GetError();
}

std::int32_t CRuleFile::RemoveRulesetKeys(const CDynString& ruleset) {
    SetError(0);
    {
        Frame frame(*this, keyed_table_.get());
        if (frame.Begun()) {
            frame.First();
            // A table without keys is no failure and does not count as a change.
            if (frame.Status() == TBL_ENDOFTABLE) {
                frame.Table().SetStatus(0);
            } else {
                // Counted once for the whole walk, whether or not a key refers to the ruleset.
                ++change_count_;
                while (frame.Sound() && ReadKeyed(frame)) {
                    if (RemoveReferences(ruleset)) {
                        StoreKeyed(frame);
                    }
                    // After a failed store the walk must not move on, so that the failure's status
                    // is the one reported. After a deletion it relies on NextKey going on from the
                    // deleted key's place.
                    if (frame.Sound()) {
                        frame.Table().NextKey();
                    }
                }
                frame.ClearEnd();
            }
        }
    }
    return GetError();
}

CDynString CRuleFile::NewKey() {
    SetError(0);
    Frame frame(*this, keyed_table_.get());
    if (!frame.Begun()) {
        return CDynString();
    }
    // With the clock at 1000 and _key#1000 and _key#1001 taken, the result is _key#1002. Nothing
    // is reserved, so a second call within the same second gives the same key unless a rule was
    // added under it.
    for (std::int64_t seconds = RuleKeyClockSeconds();; ++seconds) {
        const CDynString candidate = ("_key#" + std::to_string(seconds)).c_str();
        frame.Table().FindExact(candidate);
        // Not finding the key is the wanted outcome, so its status is cleared before the frame can
        // pass it on.
        if (frame.Status() == TBL_RECNOTFOUND) {
            frame.Table().SetStatus(0);
            return candidate;
        }
        if (!frame.Sound()) {
            return CDynString();
        }
    }
}
