#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_values.h"
#include "model/dict_entry_ref.h"
#include "model/entry_ref_array.h"
#include "model/feature_bits.h"
#include "model/word_body_base.h"

// A word with its entry list and two language codes: the language of the
// word and the other language of the pair in use (no word operation uses
// the second beyond storing and answering it).
//
// The stores refuse an entry that would be the 256th (index 255 is "none"):
// they then change nothing, set the status word to 3002 and answer false.
// They also answer false while the entry list's status is not 0 (3000 after
// the heap refused).
//
// The filters:
//  - KeepPartOfSpeech (code): when no entry without a note text has the
//    code, false and nothing changes. Otherwise the entries that are not
//    marked, whose part of speech (notes counting as 11) is the code or 11
//    and whose own part of speech is not 0xFF move to the front in their
//    order, the others after them in theirs; when at least one of the moved
//    entries has exactly the code, the list is cut to them. True.
//  - KeepPartOfSpeechWithFeatures (code, features): the entries without a
//    note text, of the code and with EntryHasFeatures, in order, become the
//    list and the answer is true; with none, false and nothing changes. A
//    feature set without storage stands for all 32 features.
//  - RemoveMarkedEntries: the entries whose mark is 0 stay, in order.
//
// The merges:
//  - AddEntriesOf (other): appends every entry of the other word, in order,
//    sharing its body. True unless an append failed, which ends it.
//  - MergeEntriesFrom (other): appends each of the other's entries in order,
//    except marked entries and link entries whose target root (the
//    alternative text without its '@') is already the root of one of this
//    word's entries. True unless an append failed, which ends the merge.
//  - AddWordUnlessPresent (other): true, adding nothing, when one of this
//    word's entries has the root of the other's entry 0 and the same first
//    tagged text (both compared exactly); otherwise MergeEntriesFrom.
class CWord : public CWordBodyBase {
public:
    // Both language codes 999, no entries.
    CWord() = default;
    CWord(std::int32_t language, std::int32_t secondLanguage)
        : language_(language), second_language_(secondLanguage) {}

    CWordBodyBase* Clone() const override;

    // The entry list as it is.
    const CEntryRefArray& GetEntries() const { return entries_; }
    // The entry list becomes a copy of `entries`, sharing the entry bodies.
    void ReplaceEntries(const CEntryRefArray& entries) { entries_ = entries; }

    void Prepare() override {}
    void ClampIndex(std::uint8_t& index) const override;
    void NormalizeIndex(std::uint8_t& index) const override;
    void ClearEntries() override { entries_.Clear(); }
    bool HasLinkEntry() const override;
    bool IsLinkEntry(std::uint8_t index) const override;
    bool HasPartOfSpeech(std::uint8_t partOfSpeech) const override;
    bool IsEnglish() const override;
    std::int32_t GetLanguage() const override { return language_; }
    std::int32_t GetSecondLanguage() const override { return second_language_; }
    void RemoveMarkedEntries() override;
    bool KeepPartOfSpeech(std::uint8_t partOfSpeech) override;
    bool KeepPartOfSpeechWithFeatures(std::uint8_t partOfSpeech,
                                      const CFeatureBits& features) override;
    bool MergeEntriesFrom(const CWordBodyBase& other) override;
    bool AddEntriesOf(const CWordBodyBase& other) override;
    bool AddWordUnlessPresent(const CWordBodyBase& other) override;
    // Empties the list and adds one literal entry: surface, root and
    // alternative text the text, part of speech 0, tag 0xFF, attributes 0,
    // no features, form and note texts empty.
    void AddEntryFromText(const CDynString& text) override;
    // Appends a handle sharing the entry's body.
    bool AddEntry(const CDictEntryRef& entry) override;
    // Puts a handle sharing the entry's body at the index, growing the list
    // with empty handles.
    bool SetEntryAt(std::uint8_t index, const CDictEntryRef& entry) override;
    // SetEntryAt with the other word's entry at `otherIndex` (an empty
    // handle out of range).
    bool CopyEntryFrom(std::uint8_t index, const CWordBodyBase& other,
                       std::uint8_t otherIndex) override;
    // Grows the list to `count` with empty handles when it is shorter.
    bool EnsureEntryCount(std::uint8_t count) override;
    std::uint8_t GetEntryCount() const override;
    // The root text of entry 0; empty without entries.
    CDynString GetRoot() const override;
    // The root text of entry 0 made accent-free in the word's language, then
    // upper case; empty without entries.
    CDynString GetRootKey() const override;
    CDynString GetEntryRoot(std::uint8_t index) const override;
    std::uint8_t FindPartOfSpeech(std::uint8_t partOfSpeech) const override;
    std::uint8_t FindEntryWithoutNote() const override;
    const CDictEntryRef& GetEntryAt(std::uint8_t index) const override;

    void SetEntrySurface(std::uint8_t index, const CDynString& text) override;
    void SetEntryPartOfSpeech(std::uint8_t index, std::uint8_t partOfSpeech) override;
    void SetEntryTag(std::uint8_t index, std::uint8_t tag) override;
    void SetEntryAttributes(std::uint8_t index, const CAttrValues& attributes) override;
    void SetEntryAttribute(std::uint8_t index, std::uint32_t cell, std::uint8_t value) override;
    void SetEntryFeatures(std::uint8_t index, const CFeatureBits& features) override;
    // The entry gets a body of its own (copy before change) holding the new
    // alternative text; an entry of no dictionary class keeps none.
    void SetEntryAltText(std::uint8_t index, const CDynString& text) override;
    bool SetEntryMark(std::uint8_t index, std::uint8_t mark) override;

    std::uint8_t GetEntryPartOfSpeech(std::uint8_t index, bool notesCount) const override;
    std::uint8_t GetEntryTag(std::uint8_t index) const override;
    CAttrValues GetEntryAttributes(std::uint8_t index) const override;
    std::uint8_t GetEntryAttribute(std::uint8_t index, std::uint32_t cell) const override;
    CFeatureBits GetEntryFeatures(std::uint8_t index) const override;
    CDynString GetEntryAltText(std::uint8_t index) const override;
    std::uint8_t IsEntryMarked(std::uint8_t index) const override;
    bool EntryHasNote(std::uint8_t index) const override;
    bool EntryHasFeatures(std::uint8_t index, const CFeatureBits& features) const override;

protected:
    // For Clone: the codes, the list (sharing the entry bodies) and the
    // status word; reference count 1.
    CWord(const CWord& other) = default;

    // True when this body, copied from `source`, got the whole entry list.
    bool IsWholeCopyOf(const CWord& source) const;
    // Entry `index` after NormalizeIndex; the list's empty element when the
    // list is empty.
    const CDictEntryRef& NormalizedEntry(std::uint8_t index) const;
    // Entry `index` after NormalizeIndex, open to changes; null when the
    // list is empty.
    CDictEntryRef* NormalizedEntryRef(std::uint8_t index);
    CEntryRefArray& EntriesRef() { return entries_; }

private:
    // Refuses a store that would make the list longer than kMaxEntries;
    // false after setting the status word.
    bool AdmitIndex(std::uint32_t index);
    // Moves the entries for which `keep` holds to the front, in order, the
    // others after them in theirs; answers how many were kept.
    template <typename Keep> std::uint32_t MoveToFront(Keep keep);
    // Cuts the list to its first `count` entries, unless it has no more.
    void CutTo(std::uint32_t count);

    CEntryRefArray entries_;
    std::int32_t language_ = kNoLanguage;
    std::int32_t second_language_ = kNoLanguage;
};
