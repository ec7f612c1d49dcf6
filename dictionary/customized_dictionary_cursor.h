#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "dictionary/dictionary_cursor.h"
#include "model/word_ref.h"

class CCustomizedDictionary;
class CDictionary;

// The cursor of a CCustomizedDictionary: it walks the headwords of the base
// and of the customization in one key order (byte order), through a cursor
// on each. A key that both hold is shown once, from the customization.
// Before each step both sub-cursors are placed on their headwords again, so
// that look-ups made between steps do not move the walk. Seek, Lock and
// Unlock are those of CDictionaryCursor: records are not locked through this
// cursor.
class CCustomizedDictionaryCursor : public CDictionaryCursor {
public:
    // Which sub-cursor the cursor stands on.
    enum Side : std::int32_t {
        kNoSide = 0,
        kBaseSide = 1,
        kCustomizationSide = 2,
    };

    // Status 1 when the dictionary, either of its members or either
    // sub-cursor is missing. The dictionary must outlive the cursor.
    explicit CCustomizedDictionaryCursor(CCustomizedDictionary* dictionary);

    // Seeks both sides and stands on the nearer headword (the
    // customization's on a tie, as CCustomizedDictionary::ReadNearest
    // chooses); false when both dictionaries are empty.
    bool SeekNearest(CWordRef* word, CDynString key) override;
    // The next, or previous, key of either side; false at the end.
    bool Next(CWordRef* word) override;
    bool Previous(CWordRef* word) override;
    // `word` cleared and filled from the side the cursor stands on; false
    // when it stands on none.
    bool Reread(CWordRef* word) override;
    // The next, or previous, headword that the customization holds; false
    // when there is none.
    bool NextHeadword(CWordRef* word) override;
    bool PreviousHeadword(CWordRef* word) override;
    // 0 on a base headword; on a customization headword 2 when it hides a
    // base headword of the same key, else 1.
    std::int32_t Origin() override;

private:
    // One side: its sub-cursor, its dictionary and the key of its headword
    // (empty when it has none).
    struct SideState {
        std::unique_ptr<CDictionaryCursor> cursor;
        CDictionary* dictionary = nullptr;
        CDynString key;
    };

    // A null `word` gives status 3; false then.
    bool CheckWord(const CWordRef* word);
    // After a sub-cursor answered false: its failure, or its dictionary's,
    // becomes the cursor's status (true then); false when it merely found
    // nothing.
    bool Failed(SideState& side);
    // SeekNearest of `side` at `key`; its key becomes the headword reached
    // or empty. False on a failure.
    bool SeekSide(SideState& side, const CDynString& key, CWordRef* word);
    // One step of `side` forward or back; at an end its key becomes empty.
    bool StepSide(SideState& side, bool forward, CWordRef* word);
    // Places both sides on their keys again.
    bool Refresh(CWordRef* word);
    // Next (`forward`) and Previous.
    bool Step(CWordRef* word, bool forward);
    // NextHeadword (`forward`) and PreviousHeadword.
    bool StepHeadword(CWordRef* word, bool forward);

    CCustomizedDictionary* dictionary_;
    std::int32_t side_ = kNoSide;
    SideState base_;
    SideState customization_;
};
