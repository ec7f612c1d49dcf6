#include "model/simple_word.h"

CSimpleWord::CSimpleWord(std::int32_t kind, std::int32_t language, std::int32_t secondLanguage)
    : CWord(language, secondLanguage), kind_(kind) {
    SimpleClear();
}

CWordBodyBase* CSimpleWord::Clone() const {
    auto* clone = new (std::nothrow) CSimpleWord(*this);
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
    CDictEntryRef& entry = EntriesRef().ItemAt(index);
    entry = CDictEntryRef();
    entry.SetExCode1('*');
    entry.SetExCode2('1');
    entry.SetExNumber1(0);
    entry.SetExNumber2(0);
    entry.SetExText(CDynString());
}
