#pragma once

#include <cstdint>
#include <memory>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "dictionary/answer_cache.h"
#include "dictionary/isam_table.h"
#include "dictionary/table_watch.h"
#include "rules/rule_base.h"
#include "rules/rule_records.h"
#include "rules/rule_ref.h"

// A rule base kept in one rule file: the container N".RUL" holding four
// keyed tables, each an index and a data member:
//
//   N".RGI" / N".RGD"   groups            key: group name
//   N".RSI" / N".RSD"   rule sources      key: ruleset name
//   N".RBI" / N".RBD"   compiled images   key: ruleset name
//   N".RKI" / N".RKD"   keyed rules       key: rule key
//
// with the records of rules/rule_records.h. The group table carries the
// properties 66000 "version" ("Varnemont Linguistic Rules Version CT1.01";
// a file that stores another text is refused with TBL_BAD_VERSION, one
// without it opens) and 66001 "modifiable" (the text "0" marks a file the
// user may not change; see IsModifiable).
//
// The file is looked for in the home directory (file area 0), then in the
// shared directory (file area 7, when set). One found in neither is
// unopened with status 0, and the first AddRuleGroup creates it, with all
// eight members, in the home directory. Any other failure of opening leaves
// it unopened with the table layer's status (IsOpen false).
//
// Every operation runs in the frame of the table it works on: the table's
// files are locked (the table layer nests the locks of nested operations),
// the steps run, a failed step skips the rest, the files are unlocked and
// the table's status becomes the rule base's (CRuleBase's status protocol).
// On a table that is not open the steps get the table layer's answers for
// it (TBL_ENDOFTABLE when positioning, TBL_RECNOTFOUND when looking a key
// up, TBL_FILE_NOT_FOUND when writing). A record that the table reads damaged
// is reported with the record's status (TBL_CORRUPT_FILE).
//
// Names are keys (RuleFileKey): a name addresses the record of its first 40
// characters without blanks at either end.
//
// Every record written or deleted adds 1 to the change count, unless an
// operation says otherwise. Record locks taken by LockRuleset,
// WriteAndLockRuleset, SetRulesetSource and SetRulesetSourceAndKind stay
// until UnlockRuleset, and other processes that share the file see them
// (TBL_DATA_ALREADY_LOCKED).
//
// The compile operations compile through the compiler seam
// (rules/rule_file_seams.h); NewKey reads the clock there.
class CRuleFile : public CRuleBase {
public:
    static constexpr std::int32_t kVersionProperty = 66000;
    static constexpr std::int32_t kModifiableProperty = 66001;
    static constexpr const char* kVersionText = "Varnemont Linguistic Rules Version CT1.01";

    // Opens the rule file of `name` (letters without directory or extension,
    // such as "ESGEN"; a name with a directory is used where it stands) for
    // the two languages. Never fails outright: IsOpen and the status tell
    // the outcome.
    CRuleFile(const CDynString& name, std::int32_t sourceLanguage, std::int32_t targetLanguage);
    // Closes the tables.
    ~CRuleFile() override;

    // The name with the directory the file was found in or will be created
    // in, without extension.
    const CDynString& GetFilePath() const { return path_; }

    std::int32_t GetChangeCount() const override { return change_count_; }

    // Creates the rule file first when it is not open, then writes the
    // group's record. The status.
    std::int32_t AddRuleGroup(const CDynString& group, const CDynString& text) override;
    // Deletes each ruleset whose group is exactly `group` (as DeleteRuleset),
    // then the group's record: the first failure's result, else the status
    // (TBL_RECNOTFOUND when the group had no record). A group without a name
    // deletes only rulesets without a group.
    std::int32_t DeleteRuleGroup(const CDynString& group) override;
    // Empty at the end, with status 0.
    CDynString FirstRuleGroup() override;
    // The first group after `group`; empty at the end, with status 0.
    CDynString NextRuleGroup(const CDynString& group) override;
    // Empty, with TBL_RECNOTFOUND, for an unknown group.
    CDynString GetRuleGroupText(const CDynString& group) override;
    // False for an unknown name, with status 0.
    bool RuleGroupExists(const CDynString& group) override;
    bool RulesetExists(const CDynString& ruleset) override;
    CDynString GetRulesetSource(const CDynString& ruleset) override;
    // Replaces the source of an existing ruleset, takes its record lock and
    // deletes its compiled image: 0, or the status (TBL_RECNOTFOUND for an
    // unknown ruleset).
    std::int32_t SetRulesetSource(const CDynString& ruleset, const CDynString& source) override;
    // The group, when the ruleset has a source text; else empty.
    CDynString GetRulesetGroup(const CDynString& ruleset) override;
    std::int32_t UnlockRuleset(const CDynString& ruleset) override;
    // Takes the record lock of the ruleset's source: the status.
    std::int32_t LockRuleset(const CDynString& ruleset) override;
    // The first ruleset of the group in key order; an empty group matches
    // every ruleset.
    CDynString FirstRulesetInGroup(const CDynString& group) override;
    // The next ruleset of the group after `ruleset` in key order, also when
    // the file has no ruleset of that name; empty, with status 0, at the
    // end.
    CDynString NextRulesetInGroup(const CDynString& group, const CDynString& ruleset) override;
    // Writes the ruleset's source record (creating or replacing it) and
    // deletes its compiled image: the status as 8 bits.
    std::uint8_t WriteRuleset(const CDynString& group, const CDynString& ruleset,
                              const CDynString& source, std::uint16_t kind) override;
    // WriteRuleset, and the record lock taken when the write succeeded.
    std::uint8_t WriteAndLockRuleset(const CDynString& group, const CDynString& ruleset,
                                     const CDynString& source, std::uint16_t kind) override;
    // Removes the ruleset from every rule key, deletes its image and its
    // source record: the status (TBL_RECNOTFOUND when it did not exist).
    std::int32_t DeleteRuleset(const CDynString& ruleset) override;
    // Compiles the stored source with the ruleset's kind and stores the
    // image with its group and kind, compiled code 102 when `debug` is set,
    // else 101. 0 stored; -1 a compile error (the old image stays, status 0);
    // else the status, which a ruleset that cannot be read leaves at 0
    // (TBL_RECNOTFOUND for an unknown one).
    std::int32_t CompileAndStore(const CDynString& ruleset, std::uint8_t debug) override;
    // As CompileAndStore with `source` in place of the stored text. Kind
    // and group are those of the ruleset's own source record; for a name
    // without one, those of the source record read last through this rule
    // file, and the image is stored under the name all the same.
    std::int32_t CompileTextAndStore(const CDynString& ruleset, const CDynString& source,
                                     std::int32_t debug) override;
    // Compiles `source` with `kind` and stores the image under the name
    // with `group`, whether or not the ruleset has a source record here.
    std::int32_t CompileTextAndStoreAs(const CDynString& ruleset, const CDynString& source,
                                       std::int32_t debug, std::uint16_t kind,
                                       const CDynString& group) override;
    CDynString GetCompileMessage() const override { return compile_message_; }
    std::int32_t GetCompileLine() const override { return compile_line_; }
    // kCompiled or kCompiledDebug; kNotCompiled without an image; kNoAnswer
    // when the table cannot answer.
    std::uint16_t GetCompiledCode(const CDynString& ruleset) override;
    // The status; TBL_RECNOTFOUND, kept, when the ruleset had no image.
    std::int32_t DeleteCompiledImage(const CDynString& ruleset) override;
    // True when every ruleset has an image (also for no rulesets).
    bool AllCompiled() override;
    // Empty when there is none (TBL_RECNOTFOUND, kept) and when the stored
    // image is empty.
    CBlockDyn GetCompiledImage(const CDynString& ruleset) override;
    std::int32_t GetRulesetKind(const CDynString& ruleset) override;
    // Replaces the kind of an existing ruleset; the image stays. As
    // SetRulesetSource for the result.
    std::int32_t SetRulesetKind(const CDynString& ruleset, std::uint16_t kind) override;
    // SetRulesetSource that replaces the kind too; the ruleset keeps its
    // group (`group` is not used).
    std::int32_t SetRulesetSourceAndKind(const CDynString& group, const CDynString& ruleset,
                                         const CDynString& source, std::uint16_t kind) override;

    // The keyed rules (rules/rule_file_keys.cc). Enumerations end with the
    // empty text and status 0.
    CDynString FirstRuleKey() override;
    CDynString NextRuleKey(const CDynString& key) override;
    // The first rule key with a reference to a ruleset of the group (one
    // that does not exist is passed over).
    CDynString FirstRuleKeyOfGroup(const CDynString& group) override;
    CDynString NextRuleKeyOfGroup(const CDynString& group, const CDynString& key) override;
    CDynString FirstRuleKeyOfRuleset(const CDynString& ruleset) override;
    CDynString NextRuleKeyOfRuleset(const CDynString& ruleset, const CDynString& key) override;
    // The first reference's name; empty for an unknown key
    // (TBL_RECNOTFOUND, kept).
    CDynString FirstRulesetOfKey(const CDynString& key) override;
    // The name after the first reference named `ruleset`; empty when it is
    // last or absent. The key's record is read once for a walk.
    CDynString NextRulesetOfKey(const CDynString& key, const CDynString& ruleset) override;
    // A copy of the key's list; empty on any status (TBL_RECNOTFOUND, kept,
    // for an unknown key). The lists asked for, and the keys found to have
    // none (most words), are kept until a commit changes the file: a
    // sentence asks for the rules of each of its words.
    CRuleRefList GetKeyedRules(const CDynString& key) override;
    // The type of the first reference named `ruleset`, or kNoAnswer.
    std::uint16_t GetKeyedRuleType(const CDynString& ruleset, const CDynString& key) override;
    // Appends the reference, making the key's record when it is new; a
    // second reference to the same ruleset is kept too. The status.
    std::int32_t AddKeyedRule(const CDynString& ruleset, const CDynString& key,
                              std::uint16_t type) override;
    // Removes every reference named `ruleset` from the key; a list left
    // empty deletes the key. The status (TBL_RECNOTFOUND for an unknown key).
    std::int32_t RemoveKeyedRule(const CDynString& ruleset, const CDynString& key) override;
    // Removes the ruleset from every key, deleting keys left empty; the
    // change count grows by one. The status.
    std::int32_t RemoveRulesetKeys(const CDynString& ruleset) override;
    // "_key#" and the clock's seconds, counted up while that key is taken;
    // empty, with the status, when the table cannot answer. Writes nothing.
    CDynString NewKey() override;

    // All four tables are open.
    bool IsOpen() const override;
    // False when the group table's "modifiable" property is "0".
    bool IsModifiable() const override;
    // The session holds the file lock of the container for reading, through
    // the keyed table; a session that cannot take it leaves each read to
    // take its own and report what keeps it from reading.
    void BeginLookUpSession() override;
    void EndLookUpSession() override;

private:
    class Frame;

    // Opens the group table of the file path (`path_`) as a table of the
    // container; its status becomes the rule base's.
    void OpenGroupTable();
    // Opens the other three tables as members of the group table's
    // container.
    void OpenMemberTables();
    // Makes the other three tables for a file still to be created.
    void PrepareMemberTables();
    // Creates the container with the four tables; false with the status.
    bool CreateFile();
    // "path.RUL", and "path.RUL!name" + extension for a member.
    CDynString ContainerName() const;
    CDynString MemberName(const char* extension) const;

    // In a frame of `table`: whether the name's key is there (status 0 when
    // it is not); whether its record could be read into `record`.
    bool KeyExists(CIsamTable* table, const CDynString& name);
    bool ReadRecordOf(CIsamTable* table, CTableRecord& record, const CDynString& name);
    // Deletes the name's record through `record`: the status
    // (TBL_RECNOTFOUND when there is none).
    std::int32_t DeleteRecordOf(CIsamTable* table, CTableRecord& record, const CDynString& name);
    // The walk of the rulesets from the one the frame stands on, reading
    // each: the first of the group (of any group when `anyGroup`), or empty;
    // the end of the table ends it with status 0.
    CDynString RulesetOfGroup(Frame& frame, const CDynString& group, bool anyGroup);
    // WriteRuleset, and with `lock` the record lock taken after a sound
    // write.
    std::uint8_t WriteSource(const CDynString& group, const CDynString& ruleset,
                             const CDynString& source, std::uint16_t kind, bool lock);
    // Replaces the source and/or the kind of an existing ruleset (null:
    // keep), taking the record lock again when the source changed and then
    // deleting the image; the result of SetRulesetSource.
    std::int32_t ChangeRuleset(const CDynString& ruleset, const CDynString* source,
                               const std::uint16_t* kind);
    // True when stored.
    bool StoreImage(const CDynString& group, const CDynString& ruleset, const CBlockDyn& image,
                    std::uint16_t kind, std::uint16_t code);

    // In a frame of `table`: the first key, or the first key after `name`;
    // empty, with status 0, at the end.
    CDynString FirstKeyOf(CIsamTable* table);
    CDynString KeyAfter(CIsamTable* table, const CDynString& name);
    // The first rule key, or the first after `*after`, one of whose
    // references passes `test`; a test that leaves a status ends the walk.
    template <typename Test> CDynString RuleKeyWhere(const CDynString* after, Test test);
    // RuleKeyWhere for a reference to a ruleset of `group`, or to `ruleset`.
    CDynString NextRuleKeyOfGroupFrom(const CDynString& group, const CDynString* after);
    CDynString NextRuleKeyOfRulesetFrom(const CDynString& ruleset, const CDynString* after);
    // Reads the keyed-rule record the frame stands on; a record that could
    // not be read is not taken to hold any key.
    bool ReadKeyed(Frame& frame);
    // Makes the keyed-rule record hold the key's list, reading it unless it
    // holds that key already.
    bool HoldKey(Frame& frame, const CDynString& key);
    // Writes the keyed-rule record, or deletes it when its list is empty.
    void StoreKeyed(Frame& frame);
    // Removes every reference named `ruleset` from the keyed-rule record;
    // true when one was.
    bool RemoveReferences(const CDynString& ruleset);
    // In a frame of the keyed table: whether the kept keyed-rule answers
    // may be used and added to. Not while the file is being written (a
    // write not yet committed may be rolled back); they are forgotten when
    // a commit, of this process or another, changed the file since the
    // last look.
    bool KeyedAnswersStand(Frame& frame);

    CRuleGroupRecord group_record_;
    CRuleSourceRecord source_record_;
    CRuleImageRecord image_record_;
    CKeyedRuleRecord keyed_record_;
    // After the records, which the tables use until they close.
    std::unique_ptr<CIsamTable> group_table_;
    std::unique_ptr<CIsamTable> source_table_;
    std::unique_ptr<CIsamTable> image_table_;
    std::unique_ptr<CIsamTable> keyed_table_;
    // The answers of GetKeyedRules under their table keys, and what the
    // file's commits were when they were looked at last.
    static constexpr std::uint32_t kKeptKeyedAnswers = 4096;
    CAnswerCache<CRuleRefList> keyed_answers_{kKeptKeyedAnswers};
    CTableWatch keyed_watch_;
    CDynString path_;
    CDynString compile_message_;
    std::int32_t compile_line_ = 0;
    std::int32_t change_count_ = 0;
    std::int32_t session_depth_ = 0;
    // The table whose file lock the open session holds, or null.
    CIsamTable* session_table_ = nullptr;
};
