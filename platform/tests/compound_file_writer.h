/*
 * Builds the file in a string that CompoundFile sizes and zeroes first; the Put functions then
 * write fields at absolute offsets and never make it longer. Header, allocation table and
 * directory are filled in that order, and bytes nobody writes stay zero, among them the unused
 * entries of the last directory sector. The offset constants let a test change a field of the
 * finished bytes with the same functions.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A minimal writer of compound files for tests and fuzz seeds: version 3
// (512-byte sectors), one allocation-table sector (sector 0), the directory
// from sector 1 on, every stream empty. The root's children are linked as a
// chain of right siblings in the order given.
namespace compound_file_writer {

constexpr std::uint8_t kStorage = 1;
constexpr std::uint8_t kStream = 2;
constexpr std::size_t kSectorSize = 512;
// Offsets a test may damage.
constexpr std::size_t kFirstDirectorySectorOffset = 48;
constexpr std::size_t kTableOffset = kSectorSize;         // sector 0
constexpr std::size_t kDirectoryOffset = 2 * kSectorSize; // sector 1
constexpr std::size_t kEntrySize = 128;

struct Child {
    std::string name; // ASCII
    std::uint8_t type;
};

// Low byte first: 0xFFFE is stored as FE FF. Both bytes must already exist in the string.
inline void PutWord(std::string& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

inline void PutLong(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// The name goes in as 16-bit units in a field of 64 bytes, so it may have at most 31 characters
// beside its terminating zero.
inline void PutEntry(std::string& bytes, std::size_t offset, const std::string& name,
                     std::uint8_t type, std::uint32_t right, std::uint32_t child) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        PutWord(bytes, offset + 2 * i, static_cast<unsigned char>(name[i]));
    }
    // The length is in bytes and counts the terminator: "Root Entry", ten characters, gives 22.
    PutWord(bytes, offset + 64, static_cast<std::uint16_t>(2 * (name.size() + 1)));
    bytes[offset + 66] = static_cast<char>(type);
    bytes[offset + 67] = 1; // black
    // No left sibling: the tree is a plain chain to the right.
    PutLong(bytes, offset + 68, 0xFFFFFFFF);
    PutLong(bytes, offset + 72, right);
    PutLong(bytes, offset + 76, child);
    // The end-of-chain mark as first sector: the stream has no data.
    PutLong(bytes, offset + 116, 0xFFFFFFFE);
}

// The single table sector has 128 entries and the first is its own, which leaves 127 directory
// sectors, or 507 children beside the root. More would write past the table into the directory.
inline std::string CompoundFile(const std::vector<Child>& children) {
    const std::size_t entries = children.size() + 1;
    // Rounds up to whole sectors of four entries: 5 entries give (5 + 3) / 4 = 2.
    const std::size_t directory_sectors = (entries + 3) / 4;
    std::string bytes((2 + directory_sectors) * kSectorSize, '\0');

    const unsigned char signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (std::size_t i = 0; i < sizeof signature; ++i) {
        bytes[i] = static_cast<char>(signature[i]);
    }
    PutWord(bytes, 24, 0x3E);
    PutWord(bytes, 26, 3);
    PutWord(bytes, 28, 0xFFFE);
    // Sector sizes are stored as powers of two: 9 stands for 512 bytes, and the 6 below for 64.
    PutWord(bytes, 30, 9);
    PutWord(bytes, 32, 6);
    PutLong(bytes, 44, 1);
    PutLong(bytes, kFirstDirectorySectorOffset, 1);
    PutLong(bytes, 56, 4096);
    PutLong(bytes, 60, 0xFFFFFFFE);
    PutLong(bytes, 68, 0xFFFFFFFE);
    PutLong(bytes, 76, 0);
    // The header lists 109 table sectors, up to its end at 76 + 4 * 109 = 512; all but the first
    // are marked free.
    for (std::size_t i = 1; i < 109; ++i) {
        PutLong(bytes, 76 + 4 * i, 0xFFFFFFFF);
    }

    for (std::size_t i = 0; i < kSectorSize / 4; ++i) {
        PutLong(bytes, kTableOffset + 4 * i, 0xFFFFFFFF);
    }
    // Sector 0 is marked as holding the table itself.
    PutLong(bytes, kTableOffset, 0xFFFFFFFD);
    // Two directory sectors give the chain 1, 2, end.
    for (std::size_t s = 1; s <= directory_sectors; ++s) {
        PutLong(bytes, kTableOffset + 4 * s,
                s == directory_sectors ? 0xFFFFFFFE : static_cast<std::uint32_t>(s + 1));
    }

    PutEntry(bytes, kDirectoryOffset, "Root Entry", 5, 0xFFFFFFFF,
             children.empty() ? 0xFFFFFFFF : 1);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Child i is entry i + 1, since the root is entry 0, so its right sibling is entry i + 2.
        const auto right = i + 1 < children.size() ? static_cast<std::uint32_t>(i + 2) : 0xFFFFFFFF;
        PutEntry(bytes, kDirectoryOffset + (i + 1) * kEntrySize, children[i].name, children[i].type,
                 right, 0xFFFFFFFF);
    }
    return bytes;
}

} // namespace compound_file_writer
