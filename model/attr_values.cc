/*
 * Runs the attribute operations on a local array of the 25 cells, through the tables that
 * LangAttrTablesFor picks for the language. Tests hand GetCells straight to a table; changes let
 * the table edit the array and pass it to StoreCells, the way back into the vector.
 */
#include "model/attr_values.h"

#include "rulelang/vocabulary/lang_attr_tables.h"

// A fill of 0 needs no write, because cells without a buffer read as 0.
CAttrValues::CAttrValues(std::uint8_t fill) : CByteVector(kCellCount) {
    if (fill != 0) {
        Cells cells;
        cells.fill(fill);
        SetBytes(cells.data(), kCellCount);
    }
}

// The tables work on a copy of the cells, so a shared buffer is copied only
// when a change is to be written back.
bool CAttrValues::Matches(std::int32_t partOfSpeech, std::int32_t key,
                          std::int32_t language) const {
    return LangAttrTablesFor(language).Matches(partOfSpeech, key, GetCells());
}

bool CAttrValues::MatchesLanguageTable(std::int32_t key, std::int32_t language) const {
    return LangAttrTablesFor(language).MatchesLanguage(key, GetCells());
}

bool CAttrValues::MatchesSharedTable(std::int32_t key, std::int32_t language) const {
    return LangAttrTablesFor(language).MatchesShared(key, GetCells());
}

bool CAttrValues::Apply(std::int32_t partOfSpeech, std::int32_t key, std::int32_t language) {
    Cells cells = GetCells();
    const bool none = LangAttrTablesFor(language).Apply(partOfSpeech, key, cells);
    // Stored whatever the answer: when the last bit has gone, the vector holds 25 zeros.
    StoreCells(cells);
    return none;
}

void CAttrValues::ApplyLanguageTable(std::int32_t key, std::int32_t language) {
    Cells cells = GetCells();
    LangAttrTablesFor(language).ApplyLanguage(key, cells);
    StoreCells(cells);
}

void CAttrValues::ApplySharedTable(std::int32_t key, std::int32_t language) {
    Cells cells = GetCells();
    LangAttrTablesFor(language).ApplyShared(key, cells);
    StoreCells(cells);
}

CDynString CAttrValues::Describe(std::int32_t partOfSpeech, std::int32_t language) const {
    return LangAttrTablesFor(language).DescribeForms(partOfSpeech, GetCells());
}

void CAttrValues::DeriveCellsA(CAttrValues& target, std::int32_t language,
                               std::int32_t partOfSpeech, const CFeatureBits& features) {
    // The target is input and output at once, so a second call would start from cells already
    // derived, not from the entry's own.
    Cells cells = target.GetCells();
    LangAttrTablesFor(language).Derive(partOfSpeech, cells, features.GetMask());
    target.StoreCells(cells);
}

void CAttrValues::DeriveCellsB(CAttrValues& target, std::int32_t language,
                               std::int32_t partOfSpeech, const CFeatureBits& features) {
    Cells cells = target.GetCells();
    LangAttrTablesFor(language).DerivePerson(partOfSpeech, cells, features.GetMask());
    target.StoreCells(cells);
}

void CAttrValues::ApplyEnglishBeForms(CAttrValues& target, const CDynString& root,
                                      const CDynString& word) {
    Cells cells = target.GetCells();
    EnglishBeForms(cells, root, word);
    target.StoreCells(cells);
}

CAttrValues::Cells CAttrValues::GetCells() const {
    // Zeroed first, so that no cell is ever indeterminate.
    Cells cells{};
    GetBytes(cells.data(), kCellCount);
    return cells;
}

void CAttrValues::StoreCells(const Cells& cells) {
    // Clearing bit 0x01 in a cell of 0x06 changes nothing, so no write happens and copies go on
    // sharing their buffer.
    if (cells != GetCells()) {
        SetBytes(cells.data(), kCellCount);
    }
}

const CAttrValues& EmptyAttrValues() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const CAttrValues empty(0);
    return empty;
}

const CAttrValues& FullAttrValues() {
    static const CAttrValues full(0xFF);
    return full;
}
