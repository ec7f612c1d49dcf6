/*
 * Joins an entry table, a form index and an optional journal into one dictionary, with memory
 * caches for frequent words, form answers and abbreviations. The constructor opens the files
 * through Open; when they are absent, the mode decides whether they are made at once, looked for
 * in the program directory or left for EnsureTableOpen to make. The tables report through a status
 * of their own, which the methods here move into the dictionary's status and clear, so that an old
 * failure is not taken for a new one. The form index normally lives in the entry table's
 * container, so it is made after that table and dropped before it is replaced.
 */
#include "dictionary/isam_dictionary.h"

#include <new>

#include "core/file_area.h"
#include "core/language_table.h"
#include "dictionary/dictionary_name.h"
#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary_cursor.h"
#include "dictionary/shared_directory.h"
#include "dictionary/table_file_lock.h"
#include "dictionary/table_property.h"
#include "dictionary/table_status.h"
#include "platform/path_lookup.h"

namespace {

const char* const kContainerExtension = ".CDS";
const char* const kDataExtension = ".CDD";
const char* const kIndexExtension = ".CDI";
// Without a dot, unlike the others: those are appended to the path, this one is handed to
// ChangeExtension.
const char* const kFrequentWordExtension = "frq";
// Keys are filed in the manager's compressed form.
constexpr std::uint8_t kCompressedKeys = 1;

// The four properties a dictionary declares, in the order they are written.
CTablePropertyList DictionaryProperties(const CDynString& description) {
    CTablePropertyList properties;
    properties.Append(CTableProperty(CIsamDictionary::kPropertyVersion, "version",
                                     CIsamDictionary::kVersionText, 1));
    properties.Append(CTableProperty(CIsamDictionary::kPropertyJournal, "journal", "", 0));
    properties.Append(CTableProperty(CIsamDictionary::kPropertyAbbreviations, "abbr", "", 0));
    properties.Append(
        CTableProperty(CIsamDictionary::kPropertyDescription, "desc", description, 0));
    return properties;
}

} // namespace

CIsamDictionary::CIsamDictionary(std::int32_t sourceLanguage, std::int32_t targetLanguage,
                                 const CDynString& path, std::int32_t mode,
                                 const CDynString& description)
    : CDictionary(sourceLanguage, targetLanguage), entry_record_(sourceLanguage, targetLanguage),
      path_(path), scratch_(CEntryRecord::kWordKind, sourceLanguage, targetLanguage),
      description_(description) {
    SetLocation(IsInSharedDirectory(path));

    // Both the record the table reads through and the scratch entry need a word object. Without
    // them no table is made and table_ stays null, which is why later methods test it.
    CSimpleWordRef recordWord;
    entry_record_.GetObject(recordWord);
    if (scratch_.IsEmpty() || recordWord.IsEmpty()) {
        SetStatus(TBL_RECNOTFOUND);
        return;
    }

    // False means only that the table object could not be allocated. Missing or damaged files come
    // back as true with a status, so table_ can be used from here on.
    if (!Open(path)) {
        return;
    }
    // Absent files are the one failure that may lead to new files or another place; any other code
    // is kept as it is.
    if (GetStatus() == TBL_FILE_NOT_FOUND) {
        switch (mode) {
        case kCreate:
            // A created dictionary has no frequent words to read.
            CreateFiles();
            return;
        case kOpenOrProgramDirectory: {
            // Only the last part of the path is tried in the program directory, and only when it
            // is a plain dictionary name; otherwise the not-found status stands. The second Open
            // also moves path_ to the place it tried.
            CDynString name = path.GetFileName();
            if (!IsPlainDictionaryName(name)) {
                break;
            }
            ResolveFileName(AREA_HOME, name);
            if (!Open(name)) {
                return;
            }
            break;
        }
        case kOpenOrCreateLater:
            // Absence is no error in this mode: the table stays closed until EnsureTableOpen makes
            // the files.
            SetStatus(0);
            break;
        default:
            break;
        }
    } else if (GetStatus() == 0 && mode == kCreate) {
        // The existing files are not overwritten; the caller learns from the status that nothing
        // was created.
        SetStatus(TBL_FILE_ALREADY_EXISTS);
        return;
    }

    if (table_->IsOpen()) {
        // Looking the words up clears the status, which must outlive it.
        const std::int32_t status = GetStatus();
        ReadFrequentWords();
        SetStatus(status);
    }
}

CIsamDictionary::~CIsamDictionary() {
    // Closing here comes before the members are destroyed, so the entry record whose address the
    // table holds is still there.
    table_.reset();
    form_index_.reset();
    journal_.reset();
}

bool CIsamDictionary::Open(const CDynString& path) {
    path_ = path;
    // The form index may work through the container of the old entry table, so it goes before that
    // table is replaced.
    form_index_.reset();
    journal_.reset();
    table_.reset(new (std::nothrow) CIsamTable(path + kContainerExtension, path + kDataExtension,
                                               path + kIndexExtension, &entry_record_,
                                               DictionaryProperties(description_)));
    if (table_ == nullptr) {
        SetStatus(TBL_MEMORY);
        return false;
    }
    // The not-found status covers both a missing container and a missing member; the manager's
    // result tells them apart. Changing the code to TBL_CORRUPT_FILE keeps the constructor and
    // EnsureTableOpen from creating files.
    if (table_->GetStatus() == TBL_FILE_NOT_FOUND &&
        table_->GetLastManagerResult() ==
            static_cast<std::int32_t>(platform::KeyedStatus::kMemberNotFound)) {
        // The container is there without the entry table: it is made whole
        // with its members, so it has been damaged, and is no reason to
        // make another over it.
        table_->SetStatus(TBL_CORRUPT_FILE);
    }
    if (table_->GetStatus() == 0 && table_->IsOpen()) {
        form_index_ = MakeFormIndex(false);
        // A host number of 0 or more means the entry table is in a container. Stand-alone files
        // have a negative one and may do without a form index.
        if (table_->GetHostFileNumber() >= 0 && !HasFormIndex()) {
            // The container is made with the form index: one without it
            // has been damaged, and form changes would be lost.
            form_index_.reset();
            table_->Close();
            table_->SetStatus(TBL_CORRUPT_FILE);
        }
    }
    // Asked again, because the check of the form index may have closed the table.
    if (table_->GetStatus() == 0 && table_->IsOpen()) {
        if (table_->GetPropertyValue(kPropertyJournal) == kJournalOn) {
            journal_.reset(new (std::nothrow)
                               CJournalTable(path, GetSourceLanguage(), GetTargetLanguage()));
            // A journal that does not open is dropped and the dictionary opens without it; its
            // status does not become the dictionary's.
            if (journal_ != nullptr && journal_->GetStatus() != 0) {
                journal_.reset();
            }
            ResolveJournal();
        }
        abbreviations_.AddList(table_->GetPropertyValue(kPropertyAbbreviations));
    }
    if (TakeTableStatus()) {
        // Counted only after a good open. A status the count leaves is dropped, so that it cannot
        // turn the open into a failure.
        entry_count_ = table_->Count();
        table_->SetStatus(0);
    } else if (GetStatus() != TBL_FILE_NOT_FOUND) {
        // Files that are there but do not open stay unopened: no write
        // makes new ones over them.
        open_failure_ = GetStatus();
    }
    return true;
}

bool CIsamDictionary::CreateFiles() {
    // The container comes into place with every member, or not at all.
    table_->CreateAside(path_ + kContainerExtension, path_ + kDataExtension,
                        path_ + kIndexExtension, kCompressedKeys);
    if (!TakeTableStatus()) {
        return false;
    }
    // The form index needs the host number of the container just made, and must be in it before
    // Publish puts the container in place.
    form_index_ = MakeFormIndex(true);
    if (form_index_ == nullptr) {
        SetStatus(TBL_MEMORY);
    } else {
        SetStatus(form_index_->GetStatus());
        form_index_->SetStatus(0);
    }
    if (!HasError() && !table_->Publish()) {
        // Brings the failure of Publish into the status, so that the clean-up below serves both
        // steps.
        TakeTableStatus();
    }
    if (HasError()) {
        form_index_.reset();
        table_->Close();
        return false;
    }
    return true;
}

std::unique_ptr<CFormIndexTable> CIsamDictionary::MakeFormIndex(bool create) const {
    const std::int32_t host = table_->GetHostFileNumber();
    // With stand-alone files the form index is looked for beside them, where its absence leaves it
    // closed with status 0. Null means that memory ran out.
    if (host < 0 && !create) {
        return std::unique_ptr<CFormIndexTable>(new (std::nothrow)
                                                    CFormIndexTable(path_, GetSourceLanguage()));
    }
    // Members of the entry table's container: "P.CDS!name.CID".
    CDynString members = path_ + kContainerExtension;
    // With path_ "d/ab" the result is "d/ab.CDS!ab", to which the form index adds its own
    // extensions.
    members.AppendChar('!');
    members.Append(path_.GetFileName());
    return std::unique_ptr<CFormIndexTable>(
        new (std::nothrow) CFormIndexTable(host, members, GetSourceLanguage(), create));
}

CWordLocks* CIsamDictionary::WordLocks() {
    // Found once and then kept. A container that exists is named by the path it is found under,
    // one not yet made by the path it would be created at, so the locks can be had before the
    // files are there.
    if (word_locks_ == nullptr) {
        const std::string container = (path_ + kContainerExtension).GetStr();
        std::string system = platform::FindExistingPath(container);
        if (system.empty()) {
            system = platform::PathForCreate(container);
        }
        word_locks_ = CWordLocks::Of(system);
    }
    return word_locks_.get();
}

bool CIsamDictionary::EnsureTableOpen() {
    if (IsTableOpen()) {
        return true;
    }
    // Set by an Open that found files it could not use. It is final for this object: the call
    // fails with the same code again and creates nothing.
    if (open_failure_ != 0) {
        SetStatus(open_failure_);
        return false;
    }
    if (!Open(path_)) {
        return false;
    }
    if (!table_->IsOpen()) {
        // Only absent files may be made; any other reason for the closed table ends the call with
        // its status.
        if (GetStatus() != TBL_FILE_NOT_FOUND) {
            return false;
        }
        SetStatus(0);
        // Another process may make the files at the same moment: then its
        // files are the dictionary's.
        if (!CreateFiles() &&
            (GetStatus() != TBL_FILE_ALREADY_EXISTS || !Open(path_) || !table_->IsOpen())) {
            // Reached when creation failed for a reason other than existing files, or when the
            // other process's files did not open either.
            return false;
        }
    }
    // A batch that began while the files were absent holds them from now;
    // one that cannot hold them takes no write.
    return JoinBatch();
}

void CIsamDictionary::ReadFrequentWords() {
    CDynStringArray words;
    // Without a frequent-word file the set of frequent keys and the statuses stay as they were.
    if (!ReadFrequentWordFile(path_.ChangeExtension(kFrequentWordExtension), words)) {
        return;
    }
    frequent_keys_ = CStringHashTable(CStringHashTable::kDefaultBucketCount);
    {
        // One lock over all the look-ups (theirs nest in it), so that
        // reading the words is one transaction.
        const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
        for (std::uint32_t i = 0; i < words.GetCount(); ++i) {
            // Keys are stored by their first 40 characters; so is the cache.
            // A frequent key's word goes to the frequent-word cache as
            // FindEntry finds it.
            const CDynString key = MakeKey(words.GetAt(i)).Mid(0, kEntryKeyLength);
            // The key goes in before the look-up, because FindEntry caches a word only as that of
            // a frequent key. A key whose word is not found is taken out again.
            frequent_keys_.AddString(key);
            if (!FindEntry(key, &scratch_)) {
                frequent_keys_.RemoveString(key);
            }
        }
    }
    // A word of the list that is not in the dictionary is no failure of the dictionary, so what
    // the look-ups left is cleared.
    table_->SetStatus(0);
    SetStatus(0);
}

// Brings a cached word up to date with the table; a key that is not cached costs nothing. The old
// word must be forgotten first, or the look-up could answer with it. When the entry is gone, the
// key stays out of the cache. The content of scratch_ is overwritten.
void CIsamDictionary::RefreshCachedWord(const CDynString& key) {
    if (cache_.Find(key) == nullptr) {
        return;
    }
    // FindEntry reads it from the table and caches it again.
    cache_.Forget(key);
    FindEntry(key, &scratch_);
    SetStatus(0);
}

bool CIsamDictionary::ChangeAbbreviation(const CDynString& key, bool add) {
    // What the file holds now, other processes' additions included: the
    // set read at open may be old.
    CDynString stored;
    if (!table_->ReadStoredProperty(kPropertyAbbreviations, "abbr", stored)) {
        TakeTableStatus();
        return false;
    }
    // The set is rebuilt from the file because it is written back whole: joining an older set
    // would drop what other processes added.
    abbreviations_.Clear();
    abbreviations_.AddList(stored);
    // True when there is nothing to do: adding a key that is there, or removing one that is not.
    // The file is then not written.
    if (abbreviations_.Contains(key) == add) {
        return true;
    }
    if (add) {
        abbreviations_.Add(key);
    } else {
        abbreviations_.Remove(key);
    }
    if (table_->AddProperty(
            CTableProperty(kPropertyAbbreviations, "abbr", abbreviations_.Join(), 0))) {
        return true;
    }
    // TBL_WRITE_ERROR stands in when the table gives no reason, so that a failed write does not
    // end with status 0.
    SetStatus(table_->GetStatus() != 0 ? table_->GetStatus() : TBL_WRITE_ERROR);
    table_->SetStatus(0);
    return false;
}

void CIsamDictionary::ReadTableRecord(bool lock) {
    if (lock) {
        table_->LockRecord();
    } else {
        table_->ReadRecord();
    }
    // The table can read a record that the entry record then fails to take in. Copying that code
    // lets callers test the table's status alone; a failure of the table itself takes precedence.
    if (table_->GetStatus() == 0 && entry_record_.GetStatus() != 0) {
        table_->SetStatus(entry_record_.GetStatus());
    }
}

bool CIsamDictionary::TakeTableStatus() {
    // Replaces whatever the dictionary's status held, even an earlier failure, so a caller that
    // needs the old value must save it first. table_ must not be null.
    SetStatus(table_->GetStatus());
    table_->SetStatus(0);
    return !HasError();
}

bool CIsamDictionary::IsModifiable() {
    // A dictionary whose files are not there yet counts as modifiable, since EnsureTableOpen can
    // make them; one whose files failed to open does not.
    return open_failure_ == 0 && (table_ == nullptr || !table_->IsReadOnly());
}

// Answers from form_answers_ when it can, and otherwise asks the index and keeps the answer, a
// missing key included. False with status 0 means that the key has no forms.
bool CIsamDictionary::GetForms(CDynString key, CTaggedTextList& forms) {
    SetStatus(0);
    if (form_index_ == nullptr) {
        return false;
    }
    CIsamTable* table = OpenFormTable();
    // Held from the check of the cached answers to the end of the look-up, so that both speak of
    // the same state of the file. Without a table the cache is passed over.
    const CTableFileLock lock(table, CTableFileLock::kRead);
    if (table != nullptr) {
        if (!lock.IsHeld() || !CheckFormAnswers(*table)) {
            SetStatus(table->GetStatus());
            table->SetStatus(0);
            return false;
        }
        if (const auto* answer = form_answers_.Find(key)) {
            if (!answer->found) {
                return false;
            }
            forms = answer->value;
            // Copying the cached list can run out of memory; a list cut short must not pass for
            // the whole answer.
            if (forms.GetStatus() != 0) {
                SetStatus(TBL_MEMORY);
                return false;
            }
            return true;
        }
    }
    // The index overwrites `key` with the key as stored, but the answer is filed under what was
    // asked. In English "dogs'" may find the list of "dogs"; filed under "dogs", it would not
    // serve the next "dogs'".
    const CDynString asked = key;
    const bool found = form_index_->GetForms(key, forms);
    SetStatus(form_index_->GetStatus());
    form_index_->SetStatus(0);
    // A failure is not kept, since it would later read as a missing key; nor is an answer read
    // while the table is writing.
    if (table != nullptr && !HasError() && !table->IsWriting()) {
        form_answers_.Add(asked, found ? &forms : nullptr);
    }
    return found;
}

bool CIsamDictionary::HasFormIndex() {
    // The object alone proves nothing: a stand-alone dictionary without form files has one that
    // stays closed.
    return form_index_ != nullptr && form_index_->IsOpen();
}

bool CIsamDictionary::AddFormRecord(const CDynString& key, const CTaggedTextList& forms) {
    SetStatus(0);
    if (!HasFormIndex() || form_index_->GetTable() == nullptr) {
        SetStatus(TBL_FILE_NOT_FOUND);
        return false;
    }
    if (BatchRefuses()) {
        return false;
    }
    // GetExactForms overwrites its key, so it gets a copy, and `key` stays as given for the merge.
    // The exact look-up matters for English, where GetForms could compare against the list of the
    // key without its apostrophe.
    CDynString stored = key;
    CTaggedTextList held;
    form_index_->GetExactForms(stored, held);
    CTaggedTextList added;
    for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
        const CTaggedText& item = forms.GetAt(i);
        bool there = false;
        for (std::uint32_t k = 0; k < held.GetCount() && !there; ++k) {
            const CTaggedText& old = held.GetAt(k);
            // An item is the same only when all four fields agree: equal text and flags with
            // number 3 instead of 2 make a new item.
            there = old.number == item.number && old.flag1 == item.flag1 &&
                    old.flag2 == item.flag2 && old.text == item.text;
        }
        if (!there) {
            added.Append(item);
        }
    }
    // Tested before anything is written: a held list that was not read in full would make stored
    // items look new and file them twice. When the index has no code of its own, one of the lists
    // ran out of memory.
    if (form_index_->GetStatus() != 0 || held.GetStatus() != 0 || added.GetStatus() != 0) {
        const std::int32_t failure =
            form_index_->GetStatus() != 0 ? form_index_->GetStatus() : TBL_MEMORY;
        form_index_->SetStatus(0);
        SetStatus(NoteWrite(failure));
        return false;
    }
    // When every item is stored already, `added` is empty and the merge answers true without a
    // change.
    const bool merged = form_index_->MergeForms(key, added);
    const std::int32_t status = form_index_->GetStatus();
    form_index_->SetStatus(0);
    // The cached lists of the key no longer hold.
    ForgetAnswers();
    SetStatus(NoteWrite(merged ? 0 : (status != 0 ? status : TBL_WRITE_ERROR)));
    return merged && status == 0;
}

bool CIsamDictionary::NextFormKey(const CDynString& key, CDynString& next) {
    SetStatus(0);
    if (form_index_ == nullptr) {
        return false;
    }
    const bool found = form_index_->NextFormKey(key, next);
    const std::int32_t status = form_index_->GetStatus();
    form_index_->SetStatus(0);
    // The end of the index is no error.
    SetStatus(status == TBL_ENDOFTABLE ? 0 : status);
    return found;
}

std::unique_ptr<CDictionaryCursor> CIsamDictionary::CreateCursor() {
    // The cursor works on this dictionary itself, not on a copy; null when memory is short.
    return std::unique_ptr<CDictionaryCursor>(new (std::nothrow) CIsamDictionaryCursor(this));
}

const CStringSet& CIsamDictionary::GetAbbreviations() {
    // Other processes add abbreviations too: the set follows the file.
    CTableWatch::Changes changes;
    if (IsTableOpen() && !table_->IsWriting()) {
        CDynString stored;
        // The property is read again only when the watch reports a change. If the reading fails,
        // the set read before stays in use and the failure is dropped below.
        if (abbreviation_watch_.Look(*table_, changes) && changes.any &&
            table_->ReadStoredProperty(kPropertyAbbreviations, "abbr", stored)) {
            abbreviations_.Clear();
            abbreviations_.AddList(stored);
        }
        table_->SetStatus(0);
    }
    // The caller gets the member itself, so its content can change with a later call or with
    // ChangeAbbreviation.
    return abbreviations_;
}

std::int32_t CIsamDictionary::Count() {
    if (!IsTableOpen()) {
        // Without an open table the base class answers.
        return CDictionary::Count();
    }
    const std::int32_t count = table_->Count();
    table_->SetStatus(0);
    return count;
}

std::int32_t CIsamDictionary::CurrentOrdinal() {
    return table_ != nullptr ? table_->Reserved4() : 0;
}

CDynString CIsamDictionary::KeyAtPosition(std::int32_t position) {
    SetStatus(0);
    if (table_ == nullptr) {
        // Tells an empty key for want of a table from one that comes with the table's own code.
        SetStatus(TBL_RECNOTFOUND);
        return CDynString();
    }
    const CDynString key = table_->PositionAtPercent(position);
    TakeTableStatus();
    return key;
}

CDictDescriptor CIsamDictionary::GetInfo() {
    // Until there is a table object, the description given to the constructor is used.
    const CDynString description =
        table_ != nullptr ? table_->GetPropertyValue(kPropertyDescription) : description_;
    const bool journal =
        table_ != nullptr && table_->GetPropertyValue(kPropertyJournal) == kJournalOn;
    // The name leaves out the first two characters of the file name: "xxGeneral" is shown as
    // "General".
    return CDictDescriptor(path_.GetFileName().Mid(2, CDynString::kRestOfString), description,
                           LangIdOfLanguage(GetSourceLanguage()),
                           LangIdOfLanguage(GetTargetLanguage()), IsModifiable() ? 1 : 0,
                           journal ? 1 : 0, GetLocation() ? 1 : 0, IsEnabled() ? 1 : 0);
}

bool CIsamDictionary::FillInfo(CDictDescriptorArray& descriptors) {
    // One dictionary gives one descriptor, even when its files are not open.
    descriptors.Add(GetInfo());
    return true;
}
