/*
 * Supplies what the dictionary classes share: the status protocol, exact look-up, key and word
 * making, and neutral answers for operations that a class does not replace. FindEntry is built on
 * the virtual Contains and ReadNearest, so a concrete class gets exact look-up by providing those
 * two. Writers that hand work to a member finish through AfterWrite, which calls the virtual
 * RebuildAbbreviations. The remaining defaults touch neither the status nor their output
 * arguments.
 */
#include "dictionary/dictionary.h"

#include "dictionary/entry_key.h"
#include "dictionary/entry_record.h"
#include "dictionary/table_status.h"

// abbreviations_ is declared before source_language_ and so is made first; it must take the
// parameter, as the member has no value yet.
CDictionary::CDictionary(std::int32_t sourceLanguage, std::int32_t targetLanguage)
    : abbreviations_(sourceLanguage), source_language_(sourceLanguage),
      target_language_(targetLanguage) {}

CDynString CDictionary::MakeKey(const CDynString& text) const {
    return MakeEntryKey(text, GetSourceLanguage());
}

CSimpleWordRef CDictionary::NewWord() const {
    return CSimpleWordRef(CEntryRecord::kWordKind, GetSourceLanguage(), GetTargetLanguage());
}

void CDictionary::SetFlag(std::uint8_t* flag, std::uint8_t value) {
    if (flag != nullptr) {
        *flag = value;
    }
}

void CDictionary::AddAbbreviationsOf(CDictionary& member) {
    CDynStringArray items;
    // The items are fetched into a local array first, and the loop then adds from that array to
    // this dictionary's own set.
    member.GetAbbreviations().GetItems(items);
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        // Removed strings leave empty slots, which are no abbreviations.
        if (items.GetAt(i).GetLength() != 0) {
            abbreviations_.Add(items.GetAt(i));
        }
    }
}

// AfterWrite calls this after each successful write, so a replacement must bear being run
// repeatedly.
void CDictionary::RebuildAbbreviations() {}

std::int32_t CDictionary::AfterWrite(std::int32_t status) {
    if (status == 0) {
        RebuildAbbreviations();
    }
    return status;
}

void CDictionary::SetStatus(std::int32_t code) {
    status_ = code;
}

bool CDictionary::HasError() const {
    return status_ != 0;
}

// Reads and clears in one step, so a second call answers 0 unless a new failure came between.
std::int32_t CDictionary::TakeStatus() {
    const std::int32_t status = status_;
    status_ = 0;
    return status;
}

std::int32_t CDictionary::GetStatus() const {
    return status_;
}

bool CDictionary::IsModifiable() {
    return modifiable_;
}

bool CDictionary::CanWrite() {
    return true;
}

// Contains settles whether the key exists before ReadNearest runs, because ReadNearest may succeed
// on a neighbour. For a missing key the answer is false with status 0, and `word` keeps the sought
// text without entries.
bool CDictionary::FindEntry(CDynString key, CWordRef* word) {
    // Clears a failure left by an earlier operation, so that a status found afterwards belongs to
    // this search.
    SetStatus(0);
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    word->ClearEntries();
    word->SetExtText(key);
    // Both changes need a body of the handle's own; without one the handle
    // holds 3000.
    if (word->IsEmpty()) {
        SetStatus(word->GetStatus());
        return false;
    }
    if (!Contains(key)) {
        return false;
    }
    // The root key is compared as well, so that a neighbour's entries are never reported as a
    // match.
    return ReadNearest(key, word) && word->GetRootKey() == key;
}

bool CDictionary::GetForms(CDynString, CTaggedTextList&) {
    return false;
}

bool CDictionary::HasFormIndex() {
    return false;
}

// Answers true although the selection is ignored, so callers can pass one to any dictionary.
bool CDictionary::SetSelection(const CDynPairArray&) {
    return true;
}

CDictionary* CDictionary::FirstMember() {
    return nullptr;
}

CDictionary* CDictionary::WritableMember() {
    return nullptr;
}

void CDictionary::ForwardToWritable() {}

void CDictionary::Reserved1() {}

void CDictionary::BeginLookUpSession() {}

void CDictionary::EndLookUpSession() {}

std::int32_t CDictionary::BeginEditBatch() {
    return 0;
}

std::int32_t CDictionary::EndEditBatch(bool) {
    return 0;
}

bool CDictionary::Reserved2() {
    return false;
}

void CDictionary::Reserved3() {}

bool CDictionary::AddEntry(CWordRef*) {
    return false;
}

bool CDictionary::DeleteEntry(CDynString) {
    return false;
}

bool CDictionary::Reserved4() {
    return false;
}

bool CDictionary::Reserved5() {
    return true;
}

std::int32_t CDictionary::Reserved6() {
    return 0;
}

// Callers must test for null before they walk.
std::unique_ptr<CDictionaryCursor> CDictionary::CreateCursor() {
    return nullptr;
}

// Returns the global set and not abbreviations_; a class that fills its own set must replace this
// for callers to see it.
const CStringSet& CDictionary::GetAbbreviations() {
    return GlobalStringSet();
}

// Nothing in this class changes entry_count_ from 0; a class that relies on this answer must keep
// the field current.
std::int32_t CDictionary::Count() {
    return entry_count_;
}

std::int32_t CDictionary::CurrentOrdinal() {
    return 0;
}

CDynString CDictionary::KeyAtPosition(std::int32_t) {
    return CDynString();
}

std::int32_t CDictionary::MemberCount() {
    return 0;
}

// -1 and not 0, since 0 would be a valid index.
std::int32_t CDictionary::MemberIndex(CDynString) {
    return -1;
}

CDynString CDictionary::MemberName(std::int32_t) {
    return CDynString();
}

CDictDescriptor CDictionary::GetInfo() {
    return CDictDescriptor();
}

bool CDictionary::FillInfo(CDictDescriptorArray&) {
    return false;
}

bool CDictionary::HasEntryText(std::int32_t, CDynString) {
    return false;
}

// This list is made without languages, unlike the empty lists of CCustomizedDictionary, which
// carry the language ids of their dictionary.
CEntryList CDictionary::GetEntryForms(std::int32_t, CDynString) {
    return CEntryList();
}

CEntryList CDictionary::GetEntryFormsForUpdate(std::int32_t, CDynString) {
    return CEntryList();
}

// Here and in the writers below, 0 reads as success though nothing is stored and the form lists
// stay as they were; a class that keeps entries must replace them all.
std::int32_t CDictionary::AppendEntry(std::int32_t, CDynString, CEntryList*, CTaggedPairList&) {
    return 0;
}

std::int32_t CDictionary::StoreEntry(std::int32_t, CDynString, CEntryList*, CTaggedPairList&,
                                     CTaggedPairList&) {
    return 0;
}

std::int32_t CDictionary::StoreEntryAndRelease(std::int32_t, CDynString, CEntryList*,
                                               CTaggedPairList&, CTaggedPairList&) {
    return 0;
}

std::int32_t CDictionary::RemoveEntry(std::int32_t, CDynString, CTaggedPairList&) {
    return 0;
}

std::int32_t CDictionary::ReleaseEntry(std::int32_t, CDynString) {
    return 0;
}

CDynString CDictionary::NextRoot(std::int32_t, CDynString) {
    return CDynString();
}

CDynString CDictionary::PreviousRoot(std::int32_t, CDynString) {
    return CDynString();
}

CDynString CDictionary::NextRootOf(CDynString) {
    return CDynString();
}

CDynString CDictionary::PreviousRootOf(CDynString) {
    return CDynString();
}

// `*isHeadword` is left unset here and in the three browsing calls below, so it means nothing
// after a false or empty answer.
bool CDictionary::IsKnownWord(CDynString, std::uint8_t*) {
    return false;
}

CDynString CDictionary::NearestHeadword(CDynString, std::uint8_t*) {
    return CDynString();
}

CDynString CDictionary::NextHeadword(CDynString, std::uint8_t*) {
    return CDynString();
}

CDynString CDictionary::PreviousHeadword(CDynString, std::uint8_t*) {
    return CDynString();
}
