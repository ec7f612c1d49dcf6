#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/int_pair_array.h"
#include "model/word.h"

// A word with a list of number pairs (the reading groups of word analysis)
// and two extra texts.
class CWordExt : public CWord {
public:
    // Language codes 999; no entries, no pairs, both texts empty.
    CWordExt() = default;
    CWordExt(std::int32_t language, std::int32_t secondLanguage)
        : CWord(language, secondLanguage) {}

    // Also copies the pairs and both texts.
    CWordBodyBase* Clone() const override;

    // Empties the entry list, both texts and the pairs.
    void ClearEntries() override;
    // True when the word has at most one entry or every entry after the
    // first has part of speech 0 (notes counting as 11).
    bool RestHaveNoPartOfSpeech() const override;
    // The first extra text.
    void SetExtText(const CDynString& text) override { ext_text_ = text; }
    CDynString GetExtText() const override { return ext_text_; }
    // The second extra text; HasExtText2 when it is not empty.
    void SetExtText2(const CDynString& text) override { ext_text2_ = text; }
    bool HasExtText2() const override { return ext_text2_.GetLength() != 0; }
    CDynString GetExtText2() const override { return ext_text2_; }
    std::uint32_t GetPairCount() const override { return pairs_.GetCount(); }
    // Pair i; (0, 0) when i is not below the count.
    CIntPair GetPair(std::uint32_t index) const override { return pairs_.GetAt(index); }
    // Stores the pair at i, raising the count to i + 1 when it was lower,
    // or appends it. Both answer true when the pair list has failed (its
    // status is not 0 after the call), false after success.
    bool SetPair(std::uint32_t index, std::int32_t first, std::int32_t second) override;
    bool AddPair(std::int32_t first, std::int32_t second) override;

protected:
    CWordExt(const CWordExt& other) = default;

    // True when this body, copied from `source`, got the whole entry list
    // and all the pairs.
    bool IsWholeCopyOf(const CWordExt& source) const;

private:
    CIntPairArray pairs_;
    CDynString ext_text_;
    CDynString ext_text2_;
};
