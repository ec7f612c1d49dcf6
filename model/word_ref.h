#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "model/attr_values.h"
#include "model/counted_handle.h"
#include "model/dict_entry_ref.h"
#include "model/feature_bits.h"
#include "model/word_body_base.h"

// The root of the word handles: what every handle can do without knowing
// its class.
class CWordRefRoot {
public:
    // Handles made on the heap come from the general heap
    // (core/heap_seam.h), and only with new (std::nothrow), so that a
    // refusing heap makes CloneHandle answer null.
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    virtual ~CWordRefRoot() = default;
    // A new handle of the same class, sharing the body (count + 1) and
    // carrying the same status; null when memory runs out.
    virtual std::unique_ptr<CWordRefRoot> CloneHandle() const = 0;

protected:
    CWordRefRoot() = default;
    CWordRefRoot(const CWordRefRoot&) = default;
    CWordRefRoot& operator=(const CWordRefRoot&) = default;
};

// A handle to a word body (model/word_body_base.h): a status word and a
// counted reference to the body, or none (an empty handle). Copies share the
// body.
//
// The operations after the management ones forward to the body operation of
// the same name, in three kinds:
//  - queries answer the body's answer, or the empty answer noted with them
//    (999 for the language codes, SharedEmptyEntryHandle() for GetEntryAt,
//    otherwise 0, false, empty texts and sets, 25 zero cells, (0, 0)); they
//    never make a body;
//  - changes first give the handle a body of its own (MakeUnique: the
//    class's default body when it has none, a clone when it shares one), so
//    no other handle sees the change; without a body after that (memory ran
//    out) they do nothing and answer false or 0;
//  - Prepare, ClampIndex, NormalizeIndex, RemoveMarkedEntries and
//    SimpleCopyTo act on the body in place, so every handle sharing it sees
//    their effect; without a body they do nothing.
// An operation that takes another word reads the other handle's body, or an
// empty word when that handle is empty.
//
// When a body cannot be made or cloned, the status becomes 3000 and the
// handle is left empty; only TakeStatus clears the status. The derived
// handles differ in the default body that CreateBody makes.
class CWordRef : public CWordRefRoot, public CCountedHandle<CWordRef, CWordBodyBase> {
public:
    ~CWordRef() override = default;

    // Gives the handle a new default body of its class, releasing the one it
    // held; the handle stays empty when the heap refuses.
    virtual void CreateBody() = 0;

    // The status, which becomes 0: for a caller that moves the failure into
    // a status word of its own.
    std::int32_t TakeStatus() {
        const std::int32_t status = GetStatus();
        SetStatus(0);
        return status;
    }

    // In place.
    void Prepare() { InPlace<&CWordBodyBase::Prepare>(); }
    void ClampIndex(std::uint8_t& index) const { InPlace<&CWordBodyBase::ClampIndex>(index); }
    void NormalizeIndex(std::uint8_t& index) const {
        InPlace<&CWordBodyBase::NormalizeIndex>(index);
    }
    void ClearEntries() { Change<&CWordBodyBase::ClearEntries>(); }
    bool HasLinkEntry() const { return Ask<&CWordBodyBase::HasLinkEntry>(false); }
    bool IsLinkEntry(std::uint8_t index) const {
        return Ask<&CWordBodyBase::IsLinkEntry>(false, index);
    }
    bool HasPartOfSpeech(std::uint8_t partOfSpeech) const {
        return Ask<&CWordBodyBase::HasPartOfSpeech>(false, partOfSpeech);
    }
    bool IsEnglish() const { return Ask<&CWordBodyBase::IsEnglish>(false); }
    std::int32_t GetLanguage() const {
        return Ask<&CWordBodyBase::GetLanguage>(CWordBodyBase::kNoLanguage);
    }
    std::int32_t GetSecondLanguage() const {
        return Ask<&CWordBodyBase::GetSecondLanguage>(CWordBodyBase::kNoLanguage);
    }
    // In place.
    void RemoveMarkedEntries() { InPlace<&CWordBodyBase::RemoveMarkedEntries>(); }
    bool KeepPartOfSpeech(std::uint8_t partOfSpeech) {
        return ChangeOr<&CWordBodyBase::KeepPartOfSpeech>(false, partOfSpeech);
    }
    bool KeepPartOfSpeechWithFeatures(std::uint8_t partOfSpeech, const CFeatureBits& features) {
        return ChangeOr<&CWordBodyBase::KeepPartOfSpeechWithFeatures>(false, partOfSpeech,
                                                                      features);
    }
    bool MergeEntriesFrom(const CWordRef& other) {
        return ChangeOr<&CWordBodyBase::MergeEntriesFrom>(false, BodyOrEmpty(other));
    }
    bool AddEntriesOf(const CWordRef& other) {
        return ChangeOr<&CWordBodyBase::AddEntriesOf>(false, BodyOrEmpty(other));
    }
    bool AddWordUnlessPresent(const CWordRef& other) {
        return ChangeOr<&CWordBodyBase::AddWordUnlessPresent>(false, BodyOrEmpty(other));
    }
    void AddEntryFromText(const CDynString& text) {
        Change<&CWordBodyBase::AddEntryFromText>(text);
    }
    bool AddEntry(const CDictEntryRef& entry) {
        return ChangeOr<&CWordBodyBase::AddEntry>(false, entry);
    }
    bool SetEntryAt(std::uint8_t index, const CDictEntryRef& entry) {
        return ChangeOr<&CWordBodyBase::SetEntryAt>(false, index, entry);
    }
    bool CopyEntryFrom(std::uint8_t index, const CWordRef& other, std::uint8_t otherIndex) {
        return ChangeOr<&CWordBodyBase::CopyEntryFrom>(false, index, BodyOrEmpty(other),
                                                       otherIndex);
    }
    bool EnsureEntryCount(std::uint8_t count) {
        return ChangeOr<&CWordBodyBase::EnsureEntryCount>(false, count);
    }
    std::uint8_t GetEntryCount() const { return Ask<&CWordBodyBase::GetEntryCount>(0); }
    CDynString GetRoot() const { return Ask<&CWordBodyBase::GetRoot>({}); }
    CDynString GetRootKey() const { return Ask<&CWordBodyBase::GetRootKey>({}); }
    CDynString GetAnalysedRoot() const { return Ask<&CWordBodyBase::GetAnalysedRoot>({}); }
    CDynString GetEntryRoot(std::uint8_t index) const {
        return Ask<&CWordBodyBase::GetEntryRoot>({}, index);
    }
    std::uint8_t FindPartOfSpeech(std::uint8_t partOfSpeech) const {
        return Ask<&CWordBodyBase::FindPartOfSpeech>(0, partOfSpeech);
    }
    std::uint8_t FindEntryWithoutNote() const {
        return Ask<&CWordBodyBase::FindEntryWithoutNote>(0);
    }
    // Entry i of the body; SharedEmptyEntryHandle() without a body.
    const CDictEntryRef& GetEntryAt(std::uint8_t index) const;
    CDynString GetEntryDetail(std::uint8_t index) const {
        return Ask<&CWordBodyBase::GetEntryDetail>({}, index);
    }
    void SetEntrySurface(std::uint8_t index, const CDynString& text) {
        Change<&CWordBodyBase::SetEntrySurface>(index, text);
    }
    void SetEntryPartOfSpeech(std::uint8_t index, std::uint8_t partOfSpeech) {
        Change<&CWordBodyBase::SetEntryPartOfSpeech>(index, partOfSpeech);
    }
    void SetEntryTag(std::uint8_t index, std::uint8_t tag) {
        Change<&CWordBodyBase::SetEntryTag>(index, tag);
    }
    void SetEntryAttributes(std::uint8_t index, const CAttrValues& attributes) {
        Change<&CWordBodyBase::SetEntryAttributes>(index, attributes);
    }
    void SetEntryAttribute(std::uint8_t index, std::uint32_t cell, std::uint8_t value) {
        Change<&CWordBodyBase::SetEntryAttribute>(index, cell, value);
    }
    void SetEntryFeatures(std::uint8_t index, const CFeatureBits& features) {
        Change<&CWordBodyBase::SetEntryFeatures>(index, features);
    }
    void SetEntryAltText(std::uint8_t index, const CDynString& text) {
        Change<&CWordBodyBase::SetEntryAltText>(index, text);
    }
    bool SetEntryMark(std::uint8_t index, std::uint8_t mark) {
        return ChangeOr<&CWordBodyBase::SetEntryMark>(false, index, mark);
    }
    std::uint8_t GetEntryPartOfSpeech(std::uint8_t index, bool notesCount) const {
        return Ask<&CWordBodyBase::GetEntryPartOfSpeech>(0, index, notesCount);
    }
    std::uint8_t GetEntryTag(std::uint8_t index) const {
        return Ask<&CWordBodyBase::GetEntryTag>(0, index);
    }
    CAttrValues GetEntryAttributes(std::uint8_t index) const {
        return Ask<&CWordBodyBase::GetEntryAttributes>(EmptyAttrValues(), index);
    }
    std::uint8_t GetEntryAttribute(std::uint8_t index, std::uint32_t cell) const {
        return Ask<&CWordBodyBase::GetEntryAttribute>(0, index, cell);
    }
    CFeatureBits GetEntryFeatures(std::uint8_t index) const {
        return Ask<&CWordBodyBase::GetEntryFeatures>(CFeatureBits(), index);
    }
    CDynString GetEntryAltText(std::uint8_t index) const {
        return Ask<&CWordBodyBase::GetEntryAltText>({}, index);
    }
    std::uint8_t IsEntryMarked(std::uint8_t index) const {
        return Ask<&CWordBodyBase::IsEntryMarked>(0, index);
    }
    bool EntryHasNote(std::uint8_t index) const {
        return Ask<&CWordBodyBase::EntryHasNote>(false, index);
    }
    bool EntryHasFeatures(std::uint8_t index, const CFeatureBits& features) const {
        return Ask<&CWordBodyBase::EntryHasFeatures>(false, index, features);
    }
    std::uint8_t GetCommonPartOfSpeech() const {
        return Ask<&CWordBodyBase::GetCommonPartOfSpeech>(0);
    }
    CFeatureBits GetAnalysedFeatures() const {
        return Ask<&CWordBodyBase::GetAnalysedFeatures>(CFeatureBits());
    }
    CDynString GetAnalysedAltText() const { return Ask<&CWordBodyBase::GetAnalysedAltText>({}); }
    bool RestHaveNoPartOfSpeech() const {
        return Ask<&CWordBodyBase::RestHaveNoPartOfSpeech>(false);
    }
    void SetExtText(const CDynString& text) { Change<&CWordBodyBase::SetExtText>(text); }
    CDynString GetExtText() const { return Ask<&CWordBodyBase::GetExtText>({}); }
    void SetExtText2(const CDynString& text) { Change<&CWordBodyBase::SetExtText2>(text); }
    bool HasExtText2() const { return Ask<&CWordBodyBase::HasExtText2>(false); }
    CDynString GetExtText2() const { return Ask<&CWordBodyBase::GetExtText2>({}); }
    std::uint32_t GetPairCount() const { return Ask<&CWordBodyBase::GetPairCount>(0); }
    CIntPair GetPair(std::uint32_t index) const {
        return Ask<&CWordBodyBase::GetPair>(CIntPair(), index);
    }
    // True when the body's pair list has failed (see CWordExt).
    bool SetPair(std::uint32_t index, std::int32_t first, std::int32_t second) {
        return ChangeOr<&CWordBodyBase::SetPair>(false, index, first, second);
    }
    bool AddPair(std::int32_t first, std::int32_t second) {
        return ChangeOr<&CWordBodyBase::AddPair>(false, first, second);
    }
    bool SelectEntry(std::uint8_t partOfSpeech) {
        return ChangeOr<&CWordBodyBase::SelectEntry>(false, partOfSpeech);
    }
    void SelectEntryAt(std::uint8_t index) { Change<&CWordBodyBase::SelectEntryAt>(index); }
    bool SelectEntryByDetail(const CDynString& detail) {
        return ChangeOr<&CWordBodyBase::SelectEntryByDetail>(false, detail);
    }
    bool SelectEntryByDetailAndPos(const CDynString& detail, std::uint8_t partOfSpeech) {
        return ChangeOr<&CWordBodyBase::SelectEntryByDetailAndPos>(false, detail, partOfSpeech);
    }
    CDictEntryRef GetAnalysedEntry() const {
        return Ask<&CWordBodyBase::GetAnalysedEntry>(CDictEntryRef());
    }
    bool HasAnalysedEntry() const { return Ask<&CWordBodyBase::HasAnalysedEntry>(false); }
    bool ReservedTest() const { return Ask<&CWordBodyBase::ReservedTest>(false); }
    void SimpleClear() { Change<&CWordBodyBase::SimpleClear>(); }
    void SimpleCopyFrom(const CWordRef& other) {
        Change<&CWordBodyBase::SimpleCopyFrom>(BodyOrEmpty(other));
    }
    // In place on both bodies: the other handle's body gets a copy of this
    // body's entry list; nothing when either handle is empty.
    void SimpleCopyTo(CWordRef& other) const;
    void SimpleRemoveAt(std::uint8_t index) { Change<&CWordBodyBase::SimpleRemoveAt>(index); }
    void SimpleResetEntry(std::uint8_t index) { Change<&CWordBodyBase::SimpleResetEntry>(index); }
    std::int32_t SimpleKind() const { return Ask<&CWordBodyBase::SimpleKind>(0); }

protected:
    // Empty, status 0.
    CWordRef() = default;
    // Shares the other's body and takes its status.
    CWordRef(const CWordRef& other) = default;
    // Shares the other's body (the count is unchanged when both already
    // share it) and takes its status.
    CWordRef& operator=(const CWordRef& other) = default;

    void SetStatus(std::int32_t status) { status_ = status; }

private:
    // The other handle's body, or a shared empty word.
    static const CWordBodyBase& BodyOrEmpty(const CWordRef& other);
};
