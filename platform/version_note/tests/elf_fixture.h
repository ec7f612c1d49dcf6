/*
 * Builds the input files for the note reader's tests from a short description of class, byte order
 * and note section. Notes are encoded first, with the note helpers, and placed in the fixture; the
 * builder then lays the file around them and tells where the fields to be damaged lie. The byte
 * order is given separately to the helpers and to the fixture, and the two must agree for a
 * readable file. The values are not checked, so a fixture can also describe a file that must be
 * refused.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/version_note/version_note.h"

// Small ELF files made in memory: a header, the section-name table, one note
// section and the section header table, nothing else.
namespace platform::testing {

struct ElfFixture {
    bool elf64 = true;
    bool big_endian = false;
    std::string section_name = kVersionNoteSection;
    std::uint32_t section_type = 7;
    // Goes into the section header only; the notes must already be padded to suit it.
    std::uint64_t alignment = 4;
    std::vector<unsigned char> notes;
};

// Where the built file's parts lie, for tests that damage them.
struct ElfBytes {
    std::vector<unsigned char> bytes;
    std::size_t note_header_at = 0; // the note section's header
    std::size_t header_size_at = 0; // the note section's size field
};

class Writer {
public:
    Writer(std::vector<unsigned char>& out, bool big_endian) : out_(out), big_(big_endian) {}
    // The counterpart of the reader's number decoding: 0x0102 in two bytes is appended as 02 01,
    // or as 01 02 in big-endian order.
    void Put(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            const int shift = big_ ? 8 * (width - 1 - i) : 8 * i;
            out_.push_back(static_cast<unsigned char>(value >> shift));
        }
    }
    // Counts from the start of the vector, not from where this writer began.
    void PadTo(std::size_t alignment) {
        while (out_.size() % alignment != 0)
            out_.push_back(0);
    }

private:
    std::vector<unsigned char>& out_;
    bool big_;
};

// One note: owner, type and descriptor, each part padded to `padding`.
inline std::vector<unsigned char> Note(const std::string& owner, std::uint32_t type,
                                       const std::vector<unsigned char>& desc,
                                       bool big_endian = false, std::size_t padding = 4) {
    std::vector<unsigned char> out;
    Writer put(out, big_endian);
    // Sizes are stored without padding, and the owner's counts its NUL: "Varnemont" gives 10.
    put.Put(owner.size() + 1, 4);
    put.Put(desc.size(), 4);
    put.Put(type, 4);
    out.insert(out.end(), owner.begin(), owner.end());
    out.push_back(0);
    put.PadTo(padding);
    out.insert(out.end(), desc.begin(), desc.end());
    // Ends the note on a multiple of the padding, so that notes can be joined end to end and stay
    // aligned.
    put.PadTo(padding);
    return out;
}

inline std::vector<unsigned char> VersionNoteBytes(const std::string& translation,
                                                   const std::string& file_version,
                                                   bool big_endian = false) {
    VersionBlock block{translation, {{"CompanyName", "Varnemont"}, {"FileVersion", file_version}}};
    return Note(kVersionNoteOwner, kVersionNoteType, EncodeVersionBlock(block), big_endian);
}

inline ElfBytes BuildElf(const ElfFixture& fixture) {
    const int word = fixture.elf64 ? 8 : 4;
    const std::size_t header_size = fixture.elf64 ? 64 : 52;
    const std::size_t entry_size = fixture.elf64 ? 64 : 40;
    // The explicit length 11 keeps the leading NUL from ending the text at once. It puts
    // ".shstrtab" at 1 and the note section's name at 11, the two numbers used in the section
    // headers below.
    const std::string names = std::string("\0.shstrtab\0", 11) + fixture.section_name + '\0';
    const std::size_t names_at = header_size;
    // The header needs the table's place before the table is written, so these sums must agree
    // with the PadTo(8) calls below. In a 64-bit file with the default name, the 35 bytes of names
    // end at 99 and the notes start at 104.
    const std::size_t notes_at = (names_at + names.size() + 7) / 8 * 8;
    const std::size_t table_at = (notes_at + fixture.notes.size() + 7) / 8 * 8;

    ElfBytes elf;
    std::vector<unsigned char>& out = elf.bytes;
    Writer put(out, fixture.big_endian);
    const unsigned char elf_class = fixture.elf64 ? 2 : 1;
    const unsigned char byte_order = fixture.big_endian ? 2 : 1;
    out = {0x7f, 'E', 'L', 'F', elf_class, byte_order, 1};
    out.resize(16);
    put.Put(3, 2);    // shared object
    put.Put(62, 2);   // machine
    put.Put(1, 4);    // version
    put.Put(0, word); // entry
    put.Put(0, word); // program headers
    put.Put(table_at, word);
    put.Put(0, 4); // flags
    put.Put(header_size, 2);
    put.Put(0, 2);
    put.Put(0, 2);
    put.Put(entry_size, 2);
    put.Put(3, 2); // sections
    put.Put(1, 2); // names
    out.insert(out.end(), names.begin(), names.end());
    put.PadTo(8);
    out.insert(out.end(), fixture.notes.begin(), fixture.notes.end());
    put.PadTo(8);

    auto section = [&](std::uint32_t name, std::uint32_t type, std::uint64_t offset,
                       std::uint64_t size, std::uint64_t alignment) {
        const std::size_t start = out.size();
        put.Put(name, 4);
        put.Put(type, 4);
        put.Put(0, word); // flags
        put.Put(0, word); // address
        put.Put(offset, word);
        put.Put(size, word);
        put.Put(0, 4); // link
        put.Put(0, 4); // info
        put.Put(alignment, word);
        put.Put(0, word); // entry size
        return start;
    };
    // The order fixes the indices: null section 0, names 1, as the header says, and notes 2.
    section(0, 0, 0, 0, 0);
    section(1, 3, names_at, names.size(), 1);
    elf.note_header_at =
        section(11, fixture.section_type, notes_at, fixture.notes.size(), fixture.alignment);
    // Name and type take 8 bytes, then flags, address and offset a word each: the size is 32 bytes
    // into a 64-bit header and 20 into a 32-bit one.
    elf.header_size_at = elf.note_header_at + 8 + 3 * word;
    return elf;
}

} // namespace platform::testing
