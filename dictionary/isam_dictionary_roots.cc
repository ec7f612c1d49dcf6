#include "dictionary/isam_dictionary.h"
#include "dictionary/root_order.h"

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
    CDynString current = key;
    while (!HasError()) {
        const CDynString root = NearestRoot(entries, word, key, GetSourceLanguage(), forward);
        if (root.GetLength() != 0) {
            return root;
        }
        // Every root of the next key lies beyond the word; a key whose
        // record gives no entries is passed over.
        entries.ClearEntries();
        CDynString next;
        if (!NeighbourKey(table_.get(), current, forward ? 1 : -1, next) || next.GetLength() == 0) {
            return CDynString();
        }
        current = next;
        FindEntry(current, &entries);
    }
    return CDynString();
}
