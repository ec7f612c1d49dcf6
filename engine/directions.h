#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "engine/pairs/language_pair_record.h"
#include "morphology/inflection/table_file.h"

// One direction the engine offers: its two languages as LANGIDs (16 bits)
// and what translating that way needs, filled in when the direction is
// first used (OpenDirection).
struct CDirectionEntry {
    std::int32_t source_lang_id = 0;
    std::int32_t target_lang_id = 0;
    CTranslationDirection direction;
    // Whether `direction` was made since the pair's files were opened.
    bool opened = false;
};

// A direction of an installed pair that the engine does not offer, since
// its rule base is missing: it is reported, once, when it is asked for.
struct CUnlistedDirection {
    std::int32_t source_lang_id = 0;
    std::int32_t target_lang_id = 0;
    // The rule base's file name ("SEGEN.RUL").
    CDynString rule_base;
    bool reported = false;
};

// The engine's directions, numbered from 0. An index at or beyond the count
// reads a shared empty entry. When memory runs out the list stores 3000, in
// its own status and in the owner's status word when one is given, and
// empties itself.
class CDirectionList : public CDynArray<CDirectionEntry> {
public:
    CDirectionList() = default;
    explicit CDirectionList(std::int32_t* ownerStatus) { SetErrorCell(ownerStatus); }

    // The entry at `index`, to be changed in place.
    // REQUIRES: index below the count.
    CDirectionEntry& EntryAt(std::uint32_t index) { return CellAt(index); }
};

// The unlisted directions of the table file's pairs, in record order.
class CUnlistedDirections : public CDynArray<CUnlistedDirection> {
public:
    // The entry at `index`, to be changed in place.
    // REQUIRES: index below the count.
    CUnlistedDirection& EntryAt(std::uint32_t index) { return CellAt(index); }
};

// The direction source -> target (internal codes) of the first pair record
// that holds it, forward before reverse (FindPairRecord): forward, analyzer A
// as source and B as target with translator and options A->B; in reverse
// the other way round. An empty direction when no record holds the pair.
CTranslationDirection MakeDirection(const CTableFile& tableFile, std::int32_t source,
                                    std::int32_t target);

// Appends the two directions of every pair record k, in record order, A->B
// before B->A. A direction of a record whose files are still to be opened
// is offered only when its rule base exists (RuleBaseExists); otherwise it
// goes to `unlisted`. The entries' directions are left empty: OpenDirection
// fills them in. Each direction points into the table file's records,
// which must not change while the list is in use.
void MakeDirections(const CTableFile& tableFile, CDirectionList& list,
                    CUnlistedDirections& unlisted);

// Makes `entry`'s direction on its first use, after opening the files of
// its pair (CTableFile::OpenPair); a pair whose files do not open gives the
// empty direction. Later calls change nothing.
void OpenDirection(CTableFile& tableFile, CDirectionEntry& entry);

// The dictionary list of a word analyzer of the morphology; null for none.
CDictionaryList* DictionaryListOf(const CWordAnalyzer* analyzer);

// Makes `selection` the search order of the dictionaries of the direction's
// source analyzer; nothing without them.
void ApplyDictionarySelection(const CTranslationDirection& direction,
                              const CDynPairArray& selection);
