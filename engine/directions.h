#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "engine/pairs/language_pair_record.h"
#include "morphology/inflection/table_file.h"

// One direction the engine offers: its two languages as LANGIDs (16 bits)
// and what translating that way needs.
struct CDirectionEntry {
    std::int32_t source_lang_id = 0;
    std::int32_t target_lang_id = 0;
    CTranslationDirection direction;
};

// The engine's directions, numbered from 0. An index at or beyond the count
// reads a shared empty entry. When memory runs out the list stores 3000, in
// its own status and in the owner's status word when one is given, and
// empties itself.
class CDirectionList : public CDynArray<CDirectionEntry> {
public:
    CDirectionList() = default;
    explicit CDirectionList(std::int32_t* ownerStatus) { SetErrorCell(ownerStatus); }
};

// The direction source -> target (internal codes) of the first pair record
// that holds it, forward before reverse (FindPairRecord): forward, analyzer A
// as source and B as target with translator and options A->B; in reverse
// the other way round. An empty direction when no record holds the pair.
CTranslationDirection MakeDirection(const CTableFile& tableFile, std::int32_t source,
                                    std::int32_t target);

// Appends the two directions of every pair record k, in record order:
// entry 2k is A->B, entry 2k + 1 is B->A. Each direction points into the
// table file's records, which must not change while the list is in use.
void MakeDirections(const CTableFile& tableFile, CDirectionList& list);

// The dictionary list of a word analyzer of the morphology; null for none.
CDictionaryList* DictionaryListOf(const CWordAnalyzer* analyzer);

// Makes `selection` the search order of the dictionaries of the direction's
// source analyzer; nothing without them.
void ApplyDictionarySelection(const CTranslationDirection& direction,
                              const CDynPairArray& selection);
