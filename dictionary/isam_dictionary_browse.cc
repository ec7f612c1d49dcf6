#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/table_file_lock.h"
#include "dictionary/table_status.h"

namespace {

// The current key lies beyond `start` in the direction of the step.
bool IsBeyond(const CDynString& current, const CDynString& start, std::int32_t direction) {
    const int order = CompareEntryKeys(current, start);
    return direction > 0 ? order > 0 : order < 0;
}

} // namespace

bool CIsamDictionary::StepHeadword(std::int32_t direction, std::uint8_t partOfSpeech,
                                   CWordRef* word) {
    if (!BeginLookUp(word)) {
        return false;
    }
    CDynString start = word->GetExtText();
    if (start.GetLength() == 0) {
        start = word->GetEntryRoot(0);
    }
    const CDynString startKey = MakeKey(start);
    // FindKey stands on the start key or next to it: the headword it stands
    // on is the first candidate only when it lies beyond the start; every
    // further candidate is one step on, so a headword that was turned down
    // is never taken up again. Finding and reading it is one transaction.
    bool beyond = false;
    {
        const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
        if (lock.IsHeld()) {
            table_->FindKey(startKey);
            beyond =
                table_->GetStatus() == 0 && IsBeyond(table_->GetCurrentKey(), startKey, direction);
            if (beyond) {
                ReadTableRecord();
            }
        }
    }
    bool stepped = false;
    if (beyond) {
        if (!TakeTableStatus() || !ReadCurrent(word)) {
            return false;
        }
    } else {
        // An empty table (TBL_ENDOFTABLE) leaves the step to answer false.
        if (table_->GetStatus() != TBL_ENDOFTABLE && !TakeTableStatus()) {
            return false;
        }
        table_->SetStatus(0);
        stepped = true;
    }
    for (;;) {
        if (stepped && !(direction > 0 ? CursorNext(word) : CursorPrevious(word))) {
            return false;
        }
        stepped = true;
        if (word->GetEntryCount() != 0 &&
            (partOfSpeech == 0 || word->GetEntryPartOfSpeech(0, true) == partOfSpeech)) {
            word->SetExtText(word->GetEntryRoot(0));
            return true;
        }
    }
}

bool CIsamDictionary::IsKnownWord(CDynString word, std::uint8_t* isHeadword) {
    SetStatus(0);
    if (!IsTableOpen()) {
        return false;
    }
    const CDynString key = MakeKey(word);
    // Both searches read one state of the files: the form index normally
    // lies in the entry table's file, whose transaction its lock joins.
    const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
    if (lock.IsHeld()) {
        table_->FindExact(key);
    }
    if (TakeTableStatus()) {
        SetFlag(isHeadword, 1);
        return true;
    }
    if (GetStatus() != TBL_RECNOTFOUND) {
        return false;
    }
    SetStatus(0);
    CIsamTable* forms = OpenFormTable();
    if (forms == nullptr) {
        return false;
    }
    {
        const CTableFileLock formLock(forms, CTableFileLock::kRead);
        if (formLock.IsHeld()) {
            forms->FindExact(key);
        }
    }
    const std::int32_t status = forms->GetStatus();
    forms->SetStatus(0);
    if (status == 0) {
        SetFlag(isHeadword, 0);
        return true;
    }
    SetStatus(status == TBL_RECNOTFOUND ? 0 : status);
    return false;
}

bool CIsamDictionary::NeighbourKey(CIsamTable* table, const CDynString& key, int step,
                                   CDynString& found) {
    found.Empty();
    if (table == nullptr || !table->IsOpen()) {
        return true;
    }
    {
        const CTableFileLock lock(table, CTableFileLock::kRead);
        if (lock.IsHeld()) {
            if (step == 0) {
                table->FindKey(key);
            } else {
                // Found or not, the sought key stays in the key buffer, and
                // the step goes from its place in the order.
                table->FindExact(key);
                table->SetStatus(0);
                if (step > 0) {
                    table->NextKey();
                } else {
                    table->PrevKey();
                }
            }
        }
    }
    const std::int32_t status = table->GetStatus();
    table->SetStatus(0);
    if (status == 0) {
        found = table->GetCurrentKey();
        return true;
    }
    if (status == TBL_ENDOFTABLE || status == TBL_RECNOTFOUND ||
        (step < 0 && status == TBL_STARTOFTABLE)) {
        return true;
    }
    SetStatus(status);
    return false;
}

CDynString CIsamDictionary::NearestHeadword(CDynString word, std::uint8_t* isHeadword) {
    SetStatus(0);
    const CDynString key = MakeKey(word);
    CDynString headword;
    CDynString form;
    if (!NeighbourKey(table_.get(), key, 0, headword) ||
        !NeighbourKey(HasFormIndex() ? form_index_->GetTable() : nullptr, key, 0, form)) {
        return CDynString();
    }
    // A form that is the word's own key is the nearest of all.
    const bool formBetween =
        CompareEntryKeys(form, key) == 0 ||
        (CompareEntryKeys(form, headword) > 0 && CompareEntryKeys(form, key) < 0) ||
        (CompareEntryKeys(form, headword) < 0 && CompareEntryKeys(form, key) > 0);
    if (headword.GetLength() == 0 || (form.GetLength() != 0 && formBetween)) {
        SetFlag(isHeadword, 0);
        return form;
    }
    SetFlag(isHeadword, 1);
    return headword;
}

CDynString CIsamDictionary::NextHeadword(CDynString word, std::uint8_t* isHeadword) {
    return StepKey(word, 1, isHeadword);
}

CDynString CIsamDictionary::PreviousHeadword(CDynString word, std::uint8_t* isHeadword) {
    return StepKey(word, -1, isHeadword);
}

CDynString CIsamDictionary::StepKey(const CDynString& word, int step, std::uint8_t* isHeadword) {
    SetStatus(0);
    const CDynString key = MakeKey(word);
    CDynString headword;
    CDynString form;
    if (!NeighbourKey(table_.get(), key, step, headword) ||
        !NeighbourKey(HasFormIndex() ? form_index_->GetTable() : nullptr, key, step, form)) {
        return CDynString();
    }
    const int order = CompareEntryKeys(form, headword);
    const bool formCloser = step > 0 ? order < 0 : order > 0;
    if (headword.GetLength() == 0 || (form.GetLength() != 0 && formCloser)) {
        SetFlag(isHeadword, 0);
        return form;
    }
    SetFlag(isHeadword, 1);
    return headword;
}
