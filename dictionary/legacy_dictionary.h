#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "core/value_records.h"
#include "dictionary/dictionary.h"
#include "dictionary/form_index_table.h"
#include "dictionary/legacy_dictionary_file.h"
#include "dictionary/legacy_entry_record.h"
#include "model/simple_word_ref.h"

class CLegacyDictionaryCursor;

// A dictionary of the old "7.00 Dictionary" format, read only: an entry
// file (the path with the extension "IDD") whose records hold the entries of
// one headword each, and, when there is one, a form file (extension "IID")
// that maps inflected forms to their roots. It answers look-ups, stepping
// and browsing like the current-format dictionary and cannot be changed:
// IsModifiable is false, AddEntry and DeleteEntry answer false, and the
// entry writers (AppendEntry, StoreEntry, StoreEntryAndRelease,
// RemoveEntry) answer -1 and change nothing.
//
// Keys are in the dictionary key form (dictionary/entry_key.h) of the
// source language; the files hold them so. Looked-up words go to the word
// handle by sharing the entry record's word: a CSimpleWordRef then holds
// the same body, any other handle gets the entries themselves.
//
// Status: after each call on a file the dictionary's status is that file's
// (CLegacyDictionaryFile: kReadFailed, kCantOpen, kDamaged, TBL_MEMORY);
// a record that does not decode gives its record's status
// (TBL_CORRUPT_FILE). A key that is missing, and a step past either end,
// leave status 0. A dictionary whose entry file could not be opened holds
// kCantOpen from its construction on, and answers every look-up with false.
class CLegacyDictionary : public CDictionary {
public:
    // What the entry writers answer.
    static constexpr std::int32_t kReadOnly = -1;

    // Opens the entry file and the form file of `path` (the path with its
    // extension changed to "IDD" and to "IID"). The status is the entry
    // file's: 0, or kCantOpen when it could not be opened (or allocated);
    // a missing or unreadable form file leaves the dictionary without forms.
    // The abbreviations of the entry file's header ('|'-separated) become
    // the abbreviation set. In the shared folder (file area 7, when it
    // differs from the dictionary area 6, and the path's directory followed
    // by '\' equals it exactly) the location flag is set.
    CLegacyDictionary(std::int32_t sourceLanguage, std::int32_t targetLanguage,
                      const CDynString& path);
    ~CLegacyDictionary() override;

    // The entry file's record at `key` as given or, when `key` is missing,
    // at a neighbour of it; true when that record gives `word` entries.
    bool ReadNearest(CDynString key, CWordRef* word) override;
    // The record of the longest headword that begins `text`; `length`
    // receives its length.
    bool FindLongestPrefix(CDynString text, std::uint8_t* length, CWordRef* word) override;
    // True when the key of `key` (folded again) is in the entry file.
    bool Contains(CDynString key) override;
    // From the headword of `word`'s text (or of its first entry's root),
    // which must be in the file, the next (direction >= 1) or previous
    // headword whose first entry has `partOfSpeech` (notes counted; 0 for
    // any); `word` gets its entries and, as its text, its first root.
    bool StepHeadword(std::int32_t direction, std::uint8_t partOfSpeech, CWordRef* word) override;

    // The forms of the form file under `key`; false without a form file
    // (status 0).
    bool GetForms(CDynString key, CTaggedTextList& forms) override;
    // There is a form file that holds at least one key.
    bool HasFormIndex() override;

    // A new CLegacyDictionaryCursor standing where the entry file stands.
    std::unique_ptr<CDictionaryCursor> CreateCursor() override;
    const CStringSet& GetAbbreviations() override;
    // The number of keys of the entry file.
    std::int32_t Count() override;
    // The ordinal of the entry file's key of the last search or step.
    std::int32_t CurrentOrdinal() override;
    // The key with ordinal `position`; empty outside 0 to Count() - 1.
    CDynString KeyAtPosition(std::int32_t position) override;
    // Name: the file-name part of the path without its first two
    // characters; description: the entry file's; the languages as Windows
    // identifiers; not modifiable, no journal; location and enabled flags.
    CDictDescriptor GetInfo() override;
    // Appends GetInfo; true.
    bool FillInfo(CDictDescriptorArray& descriptors) override;

    // The entry editor's reading operations (the member index is ignored).
    bool HasEntryText(std::int32_t member, CDynString text) override;
    // The entries whose root is exactly `word`, unmarked, as records; the
    // list's languages are the Windows identifiers of the dictionary's.
    CEntryList GetEntryForms(std::int32_t member, CDynString word) override;
    // As GetEntryForms: nothing is locked in a file nobody writes.
    CEntryList GetEntryFormsForUpdate(std::int32_t member, CDynString word) override;
    // kReadOnly; nothing changes, the form lists included.
    std::int32_t AppendEntry(std::int32_t member, CDynString word, CEntryList* entries,
                             CTaggedPairList& formsToAdd) override;
    std::int32_t StoreEntry(std::int32_t member, CDynString word, CEntryList* entries,
                            CTaggedPairList& formsToAdd, CTaggedPairList& formsToRemove) override;
    std::int32_t StoreEntryAndRelease(std::int32_t member, CDynString word, CEntryList* entries,
                                      CTaggedPairList& formsToAdd,
                                      CTaggedPairList& formsToRemove) override;
    std::int32_t RemoveEntry(std::int32_t member, CDynString word,
                             CTaggedPairList& formsToRemove) override;
    // The root spelling after, or before, `word`: roots sort by their keys
    // and, under one key, by their texts (exact comparison with every ß
    // doubled). The empty text when there is none.
    CDynString NextRoot(std::int32_t member, CDynString word) override;
    CDynString PreviousRoot(std::int32_t member, CDynString word) override;
    CDynString NextRootOf(CDynString word) override;
    CDynString PreviousRootOf(CDynString word) override;

    // `word`'s key is a headword (`*isHeadword` 1) or a key of the form
    // file (0).
    bool IsKnownWord(CDynString word, std::uint8_t* isHeadword) override;
    // PreviousHeadword, or NextHeadword when that is empty.
    CDynString NearestHeadword(CDynString word, std::uint8_t* isHeadword) override;
    // The smaller of the entry file's and the form file's first keys after
    // `word`'s key, the headword's on a tie (exact comparison); `*isHeadword`
    // tells which it is. PreviousHeadword takes the greater of the last keys
    // before it.
    CDynString NextHeadword(CDynString word, std::uint8_t* isHeadword) override;
    CDynString PreviousHeadword(CDynString word, std::uint8_t* isHeadword) override;

private:
    friend class CLegacyDictionaryCursor;

    // The form file, or null when there is none that holds keys.
    CLegacyDictionaryFile* FormFile();
    // The status takes the entry file's; true when it is 0.
    bool TakeFileStatus();
    // After an entry-file call that decoded a record (`decoded`): the
    // status takes the file's, or the record's when it did not decode, and
    // `word` gets the record's word; true when it has entries.
    bool HandOut(bool decoded, CWordRef& word);
    // The cursor's steps: the record at, after or before `position`.
    bool ReadAt(const CLegacyDictionaryFile::Position& position, CWordRef& word);
    bool StepFrom(CLegacyDictionaryFile::Position& position, bool forward, CWordRef& word);
    // The entry file's current position.
    CLegacyDictionaryFile::Position GetPosition() const;

    CEntryList ReadEntryForms(const CDynString& word);
    CDynString StepRoot(const CDynString& word, bool forward);
    // The neighbouring headword and form keys of `word`'s key.
    CDynString Neighbour(const CDynString& word, bool forward, std::uint8_t* isHeadword);

    // Declared before the files, which decode into them, so that they
    // outlive the files.
    CLegacyEntryRecord record_;
    std::unique_ptr<CLegacyDictionaryFile> entry_file_;
    std::unique_ptr<CFormIndexTable> form_index_;
    CDynString path_;
};
