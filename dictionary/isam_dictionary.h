#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/dyn_string.h"
#include "core/string_hash_table.h"
#include "core/value_records.h"
#include "dictionary/answer_cache.h"
#include "dictionary/dictionary.h"
#include "dictionary/entry_list.h"
#include "dictionary/entry_record.h"
#include "dictionary/form_index_table.h"
#include "dictionary/frequent_words.h"
#include "dictionary/isam_table.h"
#include "dictionary/journal_table.h"
#include "dictionary/table_watch.h"
#include "dictionary/word_locks.h"
#include "model/simple_word_ref.h"
#include "model/tagged_pair_list.h"
#include "model/tagged_text_list.h"

class CFormIndexUndo;

// A dictionary in the current file format. For the path P (given without
// extension) its files are:
//
//   P".CDS"                the container, holding
//   P".CDD", P".CDI"       the entry table: one record per headword
//                          (CEntryRecord), key length 40
//   P".CID", P".CII"       the form index (CFormIndexTable)
//   P".CJS"                the journal's container (CJournalTable), used
//                          when the property "journal" holds "1"
//   P with extension "frq" an optional list of frequent words, one a line,
//                          whose entries are read once at open and answered
//                          from memory
//
// The entry table stores exactly four properties, written when the files
// are made and read when they are opened: 66000 "version" (kVersionText,
// required: a file without it or with another value is refused with
// TBL_BAD_VERSION), 66001 "journal", 66002 "abbr" (the abbreviations, that
// is the keys ending in '.', joined with '|'; rewritten whenever such a
// headword is written) and 66003 "desc" (the description).
//
// Every key the dictionary makes from a word has the key form of
// MakeEntryKey in the source language; keys are stored blank-padded to 40
// characters, given back trimmed and compared byte by byte.
//
// Status: the protocol of CDictionary. Look-ups and steps clear the status
// first; not found, end and start of table leave it 0; every other table
// failure is copied into it (and cleared in the table). A dictionary whose
// entry table is not open answers every look-up with false.
//
// Each look-up and step holds the entry table's file lock for reading for
// its duration (one read transaction, which keeps nobody out), unless a
// look-up session holds one for it; writes take the lock for writing and
// lock the record they change. One thread uses a dictionary; other
// processes may share its files, reading while one of them writes.
//
// Answers kept in memory: the frequent words (read at open, refreshed by
// this dictionary's own writes and, one by one as they are asked again,
// after another process has changed the files), and a read cache of the
// answers of FindEntry and GetForms, found or not, of at most a set number
// of keys each, emptied whenever the files change (by this dictionary, by
// another object or another process: each look-up outside a session, and
// the first in each session, compares the files' data versions). Cached
// words share their bodies with the handles that look them up, and their
// entries come back with empty tagged text lists. Nothing read while a
// write is not yet committed is kept.
class CIsamDictionary : public CDictionary {
public:
    // What the constructor does when the files are not found, and when they
    // are.
    enum OpenMode : std::int32_t {
        // Not found: the file-name part of the path is tried again in the
        // program directory (file area 0); TBL_FILE_NOT_FOUND when it is not
        // there either, or when it is no plain name (IsPlainDictionaryName).
        kOpenOrProgramDirectory = 0,
        // Not found: TBL_FILE_NOT_FOUND.
        kOpenExisting = 1,
        // Not found: status 0 and no open table; the first write creates the
        // files.
        kOpenOrCreateLater = 2,
        // Not found: the files are created. Found: TBL_FILE_ALREADY_EXISTS
        // and the files are left as they are.
        kCreate = 3,
    };

    static constexpr std::int32_t kPropertyVersion = 66000;
    static constexpr std::int32_t kPropertyJournal = 66001;
    static constexpr std::int32_t kPropertyAbbreviations = 66002;
    static constexpr std::int32_t kPropertyDescription = 66003;
    static constexpr const char* kVersionText = "Varnemont Dictionary Ver. CT1.01";
    // The value of "journal" that switches the journal on.
    static constexpr const char* kJournalOn = "1";
    // The keys of each kind of answer the read cache holds when made.
    static constexpr std::uint32_t kDefaultReadCacheSize = 4096;

    // Opens, or in mode kCreate creates, the dictionary of `path` (P above,
    // used as it stands) with words of the two languages (1000 to 1005).
    // `description` is the "desc" of files this object creates. The status
    // tells the outcome:
    //  - 0: open (or, in mode kOpenOrCreateLater, absent);
    //  - TBL_FILE_NOT_FOUND, TBL_FILE_ALREADY_EXISTS: see OpenMode;
    //  - TBL_BAD_VERSION, or the table's code for a property it cannot
    //    read: the files are not open;
    //  - TBL_CORRUPT_FILE for a container without the entry table or the
    //    form index, TBL_NOT_CTREE_FILE for a file of another kind,
    //    TBL_DATA_ALREADY_LOCKED for a file another opener holds
    //    exclusively: the files are not open, IsModifiable is false and
    //    every write answers this status (no files are made over them);
    //  - TBL_MEMORY: the entry table could not be allocated; TBL_RECNOTFOUND:
    //    the record or the work word could not be made, nothing is opened;
    //  - creation failures: the table's code.
    // When the files are opened, the words of the frequent-word file are
    // looked up and cached; words not found are skipped without a trace. A
    // form index of stand-alone files that is missing leaves the dictionary
    // without one; a journal that cannot be opened is switched off. The location flag is
    // set when the shared directory (file area 7) differs from the
    // dictionary directory (area 6) and the path's directory is the shared
    // one.
    CIsamDictionary(std::int32_t sourceLanguage, std::int32_t targetLanguage,
                    const CDynString& path, std::int32_t mode, const CDynString& description);
    // Closes the entry table, the form index and the journal, in that order.
    ~CIsamDictionary() override;

    // True unless the entry table's files could only be opened for
    // reading, or are there but did not open.
    bool IsModifiable() override;

    // The entries of the headword whose key is exactly `key`: from memory
    // for a cached frequent word (with every entry's tagged text list
    // emptied), else from the entry table. A key that is absent answers
    // false with status 0 and leaves `word` as it was.
    bool FindEntry(CDynString key, CWordRef* word) override;
    // The entries of `key`'s headword or, failing that, of the last
    // headword before it, or of the first headword when `key` sorts before
    // all. False for an empty dictionary (status 0) and on a failure
    // (status set).
    bool ReadNearest(CDynString key, CWordRef* word) override;
    // The entries of the longest headword that begins `text` (exact
    // characters; a text over 40 characters is taken by its first 40), and
    // in `*length` (when not null) its length; keys between that headword
    // and the text in key order do not hide it. False, with `word`'s
    // entries cleared, when no headword begins the text.
    bool FindLongestPrefix(CDynString text, std::uint8_t* length, CWordRef* word) override;
    // True when a headword has exactly this key.
    bool Contains(CDynString key) override;
    // From the key of `word`'s own text (GetExtText) or, when that is
    // empty, of its first entry's root: the first headword after it
    // (direction > 0) or before it (direction <= 0) whose first entry has
    // `partOfSpeech` (notes counting as 11; 0 for any). `word` gets its
    // entries and, as its own text, its first entry's root. False at the
    // end of the table in that direction.
    bool StepHeadword(std::int32_t direction, std::uint8_t partOfSpeech, CWordRef* word) override;

    // The form index's items for `key`; false without a form index, for a
    // missing key (status 0) and on a failure (the form index's status).
    bool GetForms(CDynString key, CTaggedTextList& forms) override;
    // A form index is there and open.
    bool HasFormIndex() override;

    // Writes the record of `word`'s headword (its entries, under the key of
    // its first entry's root), replacing a record of the same key. When the
    // entry table is not open it is opened again, and the files are created
    // when they are still absent. With the journal on, the entries the
    // headword had before go to the journal. A key ending in '.' joins the
    // abbreviations, and "abbr" is rewritten. A cached frequent word of the
    // key is read again, so that the next look-up sees the change. False
    // with the status on a failure; a word without entries is refused with
    // TBL_BAD_WRITE_PARAMETERS and nothing is written.
    bool AddEntry(CWordRef* word) override;
    // Deletes the record whose key is exactly `key`, after handing its
    // entries to the journal when it is on; a cached frequent word of the
    // key is forgotten. The abbreviations are not changed. False with
    // TBL_RECNOTFOUND when there is no such record, and with the table's
    // status on a failure.
    bool DeleteEntry(CDynString key) override;

    // A new CIsamDictionaryCursor on this dictionary; the dictionary must
    // outlive it. Cursors and look-ups share the entry table's position.
    std::unique_ptr<CDictionaryCursor> CreateCursor() override;
    // The abbreviations, read again from "abbr" whenever the files have
    // changed since (other processes add them too).
    const CStringSet& GetAbbreviations() override;
    // The entry table's number of keys; the count stored at open while the
    // table is not open.
    std::int32_t Count() override;
    // 0.
    std::int32_t CurrentOrdinal() override;
    // The key at position × 100 / Count per cent of the entry table's
    // index, as the table gives it (40 characters, blank-padded); the empty
    // text with TBL_RECNOTFOUND when there is none.
    CDynString KeyAtPosition(std::int32_t position) override;
    // Name: the file-name part of the path without its first two
    // characters; description: the stored "desc"; the two languages as
    // Windows language identifiers; IsModifiable; journal: the stored
    // "journal" is "1"; the location and enabled flags.
    CDictDescriptor GetInfo() override;
    // Appends GetInfo; true.
    bool FillInfo(CDictDescriptorArray& descriptors) override;

    // Entry editing, one root spelling of a headword at a time: the
    // operations act on the entries whose root is exactly the word and leave
    // the other spellings of the same key alone. The member index is not
    // used.
    //
    // The four writers (AppendEntry, StoreEntry, StoreEntryAndRelease,
    // RemoveEntry) and ReleaseEntry answer the status of their work (0 =
    // success) and leave the dictionary's status 0. A writer holds the file
    // locks of the entry table and of the form index while it works, and
    // keeps the headword's record and its form changes together or not at
    // all: when a step fails, what the steps before it changed is put back
    // and the form lists are left as they were given; on success they are
    // emptied. An append or store that would leave the record without
    // entries, and a writer whose first entry would file the record under
    // another key, are refused with TBL_BAD_WRITE_PARAMETERS before anything
    // is written.
    //
    // A form item is {number, two flags, key (text1), form text (text2)};
    // the items of one key go to the form index together, in list order,
    // the removals before the additions; they are skipped when the
    // dictionary has no form index. A headword whose key ends in '.' is an
    // abbreviation: writing it adds the key to the abbreviations, deleting
    // its record takes the key out, and "abbr" is rewritten.
    //
    // The usual order: GetEntryFormsForUpdate (locks the record), StoreEntry
    // as often as the user saves (keeps the lock), then StoreEntryAndRelease
    // or ReleaseEntry (frees it); or RemoveEntry.

    // True when an entry of `text`'s headword has exactly `text` as root.
    bool HasEntryText(std::int32_t member, CDynString text) override;
    // The unmarked entries whose root is exactly `word`, as records, in the
    // list of the dictionary's languages (Windows language identifiers).
    // Empty for a word that is not there (status 0) and on a failure
    // (status set).
    CEntryList GetEntryForms(std::int32_t member, CDynString word) override;
    // The same, read from the entry table, with the headword locked for
    // this editor (CWordLocks), whether it has a record or not, and its
    // record locked against other writers (TBL_DATA_ALREADY_LOCKED, and
    // nothing read, when another process holds either) until
    // StoreEntryAndRelease, ReleaseEntry or RemoveEntry (the record's alone
    // also until UnlockCurrent). Every writer refuses a headword another
    // process holds; only StoreEntry keeps (or takes) the word's lock,
    // the others free it. A headword without a record is noted:
    // when another process stores one before this editor's StoreEntry,
    // StoreEntryAndRelease or RemoveEntry, that writer refuses with
    // TBL_DATA_ALREADY_LOCKED and the editor reads again.
    CEntryList GetEntryFormsForUpdate(std::int32_t member, CDynString word) override;
    // Adds an entry made from each record of `entries` (null for none), in
    // order, after the headword's entries, and `formsToAdd` to the form
    // index. The files are opened, or created, first when they are not
    // open. A lock the reading took on an existing record is freed.
    std::int32_t AppendEntry(std::int32_t member, CDynString word, CEntryList* entries,
                             CTaggedPairList& formsToAdd) override;
    // Replaces `word`'s entries by entries made from the records of
    // `entries`: a record whose first text is not below `word` (byte order)
    // goes before the entries of the other spellings, the others after
    // them, each in list order. Then `formsToRemove` leaves the form index
    // and `formsToAdd` joins it. The record stays locked, or is locked when
    // it is new. The files are opened, or created, first when they are not
    // open.
    std::int32_t StoreEntry(std::int32_t member, CDynString word, CEntryList* entries,
                            CTaggedPairList& formsToAdd, CTaggedPairList& formsToRemove) override;
    // StoreEntry, then the record's lock is freed.
    std::int32_t StoreEntryAndRelease(std::int32_t member, CDynString word, CEntryList* entries,
                                      CTaggedPairList& formsToAdd,
                                      CTaggedPairList& formsToRemove) override;
    // Removes `word`'s entries and takes `formsToRemove` out of the form
    // index. When other spellings remain, the record is rewritten with them
    // and its lock freed; otherwise the record is deleted. TBL_RECNOTFOUND,
    // nothing written, when the headword has no record or no entry of
    // `word`.
    std::int32_t RemoveEntry(std::int32_t member, CDynString word,
                             CTaggedPairList& formsToRemove) override;
    // Frees the lock of `word`'s record; TBL_DATA_WASNT_LOCKED when it held
    // none. A missing headword is no error.
    std::int32_t ReleaseEntry(std::int32_t member, CDynString word) override;
    // The root spelling that follows `word`, or precedes it, in root order:
    // by key first (byte order), and within a key as CompareRoots
    // (dictionary/root_order.h) orders them ('ß' counting as "ss"). The empty text at either end
    // (status 0) and on a failure (status set).
    CDynString NextRoot(std::int32_t member, CDynString word) override;
    CDynString PreviousRoot(std::int32_t member, CDynString word) override;
    // NextRoot and PreviousRoot with member index 0.
    CDynString NextRootOf(CDynString word) override;
    CDynString PreviousRootOf(CDynString word) override;

    // `word`'s key is a headword (`*isHeadword` 1) or a key of the form
    // index (0). `isHeadword` may be null.
    bool IsKnownWord(CDynString word, std::uint8_t* isHeadword) override;
    // Of the entry table's and the form index's keys at `word`'s key or the
    // last before it (the first when none is before it): the headword's,
    // unless the form key is `word`'s key or lies between the headword's and
    // it; `*isHeadword` tells which (1 headword, 0 form).
    CDynString NearestHeadword(CDynString word, std::uint8_t* isHeadword) override;
    // The smaller of the first headword key and the first form key after
    // `word`'s key (the headword's on a tie); PreviousHeadword takes the
    // greater of the last keys before it. Empty, without an error, when
    // neither table has one.
    CDynString NextHeadword(CDynString word, std::uint8_t* isHeadword) override;
    CDynString PreviousHeadword(CDynString word, std::uint8_t* isHeadword) override;

    // Files one record of the form index: the items of `forms` (each {index,
    // group, position, root key}) join the list of the form key `key`, in
    // their order (CFormIndexTable::MergeForms), except those equal in all
    // four to an item the list holds already. True without a change when
    // no item is left to add. False with TBL_FILE_NOT_FOUND without a form
    // index, and with the form index's status on a failure; the list of
    // `key` then stays as it was.
    bool AddFormRecord(const CDynString& key, const CTaggedTextList& forms);
    // The form index's key after `key` (whether or not `key` is in it);
    // false without a form index, at its end (status 0) and on a failure.
    virtual bool NextFormKey(const CDynString& key, CDynString& next);
    // One headword on, or back, from the entry table's position, `word`
    // filled with its entries; records that give no entries are passed
    // over. False at either end (status 0) and on a failure.
    virtual bool CursorNext(CWordRef* word);
    virtual bool CursorPrevious(CWordRef* word);
    // Stands where ReadNearest stands and fills `word`.
    virtual bool CursorSeek(CDynString key, CWordRef* word);
    // `word` gets the entries of the record read last: a CSimpleWordRef
    // shares the record's word, any other handle gets its own body holding
    // the same entries. True when `word`'s status is then 0.
    virtual bool ReadCurrent(CWordRef* word);
    // Reads the record of `word`'s root key again and locks it against
    // other writers until UnlockCurrent; true when it gives entries.
    virtual bool LockCurrent(CWordRef* word);
    // Frees the record lock of the entry table's current position.
    virtual void UnlockCurrent();

    // A look-up session holds the file locks of the entry table and the
    // form index for reading. An edit inside it commits as usual, and the
    // session reads on from after that commit.
    void BeginLookUpSession() override;
    void EndLookUpSession() override;
    // A batch holds the file locks of the entry table, the form index and
    // the journal for writing, from its start or, for a dictionary whose
    // files are absent, from the write that creates them. The journal
    // commits before the dictionary. Undoing the batch also puts back the
    // abbreviations, empties the cached answers and releases every record
    // lock of the entry table.
    std::int32_t BeginEditBatch() override;
    std::int32_t EndEditBatch(bool keep) override;

    // The read cache keeps at most `keys` answers of each kind (0: none);
    // what it held is forgotten.
    void SetReadCacheSize(std::uint32_t keys);

    // The path P as finally used (after the retry in the program
    // directory).
    const CDynString& GetPath() const { return path_; }
    // The entry table, or null when it could not be allocated; it is
    // replaced when the files are opened again.
    const CIsamTable* GetEntryTable() const { return table_.get(); }
    // The same, for a caller that walks its keys (FindKey, NextKey); the
    // look-ups move the same position.
    CIsamTable* GetEntryTable() { return table_.get(); }
    // True while the journal is on.
    bool HasJournal() const { return journal_ != nullptr; }

private:
    // Makes the entry table for `path` and, when it opens, the form index
    // and the journal, and loads the abbreviations. The status takes the
    // table's; false only when the table could not be allocated.
    bool Open(const CDynString& path);
    // Creates the entry table's files and the form index; false with the
    // status on a failure.
    bool CreateFiles();
    // The form index of the open (or, with `create`, just created) entry
    // table: in its container, or stand-alone members of it.
    std::unique_ptr<CFormIndexTable> MakeFormIndex(bool create) const;
    // The entry table is open, after opening it again and, when the files
    // are still absent, creating them; false with the status otherwise.
    bool EnsureTableOpen();
    // Looks up every word of the frequent-word file and caches those found.
    void ReadFrequentWords();
    // Reads the record of `key` from the entry table again into the cache,
    // or forgets it when it is no longer there. Nothing when `key` is not
    // cached. Leaves the status 0.
    void RefreshCachedWord(const CDynString& key);
    // Adds `key` to "abbr" as the file holds it now (or, without `add`,
    // takes it out) and rewrites it, the abbreviation set following; the
    // caller holds the entry table's file lock for writing, so that the
    // change is part of its edit. False with the status when "abbr" could
    // not be read or written.
    bool ChangeAbbreviation(const CDynString& key, bool add);
    // With the journal on, hands the entries of `key`'s headword, as the
    // entry table holds them, to the journal before a change that leaves
    // its record with the digest `after` (kNoRecordDigest: deleted); the
    // caller holds the entry table's file lock for writing. The journal
    // record commits before the change (CJournalTable). The entry table's
    // position and record are not kept. Leaves the status 0: the change
    // goes on without its journal record when the journal fails.
    void RecordPrevious(const CDynString& key, std::uint64_t after);
    // The digest the record of `key` has in the entry table now, for the
    // journal's pending records; the caller holds the table's file lock.
    bool CurrentDigest(const CDynString& key, std::uint64_t& digest);
    // Once the entry table's write transaction has ended: the journal's
    // records of the changes made in it are settled, as changes that were
    // made (`keep`) or not.
    void ReleaseJournal(bool keep);
    // At open, with the journal on: the pending records a writer that died
    // left are resolved.
    void ResolveJournal();

    // ReadRecord (or LockRecord with `lock`) at the entry table's position;
    // a record that does not decode leaves the record's status in the
    // table's.
    void ReadTableRecord(bool lock = false);
    // Where SeekAndRead places the entry table: at `key` exactly
    // (FindExact), at the key at or before it (FindKey), or one key on or
    // back from the position.
    using Seek = CIsamTable::Seek;
    // Places the entry table as `seek` says and, when that succeeds, reads
    // the record there (CIsamTable::SeekAndRead); a record that does not
    // decode leaves the record's status in the table's, which tells the
    // outcome. The caller holds the table's file lock.
    void SeekAndRead(Seek seek, const CDynString& key);

    // The answers kept of the entry table still hold: after a commit to its
    // file, the read cache's words are forgotten, and after a commit of
    // another process the frequent words too. The caller holds the table's
    // file lock. False with the table's status when the file's versions
    // cannot be had.
    bool CheckWordAnswers();
    // The same for the form lists and the form index's table.
    bool CheckFormAnswers(CIsamTable& forms);
    // Keeps what FindEntry found for `key` (`word`, or null for nothing):
    // a frequent word in the frequent-word cache, any other in the read
    // cache; nothing while a write is not committed.
    void KeepWordAnswer(const CDynString& key, const CSimpleWordRef* word);
    // Forgets the read cache's answers: the dictionary has changed them.
    void ForgetAnswers();
    // The form index's table when it is open; null otherwise.
    CIsamTable* OpenFormTable() const;

    // The tables whose file locks a session or a batch holds: entry table,
    // form index, journal, in the order they were taken (null: not held).
    using HeldTables = std::array<CIsamTable*, 3>;
    static constexpr std::size_t kJournalPlace = 2;
    // Takes the locks of the tables that are open, for writing or reading,
    // into `held`; on a failure releases those taken and answers the
    // failed table's status.
    static std::int32_t HoldTables(const HeldTables& tables, bool write, HeldTables& held);
    // The batch's locks, when a batch is open without them and the files
    // are open; a failure becomes the batch's. False, with the batch's
    // failure as the status, when an open batch has failed.
    bool JoinBatch();
    // Drops the file locks of `tables` in the reverse order of taking.
    static void ReleaseTables(HeldTables& tables);
    // True, with the batch's failure as the status, when an open batch has
    // failed: its later writes are refused.
    bool BatchRefuses();
    // A writer's answer: a failure inside a batch becomes the batch's.
    std::int32_t NoteWrite(std::int32_t status);
    // SeekAndRead under the table's file lock, then TakeTableStatus.
    bool LockedSeekAndRead(Seek seek, const CDynString& key);
    // The status takes the entry table's status, which is cleared; true
    // when it was 0.
    bool TakeTableStatus();
    // The entry table is there and open.
    bool IsTableOpen() const { return table_ != nullptr && table_->IsOpen(); }
    // In `found`, the key at or before `key` (`step` 0: FindKey, which
    // falls back to the first key), or the key after it (1) or before it
    // (-1); empty when there is none or the table is null or closed. False,
    // with the status, on a failure.
    bool NeighbourKey(CIsamTable* table, const CDynString& key, int step, CDynString& found);
    // NextHeadword (`step` 1) and PreviousHeadword (-1).
    CDynString StepKey(const CDynString& word, int step, std::uint8_t* isHeadword);

    // The start of every look-up: clears the status; true when the entry
    // table is open and `word` is not null (a null `word` gives
    // TBL_RECNOTFOUND).
    bool BeginLookUp(const CWordRef* word);
    // FindEntry from the table, the caller holding its file lock for
    // reading and the answers checked.
    bool ReadEntry(const CDynString& key, CWordRef& word);
    // CursorNext (`forward`) and CursorPrevious.
    bool CursorStep(CWordRef* word, bool forward);

    // Reads the record of `key` into `word` and locks it, as the last commit
    // left it; `found` tells whether there was one (a missing key is no
    // error), `digest` (when not null) gets its RecordDigest or
    // kNoRecordDigest. False, with the status, on a failure. The table must
    // be there.
    bool ReadForUpdate(const CDynString& key, CWordRef& word, bool& found,
                       std::uint64_t* digest = nullptr);
    // GetEntryForms, or with `lock` GetEntryFormsForUpdate.
    CEntryList ReadEntryForms(const CDynString& word, bool lock);
    // The writers that change a headword's entries.
    enum class EditKind {
        kAppend,
        kStore,
        kStoreAndRelease,
        kRemove,
    };
    // AppendEntry, StoreEntry, StoreEntryAndRelease or RemoveEntry.
    std::int32_t Edit(EditKind kind, const CDynString& word, CEntryList* entries,
                      CTaggedPairList& formsToAdd, CTaggedPairList& formsToRemove);
    // True, with TBL_DATA_ALREADY_LOCKED and the record's lock freed, when
    // the editor's GetEntryFormsForUpdate read the record of `key` (or its
    // absence) and it is another now (`digest`, kNoRecordDigest for none):
    // changed by another process since, a store or removal would change
    // entries its editor never saw. An append adds to whatever is there.
    bool ChangedSinceRead(EditKind kind, const CDynString& key, std::uint64_t digest);
    // The entries the record of `word`'s key is to hold after the edit, made
    // from those it held (`previous`) and the records of `entries` (null
    // for none), into `written`: 0, TBL_BAD_WRITE_PARAMETERS when a record
    // cannot hold them all, 3000 when memory ran out.
    static std::int32_t ComposeEntries(EditKind kind, const CDynString& word,
                                       const CSimpleWordRef& previous, const CEntryList* entries,
                                       CSimpleWordRef& written);
    // Writes `written` as the record of `key` (deletes the record when it
    // has no entries), then takes `formsToRemove` out of the form index and
    // adds `formsToAdd`. Refuses, with TBL_BAD_WRITE_PARAMETERS, entries
    // whose first root has another key. When a step fails, the form lists and the record
    // (`previous`, or none when not `found`) are put back, the
    // abbreviations with them, and the status keeps the failure.
    bool ChangeHeadword(const CDynString& key, const CSimpleWordRef& previous, bool found,
                        CSimpleWordRef& written, const CTaggedPairList& formsToRemove,
                        const CTaggedPairList& formsToAdd);
    // Files the items of `items` in the form index (or takes them out, with
    // `remove`), one key's items at a time, each key's list kept in `undo`
    // first. True without a form index.
    bool ChangeForms(const CTaggedPairList& items, bool remove, CFormIndexUndo& undo);
    // Makes the record of `key` what it was (`previous`, or none) and the
    // abbreviations with it. Leaves the status 0.
    void PutBack(const CDynString& key, const CSimpleWordRef& previous, bool found,
                 bool wasAbbreviation);
    // Locks the record of `key` again, or frees its lock; the status keeps a
    // failure that was there before.
    void LockRecordOf(const CDynString& key);
    void FreeRecordLock(const CDynString& key);
    // The edit lock on the headword of `key` (CWordLocks), which other
    // processes see whether or not it has a record: LockWord answers false,
    // with the status (TBL_DATA_ALREADY_LOCKED when another process holds
    // it), when it cannot be had; a dictionary that cannot be written needs
    // none. UnlockWord frees it when held.
    bool LockWord(const CDynString& key);
    void UnlockWord(const CDynString& key);
    bool HoldsWordLock(const CDynString& key) const;
    // The word locks of the files, found on the first call; null when
    // memory ran out.
    CWordLocks* WordLocks();
    // The end of a writer: a failure the tables met when their files were
    // unlocked (a commit that did not happen) joins the status unless it
    // holds one already; answers TakeStatus.
    std::int32_t FinishEdit();
    // NextRoot (`forward`) and PreviousRoot.
    CDynString StepRoot(const CDynString& word, bool forward);

    // A stored key of a headword that ends in '.'.
    static bool IsAbbreviationKey(const CDynString& key);

    // Declared before the tables, which read and write through it, so that
    // it outlives them.
    CEntryRecord entry_record_;
    std::unique_ptr<CIsamTable> table_;
    std::unique_ptr<CFormIndexTable> form_index_;
    std::unique_ptr<CJournalTable> journal_;
    CDynString path_;
    CFrequentWordCache cache_;
    // The keys of the frequent words, which the frequent-word cache holds
    // when they are not stale.
    CStringHashTable frequent_keys_;
    // Receives the words of the frequent-word file.
    CSimpleWordRef scratch_;
    CDynString description_;

    // The read cache: the answers of FindEntry and of GetForms.
    CAnswerCache<CSimpleWordRef> word_answers_{kDefaultReadCacheSize};
    CAnswerCache<CTaggedTextList> form_answers_{kDefaultReadCacheSize};
    CTableWatch word_watch_;
    CTableWatch form_watch_;

    std::int32_t session_depth_ = 0;
    HeldTables session_tables_{};
    // The session has ended while a batch it began before holds the
    // tables: its locks go when the batch ends.
    bool session_release_deferred_ = false;
    std::int32_t batch_depth_ = 0;
    // The first failure inside the open batch.
    std::int32_t batch_status_ = 0;
    bool batch_cancelled_ = false;
    bool batch_held_ = false;
    HeldTables batch_tables_{};
    // The abbreviations as they stood when the batch began.
    CDynString batch_abbreviations_;
    // Why files that are there did not open (0: open, or absent); kept, so
    // that no write makes new files over them.
    std::int32_t open_failure_ = 0;
    // Tells when "abbr" may have changed in the file.
    CTableWatch abbreviation_watch_;
    // What GetEntryFormsForUpdate read of each key (RecordDigest, or
    // kNoRecordDigest for no record) until the editor's store, removal or
    // release: a store over another record is refused.
    std::map<std::string, std::uint64_t> read_for_update_;
    std::shared_ptr<CWordLocks> word_locks_;
};
