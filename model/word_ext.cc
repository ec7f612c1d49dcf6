/*
 * Copies, empties and checks a word body that adds number pairs and two texts to the CWord
 * entries, with the pair list's status telling whether it has failed.
 */
#include "model/word_ext.h"

CWordBodyBase* CWordExt::Clone() const {
    auto* clone = new (std::nothrow) CWordExt(*this);
    // A copy that lost entries or pairs is dropped here, so the caller gets a whole body or null.
    if (clone != nullptr && !clone->IsWholeCopyOf(*this)) {
        delete clone;
        return nullptr;
    }
    return clone;
}

bool CWordExt::IsWholeCopyOf(const CWordExt& source) const {
    // A source whose list had already failed still counts as whole when the copy carries the same
    // status.
    return CWord::IsWholeCopyOf(source) && pairs_.GetCount() == source.pairs_.GetCount() &&
           pairs_.GetStatus() == source.pairs_.GetStatus();
}

void CWordExt::ClearEntries() {
    CWord::ClearEntries();
    ext_text_ = CDynString();
    ext_text2_ = CDynString();
    pairs_.Clear();
}

bool CWordExt::RestHaveNoPartOfSpeech() const {
    for (std::uint8_t i = 1; i < GetEntryCount(); ++i) {
        if (GetEntryPartOfSpeech(i, true) != 0) {
            return false;
        }
    }
    return true;
}

bool CWordExt::SetPair(std::uint32_t index, std::int32_t first, std::int32_t second) {
    pairs_.SetAt(index, first, second);
    return pairs_.GetStatus() != 0;
}

bool CWordExt::AddPair(std::int32_t first, std::int32_t second) {
    pairs_.Append(first, second);
    return pairs_.GetStatus() != 0;
}
