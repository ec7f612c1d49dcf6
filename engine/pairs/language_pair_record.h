#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/option_set.h"
#include "engine/pairs/sentence_translator_base.h"
#include "model/string_set.h"
#include "model/word_analyzer.h"

class CDictionaryList;

// Both directions of one unordered pair of languages A and B, A being the
// first of the pair in the table file's order: the A->B direction analyses
// with analyzer A and generates with analyzer B, B->A the other way round.
//
// The record owns its two translators and its two dictionary lists, but
// only Clear deletes them: copies of a record point at the same translators
// and lists (they share the analyzers and option sets and copy the
// selections), and destroying a copy leaves them alone.
//
// A default record is the empty record: codes 999, empty handles and
// arrays, no translators or lists, flags 0.
//
// Start-up makes a record from the files it finds, holding only its
// languages and flags: its files are opened when either of its directions
// is first used (CTableFile::OpenPair). A record made with its parts in
// place is open from the start.
class CLanguagePairRecord {
public:
    enum class Files : std::uint8_t {
        kOpen,    // the parts are in place
        kPending, // the files are still to be opened
        kFailed,  // the files did not all open: the record is cleared
    };

    CLanguagePairRecord() = default;
    CLanguagePairRecord(std::int32_t a, std::int32_t b) : language_a(a), language_b(b) {}

    // Releases both analyzers, deletes both translators, then both
    // dictionary lists (which the analyzers and translators search), and
    // clears both flags.
    void Clear();

    std::int32_t language_a = 999;
    std::int32_t language_b = 999;
    CWordAnalyzer analyzer_a;
    CWordAnalyzer analyzer_b;
    // (member index, enabled) pairs of each direction's dictionary list, in
    // search order.
    CDynPairArray selection_ab;
    CDynPairArray selection_ba;
    CSentenceTranslatorBase* translator_ab = nullptr;
    CSentenceTranslatorBase* translator_ba = nullptr;
    // The dictionaries of each direction, which analyzers A and B search.
    CDictionaryList* dictionaries_ab = nullptr;
    CDictionaryList* dictionaries_ba = nullptr;
    COptionSet options_ab;
    COptionSet options_ba;
    // The per-direction flags that word analysis reads.
    std::uint8_t flag_ab = 0;
    std::uint8_t flag_ba = 0;
    Files files = Files::kOpen;
};

// Everything needed to translate in one direction, pointing into the pair
// record it was made from: the record must neither move nor change while
// the direction is in use. A default direction is empty: null pointers and
// an empty option set. Copies share the option set.
class CTranslationDirection {
public:
    const CWordAnalyzer* source_analyzer = nullptr;
    const CWordAnalyzer* target_analyzer = nullptr;
    const CStringSet* source_abbreviations = nullptr;
    const CStringSet* target_abbreviations = nullptr;
    CSentenceTranslatorBase* translator = nullptr;
    COptionSet options;
};

// The records of the installed pairs, in the table file's order.
class CPairRecordArray : public CDynArray<CLanguagePairRecord> {
public:
    // Clears every record (CLanguagePairRecord::Clear).
    void ClearRecords();
    // The record at `index`, to be changed in place.
    // REQUIRES: index below the count.
    CLanguagePairRecord& RecordAt(std::uint32_t index) { return CellAt(index); }
};

// The first record, in array order, that holds the direction source ->
// target: each record is tested forward (A = source, B = target) before in
// reverse (A = target, B = source). `forward` tells which test passed. Null
// when no record holds the pair.
const CLanguagePairRecord* FindPairRecord(const CDynArray<CLanguagePairRecord>& records,
                                          std::int32_t source, std::int32_t target, bool& forward);
