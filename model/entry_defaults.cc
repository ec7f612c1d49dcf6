#include "model/entry_defaults.h"

// Two sets, so that a write through one kind of reference cannot show in the
// answers of the other.
CEntryDefaults& BodyEntryDefaults() {
    static CEntryDefaults defaults;
    return defaults;
}

CEntryDefaults& HandleEntryDefaults() {
    static CEntryDefaults defaults;
    return defaults;
}
