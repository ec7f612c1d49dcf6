/*
 * Finds the version note in an ELF file's bytes and decodes it into blocks of named texts. The
 * entry points wrap a span or an open file in a byte source, and one shared reader goes from the
 * identification bytes to the header, the section-name table and the section headers, until the
 * note section is copied into memory and its notes are walked. Class and byte order are settled
 * once, at the start, and handed down as a shape and a number reader. Failure is reported as an
 * empty optional, without a reason.
 */
#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/version_note/version_note.h"

namespace platform {
namespace {

constexpr std::uint32_t kSectionNote = 7;
constexpr std::uint16_t kSectionIndexEscape = 0xffff;

// Numbers of the file's byte order, read from a buffer that holds them.
class Numbers {
public:
    explicit Numbers(bool big_endian) : big_endian_(big_endian) {}

    // Works byte by byte, so the host's byte order and the buffer's alignment do not matter: 01 02
    // gives 0x0102 in big-endian order and 0x0201 in little-endian order. The width must be at
    // most 8.
    std::uint64_t Read(const unsigned char* at, int width) const {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i) {
            const int shift = big_endian_ ? 8 * (width - 1 - i) : 8 * i;
            // The byte is widened before the shift, as an int cannot be shifted by 32 bits or
            // more.
            value |= std::uint64_t{at[i]} << shift;
        }
        return value;
    }

private:
    bool big_endian_;
};

// The places of the header's and a section header's fields, by class.
struct ElfShape {
    int header_size;
    int section_header_size;
    int word; // an address or offset: 4 or 8 bytes
    int section_offset_at;
    int section_count_at;
    // The place of the index of the section that holds the names, not of the names themselves.
    int section_names_at;
    int section_entry_size_at;
};

constexpr ElfShape kElf32{52, 40, 4, 32, 48, 50, 46};
constexpr ElfShape kElf64{64, 64, 8, 40, 60, 62, 58};

struct Section {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint64_t alignment = 0;
};

// The size is compared with what is left after the offset, because a sum could wrap round: offset
// 8 and size 2^64 - 4 would add up to 4 and seem to fit. The first test keeps the subtraction from
// wrapping.
bool InFile(const ByteSource& bytes, std::uint64_t offset, std::uint64_t size) {
    return offset <= bytes.Size() && size <= bytes.Size() - offset;
}

std::optional<Section> ReadSection(const ByteSource& bytes, const ElfShape& shape,
                                   const Numbers& numbers, std::uint64_t at) {
    // Holds the larger of the two section header sizes.
    unsigned char raw[64];
    if (!bytes.Read(at, shape.section_header_size, raw))
        return std::nullopt;
    const int w = shape.word;
    Section section;
    section.name = static_cast<std::uint32_t>(numbers.Read(raw, 4));
    section.type = static_cast<std::uint32_t>(numbers.Read(raw + 4, 4));
    // flags and address lie between the type and the offset.
    const int offset_at = 8 + 2 * w;
    // With 8-byte words the offset is at 24, the size at 32 and the alignment at 48; with 4-byte
    // words they are at 16, 20 and 32.
    section.offset = numbers.Read(raw + offset_at, w);
    section.size = numbers.Read(raw + offset_at + w, w);
    // The 8 steps over link and info, which are four bytes each in both classes.
    section.alignment = numbers.Read(raw + offset_at + 2 * w + 8, w);
    if (!InFile(bytes, section.offset, section.size))
        return std::nullopt;
    return section;
}

bool NameIs(const ByteSource& bytes, const Section& names, std::uint32_t index,
            const char* wanted) {
    // The ending NUL is compared too, so a longer name that merely begins with the wanted one does
    // not match.
    const std::size_t length = std::strlen(wanted) + 1;
    if (index > names.size || length > names.size - index)
        return false;
    std::string found(length, '\0');
    if (!bytes.Read(names.offset + index, length, reinterpret_cast<unsigned char*>(found.data())))
        return false;
    return std::memcmp(found.data(), wanted, length) == 0;
}

// Splits a descriptor into its NUL-ended texts; nothing when the last one
// has no end.
std::optional<std::vector<std::string>> Texts(const unsigned char* at, std::size_t size) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (at[i] == 0) {
            texts.emplace_back(reinterpret_cast<const char*>(at) + start, i - start);
            start = i + 1;
        }
    }
    // The start is one past the last NUL, so it equals the size only if the descriptor ends with
    // one: the bytes 'a', 0, 'b' leave it at 2 of 3. An empty descriptor passes with no texts, and
    // DecodeBlock refuses it.
    if (start != size)
        return std::nullopt;
    return texts;
}

bool IsTranslationKey(const std::string& key) {
    return key.size() == 8 && key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// The key and its name and value pairs make an odd number of texts: two pairs give five. A key
// alone is accepted as a block without strings.
std::optional<VersionBlock> DecodeBlock(const unsigned char* at, std::size_t size) {
    auto texts = Texts(at, size);
    if (!texts || texts->empty() || texts->size() % 2 != 1 || !IsTranslationKey(texts->front()))
        return std::nullopt;
    VersionBlock block;
    block.translation = texts->front();
    for (std::size_t i = 1; i < texts->size(); i += 2)
        block.strings.emplace_back((*texts)[i], (*texts)[i + 1]);
    return block;
}

// Rounds up to a multiple of the padding, which must not be zero: 22 becomes 24 with a padding of
// 4, and 24 stays 24.
std::uint64_t Padded(std::uint64_t size, std::uint64_t padding) {
    return (size + padding - 1) / padding * padding;
}

// The version blocks of a note section's notes; nothing when a note runs
// past the section or a version note is malformed.
std::optional<VersionNote> ReadNotes(const std::vector<unsigned char>& section,
                                     const Numbers& numbers, std::uint64_t padding) {
    // The name size stored in a note counts the ending NUL, so this one does too.
    const std::size_t owner_size = std::strlen(kVersionNoteOwner) + 1;
    VersionNote note;
    std::uint64_t at = 0;
    while (at < section.size()) {
        // A note starts with three four-byte numbers; a shorter remainder spoils the whole
        // section.
        if (section.size() - at < 12)
            return std::nullopt;
        const std::uint64_t name_size = numbers.Read(&section[at], 4);
        const std::uint64_t desc_size = numbers.Read(&section[at + 4], 4);
        const std::uint64_t type = numbers.Read(&section[at + 8], 4);
        at += 12;
        // Name and descriptor each end at the section's note alignment.
        if (name_size > section.size() - at)
            return std::nullopt;
        const unsigned char* name = &section[at];
        // The position is padded, not the name's size: with a padding of 8, a four-byte name after
        // the 12-byte header ends at 16 and needs no padding. The cap lets the last note go
        // without its padding.
        at = std::min<std::uint64_t>(Padded(at + name_size, padding), section.size());
        if (desc_size > section.size() - at)
            return std::nullopt;
        const unsigned char* desc = &section[at];
        at = std::min<std::uint64_t>(Padded(at + desc_size, padding), section.size());
        // The position already stands at the next note, so a foreign one is simply passed over.
        // The sizes are compared first, which keeps memcmp within the name.
        if (name_size != owner_size || std::memcmp(name, kVersionNoteOwner, owner_size) != 0 ||
            type != kVersionNoteType)
            continue;
        auto block = DecodeBlock(desc, desc_size);
        if (!block)
            return std::nullopt;
        note.blocks.push_back(std::move(*block));
    }
    // A note that is returned therefore has at least one block.
    if (note.blocks.empty())
        return std::nullopt;
    return note;
}

// The bytes stay the caller's and must outlive the source.
class SpanSource : public ByteSource {
public:
    explicit SpanSource(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool Read(std::uint64_t offset, std::size_t size, unsigned char* out) const override {
        if (!InFile(*this, offset, size))
            return false;
        // An empty section's buffer may be no buffer at all: a read of no
        // bytes copies nothing.
        if (size != 0)
            std::memcpy(out, bytes_.data() + offset, size);
        return true;
    }

private:
    std::span<const unsigned char> bytes_;
};

// Reads on demand, so a large program is not brought into memory for its small note. The size is
// taken once, on opening.
class FileSource : public ByteSource {
public:
    explicit FileSource(const std::string& path) : file_(path, std::ios::binary) {
        if (file_.seekg(0, std::ios::end))
            size_ = static_cast<std::uint64_t>(file_.tellg());
    }
    bool IsOpen() const { return file_.is_open() && file_.good(); }
    std::uint64_t Size() const override { return size_; }
    bool Read(std::uint64_t offset, std::size_t size, unsigned char* out) const override {
        if (!InFile(*this, offset, size))
            return false;
        // A short read leaves the stream in a failed state, in which later seeks and reads would
        // do nothing.
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
        file_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(file_.gcount()) == size;
    }

private:
    // Reading moves the stream's position even in a const method, so two threads must not share
    // one source.
    mutable std::ifstream file_;
    std::uint64_t size_ = 0;
};

} // namespace

std::optional<VersionNote> ReadVersionNote(const ByteSource& bytes) {
    // Takes the 16 identification bytes first, then the whole header once the class tells its
    // size.
    unsigned char ident[64];
    // The magic is written as two literals because an E right after \x7f would be read as part of
    // the escape.
    if (!bytes.Read(0, 16, ident) || std::memcmp(ident,
                                                 "\x7f"
                                                 "ELF",
                                                 4) != 0)
        return std::nullopt;
    // Byte 4 is the class, 1 for 32 bits and 2 for 64; byte 5 is the byte order, 1 for
    // little-endian and 2 for big-endian.
    if ((ident[4] != 1 && ident[4] != 2) || (ident[5] != 1 && ident[5] != 2))
        return std::nullopt;
    const ElfShape& shape = ident[4] == 1 ? kElf32 : kElf64;
    const Numbers numbers(ident[5] == 2);
    if (!bytes.Read(0, shape.header_size, ident))
        return std::nullopt;
    const std::uint64_t table = numbers.Read(ident + shape.section_offset_at, shape.word);
    const std::uint64_t entry_size = numbers.Read(ident + shape.section_entry_size_at, 2);
    const std::uint64_t count = numbers.Read(ident + shape.section_count_at, 2);
    const std::uint64_t names_index = numbers.Read(ident + shape.section_names_at, 2);
    // Entries may be larger than the known header, as the table is walked by the file's own entry
    // size. Both factors are two-byte numbers, so the product cannot overflow.
    if (count == 0 || entry_size < static_cast<std::uint64_t>(shape.section_header_size) ||
        names_index >= count || names_index == kSectionIndexEscape ||
        !InFile(bytes, table, count * entry_size))
        return std::nullopt;
    const auto names = ReadSection(bytes, shape, numbers, table + names_index * entry_size);
    if (!names)
        return std::nullopt;
    // Entry 0 is the reserved null section of ELF.
    for (std::uint64_t index = 1; index < count; ++index) {
        const auto section = ReadSection(bytes, shape, numbers, table + index * entry_size);
        // An unreadable section does not end the search: one like .bss has a size but no bytes in
        // the file, and can fail the range check.
        if (!section)
            continue;
        if (section->type != kSectionNote ||
            !NameIs(bytes, *names, section->name, kVersionNoteSection))
            continue;
        // The limit is tested before the buffer is allocated, so a damaged size cannot ask for a
        // huge one. Alignments 0 and 1 are accepted and read with a padding of 4.
        if (section->size > kVersionNoteSectionLimit ||
            (section->alignment > 1 && section->alignment != 4 && section->alignment != 8))
            return std::nullopt;
        std::vector<unsigned char> contents(section->size);
        if (!bytes.Read(section->offset, contents.size(), contents.data()))
            return std::nullopt;
        // The first section of the right name and type decides; no later one is tried if its notes
        // are malformed.
        return ReadNotes(contents, numbers, section->alignment == 8 ? 8 : 4);
    }
    return std::nullopt;
}

std::optional<VersionNote> ReadVersionNote(std::span<const unsigned char> bytes) {
    // The temporary source lives until the call returns, and the note owns copies of its texts, so
    // it does not depend on the span afterwards.
    return ReadVersionNote(SpanSource(bytes));
}

std::optional<VersionNote> ReadVersionNoteOfFile(const std::string& path) {
    FileSource file(path);
    if (!file.IsOpen())
        return std::nullopt;
    return ReadVersionNote(file);
}

} // namespace platform
