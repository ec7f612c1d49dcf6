#pragma once

#include <cstdint>
#include <span>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "model/string_pair_list.h"

// One piece of a word: where in the word's whole text it begins and how many
// characters it covers. The text indexes point into the map's strings;
// kFromWordList takes the text from the word list instead.
struct CContractionEntry {
    std::int32_t word = 0;
    std::uint32_t piece = 0;
    std::uint32_t whole = 0;
    std::uint8_t start = 0;
    std::uint8_t length = 0;

    friend bool operator==(const CContractionEntry&, const CContractionEntry&) = default;
};

// Relates the words of a sentence to the pieces into which contractions are
// split (source side: "del" into "de" and "el") or joined (target side).
// Entries stand in ascending word order; a word that was not split has one
// entry taking both texts from the word list.
//
// A value type. The status is 0, or 1 once an operation met a word it
// cannot handle (a word without entries, a word split twice, a text without
// the keyword); only construction and copying reset it.
//
// The look-ups by word take logarithmic time while the entries stand in word
// order, as every map made by the operations below does, so that a sentence
// of thousands of words costs no more per word than a short one; a map read
// from a text out of word order is searched entry by entry.
class CContractionMap {
public:
    static constexpr std::uint32_t kFromWordList = 0xffff;

    std::int32_t GetStatus() const { return status_; }

    // One entry per pair i of `words`: (i, kFromWordList, kFromWordList, 0,
    // length of the first text). Build empties the map first, BuildFrom
    // appends.
    void Build(const CStringPairList& words);
    void BuildFrom(const CStringPairList& words);

    // Splits word `word` with the whole text `whole` into two, three or four
    // pieces beginning at 0 and at the positions given. A word split before
    // loses its old pieces and the status becomes 1.
    void AddSplit3(std::int32_t word, const CDynString& whole, const CDynString& piece1,
                   const CDynString& piece2, std::uint32_t b);
    void AddSplit4(std::int32_t word, const CDynString& whole, const CDynString& piece1,
                   const CDynString& piece2, const CDynString& piece3, std::uint32_t b,
                   std::uint32_t c);
    void AddSplit5(std::int32_t word, const CDynString& whole, const CDynString& piece1,
                   const CDynString& piece2, const CDynString& piece3, const CDynString& piece4,
                   std::uint32_t b, std::uint32_t c, std::uint32_t d);

    // Gives word `word` the new text `text`: a word of one piece takes it as
    // its whole text; the two to five pieces of a split word are spread over
    // it in proportion to their old starts. Status 1 when the word has no
    // entry.
    void SetWordText(std::int32_t word, const CDynString& text, const CStringPairList& words);
    // Joins word `word` and the next into `text`: two pieces split at
    // `position`, three to five in proportion to the lengths of their texts
    // in `words`. Status 1 when the word has no entry or the two have only
    // one piece.
    void SetJoinedText(std::int32_t word, const CDynString& text, std::uint32_t position,
                       const CStringPairList& words);

    // The entry of `word`, at or after `first`, whose start is the greatest
    // not above `position` (the earlier one on equal starts); -1 when none.
    std::int32_t FindEntry(std::int32_t word, std::uint32_t position, std::int32_t first) const;
    // The entries of `word` before the first entry of a higher word.
    std::uint32_t CountEntries(std::int32_t word) const;
    // The word index of the last entry plus 1; 0 without entries.
    std::uint32_t GetWordCount() const;
    std::uint32_t GetEntryCount() const { return entries_.GetCount(); }
    // All-zero for an index out of range.
    const CContractionEntry& GetEntry(std::uint32_t index) const {
        return entries_.ElementAt(index);
    }
    // -1 out of range.
    std::int32_t GetWordIndex(std::int32_t entry) const;
    // 0 out of range.
    std::uint8_t GetStart(std::int32_t entry) const;
    std::uint8_t GetPieceLength(std::int32_t entry) const;
    const CDynStringArray& GetStrings() const { return strings_; }

    // The piece text of entry `entry`; empty out of range.
    CDynString GetWordText(std::int32_t entry, const CStringPairList& words) const;
    // The whole text of the first entry of `word`; empty when it has none.
    CDynString GetWholeText(std::int32_t word, const CStringPairList& words) const;

    // Fields: "contract", the entry count, five numbers per entry, the
    // string count and the strings.
    CDynString ToText() const;
    // Empties the map and reads `text`; status 1 when the text does not
    // begin with "contract". Counts stop at the fields present.
    void FromText(const CDynString& text);

private:
    void Split(std::int32_t word, const CDynString& whole, std::span<const CDynString> pieces,
               std::span<const std::uint32_t> positions);
    // The entries of `word` become `pieces`: in a map in word order (ReplaceRun), and in one
    // out of it (ReplaceScattered).
    void ReplaceRun(std::int32_t word, std::span<const CContractionEntry> pieces);
    void ReplaceScattered(std::int32_t word, std::span<const CContractionEntry> pieces);
    void Respread(std::int32_t first, std::span<const std::uint32_t> positions,
                  const CDynString& text, const CStringPairList& words);
    // True when the word indexes from entry `first` on never go down.
    bool InWordOrderFrom(std::uint32_t first) const;
    // The first entry whose word is `word` or, in word order, above it;
    // the entry count when there is none.
    std::uint32_t FirstEntryFrom(std::int32_t word) const;
    bool IsEntry(std::int32_t entry) const {
        return entry >= 0 && static_cast<std::uint32_t>(entry) < entries_.GetCount();
    }

    std::int32_t status_ = 0;
    // True while the word indexes of the entries never go down.
    bool inWordOrder_ = true;
    CDynArray<CContractionEntry> entries_;
    CDynStringArray strings_;
};
