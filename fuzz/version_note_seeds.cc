// ELF files with version notes, made by the tests' ELF writer.
#include "fuzz/seed_writer.h"
#include "platform/version_note/tests/elf_fixture.h"

namespace {

std::string Bytes(const std::vector<unsigned char>& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

// Puts three seeds under "version_note", each an ELF image that the fixture builds around the note
// bytes: one with the fixture's defaults, a 32-bit big-endian one and one with 8-byte alignment.
void WriteVersionNoteSeeds(SeedWriter& seeds) {
    namespace elf = platform::testing;
    elf::ElfFixture program;
    program.notes = elf::VersionNoteBytes("040904E4", "1.4.2");
    seeds.Put("version_note", "elf64", Bytes(elf::BuildElf(program).bytes));

    elf::ElfFixture two;
    two.elf64 = false;
    two.big_endian = true;
    two.notes = elf::VersionNoteBytes("040904E4", "1.0", true);
    // A second note directly behind the first gives the file its two blocks; both pass true as the
    // last argument, alongside big_endian.
    const auto second = elf::VersionNoteBytes("041104E4", "2.0", true);
    two.notes.insert(two.notes.end(), second.begin(), second.end());
    seeds.Put("version_note", "elf32_two_blocks", Bytes(elf::BuildElf(two).bytes));

    elf::ElfFixture padded;
    padded.alignment = 8;
    // A note with owner GNU and type 3 stands first, so the version note does not begin the note
    // bytes.
    padded.notes = elf::Note("GNU", 3, {1, 2, 3, 4, 5, 6, 7, 8}, false, 8);
    const auto version =
        elf::Note(platform::kVersionNoteOwner, platform::kVersionNoteType,
                  platform::EncodeVersionBlock({"040904E4", {{"FileVersion", "3"}}}), false, 8);
    padded.notes.insert(padded.notes.end(), version.begin(), version.end());
    seeds.Put("version_note", "elf64_padded", Bytes(elf::BuildElf(padded).bytes));
}
