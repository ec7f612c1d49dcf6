/*
 * Carries out the Simple operations on the entry list that CWord holds. Copying in either
 * direction goes through ReplaceEntries, after a cast that finds out whether the other body has
 * such a list.
 */
#include "model/simple_word.h"

#include "model/entry_handle.h"

CSimpleWord::CSimpleWord(std::int32_t kind, std::int32_t language, std::int32_t secondLanguage)
    : CWord(language, secondLanguage), kind_(kind) {
    SimpleClear();
}

CWordBodyBase* CSimpleWord::Clone() const {
    auto* clone = new (std::nothrow) CSimpleWord(*this);
    // The copy constructor cannot report a partial copy, so it is checked afterwards; the caller
    // gets null just as when the allocation fails.
    if (clone != nullptr && !clone->IsWholeCopyOf(*this)) {
        delete clone;
        return nullptr;
    }
    return clone;
}

void CSimpleWord::SimpleClear() {
    EntriesRef().Clear();
}

void CSimpleWord::SimpleCopyFrom(const CWordBodyBase& other) {
    if (const auto* word = dynamic_cast<const CWord*>(&other)) {
        ReplaceEntries(word->GetEntries());
    } else {
        SimpleClear();
    }
}

void CSimpleWord::SimpleCopyTo(CWordBodyBase& other) const {
    if (auto* word = dynamic_cast<CWord*>(&other)) {
        word->ReplaceEntries(GetEntries());
    }
}

void CSimpleWord::SimpleRemoveAt(std::uint8_t index) {
    EntriesRef().RemoveAt(index);
}

void CSimpleWord::SimpleResetEntry(std::uint8_t index) {
    if (index >= GetEntries().GetCount()) {
        return;
    }
    // The first setting gives the empty handle its default body, a
    // CDictEntryEx, which keeps the settings.
    CEntryHandle reset;
    reset.SetExCode1('*');
    reset.SetExCode2('1');
    reset.SetExNumber1(0);
    reset.SetExNumber2(0);
    reset.SetExText(CDynString());
    // The place gets a new handle instead of having its entry changed, because other words may
    // share the old entry body.
    EntriesRef().ItemAt(index) = reset;
}
