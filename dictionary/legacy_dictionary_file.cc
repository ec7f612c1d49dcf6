/*
 * Reads a sorted key file through a three-level index and decodes the record that belongs to a
 * key. Opening loads the header and the first level; one second-level block and one third-level
 * block are held at a time and are replaced when a search or step needs others. A key is addressed
 * either by a Position, one index per level, or by the ordinal made of the three, and Entries
 * bounds both. Search leaves current_ at the key or a neighbour, and the look-up methods build on
 * that. Index blocks and records are read through the same byte reader, so each must seek before
 * it reads. Failures set the status and forget the loaded blocks, while a plain miss only answers
 * false.
 */
#include "dictionary/legacy_dictionary_file.h"

#include <algorithm>
#include <cstring>

#include "core/file_area.h"
#include "core/file_open.h"
#include "core/heap_seam.h"
#include "core/message_hook.h"
#include "dictionary/table_status.h"

namespace {

// The abbreviations are the header's last cell (164 + 3000 = 3164), and the first index level
// follows directly.
constexpr std::uint32_t kHeaderSize = 3164;
constexpr std::uint32_t kSignatureSize = 16;
// The first byte is the length of the 15 characters after it. The literal is split because a
// hexadecimal escape would otherwise take in the digit 7 as well.
constexpr char kSignature[kSignatureSize + 1] = "\x0F"
                                                "7.00 Dictionary";
constexpr std::uint32_t kCountOffset = 16;
constexpr std::uint32_t kDescriptionOffset = 20;
// The description's cell holds its length byte and at most 39 characters.
constexpr std::uint32_t kDescriptionCapacity = 39;
constexpr std::uint32_t kFanOutOffset = 124;
constexpr std::uint32_t kSecondLevelCountOffset = 126;
constexpr std::uint32_t kRecordAreaOffset = 128;
constexpr std::uint32_t kCharTableOffset = 134;
constexpr std::uint32_t kAbbreviationsOffset = 164;
constexpr std::uint32_t kAbbreviationsSize = 3000;

// In both sizes the length byte and 11 key characters fill the first 12 bytes. The link behind
// them has 2 bytes in the first level and 4 in the second.
constexpr std::uint32_t kFirstEntrySize = 14;
constexpr std::uint32_t kSecondEntrySize = 16;
// Upper-level entries: a counted key of at most 11 characters, then the
// block number (first level) or the third-level offset (second level).
constexpr std::uint32_t kUpperKeyCapacity = 11;
constexpr std::uint32_t kUpperLinkOffset = 12;

// Every record is decoded into a buffer of this size; a longer one is
// damage, not data.
constexpr std::uint32_t kRecordCapacity = 16384;
// A sought key of this length or more may sort before the first key of the
// block that the shortened upper-level keys lead to.
constexpr std::uint32_t kLongKey = 10;
// Nibble code that escapes to the second half of the character table.
constexpr std::uint8_t kEscape = 15;
// FindLongestPrefix uses this many leading characters of the text to decide when to stop walking
// back.
constexpr std::uint32_t kPrefixLength = 4;

// Builds the number from its highest byte down, independent of the machine's byte order: the bytes
// 34 12 (hexadecimal) give 0x1234. The count must not exceed 4.
std::uint32_t Little(const unsigned char* bytes, std::uint32_t count) {
    std::uint32_t value = 0;
    for (std::uint32_t i = count; i > 0; --i) {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

// Unsigned byte order; a key sorts before every longer key it begins.
int CompareBytes(const unsigned char* a, std::uint32_t a_length, const unsigned char* b,
                 std::uint32_t b_length) {
    const int order = std::memcmp(a, b, std::min(a_length, b_length));
    if (order != 0) {
        return order < 0 ? -1 : 1;
    }
    if (a_length == b_length) {
        return 0;
    }
    return a_length < b_length ? -1 : 1;
}

const unsigned char* Bytes(const CDynString& text) {
    return reinterpret_cast<const unsigned char*>(text.GetStr());
}

int CompareKeys(const CDynString& a, const CDynString& b) {
    return CompareBytes(Bytes(a), a.GetLength(), Bytes(b), b.GetLength());
}

CDynString FromBytes(const unsigned char* bytes, std::uint32_t length) {
    CDynString text;
    if (length != 0) {
        std::memcpy(text.GetBuffer(length), bytes, length);
        text.SetLength(length);
    }
    return text;
}

// Binary search among the first `count` entries of an upper index level
// for the last one whose key is not above the sought key (entry 0 when all
// are above it). False when an entry's key is longer than its cell.
bool SearchUpperLevel(const unsigned char* entries, std::uint32_t entry_size, std::uint32_t count,
                      const CDynString& sought, std::uint32_t& found) {
    // The bounds are signed, because high becomes -1 when the sought key lies below entry 0.
    std::int64_t low = 0;
    std::int64_t high = std::int64_t{count} - 1;
    std::int64_t probe = 0;
    int order = 0;
    while (low <= high) {
        probe = (low + high) / 2;
        const unsigned char* entry = entries + probe * entry_size;
        if (entry[0] > kUpperKeyCapacity) {
            return false;
        }
        order = CompareBytes(Bytes(sought), sought.GetLength(), entry + 1, entry[0]);
        if (order < 0) {
            high = probe - 1;
        } else if (order > 0) {
            low = probe + 1;
        } else {
            break;
        }
    }
    // The loop may end one entry too high. With keys b, d, f and sought e, the last probe is f
    // with a negative order, so the answer steps back to d. For c the last probe is b with a
    // positive order, and it stays.
    if (order < 0 && probe > 0) {
        --probe;
    }
    found = static_cast<std::uint32_t>(probe);
    return true;
}

} // namespace

void CLegacyDictionaryFile::HeapDeleter::operator()(void* memory) const noexcept {
    HeapFree(memory);
}

CLegacyDictionaryFile::CLegacyDictionaryFile(const CDynString& name, CTableRecord* record,
                                             bool compressed)
    : name_(name), record_(record), compressed_(compressed) {
    // An empty name opens nothing and does not count as a failure. Entries then answers 0, so no
    // search finds a key.
    if (name_.GetLength() != 0 && !Open()) {
        Fail();
    }
}

CLegacyDictionaryFile::~CLegacyDictionaryFile() = default;

// Any false answer makes the constructor call Fail, which drops whatever was set up so far. The
// steps here can therefore return at once without tidying up.
bool CLegacyDictionaryFile::Open() {
    file_ = OpenFile(AREA_AS_GIVEN, name_);
    if (file_ == nullptr) {
        return false;
    }
    file_length_ = file_->GetLength();
    std::array<unsigned char, kHeaderSize> header{};
    if (!ReadAt(0, header.data(), kHeaderSize)) {
        ReportMessage(("Error reading " + name_).GetStr());
        return false;
    }
    if (std::memcmp(header.data(), kSignature, kSignatureSize) != 0) {
        ReportMessage((name_ + " is wrong version").GetStr());
        return false;
    }
    count_ = static_cast<std::int32_t>(Little(&header[kCountOffset], 4));
    // The length byte comes from the file, so it is limited to what the cell can hold before the
    // characters are copied.
    description_ =
        FromBytes(&header[kDescriptionOffset + 1],
                  std::min<std::uint32_t>(header[kDescriptionOffset], kDescriptionCapacity));
    fan_out_ = static_cast<std::uint16_t>(Little(&header[kFanOutOffset], 2));
    second_level_count_ = static_cast<std::uint16_t>(Little(&header[kSecondLevelCountOffset], 2));
    record_area_ = Little(&header[kRecordAreaOffset], 4);
    std::memcpy(char_table_.data(), &header[kCharTableOffset], char_table_.size());
    // The cell is turned into a string up to its first zero byte. Setting the last byte to zero
    // keeps that scan inside the header even when the text fills the whole cell.
    header[kAbbreviationsOffset + kAbbreviationsSize - 1] = 0;
    abbreviations_ = reinterpret_cast<const char*>(&header[kAbbreviationsOffset]);

    const std::size_t fan_out = fan_out_;
    first_level_.reset(static_cast<unsigned char*>(HeapAllocate(kFirstEntrySize * fan_out)));
    if (first_level_ == nullptr) {
        return false;
    }
    if (!ReadAt(kHeaderSize, first_level_.get(), kFirstEntrySize * fan_out_)) {
        ReportMessage(("Error reading " + name_).GetStr());
        return false;
    }
    // These two buffers are only allocated here. LoadSecondLevel and DecodeBlock fill them when a
    // search or step first needs a block.
    second_level_.reset(static_cast<unsigned char*>(HeapAllocate(kSecondEntrySize * fan_out)));
    cells_.reset(static_cast<Cell*>(HeapAllocate(sizeof(Cell) * fan_out)));
    return second_level_ != nullptr && cells_ != nullptr;
}

// Dropping file_ makes Entries answer 0 and keeps ClearStatus from wiping kCantOpen, so later
// calls fail quietly with the reason preserved.
void CLegacyDictionaryFile::Fail() {
    status_ = kCantOpen;
    file_.reset();
    file_length_ = 0;
    count_ = 0;
    description_.Empty();
    abbreviations_.Empty();
    first_level_.reset();
    second_level_.reset();
    cells_.reset();
    second_level_loaded_ = -1;
    third_level_loaded_ = -1;
}

// A header may claim more keys than its index reaches (a damaged or crafted
// file): every step and look-up would then walk keys that are not there.
// Only the second-level blocks that lie within the file count, each
// addressing N third-level blocks of N keys, and only as many third-level
// blocks as the rest of the file can hold: every block is whole, and each of
// its keys takes at least its length, its shared count and its offset.
std::int64_t CLegacyDictionaryFile::Entries() const {
    // This test also protects the divisions below, and those in PositionOf, from a fan-out of
    // zero.
    if (file_ == nullptr || count_ <= 0 || fan_out_ == 0) {
        return 0;
    }
    const std::int64_t fan_out = fan_out_;
    const std::int64_t second_level_bytes = kSecondEntrySize * fan_out;
    // Only whole blocks count. With a fan-out of 100 a block takes 1600 bytes, so 4000 bytes
    // behind the first level hold two blocks, which can address 2 * 100 * 100 = 20000 keys.
    const std::int64_t blocks_present =
        std::max<std::int64_t>(0, file_length_ - SecondLevelStart(0)) / second_level_bytes;
    const std::int64_t blocks = std::min<std::int64_t>(second_level_count_, blocks_present);
    const std::int64_t least_key_bytes = compressed_ ? 5 : 4;
    // The division drops a partial block before the result is turned back into keys. In a
    // compressed file with a fan-out of 100 a block takes at least 500 bytes, so 1250 bytes allow
    // 2 blocks and thus 200 keys.
    const std::int64_t keys_present = std::max<std::int64_t>(0, file_length_ - ThirdLevelStart()) /
                                      (least_key_bytes * fan_out) * fan_out;
    return std::min({std::int64_t{count_}, fan_out * fan_out * fan_out, blocks * fan_out * fan_out,
                     keys_present});
}

// Reads the three indexes as digits of a number whose base is the fan-out: with a fan-out of 10,
// {1, 2, 3} is ordinal 123. The sum is made in 64 bits because three 16-bit digits overflow 32.
std::int64_t CLegacyDictionaryFile::OrdinalOf(const Position& position) const {
    const std::int64_t fan_out = fan_out_;
    return fan_out * (fan_out * position.first + position.second) + position.third;
}

// The inverse of OrdinalOf. The ordinal must lie below Entries(), which keeps each digit below the
// fan-out and so within 16 bits, and which ensures that the fan-out is not zero.
CLegacyDictionaryFile::Position CLegacyDictionaryFile::PositionOf(std::int64_t ordinal) const {
    const std::int64_t fan_out = fan_out_;
    const std::int64_t square = fan_out * fan_out;
    return Position{static_cast<std::uint16_t>(ordinal / square),
                    static_cast<std::uint16_t>(ordinal % square / fan_out),
                    static_cast<std::uint16_t>(ordinal % fan_out)};
}

bool CLegacyDictionaryFile::Holds(const Position& position) const {
    // Each index is tested on its own because the ordinal alone can hide a bad one: with a fan-out
    // of 10, {0, 0, 12} has the same ordinal as {0, 1, 2} but would point past the 10 cells of a
    // block.
    return position.first < fan_out_ && position.second < fan_out_ && position.third < fan_out_ &&
           OrdinalOf(position) < Entries();
}

// A failed load may have overwritten part of a buffer, so both blocks are marked as not loaded and
// will be read again. The constant false lets callers set the status and return in one statement.
bool CLegacyDictionaryFile::Failure(std::int32_t status) {
    status_ = status;
    second_level_loaded_ = -1;
    third_level_loaded_ = -1;
    return false;
}

void CLegacyDictionaryFile::ClearStatus() {
    // A file that failed to open keeps telling its owner so.
    if (file_ != nullptr) {
        status_ = 0;
    }
}

bool CLegacyDictionaryFile::ReadAt(std::int64_t offset, void* buffer, std::uint32_t count) {
    if (count == 0) {
        return true;
    }
    // The length came from a 32-bit answer, so any offset below it can be
    // sought.
    if (offset < 0 || offset >= file_length_) {
        return false;
    }
    file_->Seek(static_cast<std::int32_t>(offset));
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::uint32_t done = 0;
    // ReadSome may deliver fewer bytes than asked, so the loop collects them until the count is
    // reached, an error occurs or nothing more arrives.
    while (done < count && file_->GetError() == FILE_OK) {
        std::uint32_t got = 0;
        file_->ReadSome(bytes + done, count - done, got);
        if (got == 0) {
            break;
        }
        done += got;
    }
    // The file's error is cleared so that it cannot spoil the next read. The caller learns of the
    // failure from the short count alone.
    file_->ClearError();
    return done == count;
}

bool CLegacyDictionaryFile::SeekReader(std::int64_t offset) {
    // Buffered bytes and a half-used byte belong to the old place. If they were kept, the next
    // read would return them instead of what stands at the new offset.
    read_position_ = 0;
    read_fill_ = 0;
    pending_nibble_ = -1;
    if (offset < 0 || offset >= file_length_) {
        return false;
    }
    file_->Seek(static_cast<std::int32_t>(offset));
    const bool sought = file_->GetError() == FILE_OK;
    file_->ClearError();
    return sought;
}

bool CLegacyDictionaryFile::ReadByte(std::uint8_t& byte) {
    // Refills only when every buffered byte has been handed out. The end of the file and a read
    // error both give false.
    if (read_position_ == read_fill_) {
        std::uint32_t got = 0;
        file_->ReadSome(read_buffer_.data(), kReadBufferSize, got);
        const bool failed = file_->GetError() != FILE_OK;
        file_->ClearError();
        if (failed || got == 0) {
            return false;
        }
        read_fill_ = got;
        read_position_ = 0;
    }
    byte = read_buffer_[read_position_++];
    return true;
}

// Each byte gives its high half first and keeps the low half for the next call: 0xA7 gives 10,
// then 7. ReadByte knows nothing of a waiting half, so whole bytes must not be read in the middle
// of a nibble sequence.
bool CLegacyDictionaryFile::ReadNibble(std::uint8_t& nibble) {
    if (pending_nibble_ >= 0) {
        nibble = static_cast<std::uint8_t>(pending_nibble_);
        pending_nibble_ = -1;
        return true;
    }
    std::uint8_t byte = 0;
    if (!ReadByte(byte)) {
        return false;
    }
    nibble = byte >> 4;
    pending_nibble_ = byte & 0x0F;
    return true;
}

bool CLegacyDictionaryFile::ReadNumber(std::uint32_t bytes, std::uint32_t& value) {
    value = 0;
    for (std::uint32_t i = 0; i < bytes; ++i) {
        std::uint8_t byte = 0;
        if (!ReadByte(byte)) {
            return false;
        }
        // The lowest byte comes first in the file: 10 02 00 (hexadecimal) read as three bytes
        // gives 0x210, which is 528.
        value |= std::uint32_t{byte} << (8 * i);
    }
    return true;
}

// The second-level blocks follow the first level without gaps. With a fan-out of 100, block 2
// starts at 3164 + 1400 + 2 * 1600 = 7764.
std::int64_t CLegacyDictionaryFile::SecondLevelStart(std::int32_t block) const {
    const std::int64_t fan_out = fan_out_;
    return kHeaderSize + kFirstEntrySize * fan_out + kSecondEntrySize * fan_out * block;
}

std::int64_t CLegacyDictionaryFile::ThirdLevelStart() const {
    // The number of blocks is one more than the last block's number, so this is the first byte
    // behind the second level.
    return SecondLevelStart(second_level_count_);
}

bool CLegacyDictionaryFile::LoadSecondLevel(std::uint16_t first) {
    // The link is read as one byte, so it can name blocks 0 to 255. It is checked against the
    // header's count before an offset is made from it.
    const std::int32_t block = first_level_[kFirstEntrySize * first + kUpperLinkOffset];
    if (block >= second_level_count_) {
        return Failure(kDamaged);
    }
    if (block == second_level_loaded_) {
        return true;
    }
    // The mark is removed before the buffer is overwritten, so an incomplete block never passes
    // for the old one.
    second_level_loaded_ = -1;
    if (!ReadAt(SecondLevelStart(block), second_level_.get(), kSecondEntrySize * fan_out_)) {
        return Failure(kReadFailed);
    }
    second_level_loaded_ = block;
    return true;
}

bool CLegacyDictionaryFile::LoadThirdLevel(std::uint16_t second) {
    // The link is a byte offset from the start of the third level. The loaded block is remembered
    // by its absolute place in the file, so it stays valid when another second-level block is
    // loaded.
    const std::int64_t start =
        ThirdLevelStart() + Little(&second_level_[kSecondEntrySize * second + kUpperLinkOffset], 4);
    if (start == third_level_loaded_) {
        return true;
    }
    third_level_loaded_ = -1;
    if (!SeekReader(start)) {
        return Failure(kReadFailed);
    }
    if (!DecodeBlock()) {
        // DecodeBlock has already set the status and dropped the marks.
        return false;
    }
    third_level_loaded_ = start;
    return true;
}

// Rebuilds the full keys of a block, in which each key stores only what differs from the one
// before. After "apple", a length of 5, a shared count of 4 and the byte y give "apply". As each
// key depends on its predecessor, the block must be decoded from its start and as a whole.
bool CLegacyDictionaryFile::DecodeBlock() {
    static constexpr unsigned char kBlank[] = {' '};
    std::uint32_t base = 0;
    // An uncompressed block begins with a 3-byte base, to which the 2-byte offset of each key is
    // added. Compressed blocks have no base and store 3-byte offsets.
    if (!compressed_ && !ReadNumber(3, base)) {
        return Failure(kReadFailed);
    }
    const unsigned char* previous = kBlank;
    std::uint32_t previous_length = sizeof kBlank;
    for (std::uint32_t i = 0; i < fan_out_; ++i) {
        Cell& cell = cells_[i];
        std::uint8_t length = 0;
        std::uint8_t shared = 0;
        if (!ReadByte(length) || !ReadByte(shared)) {
            return Failure(kReadFailed);
        }
        // The length is checked before a byte is copied, because the key goes straight into the
        // cell's fixed space.
        if (length == 0 || length == 255 || length > kCellKeyCapacity) {
            return Failure(kDamaged);
        }
        // A shared count above the key's own length is cut to that length. What remains must not
        // exceed the previous key, or bytes that are not part of it would be copied. The first key
        // can share at most the single blank.
        const std::uint32_t kept = std::min(shared, length);
        if (kept > previous_length) {
            return Failure(kDamaged);
        }
        std::memcpy(cell.key, previous, kept);
        for (std::uint32_t k = kept; k < length; ++k) {
            if (!ReadByte(cell.key[k])) {
                return Failure(kReadFailed);
            }
        }
        cell.length = length;
        std::uint32_t offset = 0;
        if (!ReadNumber(compressed_ ? 3 : 2, offset)) {
            return Failure(kReadFailed);
        }
        cell.offset = base + offset;
        previous = cell.key;
        previous_length = length;
    }
    return true;
}

bool CLegacyDictionaryFile::Load(const Position& position) {
    // The order matters: the third level's offset is read from the second-level block, so that
    // block must be the right one first.
    return LoadSecondLevel(position.first) && LoadThirdLevel(position.second);
}

// The ordinal is not checked here, so callers must keep it within 0 to Entries() - 1. Neighbouring
// ordinals mostly fall into the loaded block and then cost no file access.
bool CLegacyDictionaryFile::KeyOf(std::int64_t ordinal, CDynString& key) {
    const Position position = PositionOf(ordinal);
    if (!Load(position)) {
        return false;
    }
    const Cell& cell = cells_[position.third];
    key = FromBytes(cell.key, cell.length);
    return true;
}

// Goes down the three levels and sets current_ to the key or, when it is missing, to a neighbour
// on either side. A true answer therefore only means that there is a position, and callers compare
// the key themselves. On false, current_ stays where it was.
bool CLegacyDictionaryFile::Search(const CDynString& key) {
    const std::int64_t entries = Entries();
    if (entries == 0) {
        return false;
    }
    // Only the first C positions hold keys: the search never looks at the
    // filling behind the last key.
    const Position last = PositionOf(entries - 1);
    std::uint32_t first = 0;
    if (!SearchUpperLevel(first_level_.get(), kFirstEntrySize, last.first + 1u, key, first)) {
        return Failure(kDamaged);
    }
    // Only the last block on each level can be partly filled, so the shorter limits apply only
    // when the path so far has followed the last entries.
    const auto in_last_first = static_cast<std::uint16_t>(first) == last.first;
    if (!LoadSecondLevel(static_cast<std::uint16_t>(first))) {
        return false;
    }
    std::uint32_t second = 0;
    if (!SearchUpperLevel(second_level_.get(), kSecondEntrySize,
                          in_last_first ? last.second + 1u : fan_out_, key, second)) {
        return Failure(kDamaged);
    }
    if (!LoadThirdLevel(static_cast<std::uint16_t>(second))) {
        return false;
    }
    const bool in_last_block = in_last_first && second == last.second;
    // Unlike in the upper levels, the probe is not moved back after a miss. Among b, d, f a search
    // for e ends on f and one for c on b. With equal keys it may stop at any one of them.
    std::int64_t low = 0;
    std::int64_t high = (in_last_block ? last.third + 1 : fan_out_) - 1;
    std::int64_t probe = 0;
    int order = 0;
    while (low <= high) {
        probe = (low + high) / 2;
        const Cell& cell = cells_[probe];
        order = CompareBytes(Bytes(key), key.GetLength(), cell.key, cell.length);
        if (order < 0) {
            high = probe - 1;
        } else if (order > 0) {
            low = probe + 1;
        } else {
            break;
        }
    }
    Position position{static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second),
                      static_cast<std::uint16_t>(probe)};
    // A miss below the block's first cell leaves open whether an earlier block holds the key. The
    // walk goes back to the first key that is not above the sought one, or to ordinal 0.
    if (key.GetLength() >= kLongKey && probe == 0 && order < 0) {
        // The upper levels compare shortened keys and may have chosen the
        // block after the one the key belongs to.
        for (std::int64_t ordinal = OrdinalOf(position); ordinal > 0;) {
            --ordinal;
            position = PositionOf(ordinal);
            if (!Load(position)) {
                return false;
            }
            const Cell& cell = cells_[position.third];
            if (CompareBytes(Bytes(key), key.GetLength(), cell.key, cell.length) >= 0) {
                break;
            }
        }
    }
    current_ = position;
    return true;
}

// Reads the record that belongs to a position and unpacks it into record_. True means that its
// bytes were read; whether they made sense is left in the record's own status. current_ is not
// moved, which is up to the caller.
bool CLegacyDictionaryFile::DecodeRecord(const Position& position) {
    if (record_ == nullptr || !Load(position)) {
        return false;
    }
    const Cell& cell = cells_[position.third];
    const CDynString key = FromBytes(cell.key, cell.length);
    // The cell's offset counts from the record area, whose own offset counts from the start of the
    // third level.
    if (!SeekReader(ThirdLevelStart() + record_area_ + cell.offset)) {
        return Failure(kReadFailed);
    }
    unsigned char* buffer = record_->Reserve(kRecordCapacity);
    if (buffer == nullptr) {
        // Failure is not used here: the index buffers were not touched, so the loaded blocks
        // remain good.
        status_ = TBL_MEMORY;
        return false;
    }
    record_->Clear();
    std::uint32_t length = 0;
    if (!(compressed_ ? DecodeCompressed(buffer, length) : DecodeZeroTerminated(buffer, length))) {
        return false;
    }
    // The record object reads no further than the bytes just decoded: the
    // rest of the buffer still holds the record decoded before.
    record_->Reserve(length);
    // The key stands in the index and not in the record's bytes, so the record is given it before
    // it unpacks.
    record_->SetKey(key);
    record_->Unpack();
    return true;
}

bool CLegacyDictionaryFile::DecodeCompressed(unsigned char* buffer, std::uint32_t& length) {
    std::uint8_t low = 0;
    if (!ReadByte(low)) {
        return Failure(kReadFailed);
    }
    length = low;
    // A set top bit means that a second byte carries the higher bits: 0x85 0x02 gives 5 + 2 * 128
    // = 261. A length below 128 takes one byte.
    if ((low & 0x80) != 0) {
        std::uint8_t high = 0;
        if (!ReadByte(high)) {
            return Failure(kReadFailed);
        }
        length = (low & 0x7Fu) | (std::uint32_t{high} << 7);
    }
    // A record is an entry record ending in a zero byte: it is never empty.
    if (length == 0 || length > kRecordCapacity) {
        return Failure(kDamaged);
    }
    // Each output byte takes one, two or four nibbles. A code of 0 to 14 picks that entry of the
    // table; 15 and then c picks entry 15 + c, so 15, 3 gives entry 18; 15, 15 is followed by the
    // byte itself, so 15, 15, 4, 1 gives 0x41.
    for (std::uint32_t i = 0; i < length; ++i) {
        std::uint8_t code = 0;
        if (!ReadNibble(code)) {
            return Failure(kReadFailed);
        }
        if (code < kEscape) {
            buffer[i] = char_table_[code];
            continue;
        }
        if (!ReadNibble(code)) {
            return Failure(kReadFailed);
        }
        if (code < kEscape) {
            buffer[i] = char_table_[kEscape + code];
            continue;
        }
        std::uint8_t high = 0;
        if (!ReadNibble(high) || !ReadNibble(code)) {
            return Failure(kReadFailed);
        }
        buffer[i] = static_cast<unsigned char>(high << 4 | code);
    }
    // Whatever the last nibbles gave, the record ends in a zero byte. The length is at least 1
    // here, so the index is valid.
    buffer[length - 1] = 0;
    return true;
}

bool CLegacyDictionaryFile::DecodeZeroTerminated(unsigned char* buffer, std::uint32_t& length) {
    // The length handed back includes the zero byte. A record without one in its first 16384 bytes
    // counts as damaged.
    for (std::uint32_t i = 0; i < kRecordCapacity; ++i) {
        if (!ReadByte(buffer[i])) {
            return Failure(kReadFailed);
        }
        if (buffer[i] == 0) {
            length = i + 1;
            return true;
        }
    }
    return Failure(kDamaged);
}

// A search that finds no equal key still moves current_ to the neighbour it ended on. After a true
// answer, current_ stands on a matching key, which stepping relies on.
bool CLegacyDictionaryFile::FindExact(const CDynString& key) {
    ClearStatus();
    if (!Search(key)) {
        return false;
    }
    const Cell& cell = cells_[current_.third];
    return CompareBytes(cell.key, cell.length, Bytes(key), key.GetLength()) == 0;
}

bool CLegacyDictionaryFile::ReadRecord(const CDynString& key) {
    ClearStatus();
    // The record is read even when the key found is not the one sought. If decoding fails,
    // current_ already stands at the new place.
    return Search(key) && DecodeRecord(current_);
}

CDynString CLegacyDictionaryFile::KeyAfter(const CDynString& key) {
    ClearStatus();
    if (!Search(key)) {
        return CDynString();
    }
    // Steps over keys equal to the sought one, so that the answer follows it.
    const std::int64_t entries = Entries();
    // Search may have ended below the key, on it or above it. Walking up from there, the first key
    // that is greater is the answer in each case, and current_ moves to it. When there is none,
    // current_ stays where the search left it.
    for (std::int64_t ordinal = OrdinalOf(current_); ordinal < entries; ++ordinal) {
        CDynString found;
        if (!KeyOf(ordinal, found)) {
            return CDynString();
        }
        if (CompareKeys(found, key) > 0) {
            current_ = PositionOf(ordinal);
            return found;
        }
    }
    return CDynString();
}

CDynString CLegacyDictionaryFile::KeyBefore(const CDynString& key) {
    ClearStatus();
    if (!Search(key)) {
        return CDynString();
    }
    // The mirror of KeyAfter: equal and greater keys are passed on the way down, and the first
    // smaller one is the answer.
    for (std::int64_t ordinal = OrdinalOf(current_); ordinal >= 0; --ordinal) {
        CDynString found;
        if (!KeyOf(ordinal, found)) {
            return CDynString();
        }
        if (CompareKeys(found, key) < 0) {
            current_ = PositionOf(ordinal);
            return found;
        }
    }
    return CDynString();
}

bool CLegacyDictionaryFile::FindLongestPrefix(const CDynString& text, std::uint8_t& length) {
    ClearStatus();
    if (!Search(text)) {
        return false;
    }
    const std::uint32_t start_length = std::min(text.GetLength(), kPrefixLength);
    // A prefix sorts before the text it begins, and a longer prefix after a shorter one, so
    // walking down meets the longest first. With keys hot, house, housed and the text "houseboat",
    // the search ends on housed, which does not fit, and the next key down, house, gives length 5.
    for (std::int64_t ordinal = OrdinalOf(current_); ordinal >= 0; --ordinal) {
        CDynString key;
        if (!KeyOf(ordinal, key)) {
            return false;
        }
        if (key.GetLength() <= text.GetLength() &&
            std::memcmp(key.GetStr(), text.GetStr(), key.GetLength()) == 0) {
            const Position position = PositionOf(ordinal);
            if (!DecodeRecord(position)) {
                return false;
            }
            // The position and the length are set only once the record has been read, so a failed
            // read changes neither of them.
            current_ = position;
            length = static_cast<std::uint8_t>(key.GetLength());
            return true;
        }
        // The walk gives up at the first key that is no prefix and sorts below the text's first
        // four characters. This keeps a miss from running down to the start of the file.
        if (CompareBytes(Bytes(text), start_length, Bytes(key), key.GetLength()) > 0) {
            return false;
        }
    }
    return false;
}

void CLegacyDictionaryFile::GetPosition(Position& position) const {
    position = current_;
}

bool CLegacyDictionaryFile::GoTo(const Position& position) {
    ClearStatus();
    // The position comes from the caller, so it is checked against this file's limits before it is
    // used as an index.
    if (!Holds(position) || !DecodeRecord(position)) {
        return false;
    }
    current_ = position;
    return true;
}

// Moves the ordinal back to the first of the equal keys around it and returns their key. The
// ordinal must be a valid one on entry.
bool CLegacyDictionaryFile::RunStart(std::int64_t& ordinal, CDynString& key) {
    if (!KeyOf(ordinal, key)) {
        return false;
    }
    while (ordinal > 0) {
        CDynString before;
        if (!KeyOf(ordinal - 1, before)) {
            return false;
        }
        if (!(before == key)) {
            return true;
        }
        --ordinal;
    }
    return true;
}

bool CLegacyDictionaryFile::Normalize(const Position& position, std::int64_t& ordinal,
                                      CDynString& key) {
    const std::int64_t entries = Entries();
    if (entries == 0 || position.first >= fan_out_ || position.second >= fan_out_ ||
        position.third >= fan_out_) {
        return false;
    }
    // An ordinal behind the last key is brought back to it: with 250 keys, 999 becomes 249. The
    // result is then moved to the start of its run, since a run counts as one stop.
    ordinal = std::min(OrdinalOf(position), entries - 1);
    return RunStart(ordinal, key);
}

// The caller's position and current_ change together, and only after the record has been read. A
// failed step thus leaves both where they were.
bool CLegacyDictionaryFile::StepTo(std::int64_t ordinal, Position& position) {
    const Position target = PositionOf(ordinal);
    if (!DecodeRecord(target)) {
        return false;
    }
    current_ = target;
    position = target;
    return true;
}

bool CLegacyDictionaryFile::Next(Position& position) {
    ClearStatus();
    std::int64_t ordinal = 0;
    CDynString key;
    if (!Normalize(position, ordinal, key)) {
        return false;
    }
    // A run of equal keys is one stop: stepping on from its first key
    // must leave the run, or the walk would return to it for ever.
    const std::int64_t entries = Entries();
    // With keys a, b, b, c a step from the first b compares and skips the second and lands on c.
    // Behind the last run the loop ends and the position stays unchanged.
    for (++ordinal; ordinal < entries; ++ordinal) {
        CDynString next;
        if (!KeyOf(ordinal, next)) {
            return false;
        }
        if (!(next == key)) {
            return StepTo(ordinal, position);
        }
    }
    return false;
}

bool CLegacyDictionaryFile::Previous(Position& position) {
    ClearStatus();
    std::int64_t ordinal = 0;
    CDynString key;
    // Normalize has moved to the start of the run, so ordinal 0 means that no other headword comes
    // before it.
    if (!Normalize(position, ordinal, key) || ordinal == 0) {
        return false;
    }
    --ordinal;
    // The key just before is the last of its run. In a, b, b, c a step back from c meets the
    // second b first and must go on to the first.
    return RunStart(ordinal, key) && StepTo(ordinal, position);
}

CDynString CLegacyDictionaryFile::KeyAt(std::int32_t ordinal) {
    ClearStatus();
    CDynString key;
    // The range is tested first, because KeyOf would take any ordinal for an index. current_ is
    // not moved, so listing keys does not disturb a walk.
    if (ordinal < 0 || ordinal >= Entries() || !KeyOf(ordinal, key)) {
        return CDynString();
    }
    return key;
}

std::int32_t CLegacyDictionaryFile::CurrentOrdinal() const {
    // Equal keys are counted one by one, so this is a place among the keys and not a number of
    // headwords.
    return static_cast<std::int32_t>(OrdinalOf(current_));
}
