/*
 * Both conversions are the inherited ones, run with the legacy format.
 */
#include "dictionary/legacy_entry_record.h"

void CLegacyEntryRecord::Unpack() {
    UnpackAs(Format::kLegacy);
}

void CLegacyEntryRecord::Pack() {
    PackAs(Format::kLegacy);
}
