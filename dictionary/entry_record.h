#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "dictionary/table_record.h"
#include "model/simple_word_ref.h"

// The record object of a dictionary's entry table (and of its journal): one
// record holds every entry of one headword. It carries a word (a
// CSimpleWordRef whose entries are the headword's readings) and turns it
// into the bytes of one record and back.
//
// Current format (texts counted: a length byte, then the characters;
// numbers little-endian):
//
//     0    1     key length k, 0 to 40
//     1    40    key: k characters, then 40 - k zero bytes
//     41   1     number of entries n
//     42   ...   n entries, in the word's order
//     end  2     0x0000
//
// Each entry: root text (counted), part of speech, tag, alternative text
// (counted), auxiliary flag, attribute specifications (16-bit length s and
// the s characters of CAttrSpecList::ToString), number list (16-bit count m
// and m items of 4 bytes; written with m = 0, skipped when read), form text
// (counted), note text (counted), the five bytes 0x00 0x01 code1 0x01 code2,
// the entry's own text (counted, CEntryRef::GetExText), the second number
// (32-bit signed) and 7 zero bytes. A record takes 44 bytes plus, per entry,
// 28 plus the lengths of its five counted texts and its attribute text.
//
// Reading makes the entries as the dictionaries hand them out (CEntryHandle,
// a CDictEntryEx body):
//  - a record without entries gives one entry made from its key: root and
//    surface the key, part of speech 17, tag 0, alternative text " ";
//  - a '[' cuts the alternative text there, and an empty one becomes " ";
//  - the features are the bits of the specifications whose names are
//    features of the entry's part of speech (FeatureMaskByName);
//  - an entry whose alternative text is "*", trailing blanks aside, is
//    dropped;
//  - the entries whose root starts in lower case come first, in their order,
//    then the others; for German (1002) the entries whose root is not all
//    capitals come first.
//
// Statuses (GetStatus): Pack and Unpack each set it to their own outcome.
//  - TBL_MEMORY (15): the buffer could not grow; Pack wrote nothing.
//  - TBL_BAD_WRITE_PARAMETERS (43): the word does not fit the format (a text
//    over 255 characters, an attribute text over 65535, an old-format record
//    over 65535 bytes); Pack wrote nothing and Length is unchanged.
//  - TBL_CORRUPT_FILE (27): a stored length or count runs past the end of
//    the record; Unpack read nothing beyond it and left the word without
//    entries.
// The end of a record, for Unpack, is the size given to the last Reserve:
// the table reserves the stored length plus the two zero bytes it appends,
// Pack reserves exactly what it writes.
//
// The table calls the record as CTableRecord lists. The owner moves words
// in and out with SetObject and GetObject.
class CEntryRecord : public CTableRecord {
public:
    // The kind of the words the record makes.
    static constexpr std::int32_t kWordKind = 1;
    // The part of speech of the entry a record without entries gives.
    static constexpr std::uint8_t kKeyEntryPartOfSpeech = 17;
    static constexpr std::uint32_t kMaxCountedText = 255;
    static constexpr std::uint32_t kMaxAttrText = 65535;

    // Stored key empty, length 0, the word a new CSimpleWord of kind 1 with
    // the two language codes (the owning dictionary's source and target
    // languages); the word is empty when the heap refuses.
    CEntryRecord(std::int32_t language, std::int32_t secondLanguage);

    unsigned char* Data() override;
    // CTableRecord::Reserve; `length` also becomes the end of the record for
    // the next Unpack (0 when the buffer could not be had).
    unsigned char* Reserve(std::uint32_t length) override;
    // The record's word shares `object`'s body and takes its status.
    void SetObject(const CSimpleWordRef& object) override;
    // `object` shares the record's word body and takes its status.
    void GetObject(CSimpleWordRef& object) override;
    // The bytes written by the last Pack that succeeded; 0 before.
    std::uint32_t Length() override;
    // Empties the word's entry list (a shared body is copied first).
    void Clear() override;
    // With entries, the word's root key (the root of entry 0 in key form,
    // in the word's language); without, the stored key.
    CDynString GetKey() override;
    // The stored key becomes `key`.
    void SetKey(CDynString key) override;
    // The buffer to a new word of kind 1 with the record word's language
    // codes, which the record's word then holds; see the class comment.
    void Unpack() override;
    // The word to the buffer; see the class comment. The key stored is the
    // first 40 characters of GetKey.
    void Pack() override;

protected:
    enum class Format {
        kCurrent,
        // The old files' layout (CLegacyEntryRecord).
        kLegacy,
    };

    void PackAs(Format format);
    void UnpackAs(Format format);

private:
    // Reads the entries into `word`; false when the record is damaged.
    bool Decode(Format format, CSimpleWordRef& word);

    CSimpleWordRef word_;
    std::uint32_t length_ = 0;
    std::uint32_t end_ = 0;
};
