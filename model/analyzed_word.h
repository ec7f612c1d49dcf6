#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/dict_entry_ref.h"
#include "model/feature_bits.h"
#include "model/word_ext.h"

// The word that word analysis makes for one analysed form: a CWordExt with
// the selected (analysed) entry, which shares the body of one entry of the
// list, or is empty.
//
// Selection, over the entries in order; the first selected entry becomes the
// analysed entry and the answer is true, with none the answer is false and
// the analysed entry stays as it was:
//  - SelectEntry (code): an entry of the code without a note text. In a
//    German word (1002), an entry whose attribute specifications name
//    "Suffix" is selected for code 16 and never otherwise, and code 16
//    selects no other entry.
//  - SelectEntryByDetail (text): the first entry whose detail (its
//    alternative text) equals the text exactly.
//  - SelectEntryByDetailAndPos (text, code): the same among the entries of
//    the code (notes counting as 11).
class CAnalyzedWord : public CWordExt {
public:
    // Language codes 999; no entries, no analysed entry.
    CAnalyzedWord() = default;
    // Sets both codes and ClearEntries.
    CAnalyzedWord(std::int32_t language, std::int32_t secondLanguage);

    // Also shares the analysed entry's body.
    CWordBodyBase* Clone() const override;

    // What CWordExt does, and the analysed entry becomes empty.
    void ClearEntries() override;
    // With an analysed entry, whether its part of speech is the code; else
    // as CWord.
    bool HasPartOfSpeech(std::uint8_t partOfSpeech) const override;
    // With an analysed entry, its root; else as CWord.
    CDynString GetRoot() const override;
    // The analysed entry's root text; empty without one.
    CDynString GetAnalysedRoot() const override;
    // The entry's alternative text (normalized index).
    CDynString GetEntryDetail(std::uint8_t index) const override;
    // A nonzero mark for the entry that is the analysed entry
    // (CDictEntryRef::IsSameEntry) is refused: nothing changes and the
    // answer is true. Otherwise as CWord.
    bool SetEntryMark(std::uint8_t index, std::uint8_t mark) override;
    // With an analysed entry, its part of speech; else the part of speech p
    // of entry 0 (notes counting as 11) when every entry has p or 11, and 0
    // otherwise.
    std::uint8_t GetCommonPartOfSpeech() const override;
    // Prepare, then the analysed entry's features and alternative text.
    CFeatureBits GetAnalysedFeatures() override;
    CDynString GetAnalysedAltText() override;
    bool SelectEntry(std::uint8_t partOfSpeech) override;
    // The analysed entry shares the body and status of entry i, or of
    // SharedEmptyEntryHandle() when i is not below the count.
    void SelectEntryAt(std::uint8_t index) override;
    bool SelectEntryByDetail(const CDynString& detail) override;
    bool SelectEntryByDetailAndPos(const CDynString& detail, std::uint8_t partOfSpeech) override;
    // A handle sharing the analysed entry's body and status.
    CDictEntryRef GetAnalysedEntry() const override { return analysed_; }
    // True when the analysed entry's root text is not empty.
    bool HasAnalysedEntry() const override;

protected:
    CAnalyzedWord(const CAnalyzedWord& other) = default;

private:
    // Selects the first entry for which `select` holds.
    template <typename Select> bool SelectFirst(Select select);

    CDictEntryRef analysed_;
};
