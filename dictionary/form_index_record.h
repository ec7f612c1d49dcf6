#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "dictionary/table_record.h"
#include "model/tagged_text_list.h"

// The record object of a form index: one key and the list of form items
// filed under it, each a text with a number and two flags (CTaggedText).
// The same record decodes the form files of the old dictionaries, which
// hold records of this format.
//
// A record is a zero-terminated byte string (no byte before the end is 0)
// of groups separated by ',' (0x2C). Consecutive items with the same text
// form one group; all items of a group get the group's number, which is
// its first item's. A plain group:
//
//     1   P: (length of the prefix the text shares with the key) + 1, with
//         bit 7 set when no tail follows
//     t   tail: the characters of the text after the prefix, each below
//         0x80; bit 7 is set on the last one
//     1   low byte of the number, or 0xFF when it is 0
//     1   high byte of the number; when the low byte is 0 it is stored plus
//         0x80; a result of 0 is stored as 0xFF
//     1   N, the number of items
//     N   per item: first flag x 8 + second flag
//
// A plain group cannot hold an item whose two flags are both 0 (its flag
// byte would end the record) nor a tail character at or above 0x80. A group
// that has either is written as an extended group, which no plain group can
// be mistaken for (a plain group's first byte is never 0x80, since prefixes
// stop at 126 characters):
//
//     1   0x80
//     1   P as in a plain group
//     1   L, the tail's length, 1 to 255 (only when a tail follows)
//     L   the tail's characters as they are
//     2   the number, as in a plain group
//     1   N
//     2N  per item: first flag + 1, second flag + 1
//
// Every other group is written byte for byte as a plain group, so records
// written before extended groups existed read as they always did.
//
// What a record can hold: numbers 0 to 0x7FFF except 0x7F00 (whose bytes
// would read back as 255), first flags 0 to 31, second flags 0 to 7, tails
// of extended groups up to 255 characters. The prefix is taken against
// the key as the table keeps it (its first 40 characters, without leading
// and trailing blanks), so a record reads back under that key. Items with
// an empty text are not stored; groups of more than 255 items are split,
// every part keeping the first item's number.
//
// Statuses (GetStatus), which Pack and Unpack each set to their outcome:
//  - TBL_BAD_WRITE_PARAMETERS (43): an item the format cannot hold; Pack
//    wrote nothing and Length is unchanged;
//  - TBL_MEMORY (15): the buffer or the list could not grow; Pack wrote
//    nothing;
//  - TBL_CORRUPT_FILE (27): the bytes break the layout (a group cut short
//    by the end, a prefix longer than the key); Unpack leaves the list
//    empty.
// The end of a record, for Unpack, is the zero byte or the size given to
// the last Reserve, whichever comes first.
class CFormIndexRecord : public CTableRecord {
public:
    static constexpr std::int32_t kMaxNumber = 0x7FFF;
    static constexpr std::int32_t kUnstorableNumber = 0x7F00;
    static constexpr std::uint8_t kMaxFirstFlag = 31;
    static constexpr std::uint8_t kMaxSecondFlag = 7;
    static constexpr std::uint8_t kGroupSeparator = ',';
    static constexpr std::uint8_t kExtendedGroup = 0x80;

    CFormIndexRecord() = default;

    unsigned char* Data() override;
    // CTableRecord::Reserve; `length` also becomes the end of the record for
    // the next Unpack (0 when the buffer could not be had).
    unsigned char* Reserve(std::uint32_t length) override;
    // The length of the string the last Pack wrote, its zero byte included;
    // 0 before.
    std::uint32_t Length() override;
    // Empties key and list.
    void Clear() override;
    CDynString GetKey() override;
    void SetKey(CDynString key) override;
    // The buffer to the list, the texts' prefixes taken from the key.
    void Unpack() override;
    // The list to the buffer: the groups, then the zero byte and one more.
    void Pack() override;

    // Key and list both.
    void SetData(const CDynString& key, const CTaggedTextList& forms);
    // The key without trailing and then leading blanks, and a copy of the
    // list (`forms` reports 3000 in its status when the copy failed).
    void GetData(CDynString& key, CTaggedTextList& forms) const;

private:
    // Decodes the groups up to the end; false when they break the layout.
    bool Decode();

    CTaggedTextList forms_;
    std::uint32_t length_ = 0;
    std::uint32_t end_ = 0;
};
