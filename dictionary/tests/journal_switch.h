#pragma once

#include "core/dyn_string.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/isam_table.h"
#include "dictionary/tests/text_record.h"

// Switches the journal of the dictionary at `path` (without extension) on,
// as the dictionary editor does: its changes from then on keep the entries
// they replace.
inline bool SwitchJournalOn(const CDynString& path) {
    TextRecord record;
    CIsamTable table(path + ".CDS", path + ".CDD", path + ".CDI", &record,
                     EmptyTablePropertyList());
    return table.AddPropertyResource(
        CTableProperty(CIsamDictionary::kPropertyJournal, "journal", "1", 0));
}
