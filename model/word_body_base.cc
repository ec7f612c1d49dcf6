/*
 * Supplies the answers of a word body that has no entries, so that a derived class overrides just
 * the operations it supports and a handle can call any of them without knowing the class. Queries
 * give zero, false or empty values, setters ignore their arguments, and operations that report
 * success answer false. The class cannot be instantiated itself, since Prepare is pure virtual.
 * The allocation operators at the top serve the derived bodies too, which inherit them.
 */
#include "model/word_body_base.h"

#include "core/heap_seam.h"
#include "model/entry_ref_array.h"

// A null answer is passed on by the new expression without running the constructor, so the creator
// has to expect a null body.
void* CWordBodyBase::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CWordBodyBase::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// Reached only when a constructor throws during a non-throwing new; an ordinary delete uses the
// form above.
void CWordBodyBase::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

// The index stays as passed: with no entry list there is no valid position to move it to.
void CWordBodyBase::ClampIndex(std::uint8_t&) const {}

void CWordBodyBase::NormalizeIndex(std::uint8_t&) const {}

bool CWordBodyBase::IsLinkEntry(std::uint8_t) const {
    return false;
}

bool CWordBodyBase::HasPartOfSpeech(std::uint8_t) const {
    return false;
}

bool CWordBodyBase::KeepPartOfSpeech(std::uint8_t) {
    return false;
}

bool CWordBodyBase::KeepPartOfSpeechWithFeatures(std::uint8_t, const CFeatureBits&) {
    return false;
}

bool CWordBodyBase::MergeEntriesFrom(const CWordBodyBase&) {
    return false;
}

bool CWordBodyBase::AddEntriesOf(const CWordBodyBase&) {
    return false;
}

bool CWordBodyBase::AddWordUnlessPresent(const CWordBodyBase&) {
    return false;
}

void CWordBodyBase::AddEntryFromText(const CDynString&) {}

// False tells the caller that the entry was not taken; the status word stays as it was, so it
// gives no reason.
bool CWordBodyBase::AddEntry(const CDictEntryRef&) {
    return false;
}

bool CWordBodyBase::SetEntryAt(std::uint8_t, const CDictEntryRef&) {
    return false;
}

bool CWordBodyBase::CopyEntryFrom(std::uint8_t, const CWordBodyBase&, std::uint8_t) {
    return false;
}

bool CWordBodyBase::EnsureEntryCount(std::uint8_t) {
    return false;
}

CDynString CWordBodyBase::GetEntryRoot(std::uint8_t) const {
    return CDynString();
}

// The default is 0, not kNoIndex (0xFF), so comparing with kNoIndex does not reveal that there are
// no entries; GetEntryCount, also 0 by default, does.
std::uint8_t CWordBodyBase::FindPartOfSpeech(std::uint8_t) const {
    return 0;
}

// The result is a reference, so it must name an object that outlives the call; a local empty
// handle would dangle.
const CDictEntryRef& CWordBodyBase::GetEntryAt(std::uint8_t) const {
    return SharedEmptyEntryHandle();
}

CDynString CWordBodyBase::GetEntryDetail(std::uint8_t) const {
    return CDynString();
}

void CWordBodyBase::SetEntrySurface(std::uint8_t, const CDynString&) {}

void CWordBodyBase::SetEntryPartOfSpeech(std::uint8_t, std::uint8_t) {}

void CWordBodyBase::SetEntryTag(std::uint8_t, std::uint8_t) {}

void CWordBodyBase::SetEntryAttributes(std::uint8_t, const CAttrValues&) {}

void CWordBodyBase::SetEntryAttribute(std::uint8_t, std::uint32_t, std::uint8_t) {}

void CWordBodyBase::SetEntryFeatures(std::uint8_t, const CFeatureBits&) {}

void CWordBodyBase::SetEntryAltText(std::uint8_t, const CDynString&) {}

bool CWordBodyBase::SetEntryMark(std::uint8_t, std::uint8_t) {
    return false;
}

std::uint8_t CWordBodyBase::GetEntryPartOfSpeech(std::uint8_t, bool) const {
    return 0;
}

std::uint8_t CWordBodyBase::GetEntryTag(std::uint8_t) const {
    return 0;
}

CAttrValues CWordBodyBase::GetEntryAttributes(std::uint8_t) const {
    return EmptyAttrValues();
}

std::uint8_t CWordBodyBase::GetEntryAttribute(std::uint8_t, std::uint32_t) const {
    return 0;
}

CFeatureBits CWordBodyBase::GetEntryFeatures(std::uint8_t) const {
    return CFeatureBits();
}

CDynString CWordBodyBase::GetEntryAltText(std::uint8_t) const {
    return CDynString();
}

std::uint8_t CWordBodyBase::IsEntryMarked(std::uint8_t) const {
    return 0;
}

bool CWordBodyBase::EntryHasNote(std::uint8_t) const {
    return false;
}

// False even for a mask of all 32 bits, which an overriding class accepts for any entry.
bool CWordBodyBase::EntryHasFeatures(std::uint8_t, const CFeatureBits&) const {
    return false;
}

void CWordBodyBase::SetExtText(const CDynString&) {}

void CWordBodyBase::SetExtText2(const CDynString&) {}

CIntPair CWordBodyBase::GetPair(std::uint32_t) const {
    return CIntPair();
}

bool CWordBodyBase::SetPair(std::uint32_t, std::int32_t, std::int32_t) {
    return false;
}

bool CWordBodyBase::AddPair(std::int32_t, std::int32_t) {
    return false;
}

bool CWordBodyBase::SelectEntry(std::uint8_t) {
    return false;
}

void CWordBodyBase::SelectEntryAt(std::uint8_t) {}

bool CWordBodyBase::SelectEntryByDetail(const CDynString&) {
    return false;
}

bool CWordBodyBase::SelectEntryByDetailAndPos(const CDynString&, std::uint8_t) {
    return false;
}

void CWordBodyBase::SimpleCopyFrom(const CWordBodyBase&) {}

void CWordBodyBase::SimpleCopyTo(CWordBodyBase&) const {}

void CWordBodyBase::SimpleRemoveAt(std::uint8_t) {}

void CWordBodyBase::SimpleResetEntry(std::uint8_t) {}
