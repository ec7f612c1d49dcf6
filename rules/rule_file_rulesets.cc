/*
 * Reads, writes, locks and deletes the ruleset records of a rule file's source table, and walks
 * them by group. Most operations open a Frame on the table, find a record by its RuleFileKey and
 * leave their outcome in the object's error, which is cleared at the start. The record buffer
 * source_record_ is shared by the readers, the writers and the group walk, so its contents last
 * only until the next of these calls. Storing new source also deletes the compiled image, which
 * keeps the two from disagreeing.
 */
#include "dictionary/table_status.h"
#include "rules/rule_file.h"
#include "rules/rule_file_frame.h"

bool CRuleFile::RulesetExists(const CDynString& ruleset) {
    return KeyExists(source_table_.get(), ruleset);
}

CDynString CRuleFile::GetRulesetSource(const CDynString& ruleset) {
    return ReadRecordOf(source_table_.get(), source_record_, ruleset) ? source_record_.GetSource()
                                                                      : CDynString();
}

// A record whose source is empty counts as no ruleset here: the answer is an empty string even
// when the record names a group.
CDynString CRuleFile::GetRulesetGroup(const CDynString& ruleset) {
    if (!ReadRecordOf(source_table_.get(), source_record_, ruleset) ||
        source_record_.GetSource().GetLength() == 0) {
        return CDynString();
    }
    return source_record_.GetGroup();
}

// Answers -1 when the record cannot be read, a value outside the 0 to 65535 that the writing
// methods accept.
std::int32_t CRuleFile::GetRulesetKind(const CDynString& ruleset) {
    return ReadRecordOf(source_table_.get(), source_record_, ruleset) ? source_record_.GetKind()
                                                                      : -1;
}

std::int32_t CRuleFile::LockRuleset(const CDynString& ruleset) {
    SetError(0);
    {
        // The inner block destroys the frame before GetError is read, so an error recorded as the
        // frame ends is part of the answer.
        Frame frame(*this, source_table_.get());
        if (frame.Begun() && frame.Found(RuleFileKey(ruleset))) {
            frame.Lock(source_record_);
        }
    }
    return GetError();
}

std::int32_t CRuleFile::UnlockRuleset(const CDynString& ruleset) {
    SetError(0);
    {
        Frame frame(*this, source_table_.get());
        if (frame.Begun() && frame.Found(RuleFileKey(ruleset))) {
            frame.Table().UnlockRecord();
        }
    }
    return GetError();
}

// Scans forward from wherever the caller has placed the frame and answers the key of the first
// matching record, or an empty string. `group` must already have gone through RuleFileKey, since
// it is compared with stored groups in that form. With keys A and C in group G and B in another, a
// scan placed after A skips B and answers C.
CDynString CRuleFile::RulesetOfGroup(Frame& frame, const CDynString& group, bool anyGroup) {
    while (frame.Sound() && frame.Read(source_record_)) {
        if (anyGroup || RuleFileKey(source_record_.GetGroup()) == group) {
            return frame.Table().GetCurrentKey();
        }
        frame.Table().NextKey();
    }
    // Running off the end of the table is the normal way for a walk to finish, so that condition
    // is not left behind as an error.
    frame.ClearEnd();
    return CDynString();
}

CDynString CRuleFile::FirstRulesetInGroup(const CDynString& group) {
    SetError(0);
    Frame frame(*this, source_table_.get(), Frame::Access::kRead);
    if (!frame.Begun()) {
        return CDynString();
    }
    source_record_.Clear();
    frame.First();
    const CDynString key = RuleFileKey(group);
    // A group whose key is empty matches every record, which turns the walk into one over all
    // rulesets.
    return RulesetOfGroup(frame, key, key.GetLength() == 0);
}

CDynString CRuleFile::NextRulesetInGroup(const CDynString& group, const CDynString& ruleset) {
    SetError(0);
    Frame frame(*this, source_table_.get(), Frame::Access::kRead);
    if (!frame.Begun()) {
        return CDynString();
    }
    // From the name's place in the key order, whether or not the file has
    // it: a layered rule base walks its members with names of either.
    frame.After(RuleFileKey(ruleset));
    const CDynString key = RuleFileKey(group);
    return RulesetOfGroup(frame, key, key.GetLength() == 0);
}

std::uint8_t CRuleFile::WriteRuleset(const CDynString& group, const CDynString& ruleset,
                                     const CDynString& source, std::uint16_t kind) {
    return WriteSource(group, ruleset, source, kind, false);
}

std::uint8_t CRuleFile::WriteAndLockRuleset(const CDynString& group, const CDynString& ruleset,
                                            const CDynString& source, std::uint16_t kind) {
    return WriteSource(group, ruleset, source, kind, true);
}

// Writes all fields of the record, then drops the compiled image whether or not the write
// succeeded.
std::uint8_t CRuleFile::WriteSource(const CDynString& group, const CDynString& ruleset,
                                    const CDynString& source, std::uint16_t kind, bool lock) {
    SetError(0);
    const CDynString key = RuleFileKey(ruleset);
    {
        Frame frame(*this, source_table_.get());
        if (frame.Begun()) {
            source_record_.SetKey(key);
            source_record_.SetSource(source);
            source_record_.SetGroup(RuleFileKey(group));
            source_record_.SetKind(kind);
            frame.Write();
            // The record is found again by its key after the write, so that the lock is taken on
            // the record just stored.
            if (lock && frame.Sound() && frame.Found(key)) {
                frame.Lock(source_record_);
            }
        }
    }
    // An image compiled from the old source must not outlive it.
    std::int32_t status = TakeError();
    const std::int32_t deleted = DeleteCompiledImage(ruleset);
    // The first failure wins: a write error is kept over a deletion error, and a ruleset that had
    // no compiled image is no failure.
    if (status == 0 && deleted != 0 && deleted != TBL_RECNOTFOUND) {
        status = deleted;
    }
    // Puts the chosen status back, whatever the deletion left as the error.
    SetError(status);
    return static_cast<std::uint8_t>(status);
}

std::int32_t CRuleFile::SetRulesetSource(const CDynString& ruleset, const CDynString& source) {
    return ChangeRuleset(ruleset, &source, nullptr);
}

// The unnamed first argument is ignored, so the record keeps the group it has.
std::int32_t CRuleFile::SetRulesetSourceAndKind(const CDynString&, const CDynString& ruleset,
                                                const CDynString& source, std::uint16_t kind) {
    return ChangeRuleset(ruleset, &source, &kind);
}

std::int32_t CRuleFile::SetRulesetKind(const CDynString& ruleset, std::uint16_t kind) {
    return ChangeRuleset(ruleset, nullptr, &kind);
}

// A null `source` or `kind` leaves that field as stored. Only a change of source locks the record
// and deletes the compiled image; a change of kind alone does neither.
std::int32_t CRuleFile::ChangeRuleset(const CDynString& ruleset, const CDynString* source,
                                      const std::uint16_t* kind) {
    SetError(0);
    const CDynString key = RuleFileKey(ruleset);
    {
        Frame frame(*this, source_table_.get());
        // The record is read before it is changed because the write stores the whole buffer:
        // without the read, the fields not being set would come from whichever record was used
        // last.
        if (frame.Begun() && frame.Found(key) && frame.Read(source_record_)) {
            if (source != nullptr) {
                source_record_.SetSource(*source);
            }
            if (kind != nullptr) {
                source_record_.SetKind(*kind);
            }
            frame.Write();
            // The record stays locked for its editor until UnlockRuleset.
            if (source != nullptr && frame.Sound() && frame.Found(key)) {
                frame.Lock(source_record_);
            }
        }
    }
    // Unlike WriteSource, a failed change keeps the compiled image, as the deletion runs only when
    // no error is set.
    if (source != nullptr && GetError() == 0) {
        const std::int32_t deleted = DeleteCompiledImage(ruleset);
        SetError(deleted != TBL_RECNOTFOUND ? deleted : 0);
    }
    return GetError();
}

// Deletes the keys first, then the compiled image, and the source record last. A failure on the
// way returns early with the source record still in place, so the deletion can be asked for again.
std::int32_t CRuleFile::DeleteRuleset(const CDynString& ruleset) {
    RemoveRulesetKeys(ruleset);
    if (GetError() != 0) {
        return GetError();
    }
    const std::int32_t deleted = DeleteCompiledImage(ruleset);
    if (deleted != 0 && deleted != TBL_RECNOTFOUND) {
        return deleted;
    }
    return DeleteRecordOf(source_table_.get(), source_record_, ruleset);
}
