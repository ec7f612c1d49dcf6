/*
 * Decides from the three keys alone, without a look-up; the order of the tests matters, as each
 * relies on the earlier ones having failed.
 */
#include "dictionary/customized_dictionary_side.h"

#include "dictionary/entry_key.h"

CustomizedSide ChooseSide(const CDynString& key, const CDynString& customizationKey,
                          const CDynString& baseKey) {
    if (customizationKey.GetLength() == 0) {
        return CustomizedSide::kBase;
    }
    if (customizationKey == baseKey || customizationKey == key || baseKey.GetLength() == 0) {
        return CustomizedSide::kCustomization;
    }
    if (baseKey == key) {
        return CustomizedSide::kBase;
    }
    // Covers both directions. Sought b, customization d, base f gives the customization; sought b,
    // customization f, base d stays undecided.
    const bool between = (CompareEntryKeys(key, customizationKey) < 0 &&
                          CompareEntryKeys(customizationKey, baseKey) < 0) ||
                         (CompareEntryKeys(baseKey, customizationKey) < 0 &&
                          CompareEntryKeys(customizationKey, key) < 0);
    return between ? CustomizedSide::kCustomization : CustomizedSide::kUndecided;
}
