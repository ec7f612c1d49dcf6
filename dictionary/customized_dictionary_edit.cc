/*
 * Presents two member dictionaries, a base and a customization laid over it, as one for the
 * editing operations. Every write goes to the customization; the base is only read. The writers
 * look the headword up first, and last_source_, read right after FindEntry, tells whether it came
 * from the base. If it did, its other entries are copied into the list to be stored, because the
 * customization's new record will hide the whole base record. Successful writes end in AfterWrite,
 * and root steps merge the answers of both members.
 */
#include "core/language_table.h"
#include "dictionary/customized_dictionary.h"
#include "dictionary/entry_forms_conversion.h"
#include "dictionary/entry_key.h"
#include "dictionary/root_order.h"
#include "dictionary/table_status.h"

namespace {

// True when an entry of `word` has a root other than `root`.
bool HasOtherRoot(const CWordRef& word, const CDynString& root) {
    // Roots are compared as exact texts, so two spellings under one key count as different. A word
    // without entries gives false.
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        if (!(word.GetEntryRoot(i) == root)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Goes by the spelling in either member, unlike GetEntryForms, which goes by the member that
// provides the headword.
bool CCustomizedDictionary::HasEntryText(std::int32_t member, CDynString text) {
    if (!HasMembers()) {
        return false;
    }
    return base_->HasEntryText(member, text) || customization_->HasEntryText(member, text);
}

CEntryList CCustomizedDictionary::GetEntryForms(std::int32_t member, CDynString word) {
    if (!HasMembers()) {
        return CEntryList(LangIdOfLanguage(GetSourceLanguage()),
                          LangIdOfLanguage(GetTargetLanguage()));
    }
    CSimpleWordRef found = NewWord();
    // The choice is made by key, not by spelling: once the customization has entries under the
    // key, the base is not asked, even if none of them has `word` as its root.
    if (customization_->FindEntry(MakeKey(word), &found)) {
        return customization_->GetEntryForms(member, word);
    }
    return base_->GetEntryForms(member, word);
}

CEntryList CCustomizedDictionary::GetEntryFormsForUpdate(std::int32_t member, CDynString word) {
    const CDynString key = MakeKey(word);
    CEntryList list(LangIdOfLanguage(GetSourceLanguage()), LangIdOfLanguage(GetTargetLanguage()));
    if (!HasMembers()) {
        return list;
    }
    CSimpleWordRef found = NewWord();
    // FindEntry must run before last_source_ is read, which && ensures; otherwise the test would
    // see the source of an earlier look-up.
    const bool fromBase = FindEntry(key, &found) && last_source_ == kFromBase;
    // The customization notes that it has no record of the key, so that
    // the store that makes one refuses when another editor made it first.
    list = customization_->GetEntryFormsForUpdate(member, word);
    if (fromBase && !customization_->HasError()) {
        // The base is never written, so its record is read without a lock.
        list = base_->GetEntryForms(member, word);
    }
    return list;
}

std::int32_t CCustomizedDictionary::AppendEntry(std::int32_t member, CDynString word,
                                                CEntryList* entries, CTaggedPairList& formsToAdd) {
    if (!HasMembers()) {
        return TBL_BAD_WRITE_PARAMETERS;
    }
    CSimpleWordRef found = NewWord();
    const bool fromBase = FindEntry(MakeKey(word), &found) && last_source_ == kFromBase;
    // A false answer may mean a failure instead of a missing headword, so the status is taken
    // before `fromBase` is trusted.
    if (const std::int32_t failure = TakeLookUpFailure()) {
        return failure;
    }
    // A headword that is new or already customized hides nothing further of the base, so the
    // caller's list goes on unchanged.
    if (!fromBase) {
        return AfterWrite(customization_->AppendEntry(member, word, entries, formsToAdd));
    }
    // The customization's record will hide the base's: it starts as the
    // base's whole headword, the new entries after it.
    CEntryList whole(LangIdOfLanguage(GetSourceLanguage()), LangIdOfLanguage(GetTargetLanguage()));
    CEntryDataArray* records = whole.GetEntryFormsList();
    // Marked entries are left out of the copy. With three base entries, one of them marked, and
    // one new entry, the stored record gets 2 + 1 = 3.
    for (std::uint8_t i = 0; i < found.GetEntryCount(); ++i) {
        if (!found.IsEntryMarked(i)) {
            records->Add(EntryFormsOf(found.GetEntryAt(i)));
        }
    }
    if (entries != nullptr) {
        const CEntryDataArray& added = *entries->GetEntryFormsList();
        for (std::uint32_t i = 0; i < added.GetCount(); ++i) {
            records->Add(added.GetAt(i));
        }
    }
    // A list in error is given up before the write, since a partial copy would hide base entries
    // that it lacks.
    if (records->GetStatus() != 0) {
        return records->GetStatus();
    }
    return AfterWrite(customization_->AppendEntry(member, word, &whole, formsToAdd));
}

std::int32_t CCustomizedDictionary::StoreEntry(std::int32_t, CDynString word, CEntryList* entries,
                                               CTaggedPairList& formsToAdd,
                                               CTaggedPairList& formsToRemove) {
    return Store(false, word, entries, formsToAdd, formsToRemove);
}

std::int32_t CCustomizedDictionary::StoreEntryAndRelease(std::int32_t, CDynString word,
                                                         CEntryList* entries,
                                                         CTaggedPairList& formsToAdd,
                                                         CTaggedPairList& formsToRemove) {
    return Store(true, word, entries, formsToAdd, formsToRemove);
}

// The list takes the place of the entries spelled `word` only, while the customization's record
// covers the whole key. On the first store over a base headword, the other spellings are therefore
// merged into the list, which changes the caller's own list when there is one.
std::int32_t CCustomizedDictionary::Store(bool release, const CDynString& word, CEntryList* entries,
                                          CTaggedPairList& formsToAdd,
                                          CTaggedPairList& formsToRemove) {
    if (!HasMembers()) {
        return TBL_BAD_WRITE_PARAMETERS;
    }
    // Without a list of the caller's the other spellings still need one to
    // travel in, or the first store would lose them.
    CEntryList own(LangIdOfLanguage(GetSourceLanguage()), LangIdOfLanguage(GetTargetLanguage()));
    CEntryList* list = entries != nullptr ? entries : &own;
    CSimpleWordRef found = NewWord();
    if (FindEntry(MakeKey(word), &found) && last_source_ == kFromBase) {
        CEntryDataArray* records = list->GetEntryFormsList();
        std::uint32_t insertAt = 0;
        for (std::uint8_t i = 0; i < found.GetEntryCount(); ++i) {
            const CDynString root = found.GetEntryRoot(i);
            // Base entries with the root `word` are dropped because the caller's list replaces
            // them; copying them would bring the old entries back beside the new.
            if (found.IsEntryMarked(i) || root == word) {
                continue;
            }
            const CEntryForms record = EntryFormsOf(found.GetEntryAt(i));
            // Smaller roots go before the caller's entries and larger ones after. With base roots
            // a, b, c and a store of b, a is inserted at 0 and insertAt becomes 1, b is skipped
            // and c is added at the end: a, the caller's entries, c.
            if (CompareEntryKeys(root, word) < 0) {
                records->InsertAt(insertAt++, record);
            } else {
                records->Add(record);
            }
        }
    }
    return AfterWrite(
        release ? customization_->StoreEntryAndRelease(0, word, list, formsToAdd, formsToRemove)
                : customization_->StoreEntry(0, word, list, formsToAdd, formsToRemove));
}

std::int32_t CCustomizedDictionary::RemoveEntry(std::int32_t member, CDynString word,
                                                CTaggedPairList& formsToRemove) {
    if (!HasMembers()) {
        return TBL_BAD_WRITE_PARAMETERS;
    }
    // The base is never written: a spelling that the base holds can go only
    // while the customization's record of the key, which hides the base's,
    // keeps other entries after the removal.
    CSimpleWordRef own = NewWord();
    const bool customized = customization_->FindEntry(MakeKey(word), &own);
    // The base is asked only if the customization's look-up did not fail; the failure itself is
    // taken just below, before either answer is used.
    const bool inBase = !customization_->HasError() && base_->HasEntryText(member, word);
    if (const std::int32_t failure = TakeLookUpFailure()) {
        return failure;
    }
    // Without a customized record there is nothing to remove: a spelling in the base is refused,
    // and one in neither member is not found.
    if (!customized) {
        return inBase ? TBL_CANT_DELETE : TBL_RECNOTFOUND;
    }
    // If the base holds a and the customization holds a and b, a can go, as b keeps the hiding
    // record alive. If the customization holds only a, removing it would let the base's a show
    // again, so it is refused.
    if (inBase && !HasOtherRoot(own, word)) {
        return TBL_CANT_DELETE;
    }
    return AfterWrite(customization_->RemoveEntry(member, word, formsToRemove));
}

// Taking the failure also resets the status to 0, as the writers report a failure through their
// result alone.
std::int32_t CCustomizedDictionary::TakeLookUpFailure() {
    return HasError() ? TakeStatus() : 0;
}

std::int32_t CCustomizedDictionary::ReleaseEntry(std::int32_t member, CDynString word) {
    if (!HasMembers()) {
        return 0;
    }
    const std::int32_t status = customization_->ReleaseEntry(member, word);
    // The look-ups below overwrite the customization's status, so the one left by the release is
    // kept aside and put back at the end.
    const std::int32_t aside = customization_->TakeStatus();
    const CDynString key = MakeKey(word);
    CSimpleWordRef found = NewWord();
    // FindEntry answers false both for a missing record and for one without entries; Contains
    // tells them apart, and the HasError test keeps a record that merely could not be read from
    // being deleted.
    if (!customization_->FindEntry(key, &found) && !customization_->HasError() &&
        customization_->Contains(key)) {
        // A record that gives no entries: the placeholder of an edit
        // released without a store, as files of earlier versions hold.
        customization_->DeleteEntry(key);
    }
    // Drops whatever status the clean-up left, so that the caller sees only the outcome of the
    // release.
    customization_->TakeStatus();
    customization_->SetStatus(aside);
    return status;
}

CDynString CCustomizedDictionary::NextRoot(std::int32_t, CDynString word) {
    return StepRoot(word, true);
}

CDynString CCustomizedDictionary::PreviousRoot(std::int32_t, CDynString word) {
    return StepRoot(word, false);
}

CDynString CCustomizedDictionary::NextRootOf(CDynString word) {
    return StepRoot(word, true);
}

CDynString CCustomizedDictionary::PreviousRootOf(CDynString word) {
    return StepRoot(word, false);
}

// One step of a merge of two ordered lists: both members step from the same `word` and the nearer
// answer wins. No position is kept between calls, and an empty text means that a member has no
// further root.
CDynString CCustomizedDictionary::StepRoot(const CDynString& word, bool forward) {
    if (!HasMembers()) {
        return CDynString();
    }
    const CDynString fromBase = forward ? base_->NextRootOf(word) : base_->PreviousRootOf(word);
    const CDynString fromCustomization =
        forward ? customization_->NextRootOf(word) : customization_->PreviousRootOf(word);
    if (fromBase.GetLength() == 0) {
        return fromCustomization;
    }
    if (fromCustomization.GetLength() == 0) {
        return fromBase;
    }
    // Keys decide first, and root order only separates spellings that share a key.
    int order = CompareEntryKeys(MakeKey(fromBase), MakeKey(fromCustomization));
    if (order == 0) {
        order = CompareRoots(fromBase, fromCustomization);
    }
    // With cat from the base and car from the customization, order is positive: forward gives car,
    // backward gives cat. On a tie both tests are false and the customization's root is returned.
    const bool takeBase = forward ? order < 0 : order > 0;
    return takeBase ? fromBase : fromCustomization;
}
