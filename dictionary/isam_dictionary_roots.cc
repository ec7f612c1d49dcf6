#include "dictionary/isam_dictionary.h"
#include "dictionary/root_order.h"
#include "dictionary/table_file_lock.h"
#include "dictionary/table_status.h"

CDynString CIsamDictionary::NextRoot(std::int32_t, CDynString word) {
    return StepRoot(word, true);
}

CDynString CIsamDictionary::PreviousRoot(std::int32_t, CDynString word) {
    return StepRoot(word, false);
}

CDynString CIsamDictionary::NextRootOf(CDynString word) {
    return NextRoot(0, word);
}

CDynString CIsamDictionary::PreviousRootOf(CDynString word) {
    return PreviousRoot(0, word);
}

CDynString CIsamDictionary::StepRoot(const CDynString& word, bool forward) {
    SetStatus(0);
    const CDynString key = MakeKey(word);
    CSimpleWordRef entries = NewWord();
    FindEntry(key, &entries);
    if (HasError()) {
        return CDynString();
    }
    CDynString root = NearestRoot(entries, word, key, GetSourceLanguage(), forward);
    if (root.GetLength() != 0 || !IsTableOpen()) {
        return root;
    }
    // The steps go from the table's own place, key by stored key: a key
    // handed back changed (trimmed, cut at a zero byte) would lead a search
    // by the key back to where it came from.
    const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
    if (!lock.IsHeld()) {
        TakeTableStatus();
        return CDynString();
    }
    table_->FindExact(key);
    table_->SetStatus(0);
    while (root.GetLength() == 0) {
        SeekAndRead(forward ? Seek::kNext : Seek::kPrevious, CDynString());
        const std::int32_t status = table_->GetStatus();
        if (status == TBL_ENDOFTABLE || status == TBL_STARTOFTABLE) {
            table_->SetStatus(0);
            return CDynString();
        }
        if (!TakeTableStatus() || !ReadCurrent(&entries)) {
            return CDynString();
        }
        // A key whose record gives no entries is passed over.
        root = NearestRoot(entries, word, key, GetSourceLanguage(), forward);
    }
    return root;
}
