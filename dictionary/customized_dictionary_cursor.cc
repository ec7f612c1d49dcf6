/*
 * Walks two dictionaries in one key order by merging their cursors. Each side keeps its cursor and
 * the key it stands on, empty when it found none, and side_ names the side whose record the caller
 * sees. SeekNearest places both sides, Step moves them, and both methods then choose a side and
 * let Reread fill word, which the two cursors have overwritten in turn. A step needs a side chosen
 * by an earlier seek and is refused while side_ is kNoSide.
 */
#include "dictionary/customized_dictionary_cursor.h"

#include "dictionary/customized_dictionary.h"
#include "dictionary/customized_dictionary_side.h"
#include "dictionary/entry_key.h"
#include "dictionary/table_status.h"

namespace {

constexpr std::int32_t kUnusable = 1;

bool IsBlank(const CDynString& key) {
    return key.GetLength() == 0;
}

} // namespace

CCustomizedDictionaryCursor::CCustomizedDictionaryCursor(CCustomizedDictionary* dictionary)
    : dictionary_(dictionary) {
    if (dictionary_ != nullptr && dictionary_->GetBase() != nullptr &&
        dictionary_->GetCustomization() != nullptr) {
        base_.dictionary = dictionary_->GetBase();
        customization_.dictionary = dictionary_->GetCustomization();
        base_.cursor = base_.dictionary->CreateCursor();
        customization_.cursor = customization_.dictionary->CreateCursor();
    }
    // With one cursor missing the other is dropped too, so CheckWord can test base_.cursor for
    // both.
    if (base_.cursor == nullptr || customization_.cursor == nullptr) {
        base_.cursor.reset();
        customization_.cursor.reset();
        SetStatus(kUnusable);
    }
}

// Returns before touching the status when the cursors are missing, so kUnusable lasts; with a
// usable word, an earlier call's status is cleared.
bool CCustomizedDictionaryCursor::CheckWord(const CWordRef* word) {
    if (base_.cursor == nullptr) {
        return false;
    }
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    SetStatus(0);
    return true;
}

bool CCustomizedDictionaryCursor::Failed(SideState& side) {
    if (side.cursor->GetStatus() != 0) {
        SetStatus(side.cursor->GetStatus());
        return true;
    }
    if (side.dictionary->HasError()) {
        SetStatus(side.dictionary->GetStatus());
        return true;
    }
    return false;
}

// True means that nothing failed, not that a key was found: an empty side.key tells that. key may
// refer to side.key itself, as in Refresh, so it must not be read after side.key is assigned.
bool CCustomizedDictionaryCursor::SeekSide(SideState& side, const CDynString& key, CWordRef* word) {
    if (side.cursor->SeekNearest(word, key)) {
        side.key = word->GetRootKey();
        return true;
    }
    side.key = CDynString();
    return !Failed(side);
}

bool CCustomizedDictionaryCursor::StepSide(SideState& side, bool forward, CWordRef* word) {
    const bool stepped = forward ? side.cursor->Next(word) : side.cursor->Previous(word);
    if (stepped) {
        side.key = word->GetRootKey();
        return true;
    }
    side.key = CDynString();
    return !Failed(side);
}

// Seeks each side's own key again, so that a step starts from what the dictionaries hold now; a
// side without a key is left alone.
bool CCustomizedDictionaryCursor::Refresh(CWordRef* word) {
    for (SideState* side : {&customization_, &base_}) {
        if (!IsBlank(side->key) && !SeekSide(*side, side->key, word)) {
            return false;
        }
    }
    return true;
}

bool CCustomizedDictionaryCursor::SeekNearest(CWordRef* word, CDynString key) {
    if (!CheckWord(word)) {
        return false;
    }
    // Cleared first, so that a failed seek leaves no side chosen and later steps are refused.
    side_ = kNoSide;
    if (!SeekSide(customization_, key, word) || !SeekSide(base_, key, word)) {
        return false;
    }
    const CDynString& baseKey = base_.key;
    const CDynString& customizationKey = customization_.key;
    if (IsBlank(baseKey) && IsBlank(customizationKey)) {
        word->ClearEntries();
        return false;
    }
    switch (ChooseSide(key, customizationKey, baseKey)) {
    case CustomizedSide::kCustomization:
        side_ = kCustomizationSide;
        break;
    case CustomizedSide::kBase:
        side_ = kBaseSide;
        break;
    case CustomizedSide::kUndecided:
        // The base's neighbour is nearer; the customization may hold it too.
        if (!SeekSide(customization_, baseKey, word)) {
            return false;
        }
        // baseKey is still the base's key, but the seek has just moved customization_.key. If the
        // two are now equal, both hold the headword and the customization's record hides the
        // base's.
        side_ = customization_.key == baseKey ? kCustomizationSide : kBaseSide;
        break;
    }
    return Reread(word);
}

bool CCustomizedDictionaryCursor::Next(CWordRef* word) {
    return Step(word, true);
}

bool CCustomizedDictionaryCursor::Previous(CWordRef* word) {
    return Step(word, false);
}

// Base keys a and c with customization keys b and c are walked forward as a, b, c, the c coming
// from the customization. On the step after that, the base passes c first, then the customization.
bool CCustomizedDictionaryCursor::Step(CWordRef* word, bool forward) {
    if (!CheckWord(word)) {
        return false;
    }
    if (side_ == kNoSide || !Refresh(word)) {
        return false;
    }
    // Going forward the smaller key is the next one; going back the greater.
    const auto behindOrEqual = [forward](const CDynString& a, const CDynString& b) {
        const int order = CompareEntryKeys(a, b);
        return forward ? order >= 0 : order <= 0;
    };
    SideState& current = side_ == kBaseSide ? base_ : customization_;
    SideState& other = side_ == kBaseSide ? customization_ : base_;
    // The other side catches up until it is past the current key; a key both
    // hold is passed on both sides.
    const auto otherBehind = [&]() {
        if (IsBlank(base_.key) || IsBlank(customization_.key)) {
            return false;
        }
        return side_ == kBaseSide ? behindOrEqual(base_.key, customization_.key)
                                  : behindOrEqual(customization_.key, base_.key);
    };
    while (otherBehind()) {
        if (!StepSide(other, forward, word)) {
            return false;
        }
    }
    if (!StepSide(current, forward, word)) {
        return false;
    }
    if (IsBlank(base_.key) && IsBlank(customization_.key)) {
        side_ = kNoSide;
        word->ClearEntries();
        return false;
    }
    // The nearer key in the direction of the step is shown; behindOrEqual also holds for equal
    // keys, which gives ties to the customization.
    if (IsBlank(customization_.key)) {
        side_ = kBaseSide;
    } else if (IsBlank(base_.key) || behindOrEqual(base_.key, customization_.key)) {
        side_ = kCustomizationSide;
    } else {
        side_ = kBaseSide;
    }
    return Reread(word);
}

bool CCustomizedDictionaryCursor::Reread(CWordRef* word) {
    if (!CheckWord(word)) {
        return false;
    }
    if (side_ == kNoSide) {
        word->ClearEntries();
        return false;
    }
    SideState& side = side_ == kBaseSide ? base_ : customization_;
    word->ClearEntries();
    if (!side.cursor->Reread(word)) {
        Failed(side);
        return false;
    }
    if (side.dictionary->HasError()) {
        return !Failed(side);
    }
    return true;
}

bool CCustomizedDictionaryCursor::NextHeadword(CWordRef* word) {
    return StepHeadword(word, true);
}

bool CCustomizedDictionaryCursor::PreviousHeadword(CWordRef* word) {
    return StepHeadword(word, false);
}

bool CCustomizedDictionaryCursor::StepHeadword(CWordRef* word, bool forward) {
    if (!CheckWord(word)) {
        return false;
    }
    if (side_ == kNoSide || !Refresh(word)) {
        return false;
    }
    if (side_ == kBaseSide) {
        // Past the base's headword, in the direction of the step.
        while (!IsBlank(customization_.key)) {
            // With the base at m and customization keys k, m and p, a forward step passes k and m
            // and stops at p.
            const int order = CompareEntryKeys(customization_.key, base_.key);
            if (forward ? order > 0 : order < 0) {
                break;
            }
            if (!StepSide(customization_, forward, word)) {
                return false;
            }
        }
    } else if (!StepSide(customization_, forward, word)) {
        return false;
    }
    if (IsBlank(customization_.key)) {
        // The customization has no headword further on.
        word->ClearEntries();
        return false;
    }
    // Copied because Seek may move customization_.key. The step succeeds just when the
    // customization's record is the one shown afterwards.
    const CDynString target = customization_.key;
    return Seek(word, target) && side_ == kCustomizationSide && Reread(word);
}

std::int32_t CCustomizedDictionaryCursor::Origin() {
    if (side_ != kCustomizationSide) {
        return 0;
    }
    // 2 when both sides stand on the same key, so that the customization's record hides one of the
    // base. With the customization at "dog", a base at "dog" gives 2 and a base at "dot" gives 1.
    return customization_.key == base_.key ? 2 : 1;
}
