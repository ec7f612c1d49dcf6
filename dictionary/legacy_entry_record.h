#pragma once

#include <cstdint>

#include "dictionary/entry_record.h"

// The record object of the old "7.00 Dictionary" entry files
// (CLegacyDictionaryFile decodes each record into it): CEntryRecord with
// the old layout.
//
//     0    2     total length in bytes, these two and the final zero
//                included
//     2    1     number of entries n
//     3    ...   n entries, each the current-format entry up to and
//                including its note text
//     end  1     0x00
//
// Reading differs from the current format in this: the total must lie
// within the buffer and bounds every field (TBL_CORRUPT_FILE otherwise); a
// record without entries gives one entry whose root is "???" (part of
// speech 17, tag 0, alternative text " "); the auxiliary flag is not kept;
// there are no code characters, own text or numbers; an entry whose
// alternative text is "*" is kept. The entries are ordered as in the
// current format. A record over 65535 bytes is refused with
// TBL_BAD_WRITE_PARAMETERS.
class CLegacyEntryRecord : public CEntryRecord {
public:
    CLegacyEntryRecord(std::int32_t language, std::int32_t secondLanguage)
        : CEntryRecord(language, secondLanguage) {}

    void Unpack() override;
    void Pack() override;
};
