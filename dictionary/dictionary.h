#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/value_records.h"
#include "dictionary/dictionary_cursor.h"
#include "dictionary/entry_list.h"
#include "model/simple_word_ref.h"
#include "model/string_set.h"
#include "model/tagged_pair_list.h"
#include "model/tagged_text_list.h"
#include "model/word_ref.h"

// The interface of every dictionary: the current-format and old-format
// dictionaries, the customized dictionary that lays a user's dictionary
// over a base one, and the dictionary list that searches several together.
// Word analysis, the engine and the dictionary editor hold a CDictionary
// pointer and never see the concrete class.
//
// A dictionary maps a key (a headword in the key form of
// dictionary/entry_key.h, at most 40 characters) to one record holding all
// entries of that headword. Look-ups clear the word handle's entries and
// fill it with one entry per reading; the editing operations exchange
// entries as CEntryList records.
//
// Status protocol: the status is 0 or a TableStatus code (or 3000 when a
// word handle could not make its body). Every look-up first sets it to 0;
// not found (TBL_RECNOTFOUND), end of table (TBL_ENDOFTABLE) and start of
// table (TBL_STARTOFTABLE) are no errors: the operation answers false or an
// empty result and leaves the status 0. Any other failure stays in the
// status until the caller takes it (TakeStatus). A null word handle where
// one is required gives TBL_RECNOTFOUND and false.
//
// Each virtual operation below states what this base answers; a concrete
// class replaces the operations that concern it. The member-index arguments
// of the editing operations choose a member of a dictionary list; a single
// dictionary ignores them.
class CDictionary {
public:
    CDictionary(const CDictionary&) = delete;
    CDictionary& operator=(const CDictionary&) = delete;
    virtual ~CDictionary() = default;

    // The status protocol: stores the code; status != 0; the status, which
    // is then set to 0; the status.
    virtual void SetStatus(std::int32_t code);
    virtual bool HasError() const;
    virtual std::int32_t TakeStatus();
    virtual std::int32_t GetStatus() const;

    // Entries can be written; the modifiable flag here (true unless a
    // derived class cleared it).
    virtual bool IsModifiable();
    // The dictionary accepts writes at all; true here.
    virtual bool CanWrite();

    // The entries of the headword whose key equals `key` exactly. Here:
    // clears `word`'s entries and sets its text to `key`; false when
    // Contains(key) is false; otherwise true when ReadNearest(key, word)
    // succeeds and `word`'s root key equals `key` exactly. A handle that
    // cannot make its body passes its status (3000) on.
    virtual bool FindEntry(CDynString key, CWordRef* word);
    // The entries of the headword at `key` or, failing that, of a
    // neighbour the class chooses; an empty dictionary answers false
    // without an error.
    virtual bool ReadNearest(CDynString key, CWordRef* word) = 0;
    // The entries of the longest headword that begins `text`; `length`
    // receives its length.
    virtual bool FindLongestPrefix(CDynString text, std::uint8_t* length, CWordRef* word) = 0;
    // A headword with exactly this key exists; a missing key is no error.
    virtual bool Contains(CDynString key) = 0;
    // From the headword of `word`'s text (or of its first entry's root),
    // the next (direction > 0) or previous headword whose first entry has
    // `partOfSpeech` (0 for any); `word`'s text becomes that entry's root.
    virtual bool StepHeadword(std::int32_t direction, std::uint8_t partOfSpeech,
                              CWordRef* word) = 0;

    // The inflected forms recorded for `key` in the form index; false here.
    virtual bool GetForms(CDynString key, CTaggedTextList& forms);
    // A form index is open; false here.
    virtual bool HasFormIndex();

    // Dictionary-list operations; a single dictionary answers: true, null,
    // null, nothing.
    virtual bool SetSelection(const CDynPairArray& selection);
    virtual CDictionary* FirstMember();
    virtual CDictionary* WritableMember();
    virtual void ForwardToWritable();

    // No class gives these behaviour: nothing, false, nothing.
    virtual void Reserved1();
    virtual bool Reserved2();
    virtual void Reserved3();

    // Writes the record of `word`'s headword, adding or replacing it; false
    // here.
    virtual bool AddEntry(CWordRef* word);
    // Removes the record whose key equals `key`; false here.
    virtual bool DeleteEntry(CDynString key);

    // No class gives these behaviour: false, true, 0.
    virtual bool Reserved4();
    virtual bool Reserved5();
    virtual std::int32_t Reserved6();

    // A new cursor over this dictionary, owned by the caller; null when the
    // class has none (as here).
    virtual std::unique_ptr<CDictionaryCursor> CreateCursor();
    // The headwords that end in '.'; here the global set (GlobalStringSet),
    // which nothing fills, never null.
    virtual const CStringSet& GetAbbreviations();
    // The number of headwords; the entry count field here.
    virtual std::int32_t Count();
    // The ordinal of the headword of the last search or step; 0 here.
    virtual std::int32_t CurrentOrdinal();
    // The key at the fraction position / Count of the index; empty here.
    virtual CDynString KeyAtPosition(std::int32_t position);
    // Dictionary-list members: 0, -1, empty here.
    virtual std::int32_t MemberCount();
    virtual std::int32_t MemberIndex(CDynString name);
    virtual CDynString MemberName(std::int32_t index);
    // The dictionary's descriptor; every field empty or 0 here.
    virtual CDictDescriptor GetInfo();
    // Appends the descriptor (one per member for a list); false here.
    virtual bool FillInfo(CDictDescriptorArray& descriptors);

    // The editing operations. The five writers answer the status code of
    // their work (0 = success) and leave the dictionary's status 0.
    //
    // True when an entry of `text`'s headword has exactly `text` as its
    // root; false here.
    virtual bool HasEntryText(std::int32_t member, CDynString text);
    // The entries whose root equals `word`, as records; the second form
    // also keeps the record locked for a following store. An empty list
    // here.
    virtual CEntryList GetEntryForms(std::int32_t member, CDynString word);
    virtual CEntryList GetEntryFormsForUpdate(std::int32_t member, CDynString word);
    // Write entry records back with their form changes; the form lists are
    // emptied. 0 here.
    virtual std::int32_t AppendEntry(std::int32_t member, CDynString word, CEntryList* entries,
                                     CTaggedPairList& formsToAdd);
    virtual std::int32_t StoreEntry(std::int32_t member, CDynString word, CEntryList* entries,
                                    CTaggedPairList& formsToAdd, CTaggedPairList& formsToRemove);
    virtual std::int32_t StoreEntryAndRelease(std::int32_t member, CDynString word,
                                              CEntryList* entries, CTaggedPairList& formsToAdd,
                                              CTaggedPairList& formsToRemove);
    virtual std::int32_t RemoveEntry(std::int32_t member, CDynString word,
                                     CTaggedPairList& formsToRemove);
    // Frees the lock of GetEntryFormsForUpdate; 0 here.
    virtual std::int32_t ReleaseEntry(std::int32_t member, CDynString word);
    // The root spelling after, or before, `word` in root order; empty here.
    virtual CDynString NextRoot(std::int32_t member, CDynString word);
    virtual CDynString PreviousRoot(std::int32_t member, CDynString word);
    virtual CDynString NextRootOf(CDynString word);
    virtual CDynString PreviousRootOf(CDynString word);

    // Look-up sessions (CLookUpSession): from Begin to the matching End,
    // the dictionary's look-ups read one committed state of its files,
    // taken when the session starts, instead of each taking one of its
    // own; an edit meanwhile is written as usual and seen by the look-ups
    // after it. Sessions nest. Nothing here.
    virtual void BeginLookUpSession();
    virtual void EndLookUpSession();
    // Edit batches (CEditBatch): from Begin to the matching End, the
    // dictionary's writes are one change of its files, which End keeps
    // (with `keep`, when every write of the batch succeeded) or undoes as a
    // whole, with what the dictionary keeps in memory. After a write of the
    // batch failed, the later ones answer that failure without writing.
    // Other writers wait while a batch is open; readers elsewhere go on
    // reading what was there before it. Batches nest: the outermost End
    // decides. Begin answers 0 or why the batch could not be had (its
    // writes then fail with that status); End answers 0 when the batch was
    // kept or cancelled as asked, else the failure for which it was undone.
    // 0 and 0 here.
    virtual std::int32_t BeginEditBatch();
    virtual std::int32_t EndEditBatch(bool keep);

    // `word` is a headword (`*isHeadword` 1) or a recorded inflected form
    // (0); false here.
    virtual bool IsKnownWord(CDynString word, std::uint8_t* isHeadword);
    // Keys for a browsing index that mixes headwords (flag 1) and forms
    // (flag 0); empty here.
    virtual CDynString NearestHeadword(CDynString word, std::uint8_t* isHeadword);
    virtual CDynString NextHeadword(CDynString word, std::uint8_t* isHeadword);
    virtual CDynString PreviousHeadword(CDynString word, std::uint8_t* isHeadword);

    std::int32_t GetSourceLanguage() const { return source_language_; }
    std::int32_t GetTargetLanguage() const { return target_language_; }
    // True when the dictionary's files lie in the shared folder.
    bool GetLocation() const { return location_; }
    void SetLocation(bool location) { location_ = location; }
    // A dictionary list without a selection searches a member only while
    // its flag is true; true when made.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

protected:
    // Status 0, modifiable, entry count 0, not in the shared folder,
    // enabled; the abbreviation set made for the source language. Language
    // codes are 1000 to 1005, or 999 for none.
    CDictionary(std::int32_t sourceLanguage, std::int32_t targetLanguage);

    // The key of `text` in the source language (MakeEntryKey).
    CDynString MakeKey(const CDynString& text) const;
    // A new empty word of kind CEntryRecord::kWordKind in the dictionary's
    // languages.
    CSimpleWordRef NewWord() const;
    // Stores `value` in `*flag` when `flag` is not null.
    static void SetFlag(std::uint8_t* flag, std::uint8_t value);

    // Adds the abbreviations of `member` to this dictionary's, leaving out
    // the empty items a set keeps where strings were removed.
    void AddAbbreviationsOf(CDictionary& member);
    // Makes the abbreviations anew from the members; nothing here, where
    // they are the dictionary's own.
    virtual void RebuildAbbreviations();
    // The end of a writer that passes the work to a member: rebuilds the
    // abbreviations when `status` is 0 (the write succeeded); answers
    // `status`.
    std::int32_t AfterWrite(std::int32_t status);

    bool modifiable_ = true;
    std::int32_t entry_count_ = 0;
    CStringSet abbreviations_;

private:
    std::int32_t status_ = 0;
    bool location_ = false;
    bool enabled_ = true;
    std::int32_t source_language_;
    std::int32_t target_language_;
};
