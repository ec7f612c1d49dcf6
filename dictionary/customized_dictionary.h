#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "core/value_records.h"
#include "dictionary/dictionary.h"
#include "dictionary/entry_list.h"
#include "model/simple_word_ref.h"
#include "model/tagged_pair_list.h"
#include "model/tagged_text_list.h"
#include "model/word_ref.h"

// A base dictionary with the user's customization dictionary laid over it,
// presented as one dictionary. Look-ups ask the customization first: a
// headword the customization holds hides the base's record of the same key,
// and on a tie between the two the customization wins. Every change goes to
// the customization; the base is never written. Neither dictionary is owned:
// both must outlive this object.
//
// A base headword becomes a headword of the customization at its first
// store, which writes the whole headword (the stored spelling plus the
// base's other spellings). GetEntryFormsForUpdate of it writes nothing: the
// customization notes that it holds no record of the key, and the store
// refuses (TBL_DATA_ALREADY_LOCKED) when another editor has stored one
// meanwhile (CIsamDictionary::GetEntryFormsForUpdate). A record that gives
// no entries (the placeholder record, one entry whose alternative text is
// "*", that earlier versions wrote) is deleted by ReleaseEntry.
//
// Keys are compared byte by byte, the order in which both tables keep them.
//
// Status: the own status (SetStatus, or a member's failure taken over by
// ReadNearest, FindLongestPrefix and StepHeadword), else the base's, else
// the customization's.
class CCustomizedDictionary : public CDictionary {
public:
    // Which dictionary the entries of the last FindEntry, ReadNearest or
    // FindLongestPrefix came from.
    enum Source : std::int32_t {
        kNoSource = 0,
        kFromBase = 1,
        kFromCustomization = 2,
    };

    // The languages are the base's. When either dictionary is null, both
    // are dropped and the object answers as an empty dictionary. The
    // abbreviations are the union of both dictionaries' abbreviations.
    CCustomizedDictionary(CDictionary* base, CDictionary* customization);

    // The own status set, or either member has an error.
    bool HasError() const override;
    // Takes (clears) the own status and both members' statuses; answers
    // the own status when it was set, else the base's when not 0, else the
    // customization's.
    std::int32_t TakeStatus() override;
    std::int32_t GetStatus() const override;
    // Either member is modifiable.
    bool IsModifiable() override;

    // The customization's entries of `key`, else the base's.
    bool FindEntry(CDynString key, CWordRef* word) override;
    // The customization's headword of `key`, else the base's; failing both,
    // of the base's and the customization's neighbours of `key` the one
    // nearer to `key` (the customization's on a tie).
    bool ReadNearest(CDynString key, CWordRef* word) override;
    // The longer of both dictionaries' longest prefixes; the
    // customization's when they are equally long.
    bool FindLongestPrefix(CDynString text, std::uint8_t* length, CWordRef* word) override;
    // The base's answer, else the customization's.
    bool Contains(CDynString key) override;
    // The base's step; its failure becomes the own status.
    bool StepHeadword(std::int32_t direction, std::uint8_t partOfSpeech, CWordRef* word) override;

    // The customization's forms followed by the base's forms that are not
    // among them (same flags and text); the base's alone when the
    // customization has none.
    bool GetForms(CDynString key, CTaggedTextList& forms) override;
    // True without a base or when the base has a form index.
    bool HasFormIndex() override;

    // Write to, or delete from, the customization.
    bool AddEntry(CWordRef* word) override;
    bool DeleteEntry(CDynString key) override;

    // A new CCustomizedDictionaryCursor; null when it cannot be used.
    std::unique_ptr<CDictionaryCursor> CreateCursor() override;
    // The union of both members' abbreviations, rebuilt after every write.
    const CStringSet& GetAbbreviations() override;
    // The base's.
    std::int32_t Count() override;
    std::int32_t CurrentOrdinal() override;
    CDynString KeyAtPosition(std::int32_t position) override;
    // Appends the base's descriptor, its modifiable flag taken from the
    // customization when that has no error; true.
    bool FillInfo(CDictDescriptorArray& descriptors) override;

    // The base's answer, else the customization's.
    bool HasEntryText(std::int32_t member, CDynString text) override;
    // The customization's records when it holds the key, else the base's.
    CEntryList GetEntryForms(std::int32_t member, CDynString word) override;
    // Locks the customization's record of `word`'s key, or notes that it
    // has none; when only the base holds the key, the records come from the
    // base.
    CEntryList GetEntryFormsForUpdate(std::int32_t member, CDynString word) override;
    // The customization's writers; the abbreviations are rebuilt after a
    // success. A write to a headword only the base holds makes the
    // customization's record hold the whole headword, which from then on
    // hides the base's: an append puts the base's entries before the new
    // ones; a store first adds the base's other spellings to `entries`
    // (those sorting before `word` first, then `entries`' own, then the
    // rest). A removal answers what became of the spelling as the
    // dictionary shows it: TBL_RECNOTFOUND, nothing written, when neither
    // member shows it; TBL_CANT_DELETE, nothing written, when the base
    // holds it and no record of the customization would hide it afterwards
    // (the base is never written); else the customization's removal. A
    // member's failed look-up before a write is answered as its status.
    std::int32_t AppendEntry(std::int32_t member, CDynString word, CEntryList* entries,
                             CTaggedPairList& formsToAdd) override;
    std::int32_t StoreEntry(std::int32_t member, CDynString word, CEntryList* entries,
                            CTaggedPairList& formsToAdd, CTaggedPairList& formsToRemove) override;
    std::int32_t StoreEntryAndRelease(std::int32_t member, CDynString word, CEntryList* entries,
                                      CTaggedPairList& formsToAdd,
                                      CTaggedPairList& formsToRemove) override;
    std::int32_t RemoveEntry(std::int32_t member, CDynString word,
                             CTaggedPairList& formsToRemove) override;
    // The customization's release; a record left holding no entries (a
    // placeholder) is then deleted. Answers the release's status.
    std::int32_t ReleaseEntry(std::int32_t member, CDynString word) override;
    // The root after, or before, `word` in root order over both members:
    // the nearer of their answers, the customization's when equal.
    CDynString NextRoot(std::int32_t member, CDynString word) override;
    CDynString PreviousRoot(std::int32_t member, CDynString word) override;
    CDynString NextRootOf(CDynString word) override;
    CDynString PreviousRootOf(CDynString word) override;

    // The base's answer, else the customization's.
    bool IsKnownWord(CDynString word, std::uint8_t* isHeadword) override;
    // `word` itself when it is known; else the previous key, else the next.
    CDynString NearestHeadword(CDynString word, std::uint8_t* isHeadword) override;
    // The nearer of both members' keys, the customization's when equal.
    CDynString NextHeadword(CDynString word, std::uint8_t* isHeadword) override;
    CDynString PreviousHeadword(CDynString word, std::uint8_t* isHeadword) override;

    // Sessions over both members.
    void BeginLookUpSession() override;
    void EndLookUpSession() override;
    // The customization's batch, which every write of this dictionary goes
    // to; the abbreviations are rebuilt at its end.
    std::int32_t BeginEditBatch() override;
    std::int32_t EndEditBatch(bool keep) override;

    // 0.
    virtual std::int32_t Reserved7();

    CDictionary* GetBase() const { return base_; }
    CDictionary* GetCustomization() const { return customization_; }
    // The Source of the last FindEntry, ReadNearest or FindLongestPrefix.
    std::int32_t GetLastSource() const { return last_source_; }

private:
    bool HasMembers() const { return base_ != nullptr && customization_ != nullptr; }
    // Refills the abbreviations with both members' sets.
    void RebuildAbbreviations() override;
    // The status of a failed look-up of a writer, taken (the writers leave
    // the status cleared); 0 without a failure.
    std::int32_t TakeLookUpFailure();
    // Takes `member`'s status into the own status when it has an error;
    // answers false then.
    bool TakeErrorOf(CDictionary& member);
    // StoreEntry (`release` false) and StoreEntryAndRelease.
    std::int32_t Store(bool release, const CDynString& word, CEntryList* entries,
                       CTaggedPairList& formsToAdd, CTaggedPairList& formsToRemove);
    // NextRoot (`forward`) and PreviousRoot over both members.
    CDynString StepRoot(const CDynString& word, bool forward);
    // NextHeadword (`forward`) and PreviousHeadword over both members.
    CDynString StepKey(const CDynString& word, bool forward, std::uint8_t* isHeadword);

    CDictionary* base_;
    CDictionary* customization_;
    std::int32_t last_source_ = kNoSource;
};
