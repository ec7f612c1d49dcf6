#pragma once

#include <array>
#include <cstdint>

#include "core/byte_vector.h"
#include "core/dyn_string.h"
#include "model/feature_bits.h"

// What an entry may still be: 25 attribute cells, cell i holding as an
// 8-bit set the values that attribute i may still have (0 none left, 0xFF
// every value possible). The language's attribute tables say which cells
// and value bits a key stands for; the operations below hand the cells to
// those tables (LangAttrTablesFor of the language code given: 1000 to 1005
// their own, any other code the default tables).
//
// Copies share the cells and a change copies them first, as for every
// byte vector.
class CAttrValues : public CByteVector {
public:
    static constexpr std::uint32_t kCellCount = 25;

    // Every cell `fill`; a fill of 0 leaves the vector without a buffer.
    explicit CAttrValues(std::uint8_t fill = 0);

    // True when a triple of the part of speech's table with the key holds
    // for these cells (a table's always-possible triple holds whatever the
    // cells); false when the part of speech has no table.
    bool Matches(std::int32_t partOfSpeech, std::int32_t key, std::int32_t language) const;
    // The same test through the language's own table (false for a code
    // without one) and through the table shared by all languages.
    bool MatchesLanguageTable(std::int32_t key, std::int32_t language) const;
    bool MatchesSharedTable(std::int32_t key, std::int32_t language) const;

    // Clears the value bits of every triple of the part of speech's table
    // with the key. True when no bit is left in any cell afterwards; false
    // when a bit is left or the part of speech has no table (the cells are
    // then left alone).
    bool Apply(std::int32_t partOfSpeech, std::int32_t key, std::int32_t language);
    // The same through the language's own table and through the shared one.
    void ApplyLanguageTable(std::int32_t key, std::int32_t language);
    void ApplySharedTable(std::int32_t key, std::int32_t language);

    // The names of the forms that the cells match for the part of speech,
    // joined by ", "; the empty text when none does.
    CDynString Describe(std::int32_t partOfSpeech, std::int32_t language) const;

    // Rewrite `target`, which holds a copy of an entry's attribute vector,
    // into the entry's number, gender and case vector (A) or its person
    // vector (B), from its cells, the part of speech and the features.
    static void DeriveCellsA(CAttrValues& target, std::int32_t language, std::int32_t partOfSpeech,
                             const CFeatureBits& features);
    static void DeriveCellsB(CAttrValues& target, std::int32_t language, std::int32_t partOfSpeech,
                             const CFeatureBits& features);
    // Sets `target`, the attribute vector of an English verb, to the form
    // that `word` names when `root` is exactly "be"; otherwise from the
    // analysis bits in its cell 1 (see EnglishBeForms).
    static void ApplyEnglishBeForms(CAttrValues& target, const CDynString& root,
                                    const CDynString& word);

private:
    using Cells = std::array<std::uint8_t, kCellCount>;

    Cells GetCells() const;
    // Writes the cells back when they differ from the vector's.
    void StoreCells(const Cells& cells);
};

// The shared vector of 25 cells of 0 that empty entries answer with.
const CAttrValues& EmptyAttrValues();
// The shared vector of 25 cells of 0xFF: every value of every attribute.
const CAttrValues& FullAttrValues();
