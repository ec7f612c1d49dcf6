#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/language_table.h"
#include "model/attr_values.h"
#include "model/dict_entry_ref.h"
#include "model/feature_bits.h"
#include "rulelang/vocabulary/part_of_speech.h"

// The reference-counted body of a word: a list of candidate dictionary
// entries (the word's readings) with the language they belong to. This class
// is the interface and its default answers; the word handles
// (model/word_ref.h) hold a body each and forward to it. The classes that
// answer more than the defaults:
//
//   CWord          the entry list and two language codes
//   CSimpleWord    a kind number (the dictionaries' result words)
//   CWordExt       a list of number pairs and two extra texts
//   CAnalyzedWord  the selected (analysed) entry
//
// Entries are addressed by an 8-bit index, and 0xFF means "none", so a word
// holds at most 255 entries. Operations that take an index "normalized" read
// an index beyond the list as index 0 (NormalizeIndex). Setters of one entry
// change that entry's own copy (copy before change), so a body shared with
// another word's entry is not touched.
//
// Bodies come from the general heap (core/heap_seam.h) and are made only
// with new (std::nothrow), which answers null when the heap refuses.
class CWordBodyBase {
public:
    // The status word of a word that refused an entry beyond the 255th.
    static constexpr std::int32_t kStatusIndexOutOfRange = 3002;
    // The most entries a word holds: index 0xFF means "none".
    static constexpr std::uint32_t kMaxEntries = 255;
    // The index that FindPartOfSpeech and FindEntryWithoutNote answer for
    // "none".
    static constexpr std::uint8_t kNoIndex = 0xFF;
    // The part of speech that an entry with a note text counts as.
    static constexpr std::uint8_t kPartOfSpeechSlot = kPosPhrase;
    // The part of speech of German suffix entries in SelectEntry.
    static constexpr std::uint8_t kPartOfSpeechSuffix = kPosSuffix;
    // A part of speech that the filters never keep.
    static constexpr std::uint8_t kPartOfSpeechNone = 0xFF;
    // The language code of a word without one.
    static constexpr std::int32_t kNoLanguage = kLangDefault;

    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    CWordBodyBase& operator=(const CWordBodyBase&) = delete;
    // Releases what the body holds.
    virtual ~CWordBodyBase() = default;

    // 0; 3002 after an entry beyond the 255th was refused. Carried along by
    // Clone.
    std::int32_t GetStatus() const { return status_; }
    // The number of handles sharing the body.
    std::int32_t GetRefCount() const { return refs_; }

    // A new body of the same class with the same codes, a copy of the entry
    // list (sharing the entry bodies), the class's own fields and the status
    // word; reference count 1. Null when memory runs out, also when a list
    // could not be copied whole. Null here.
    virtual CWordBodyBase* Clone() const { return nullptr; }

    // Brings the body up to date before its analysed entry is read.
    virtual void Prepare() = 0;
    // An index not below the entry count becomes 0; nothing here.
    virtual void ClampIndex(std::uint8_t& index) const;
    // An index not below GetEntryCount goes through ClampIndex; nothing
    // here.
    virtual void NormalizeIndex(std::uint8_t& index) const;
    // Empties the entry list (and what the class adds to it); nothing here.
    virtual void ClearEntries() {}
    // True when some entry is a link entry; false here.
    virtual bool HasLinkEntry() const { return false; }
    // True when entry i's alternative text begins with '@' (a link to the
    // entry of the root that follows); false here and out of range.
    virtual bool IsLinkEntry(std::uint8_t index) const;
    // True when some entry without a note text has the part of speech;
    // false here.
    virtual bool HasPartOfSpeech(std::uint8_t partOfSpeech) const;
    // True when the language code is 1000; false here.
    virtual bool IsEnglish() const { return false; }
    // The language code, 999 to 1005; 999 here.
    virtual std::int32_t GetLanguage() const { return kNoLanguage; }
    // The other language of the language pair in use; 999 here and when
    // unset.
    virtual std::int32_t GetSecondLanguage() const { return kNoLanguage; }
    // Keeps the entries whose mark is 0, in order; nothing here.
    virtual void RemoveMarkedEntries() {}
    // Narrows the entries down to a part of speech (see word.h); false here.
    virtual bool KeepPartOfSpeech(std::uint8_t partOfSpeech);
    virtual bool KeepPartOfSpeechWithFeatures(std::uint8_t partOfSpeech,
                                              const CFeatureBits& features);
    // Appends the other word's entries (see word.h); false here.
    virtual bool MergeEntriesFrom(const CWordBodyBase& other);
    virtual bool AddEntriesOf(const CWordBodyBase& other);
    virtual bool AddWordUnlessPresent(const CWordBodyBase& other);
    // Replaces the entries by one literal entry of the text; nothing here.
    virtual void AddEntryFromText(const CDynString& text);
    // The entry-list stores of CWord; false here.
    virtual bool AddEntry(const CDictEntryRef& entry);
    virtual bool SetEntryAt(std::uint8_t index, const CDictEntryRef& entry);
    virtual bool CopyEntryFrom(std::uint8_t index, const CWordBodyBase& other,
                               std::uint8_t otherIndex);
    virtual bool EnsureEntryCount(std::uint8_t count);
    // The number of entries; 0 here.
    virtual std::uint8_t GetEntryCount() const { return 0; }
    // The word's root text; empty here.
    virtual CDynString GetRoot() const { return CDynString(); }
    // The root as a dictionary key; empty here.
    virtual CDynString GetRootKey() const { return CDynString(); }
    // The analysed entry's root text; empty here.
    virtual CDynString GetAnalysedRoot() const { return CDynString(); }
    // Normalized; entry i's root text; empty here.
    virtual CDynString GetEntryRoot(std::uint8_t index) const;
    // The first index whose part of speech (notes counting as 11) is the
    // code, kNoIndex for none; 0 here.
    virtual std::uint8_t FindPartOfSpeech(std::uint8_t partOfSpeech) const;
    // The first index whose entry has no note text, kNoIndex for none; 0
    // here.
    virtual std::uint8_t FindEntryWithoutNote() const { return 0; }
    // Entry i; the list's empty element out of range. SharedEmptyEntryHandle
    // here.
    virtual const CDictEntryRef& GetEntryAt(std::uint8_t index) const;
    // The detail text of entry i; empty here and in CWord.
    virtual CDynString GetEntryDetail(std::uint8_t index) const;

    // Normalized setters of entry i; nothing here and when the word has no
    // entries.
    virtual void SetEntrySurface(std::uint8_t index, const CDynString& text);
    virtual void SetEntryPartOfSpeech(std::uint8_t index, std::uint8_t partOfSpeech);
    virtual void SetEntryTag(std::uint8_t index, std::uint8_t tag);
    virtual void SetEntryAttributes(std::uint8_t index, const CAttrValues& attributes);
    virtual void SetEntryAttribute(std::uint8_t index, std::uint32_t cell, std::uint8_t value);
    virtual void SetEntryFeatures(std::uint8_t index, const CFeatureBits& features);
    virtual void SetEntryAltText(std::uint8_t index, const CDynString& text);
    // True when entry i was there to mark; false here.
    virtual bool SetEntryMark(std::uint8_t index, std::uint8_t mark);

    // Normalized getters of entry i; the values of an empty entry here.
    // The part of speech is 11 when `notesCount` is set and the entry has a
    // note text.
    virtual std::uint8_t GetEntryPartOfSpeech(std::uint8_t index, bool notesCount) const;
    virtual std::uint8_t GetEntryTag(std::uint8_t index) const;
    // 25 zero cells here.
    virtual CAttrValues GetEntryAttributes(std::uint8_t index) const;
    virtual std::uint8_t GetEntryAttribute(std::uint8_t index, std::uint32_t cell) const;
    virtual CFeatureBits GetEntryFeatures(std::uint8_t index) const;
    virtual CDynString GetEntryAltText(std::uint8_t index) const;
    // The entry's mark; 0 here.
    virtual std::uint8_t IsEntryMarked(std::uint8_t index) const;
    virtual bool EntryHasNote(std::uint8_t index) const;
    // True when `features` is all 32 bits, else when the entry's features
    // have a bit in common with it; false here.
    virtual bool EntryHasFeatures(std::uint8_t index, const CFeatureBits& features) const;

    // The operations of the derived classes; their default answers here.
    virtual std::uint8_t GetCommonPartOfSpeech() const { return 0; }
    virtual CFeatureBits GetAnalysedFeatures() { return CFeatureBits(); }
    virtual CDynString GetAnalysedAltText() { return CDynString(); }
    virtual bool RestHaveNoPartOfSpeech() const { return false; }
    virtual void SetExtText(const CDynString& text);
    virtual CDynString GetExtText() const { return CDynString(); }
    virtual void SetExtText2(const CDynString& text);
    virtual bool HasExtText2() const { return false; }
    virtual CDynString GetExtText2() const { return CDynString(); }
    virtual std::uint32_t GetPairCount() const { return 0; }
    // (0, 0) here.
    virtual CIntPair GetPair(std::uint32_t index) const;
    virtual bool SetPair(std::uint32_t index, std::int32_t first, std::int32_t second);
    virtual bool AddPair(std::int32_t first, std::int32_t second);
    virtual bool SelectEntry(std::uint8_t partOfSpeech);
    virtual void SelectEntryAt(std::uint8_t index);
    virtual bool SelectEntryByDetail(const CDynString& detail);
    virtual bool SelectEntryByDetailAndPos(const CDynString& detail, std::uint8_t partOfSpeech);
    // An empty entry handle here.
    virtual CDictEntryRef GetAnalysedEntry() const { return CDictEntryRef(); }
    virtual bool HasAnalysedEntry() const { return false; }
    // False for every class.
    virtual bool ReservedTest() const { return false; }
    virtual void SimpleClear() {}
    virtual void SimpleCopyFrom(const CWordBodyBase& other);
    virtual void SimpleCopyTo(CWordBodyBase& other) const;
    virtual void SimpleRemoveAt(std::uint8_t index);
    virtual void SimpleResetEntry(std::uint8_t index);
    virtual std::int32_t SimpleKind() const { return 0; }

protected:
    // Status word 0, reference count 1.
    CWordBodyBase() = default;
    // For Clone: the other's status word, reference count 1.
    CWordBodyBase(const CWordBodyBase& other) : status_(other.status_) {}

    void SetStatus(std::int32_t status) { status_ = status; }

private:
    friend struct CountedBody;

    std::int32_t status_ = 0;
    std::int32_t refs_ = 1;
};
