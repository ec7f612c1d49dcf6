/*
 * Checks the note reader against ELF files built in memory, and once against a file on disk. The
 * accepted cases encode notes, build a file around them and look up texts in the decoded blocks.
 * The refused ones are mainly made by altering a single part of a good file, so that a refusal can
 * be laid to that part.
 */
#include "platform/version_note/version_note.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/version_note/tests/elf_fixture.h"

namespace platform {
namespace {

using testing::BuildElf;
using testing::ElfFixture;
using testing::Note;
using testing::VersionNoteBytes;

// A file without a note and a note without the text both give nothing here.
std::optional<std::string> FileVersionOf(const std::vector<unsigned char>& bytes) {
    const auto note = ReadVersionNote(bytes);
    if (!note || note->FirstBlock() == nullptr)
        return std::nullopt;
    return note->FirstBlock()->Value("FileVersion");
}

TEST(VersionNoteTest, ReadsTheFileVersionInEveryClassAndByteOrder) {
    for (const bool elf64 : {true, false}) {
        for (const bool big_endian : {false, true}) {
            ElfFixture fixture;
            fixture.elf64 = elf64;
            fixture.big_endian = big_endian;
            // The sizes and the type in a note are read in the file's byte order, so the notes are
            // encoded in the same one.
            fixture.notes = VersionNoteBytes("040904E4", "2.3.1", big_endian);
            const auto note = ReadVersionNote(BuildElf(fixture).bytes);
            // The two flags tell which of the four combinations failed.
            ASSERT_TRUE(note) << elf64 << big_endian;
            ASSERT_EQ(note->blocks.size(), 1u);
            EXPECT_EQ(note->blocks[0].translation, "040904E4");
            EXPECT_EQ(note->blocks[0].Value("FileVersion"), "2.3.1");
            EXPECT_EQ(note->blocks[0].Value("CompanyName"), "Varnemont");
            EXPECT_EQ(note->blocks[0].Value("LegalTrademarks"), std::nullopt);
        }
    }
}

TEST(VersionNoteTest, TwoTranslationsGiveTheFirstBlockAndEachByItsKey) {
    ElfFixture fixture;
    fixture.notes = VersionNoteBytes("040904E4", "1.0.0");
    const auto second = VersionNoteBytes("041104E4", "9.9.9");
    // The first note is padded to four bytes, so the second can follow it directly.
    fixture.notes.insert(fixture.notes.end(), second.begin(), second.end());
    const auto note = ReadVersionNote(BuildElf(fixture).bytes);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->FirstBlock()->Value("FileVersion"), "1.0.0");
    // The key is stored as "041104E4"; the lower-case lookup shows that case does not matter.
    ASSERT_NE(note->Block("041104e4"), nullptr);
    EXPECT_EQ(note->Block("041104e4")->Value("FileVersion"), "9.9.9");
    EXPECT_EQ(note->Block("040704E4"), nullptr);
}

TEST(VersionNoteTest, SkipsNotesOfOtherOwnersAndReadsEightBytePadding) {
    ElfFixture fixture;
    fixture.alignment = 8;
    fixture.notes = Note("GNU", 1, {1, 2, 3, 4, 5}, false, 8);
    // This note starts at 24 and its 25-byte descriptor ends at 73, padded to 80. Read with a
    // padding of 4 it would end at 76, and the four bytes left over would be refused as a cut-off
    // header, so the test fails if the alignment is not heeded.
    const auto version = Note(kVersionNoteOwner, kVersionNoteType,
                              EncodeVersionBlock({"040904E4", {{"FileVersion", "4.0"}}}), false, 8);
    fixture.notes.insert(fixture.notes.end(), version.begin(), version.end());
    EXPECT_EQ(FileVersionOf(BuildElf(fixture).bytes), "4.0");
}

TEST(VersionNoteTest, DamagedOrForeignFilesGiveNothing) {
    ElfFixture good;
    good.notes = VersionNoteBytes("040904E4", "1.0.0");
    const auto good_elf = BuildElf(good);
    // Without this check the cases below could pass merely because the base file was unreadable.
    ASSERT_TRUE(ReadVersionNote(good_elf.bytes));

    // Damages a copy of the finished bytes, leaving the sizes and offsets around the change as
    // they were.
    auto with = [&](auto change) {
        auto elf = good_elf;
        change(elf.bytes, elf);
        return elf.bytes;
    };
    // Writes in little-endian order, which suits the fixture's default of a 64-bit little-endian
    // file.
    auto put64 = [](std::vector<unsigned char>& bytes, std::size_t at, std::uint64_t value) {
        for (int i = 0; i < 8; ++i)
            bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    // Builds the file anew, so that its offsets and sizes fit the changed fixture and only the
    // intended fault is left.
    auto other_section = [&](auto edit) {
        ElfFixture fixture = good;
        edit(fixture);
        return BuildElf(fixture).bytes;
    };
    auto with_notes = [&](std::vector<unsigned char> notes) {
        ElfFixture fixture = good;
        fixture.notes = std::move(notes);
        return BuildElf(fixture).bytes;
    };
    std::vector<unsigned char> bad_desc_end =
        EncodeVersionBlock({"040904E4", {{"FileVersion", "1"}}});
    // Drops the last text's NUL. Note stores the shortened size but adds zero padding after it, so
    // the reader must go by the size and not take the padding for the end of the text.
    bad_desc_end.pop_back();

    // The bare offsets are places in the 64-bit header: 40 the section table's offset, 58 the
    // entry size and 62 the name table's index, where 9 is beyond the three sections. The
    // overflowing size is 2^64 - 9, which added to the notes' offset of 104 would wrap to 95 and
    // look harmless.
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty file", {}},
        {"not ELF", {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'}},
        {"section size past the file end",
         with([&](auto& b, auto& e) { put64(b, e.header_size_at, b.size()); })},
        {"section size overflowing the offset",
         with([&](auto& b, auto& e) { put64(b, e.header_size_at, ~std::uint64_t{0} - 8); })},
        {"section table beyond the file",
         with([&](auto& b, auto&) { put64(b, 40, b.size() + 64); })},
        {"section table cut off", with([&](auto& b, auto&) { b.resize(b.size() - 1); })},
        {"section-name index out of range", with([&](auto& b, auto&) { b[62] = 9; })},
        {"short section header entries", with([&](auto& b, auto&) { b[58] = 16; })},
        {"note type is not a note section", other_section([](auto& f) { f.section_type = 1; })},
        {"odd alignment", other_section([](auto& f) { f.alignment = 3; })},
        {"another section name", other_section([](auto& f) { f.section_name = ".note.other"; })},
        {"oversized section",
         other_section([](auto& f) { f.notes.resize(kVersionNoteSectionLimit + 4, 0); })},
        {"descriptor size past the section", with_notes([] {
             auto notes = VersionNoteBytes("040904E4", "1.0.0");
             // Byte 4 is the low byte of the descriptor size. The real size is 49 and 52 bytes
             // follow the name, so 200 runs past the section.
             notes[4] = 200;
             return notes;
         }())},
        {"descriptor text without its end",
         with_notes(Note(kVersionNoteOwner, kVersionNoteType, bad_desc_end))},
        {"translation key not hexadecimal",
         with_notes(Note(kVersionNoteOwner, kVersionNoteType,
                         EncodeVersionBlock({"0409ZZE4", {{"FileVersion", "1"}}})))},
        {"a name without its value",
         with_notes(Note(kVersionNoteOwner, kVersionNoteType,
                         {'0', '4', '0', '9', '0', '4', 'E', '4', 0, 'F', 0}))},
        {"note header cut off", with_notes({9, 0, 0, 0, 1})},
        {"empty note section", with_notes({})},
        {"only notes of other owners", with_notes(Note("GNU", 1, {1, 2, 3, 4}))},
    };
    for (const auto& test : cases)
        EXPECT_FALSE(ReadVersionNote(test.bytes)) << test.what;
}

TEST(VersionNoteTest, EveryCutOfAGoodFileBeforeItsEndGivesNothing) {
    ElfFixture fixture;
    fixture.notes = VersionNoteBytes("040904E4", "1.0.0");
    const auto bytes = BuildElf(fixture).bytes;
    // The section header table is the last part of the built file, so even the longest cut takes a
    // byte from it.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(ReadVersionNote(std::span(bytes.data(), size))) << size;
}

TEST(VersionNoteTest, ReadsAFileFromDiskAndAnswersNothingForAMissingOne) {
    ElfFixture fixture;
    fixture.notes = VersionNoteBytes("040904E4", "3.1.4");
    const auto bytes = BuildElf(fixture).bytes;
    // The process id keeps test runs at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("version_note_test_" + std::to_string(::getpid()));
    {
        // The stream is closed at the end of this block, so the bytes are on disk before they are
        // read back.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    const auto note = ReadVersionNoteOfFile(path.string());
    // Removed before the assertions, so that a failure leaves no file behind and the last check
    // finds the path missing.
    std::filesystem::remove(path);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->FirstBlock()->Value("FileVersion"), "3.1.4");
    EXPECT_FALSE(ReadVersionNoteOfFile(path.string()));
}

} // namespace
} // namespace platform
