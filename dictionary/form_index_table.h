#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "dictionary/form_index_record.h"
#include "dictionary/isam_table.h"
#include "dictionary/legacy_dictionary_file.h"
#include "model/tagged_text_list.h"

// A dictionary's form index: a keyed table that maps a key (an inflected
// form, in the dictionary's key form) to the list of form items recorded
// for it, each naming a root and the group and form that produce the key
// (CFormIndexRecord gives the record format). Its files are the data member
// ".CID" and the index member ".CII" after the dictionary's path, either
// members of the dictionary's container ".CDS" or stand-alone; the table has
// no properties.
//
// An old dictionary's form file ("IID") holds records of the same format
// and is read through CLegacyDictionaryFile: such a form index answers
// GetForms and NextFormKey and cannot be changed.
//
// Failures leave a TableStatus code in the status (GetStatus), which the
// owner reads and clears; the table's own status is cleared whenever it is
// taken over. A key that is not in the index is no error: the look-ups
// answer false with status 0.
class CFormIndexTable {
public:
    // Keys are filed with compressed keys when the index is created.
    static constexpr std::uint8_t kCompressedKeys = 1;

    // Chooses the constructor over an old form file.
    struct LegacyFormat {};

    // Opens the stand-alone table whose members are `path` followed by
    // ".CID" and ".CII" (either files of their own or, as
    // "container!name.CID", members of an existing container); when that
    // fails and `create` is set, creates it. The table never closes a
    // container (its host number is -1). The status is the table's: 0, or
    // why it could not be opened or created (TBL_FILE_NOT_FOUND when it is
    // missing and `create` is not set).
    CFormIndexTable(std::int32_t host_number, const CDynString& path, std::int32_t language,
                    bool create);
    // Opens the table in the container `path` + ".CDS" (or as stand-alone
    // files) with the members `path` + ".CID" and ".CII". A missing form
    // index leaves the table closed with status 0: a dictionary need not
    // have one. The table never closes the container.
    CFormIndexTable(const CDynString& path, std::int32_t language);
    // Reads the old form file `file_name` (used as given). A file that
    // cannot be opened leaves status 0 and an index without keys (see
    // CLegacyDictionaryFile for the reports of a damaged header); TBL_MEMORY
    // when the reader cannot be had.
    CFormIndexTable(LegacyFormat, const CDynString& file_name, std::int32_t language);
    CFormIndexTable(const CFormIndexTable&) = delete;
    CFormIndexTable& operator=(const CFormIndexTable&) = delete;
    // Closes the table.
    ~CFormIndexTable();

    // The items filed under `key`, and in `key` the key as stored (blanks
    // trimmed). For English (1000) a key ending in an apostrophe finds the
    // items of the key without it. False when the key is missing (status 0)
    // or on a failure (TableStatus code: the table's, TBL_CORRUPT_FILE for a
    // damaged record, TBL_MEMORY when `forms` could not take the items). An
    // old form file gives its reader's status instead of the table's
    // (CLegacyDictionaryFile: kReadFailed, kCantOpen when the file could not
    // be opened, kDamaged).
    bool GetForms(CDynString& key, CTaggedTextList& forms);
    // GetForms of exactly `key`, without the apostrophe rule: the list a
    // change of `key` replaces.
    bool GetExactForms(CDynString& key, CTaggedTextList& forms);
    // The key that follows `key` in the index, whether `key` is in it or
    // not. False with TBL_ENDOFTABLE after the last key, or with the
    // failure's code.
    bool NextFormKey(const CDynString& key, CDynString& next);
    // Files `items` under `key`, in their order, into its list: after the
    // items of the same text as the first new one when there are such, else
    // before the first item whose number is above the smallest new number,
    // else at the end. Items with an empty text are not stored; when no item
    // has a text, nothing changes and the answer is true. A list the record
    // cannot hold leaves the stored list as it was, with
    // TBL_BAD_WRITE_PARAMETERS. The whole change holds the file lock.
    bool MergeForms(const CDynString& key, const CTaggedTextList& items);
    // Takes out of the list of `key` every item that has the text (exact
    // comparison) and both flags of one of `items`; a list left empty
    // deletes the key. False with status 0 when the key is missing. The
    // whole change holds the file lock. An old form file: false with
    // TBL_WRITE_ERROR.
    bool RemoveForms(const CDynString& key, const CTaggedTextList& items);

    // The table, for look-ups the dictionary makes itself; null when it
    // could not be allocated, and for an old form file.
    CIsamTable* GetTable() const { return table_.get(); }
    // The reader of an old form file, for look-ups the dictionary makes
    // itself; null for a keyed table and when it could not be allocated.
    CLegacyDictionaryFile* GetLegacyFile() const { return legacy_.get(); }
    // True when the table is there and open; for an old form file, when it
    // holds keys.
    bool IsOpen() const {
        return legacy_ != nullptr ? legacy_->Count() > 0 : table_ != nullptr && table_->IsOpen();
    }
    std::int32_t GetLanguage() const { return language_; }

    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }

private:
    // Reads the list of exactly `sought` under the file lock. False when the
    // key is missing (status 0) or on a failure, whose code the status
    // takes.
    bool ReadForms(const CDynString& sought, CDynString& key, CTaggedTextList& forms);
    // The same from the old form file.
    bool ReadLegacyForms(const CDynString& sought, CDynString& key, CTaggedTextList& forms);
    // The merge of MergeForms, under the file lock. False when nothing was
    // written, with the failure in the status; after a write the table's
    // status tells how it went.
    bool WriteMerged(const CDynString& key, const CTaggedTextList& items);
    // The removal of RemoveForms, under the file lock. False when nothing was
    // written: with the failure in the status, or status 0 when the key is
    // missing. After a write the table's status tells how it went.
    bool WriteRemaining(const CDynString& key, const CTaggedTextList& items);
    // The status takes the old form file's status; true when it was 0.
    bool TakeLegacyStatus();
    // The status takes the table's status, which is cleared; true when it
    // was 0.
    bool TakeTableStatus();

    std::int32_t status_ = 0;
    // Declared before the tables, which read and write through it, so that
    // it outlives them.
    CFormIndexRecord record_;
    std::unique_ptr<CIsamTable> table_;
    std::unique_ptr<CLegacyDictionaryFile> legacy_;
    std::int32_t language_;
};
