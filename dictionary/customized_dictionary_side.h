#pragma once

#include "core/dyn_string.h"

// Which member of a customized dictionary holds the headword nearest to a
// sought key.
enum class CustomizedSide {
    kCustomization,
    kBase,
    // The base's key is nearer, unless the customization holds it as well:
    // the caller looks that up.
    kUndecided,
};

// Chooses between the customization's neighbour `customizationKey` and the
// base's neighbour `baseKey` of the sought `key` (an empty text where a
// member found none; not both empty): the base when the customization found
// none; the customization when its key is the base's or the sought one, or
// the base found none; the base when its key is the sought one; the
// customization when its key lies between the sought key and the base's
// (byte order); undecided otherwise.
CustomizedSide ChooseSide(const CDynString& key, const CDynString& customizationKey,
                          const CDynString& baseKey);
