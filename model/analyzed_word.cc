/*
 * Keeps one selected entry beside a word's entry list and lets it answer for the word's root and
 * part of speech. The Select methods choose it from the list. While HasAnalysedEntry is false, the
 * same questions go to the base class or are worked out from the whole list.
 */
#include "model/analyzed_word.h"

#include "core/language_table.h"
#include "model/entry_ref_array.h"

namespace {

// The attribute specification that marks a German suffix entry.
const CDynString& SuffixName() {
    static const CDynString name("Suffix");
    return name;
}

} // namespace

CAnalyzedWord::CAnalyzedWord(std::int32_t language, std::int32_t secondLanguage)
    : CWordExt(language, secondLanguage) {
    ClearEntries();
}

CWordBodyBase* CAnalyzedWord::Clone() const {
    auto* clone = new (std::nothrow) CAnalyzedWord(*this);
    // An incomplete copy is deleted, so the caller gets null just as when the allocation fails.
    if (clone != nullptr && !clone->IsWholeCopyOf(*this)) {
        delete clone;
        return nullptr;
    }
    return clone;
}

void CAnalyzedWord::ClearEntries() {
    CWordExt::ClearEntries();
    analysed_ = CDictEntryRef();
}

bool CAnalyzedWord::HasPartOfSpeech(std::uint8_t partOfSpeech) const {
    if (HasAnalysedEntry()) {
        return analysed_.GetPartOfSpeech() == partOfSpeech;
    }
    return CWordExt::HasPartOfSpeech(partOfSpeech);
}

CDynString CAnalyzedWord::GetRoot() const {
    return HasAnalysedEntry() ? GetAnalysedRoot() : CWordExt::GetRoot();
}

CDynString CAnalyzedWord::GetAnalysedRoot() const {
    return analysed_.GetRoot();
}

CDynString CAnalyzedWord::GetEntryDetail(std::uint8_t index) const {
    return GetEntryAltText(index);
}

bool CAnalyzedWord::SetEntryMark(std::uint8_t index, std::uint8_t mark) {
    NormalizeIndex(index);
    if (mark != 0 && analysed_.IsSameEntry(GetEntryAt(index))) {
        return true;
    }
    return CWordExt::SetEntryMark(index, mark);
}

std::uint8_t CAnalyzedWord::GetCommonPartOfSpeech() const {
    if (HasAnalysedEntry()) {
        return analysed_.GetPartOfSpeech();
    }
    const std::uint8_t common = GetEntryPartOfSpeech(0, true);
    for (std::uint8_t i = 0; i < GetEntryCount(); ++i) {
        const std::uint8_t code = GetEntryPartOfSpeech(i, true);
        // Entries with codes 5, 11, 5 give 5, and 5, 11, 7 give 0. The order counts: 11, 5 gives
        // 0, because entry 0 sets the code to compare with.
        if (code != common && code != kPartOfSpeechSlot) {
            return 0;
        }
    }
    return common;
}

CFeatureBits CAnalyzedWord::GetAnalysedFeatures() {
    Prepare();
    return analysed_.GetFeatures();
}

CDynString CAnalyzedWord::GetAnalysedAltText() {
    Prepare();
    return analysed_.GetAltText();
}

// Defined here and not in the header, so it can be used from this file alone. `analysed_` is
// assigned on a match and not before, which keeps the earlier selection when nothing fits.
template <typename Select> bool CAnalyzedWord::SelectFirst(Select select) {
    for (std::uint8_t i = 0; i < GetEntryCount(); ++i) {
        if (select(i)) {
            analysed_ = GetEntryAt(i);
            return true;
        }
    }
    return false;
}

bool CAnalyzedWord::SelectEntry(std::uint8_t partOfSpeech) {
    const bool german = GetLanguage() == kLangGerman;
    return SelectFirst([&](std::uint8_t i) {
        // The suffix test comes before the entry's own part of speech is read: a German suffix
        // entry stored with code 1 is passed over for 1 and taken for 16. In other languages both
        // German tests are skipped and 16 is compared like other codes.
        if (german && GetEntryAt(i).GetEntrySpecs().HasName(SuffixName())) {
            return partOfSpeech == kPartOfSpeechSuffix;
        }
        if (german && partOfSpeech == kPartOfSpeechSuffix) {
            return false;
        }
        return GetEntryPartOfSpeech(i, false) == partOfSpeech && !EntryHasNote(i);
    });
}

void CAnalyzedWord::SelectEntryAt(std::uint8_t index) {
    // Unlike the other selections, an index past the end replaces the earlier choice.
    analysed_ = index < GetEntryCount() ? GetEntryAt(index) : SharedEmptyEntryHandle();
}

bool CAnalyzedWord::SelectEntryByDetail(const CDynString& detail) {
    return SelectFirst([&](std::uint8_t i) { return GetEntryDetail(i) == detail; });
}

bool CAnalyzedWord::SelectEntryByDetailAndPos(const CDynString& detail, std::uint8_t partOfSpeech) {
    return SelectFirst([&](std::uint8_t i) {
        return GetEntryPartOfSpeech(i, true) == partOfSpeech && GetEntryDetail(i) == detail;
    });
}

bool CAnalyzedWord::HasAnalysedEntry() const {
    // A selected entry with an empty root counts as none, so GetRoot falls back to the base class
    // even after a selection that answered true.
    return analysed_.GetRoot().GetLength() != 0;
}
