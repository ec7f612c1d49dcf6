/*
 * Answers from two member dictionaries at call time; the abbreviations are the one thing merged in
 * advance. Both members fill the same CWordRef, so a look-up that compares them has to read the
 * winner again if the other was read after it. TakeErrorOf moves a member's failure into the own
 * status, while HasError, GetStatus and TakeStatus look into the members as well. The constructor
 * leaves both pointers set or both null, and methods that test just one of them rely on this.
 */
#include "dictionary/customized_dictionary.h"

#include "core/dyn_array.h"
#include "dictionary/customized_dictionary_cursor.h"
#include "dictionary/customized_dictionary_side.h"
#include "dictionary/entry_key.h"
#include "dictionary/table_status.h"
#include "model/simple_word_ref.h"

// The languages are read from the parameter before the body can drop the pair, so a base given
// without a customization still lends its languages; 999 is used when there is no base.
CCustomizedDictionary::CCustomizedDictionary(CDictionary* base, CDictionary* customization)
    : CDictionary(base != nullptr ? base->GetSourceLanguage() : 999,
                  base != nullptr ? base->GetTargetLanguage() : 999),
      base_(base), customization_(customization) {
    if (base_ == nullptr || customization_ == nullptr) {
        base_ = nullptr;
        customization_ = nullptr;
    }
    RebuildAbbreviations();
}

// Starts from an empty set, since merging alone could not remove an abbreviation that a member has
// lost.
void CCustomizedDictionary::RebuildAbbreviations() {
    abbreviations_.Clear();
    for (CDictionary* member : {base_, customization_}) {
        if (member != nullptr) {
            AddAbbreviationsOf(*member);
        }
    }
}

// The status is moved, not copied: the member is left without it, and the own status keeps it
// until taken. A later failure overwrites an earlier one.
bool CCustomizedDictionary::TakeErrorOf(CDictionary& member) {
    if (!member.HasError()) {
        return true;
    }
    CDictionary::SetStatus(member.TakeStatus());
    return false;
}

bool CCustomizedDictionary::HasError() const {
    return CDictionary::HasError() || (base_ != nullptr && base_->HasError()) ||
           (customization_ != nullptr && customization_->HasError());
}

// Takes the three statuses before choosing, because returning early would leave one behind and
// HasError would still be true. With own 0, base 5 and customization 7 the answer is 5, and the 7
// is dropped.
std::int32_t CCustomizedDictionary::TakeStatus() {
    const std::int32_t own = CDictionary::TakeStatus();
    const std::int32_t base = base_ != nullptr ? base_->TakeStatus() : 0;
    const std::int32_t customization = customization_ != nullptr ? customization_->TakeStatus() : 0;
    if (own != 0) {
        return own;
    }
    return base != 0 ? base : customization;
}

std::int32_t CCustomizedDictionary::GetStatus() const {
    // Asks CDictionary's own HasError: the override is also true for a member's error, and would
    // then lead to returning an own status of 0.
    if (CDictionary::HasError()) {
        return CDictionary::GetStatus();
    }
    if (base_ != nullptr && base_->GetStatus() != 0) {
        return base_->GetStatus();
    }
    return customization_ != nullptr ? customization_->GetStatus() : 0;
}

bool CCustomizedDictionary::IsModifiable() {
    return HasMembers() && (base_->IsModifiable() || customization_->IsModifiable());
}

bool CCustomizedDictionary::FindEntry(CDynString key, CWordRef* word) {
    last_source_ = kNoSource;
    if (!HasMembers()) {
        return false;
    }
    if (customization_->FindEntry(key, word)) {
        last_source_ = kFromCustomization;
        return true;
    }
    if (base_->FindEntry(key, word)) {
        last_source_ = kFromBase;
        return true;
    }
    return false;
}

bool CCustomizedDictionary::ReadNearest(CDynString key, CWordRef* word) {
    if (!HasMembers() || HasError()) {
        return false;
    }
    last_source_ = kNoSource;
    if (word == nullptr) {
        CDictionary::SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    if (customization_->FindEntry(key, word)) {
        last_source_ = kFromCustomization;
        return true;
    }
    if (!TakeErrorOf(*customization_)) {
        return false;
    }
    if (!base_->ReadNearest(key, word)) {
        TakeErrorOf(*base_);
        return false;
    }
    // The customization was asked for this very key above and lacks it, so an exact hit in the
    // base settles the search.
    if (word->GetEntryRoot(0) == key) {
        last_source_ = kFromBase;
        return true;
    }
    // Copied out because the customization's read below reuses word. customizationKey stays empty
    // when that read finds nothing without failing.
    const CDynString baseKey = word->GetRootKey();
    CDynString customizationKey;
    if (customization_->ReadNearest(key, word)) {
        customizationKey = word->GetRootKey();
    } else if (!TakeErrorOf(*customization_)) {
        return false;
    }
    const CustomizedSide side = ChooseSide(key, customizationKey, baseKey);
    // Undecided: the base's neighbour is nearer, and the customization may
    // hold it too.
    if (side == CustomizedSide::kCustomization ||
        (side == CustomizedSide::kUndecided && customization_->FindEntry(baseKey, word))) {
        // word already holds the right entries, from the customization's ReadNearest or from the
        // FindEntry in the condition.
        last_source_ = kFromCustomization;
        return true;
    }
    // The customization's reads may have overwritten word, so the base's neighbour is read a
    // second time.
    const bool read = base_->ReadNearest(key, word);
    last_source_ = kFromBase;
    return TakeErrorOf(*base_) && read;
}

bool CCustomizedDictionary::FindLongestPrefix(CDynString text, std::uint8_t* length,
                                              CWordRef* word) {
    last_source_ = kNoSource;
    if (length != nullptr) {
        *length = 0;
    }
    if (!HasMembers()) {
        return false;
    }
    std::uint8_t customizationLength = 0;
    if (!customization_->FindLongestPrefix(text, &customizationLength, word)) {
        customizationLength = 0;
        // An error taken here makes HasError true, which skips the base below; both lengths are
        // then 0 and the call fails.
        TakeErrorOf(*customization_);
    }
    std::uint8_t baseLength = 0;
    if (!HasError() && !base_->FindLongestPrefix(text, &baseLength, word)) {
        baseLength = 0;
        TakeErrorOf(*base_);
    }
    if (customizationLength == 0 && baseLength == 0) {
        return false;
    }
    std::uint8_t found = baseLength;
    // The base was asked last, so when it wins, word is already right. Lengths 3 (customization)
    // and 5 (base) keep the base's answer; 4 and 4 is a tie and goes to the branch that reads the
    // customization again.
    if (customizationLength < baseLength) {
        last_source_ = kFromBase;
    } else {
        // The base's answer is in the handle now; read the winner again.
        customization_->FindLongestPrefix(text, &customizationLength, word);
        TakeErrorOf(*customization_);
        last_source_ = kFromCustomization;
        found = customizationLength;
    }
    if (length != nullptr) {
        *length = found;
    }
    return found != 0 && !HasError();
}

bool CCustomizedDictionary::Contains(CDynString key) {
    if (!HasMembers()) {
        return false;
    }
    if (base_->Contains(key)) {
        return true;
    }
    // After a failed base look-up the customization is not asked: the answer is false and the
    // error stays in the base.
    return !base_->HasError() && customization_->Contains(key);
}

bool CCustomizedDictionary::StepHeadword(std::int32_t direction, std::uint8_t partOfSpeech,
                                         CWordRef* word) {
    if (!HasMembers()) {
        return false;
    }
    if (base_->StepHeadword(direction, partOfSpeech, word)) {
        return true;
    }
    TakeErrorOf(*base_);
    return false;
}

bool CCustomizedDictionary::GetForms(CDynString key, CTaggedTextList& forms) {
    if (customization_ != nullptr && customization_->GetForms(key, forms)) {
        CTaggedTextList baseForms;
        if (base_->GetForms(key, baseForms)) {
            for (std::uint32_t i = 0; i < baseForms.GetCount(); ++i) {
                const CTaggedText& form = baseForms.GetAt(i);
                bool present = false;
                // The scan also covers the base forms appended so far, so a form the base lists
                // twice is added once. The same text with other flags counts as a different form.
                for (std::uint32_t j = 0; j < forms.GetCount() && !present; ++j) {
                    const CTaggedText& item = forms.GetAt(j);
                    present = item.flag1 == form.flag1 && item.flag2 == form.flag2 &&
                              item.text == form.text;
                }
                if (!present) {
                    forms.Append(form);
                }
            }
        }
        return true;
    }
    return base_ != nullptr && base_->GetForms(key, forms);
}

bool CCustomizedDictionary::HasFormIndex() {
    return base_ == nullptr || base_->HasFormIndex();
}

bool CCustomizedDictionary::AddEntry(CWordRef* word) {
    return customization_ != nullptr && customization_->AddEntry(word);
}

bool CCustomizedDictionary::DeleteEntry(CDynString key) {
    return customization_ != nullptr && customization_->DeleteEntry(key);
}

std::unique_ptr<CDictionaryCursor> CCustomizedDictionary::CreateCursor() {
    auto cursor = std::make_unique<CCustomizedDictionaryCursor>(this);
    if (cursor->GetStatus() != 0) {
        return nullptr;
    }
    return cursor;
}

const CStringSet& CCustomizedDictionary::GetAbbreviations() {
    return abbreviations_;
}

std::int32_t CCustomizedDictionary::Count() {
    return base_ != nullptr ? base_->Count() : 0;
}

std::int32_t CCustomizedDictionary::CurrentOrdinal() {
    return base_ != nullptr ? base_->CurrentOrdinal() : 0;
}

CDynString CCustomizedDictionary::KeyAtPosition(std::int32_t position) {
    return base_ != nullptr ? base_->KeyAtPosition(position) : CDynString();
}

bool CCustomizedDictionary::FillInfo(CDictDescriptorArray& descriptors) {
    if (base_ == nullptr) {
        return true;
    }
    // The list may already hold other descriptors: with 2 in it, the base's lands at index 2, the
    // one changed below. The customization's goes to a separate list, so that it is not added to
    // the caller's.
    const std::uint32_t first = descriptors.GetCount();
    base_->FillInfo(descriptors);
    if (descriptors.GetCount() > first && !customization_->HasError()) {
        CDictDescriptorArray own;
        customization_->FillInfo(own);
        if (own.GetCount() != 0) {
            CDictDescriptor descriptor = descriptors.GetAt(first);
            descriptor.modifiable = own.GetAt(0).modifiable;
            descriptors.SetAtGrow(first, descriptor);
        }
    }
    return true;
}

bool CCustomizedDictionary::IsKnownWord(CDynString word, std::uint8_t* isHeadword) {
    if (!HasMembers()) {
        return false;
    }
    return base_->IsKnownWord(word, isHeadword) || customization_->IsKnownWord(word, isHeadword);
}

CDynString CCustomizedDictionary::NearestHeadword(CDynString word, std::uint8_t* isHeadword) {
    if (IsKnownWord(word, isHeadword)) {
        return word;
    }
    CDynString previous = PreviousHeadword(word, isHeadword);
    if (previous.GetLength() != 0) {
        return previous;
    }
    return NextHeadword(word, isHeadword);
}

CDynString CCustomizedDictionary::NextHeadword(CDynString word, std::uint8_t* isHeadword) {
    return StepKey(word, true, isHeadword);
}

CDynString CCustomizedDictionary::PreviousHeadword(CDynString word, std::uint8_t* isHeadword) {
    return StepKey(word, false, isHeadword);
}

CDynString CCustomizedDictionary::StepKey(const CDynString& word, bool forward,
                                          std::uint8_t* isHeadword) {
    if (!HasMembers()) {
        return CDynString();
    }
    // Each member gets a flag of its own, so that the flag returned belongs to the key chosen.
    std::uint8_t baseFlag = 0;
    std::uint8_t customizationFlag = 0;
    const CDynString baseKey =
        forward ? base_->NextHeadword(word, &baseFlag) : base_->PreviousHeadword(word, &baseFlag);
    const CDynString customizationKey =
        forward ? customization_->NextHeadword(word, &customizationFlag)
                : customization_->PreviousHeadword(word, &customizationFlag);
    // Settles the cases with a key missing: without a customization key the base's is taken, which
    // is empty too when neither has one.
    bool takeBase = customizationKey.GetLength() == 0;
    if (baseKey.GetLength() != 0 && customizationKey.GetLength() != 0) {
        const int order = CompareEntryKeys(baseKey, customizationKey);
        // After "dog", base "dot" and customization "door" give an order above 0, so going forward
        // "door" is taken; going back, the greater key wins. Equal keys give 0, which picks the
        // customization in both directions.
        takeBase = forward ? order < 0 : order > 0;
    }
    if (isHeadword != nullptr) {
        *isHeadword = takeBase ? baseFlag : customizationFlag;
    }
    return takeBase ? baseKey : customizationKey;
}

std::int32_t CCustomizedDictionary::Reserved7() {
    return 0;
}

void CCustomizedDictionary::BeginLookUpSession() {
    if (HasMembers()) {
        base_->BeginLookUpSession();
        customization_->BeginLookUpSession();
    }
}

void CCustomizedDictionary::EndLookUpSession() {
    if (HasMembers()) {
        customization_->EndLookUpSession();
        base_->EndLookUpSession();
    }
}

std::int32_t CCustomizedDictionary::BeginEditBatch() {
    return HasMembers() ? customization_->BeginEditBatch() : 0;
}

std::int32_t CCustomizedDictionary::EndEditBatch(bool keep) {
    if (!HasMembers()) {
        return 0;
    }
    const std::int32_t status = customization_->EndEditBatch(keep);
    // Done after the batch has ended, whatever keep and status are, so that the set follows what
    // the customization holds then.
    RebuildAbbreviations();
    return status;
}
