#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "core/stream.h"
#include "dictionary/table_record.h"

// Reader of the old "7.00 Dictionary" files, which nothing in the system
// writes: an entry file ("IDD") whose records are old-format entry records,
// nibble-compressed, and a form file ("IID") whose records are form-index
// records, stored as zero-terminated byte strings. The file is opened read
// only; its keys are found by binary search in a three-level index and
// stepped through in order, and one record at a time is decoded into the
// record object given to the constructor, whose Unpack builds the objects.
//
// Layout (numbers little-endian, texts counted: a length byte, then the
// characters):
//
//     0     16   signature: the byte 15, then "7.00 Dictionary"
//     16    4    C, the number of keys
//     20    40   description, counted
//     124   2    N, the fan-out of every index level
//     126   2    M, the number of second-level blocks
//     128   4    R, the record area's start relative to T3
//     134   30   character table of the compressed records
//     164   3000 abbreviations, zero-terminated
//     3164  14N  first level: N x {counted key of up to 11 characters,
//                second-level block number (1 byte), 1 byte}
//     +     16N each, M second-level blocks: N x {counted key of up to 11
//                characters, 32-bit offset of a third-level block from T3}
//     T3         third-level blocks of N prefix-compressed keys: per key its
//                length L (1 to 254), the number S of leading characters
//                shared with the block's previous key (a single blank before
//                the first), the other L - S characters, then the record's
//                offset from T3 + R: 3 bytes in an entry file; in a form
//                file 2 bytes added to a 3-byte base that starts the block
//     T3 + R     records. An entry record is its length n (one byte below
//                0x80, or two bytes holding 7 and then 8 more bits) and n
//                characters in 4-bit codes, high half first: 0 to 14 the
//                table's character at that position, 15 and c (0 to 14)
//                the table's character 15 + c, 15 15 a b the character
//                a x 16 + b. A form record is a zero-terminated string.
//
// Key ordinal of position (l1, l2, l3), each 0 to N - 1: N x (N x l1 + l2)
// + l3; the C keys fill ordinals 0 to C - 1. Upper-level keys are the first
// characters of the first key of the block they name. Keys sort as
// unsigned byte strings; equal keys may follow each other, and stepping
// treats such a run as one key that stands at its first position.
//
// Failures are kept in the status (GetStatus), which every look-up and
// step of an open file sets to 0 first: kReadFailed when a read fails or
// would start past the end of the file, kCantOpen when the file could not be
// opened, kDamaged when an index block or a record breaks the layout (a key
// or record longer than its cell, a key length of 0 or 255, a block number
// beyond M), TBL_MEMORY when the record buffer cannot be had. A look-up that
// finds nothing, or a step past either end, leaves status 0. The only
// reports through the message hook are those of the opening.
class CLegacyDictionaryFile {
public:
    static constexpr std::int32_t kReadFailed = 1;
    static constexpr std::int32_t kCantOpen = 3;
    static constexpr std::int32_t kDamaged = 6;

    // A key's place in the index: the first-level entry, the entry of that
    // entry's second-level block, and the cell of that entry's third-level
    // block.
    struct Position {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        std::uint16_t third = 0;
        friend bool operator==(const Position&, const Position&) = default;
    };

    // Opens the file `name` (used as given) for reading and checks its
    // header. When the file cannot be opened or memory runs out: kCantOpen.
    // When the header or the first level cannot be read whole: the report
    // "Error reading " + name and kCantOpen. When the signature differs: the
    // report name + " is wrong version" and kCantOpen. A failed file holds
    // no keys. An empty name opens nothing and leaves an empty file with
    // status 0. `record` (not owned) receives every record decoded and must
    // outlive this object; `compressed` is true for an entry file, false for
    // a form file.
    CLegacyDictionaryFile(const CDynString& name, CTableRecord* record, bool compressed);
    CLegacyDictionaryFile(const CLegacyDictionaryFile&) = delete;
    CLegacyDictionaryFile& operator=(const CLegacyDictionaryFile&) = delete;
    // Closes the file.
    virtual ~CLegacyDictionaryFile();

    // True when `key` is in the file, compared exactly; the current position
    // is the nearest key (see ReadRecord).
    bool FindExact(const CDynString& key);
    // Stands on `key`, or when it is missing on a neighbour of it (the key
    // before or after it), and decodes that key's record into the record
    // object: Reserve of 16384 bytes, Clear, the record's bytes, Reserve of
    // the bytes decoded (so that the record object reads no further), SetKey
    // of the key found, Unpack. False on a failure, and without a record
    // object.
    bool ReadRecord(const CDynString& key);
    // The first key above `key`, or below it; the empty text when there is
    // none or on a failure. The current position is the key answered.
    CDynString KeyAfter(const CDynString& key);
    CDynString KeyBefore(const CDynString& key);
    // Walks back from where `text` would stand to the longest key that
    // begins `text`, decodes its record and stores the key's length in
    // `length`. The walk ends with false at the first key that is neither a
    // beginning of `text` nor at or above the first four characters of
    // `text`, and at the first key.
    bool FindLongestPrefix(const CDynString& text, std::uint8_t& length);

    // The position of the last search or step.
    void GetPosition(Position& position) const;
    // Stands on `position` and decodes its record. False for a position
    // that holds no key, and on a failure.
    bool GoTo(const Position& position);
    // From `position` to the first key of the next run of equal keys, or of
    // the previous one, decoding its record; `position` (a position past the
    // last key counts as the last key) and the current position become
    // that key's. False, with both unchanged, at the last run or the first,
    // and on a failure.
    bool Next(Position& position);
    bool Previous(Position& position);

    // The key with ordinal `ordinal`; the empty text for an ordinal outside
    // 0 to Count() - 1 and on a failure. The current position is kept.
    CDynString KeyAt(std::int32_t ordinal);
    // C, the number of keys the header gives (0 when nothing is open).
    std::int32_t Count() const { return count_; }
    // The ordinal of the current position.
    std::int32_t CurrentOrdinal() const;

    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }
    const CDynString& GetFileName() const { return name_; }
    // The header's description and abbreviations ('|'-separated) texts.
    const CDynString& GetDescription() const { return description_; }
    const CDynString& GetAbbreviations() const { return abbreviations_; }

private:
    static constexpr std::uint32_t kCellKeyCapacity = 41;
    static constexpr std::uint32_t kReadBufferSize = 512;

    // One decoded key of the loaded third-level block.
    struct Cell {
        std::uint8_t length;
        unsigned char key[kCellKeyCapacity];
        std::uint32_t offset;
    };
    struct HeapDeleter {
        void operator()(void* memory) const noexcept;
    };

    bool Open();
    // The state of a failed opening: kCantOpen, no file, no keys.
    void Fail();
    // Status 0 before an operation, unless the opening failed.
    void ClearStatus();

    // The number of keys that positions can hold: C, at most N^3, N^2 per
    // second-level block that lies within the file and N per whole
    // third-level block the rest of the file can hold; 0 when nothing is
    // open.
    std::int64_t Entries() const;
    std::int64_t OrdinalOf(const Position& position) const;
    Position PositionOf(std::int64_t ordinal) const;
    // True when `position` holds one of the keys.
    bool Holds(const Position& position) const;
    // Where the second-level block `block` starts in the file; the third
    // level starts after the last of them.
    std::int64_t SecondLevelStart(std::int32_t block) const;
    std::int64_t ThirdLevelStart() const;

    // Finds where `key` stands and makes it the current position, its
    // blocks loaded; false on a failure and when the file holds no keys.
    bool Search(const CDynString& key);
    // Makes the blocks of `position` the loaded ones.
    bool Load(const Position& position);
    // The second-level block named by first-level entry `first`.
    bool LoadSecondLevel(std::uint16_t first);
    // The third-level block named by entry `second` of the loaded
    // second-level block.
    bool LoadThirdLevel(std::uint16_t second);
    bool DecodeBlock();
    // The key with ordinal `ordinal`, its blocks loaded.
    bool KeyOf(std::int64_t ordinal, CDynString& key);
    // The record of `position` into the record object.
    bool DecodeRecord(const Position& position);
    // Each gives the number of bytes decoded, the closing zero included.
    bool DecodeCompressed(unsigned char* buffer, std::uint32_t& length);
    bool DecodeZeroTerminated(unsigned char* buffer, std::uint32_t& length);

    // Moves `ordinal` back to the first of the keys equal to its own, which
    // `key` receives.
    bool RunStart(std::int64_t& ordinal, CDynString& key);
    // `position` before a step: at most the last key, then the first of the
    // keys equal to it; its ordinal and key.
    bool Normalize(const Position& position, std::int64_t& ordinal, CDynString& key);
    // Decodes the record of `ordinal` and stands there.
    bool StepTo(std::int64_t ordinal, Position& position);

    // Byte reading through the read buffer; false at the end of the file
    // and on a failure.
    bool SeekReader(std::int64_t offset);
    bool ReadByte(std::uint8_t& byte);
    bool ReadNibble(std::uint8_t& nibble);
    bool ReadNumber(std::uint32_t bytes, std::uint32_t& value);
    // Reads `count` bytes at `offset` whole; false otherwise.
    bool ReadAt(std::int64_t offset, void* buffer, std::uint32_t count);

    // Fails the running operation with `status`; the blocks are read again
    // on the next access.
    bool Failure(std::int32_t status);

    std::int32_t status_ = 0;
    CDynString name_;
    std::unique_ptr<CStream> file_;
    std::int64_t file_length_ = 0;

    std::int32_t count_ = 0;
    CDynString description_;
    std::uint16_t fan_out_ = 255;
    std::uint16_t second_level_count_ = 0;
    std::uint32_t record_area_ = 0;
    std::array<unsigned char, 30> char_table_{};
    CDynString abbreviations_;

    std::unique_ptr<unsigned char[], HeapDeleter> first_level_;
    std::unique_ptr<unsigned char[], HeapDeleter> second_level_;
    std::int32_t second_level_loaded_ = -1;
    std::unique_ptr<Cell[], HeapDeleter> cells_;
    std::int64_t third_level_loaded_ = -1;

    Position current_;

    std::array<unsigned char, kReadBufferSize> read_buffer_{};
    std::uint32_t read_position_ = 0;
    std::uint32_t read_fill_ = 0;
    std::int16_t pending_nibble_ = -1;

    CTableRecord* record_;
    bool compressed_;
};
