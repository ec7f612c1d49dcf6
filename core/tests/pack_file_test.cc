/*
 * Builds a small package with the real writer and reads it back through the package, its members,
 * the registry and the file-opening functions. The tests patch bytes at fixed places of that
 * package to check the reader's limits. The layout they rely on is a 54-byte header (first text at
 * 0, second at 36, version at 46, member count at 52), then 24-byte directory entries with the
 * data offset at byte 16, then the data. Tests that go through the registry first call
 * AddPackFile, and the fixture empties the shared registry afterwards.
 */
#include "core/pack_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_open.h"
#include "core/heap_seam.h"
#include "core/open_file_list.h"
#include "core/pack_file_registry.h"
#include "core/pack_member.h"
#include "core/pack_writer.h"
#include "platform/tests/temp_directory.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReadMember(CStream& member) {
    std::string bytes(static_cast<std::size_t>(member.GetLength()), '\0');
    member.Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return bytes;
}

// Three members added out of name order, two of them with lower-case names
// of 14 characters, so the directory order differs from the data order and
// two names are listed cut to 12 characters.
class PackFileTest : public ::testing::Test {
protected:
    // The sources stay in their own directory, and the home area is the directory that holds just
    // the package. A member name opened in the home area therefore finds no loose file there
    // unless a test writes one.
    void SetUp() override {
        sources_.Write("zoologist1.dat", "zoo bytes");
        sources_.Write("middle.dat", "middle\r\nlines\r\n");
        sources_.Write("alphabetic.txt", "alpha at the end");
        package_ = Pack(dir_, "data.lex", {"zoologist1.dat", "middle.dat", "alphabetic.txt"});
        InitFileAreas(dir_.Path().c_str());
    }

    // The registry is shared by the whole process and holds plain pointers, and its RemoveAll does
    // not delete what they point to. The packages are deleted first and the pointers dropped
    // after, so the next test starts with an empty registry and no dangling entries.
    void TearDown() override {
        CPackFileArray& registry = CPackFileRegistry();
        for (std::uint32_t i = 0; i < registry.GetCount(); ++i) {
            delete registry.GetAt(i);
        }
        registry.RemoveAll();
    }

    // Packs files of sources_ into `directory`/`name` and returns its path.
    std::string Pack(const TempDirectory& directory, const std::string& name,
                     const std::vector<const char*>& files) {
        CPackWriter writer;
        for (const char* file : files) {
            // The sources are given by full path, which AREA_AS_GIVEN takes without placing it in
            // one of the file areas.
            EXPECT_TRUE(writer.AddFile(AREA_AS_GIVEN, (sources_ / file).c_str()));
        }
        const std::string path = directory / name;
        EXPECT_EQ(writer.Write(AREA_AS_GIVEN, path.c_str()), PACK_WRITE_OK);
        return path;
    }

    // The package's error state after opening it.
    static std::int32_t OpenError(const std::string& path) {
        CPackFile package;
        CDynString first;
        CDynString second;
        package.OpenPackage(path.c_str(), first, second);
        return package.GetError();
    }

    TempDirectory sources_;
    TempDirectory dir_;
    std::string package_;
};

TEST_F(PackFileTest, WriterAndReaderAgreeOnTheLayout) {
    CPackFile package;
    CDynString first;
    CDynString second;
    package.OpenPackage(package_.c_str(), first, second);
    ASSERT_EQ(package.GetError(), FILE_OK);
    EXPECT_STREQ(first.GetStr(), kPackWriterFirstText);
    EXPECT_STREQ(second.GetStr(), kPackWriterSecondText);
    const std::string bytes = ReadAll(package_);
    EXPECT_EQ(bytes.find(kPackWriterFirstText), std::string::npos) << "stored scrambled";
    // The version is a counted text: one length byte, 5, and then its five characters, at bytes 46
    // to 51.
    EXPECT_EQ(bytes.substr(46, 6), "\x05V2.01");

    ASSERT_EQ(package.GetMemberCount(), 3);
    EXPECT_EQ(package.FindMember("ALPHABETIC.T"), 0) << "the directory is sorted by name";
    EXPECT_EQ(package.FindMember("MIDDLE.DAT"), 1);
    EXPECT_EQ(package.FindMember("ZOOLOGIST1.D"), 2);
    EXPECT_EQ(package.FindMember("alphabetic.t"), -1) << "compared exactly";
    EXPECT_EQ(package.FindMember("ALPHABETIC.TXT"), -1);
    // Entry 2 is ZOOLOGIST1.D, which was added first, so its data starts right after the
    // directory: 54 + 72 = 126. MIDDLE.DAT follows at 126 + 9 = 135 and ALPHABETIC.T at 135 + 15 =
    // 150, which gives a file of 166 bytes.
    EXPECT_EQ(package.GetMemberOffset(2), 54 + 3 * 24) << "data in the order added";
    EXPECT_EQ(package.GetMemberLength(2), 9);
    EXPECT_EQ(package.GetMemberLength(1), 15);
    EXPECT_EQ(package.GetMemberLength(0), 16) << "the last data runs to the end of the file";
    // Indexes outside 0 to 2 give 0 for both length and offset instead of reading past the
    // directory.
    EXPECT_EQ(package.GetMemberLength(3), 0);
    EXPECT_EQ(package.GetMemberOffset(-1), 0);
}

// A package whose system reads give at most a few bytes at a time, as a
// read may on any file.
class PiecewisePackFile : public CPackFile {
public:
    // Caps the request and leaves the real read to the base class, so count_read still tells the
    // truth. A caller that took one call for a full read would stop after 7 bytes, while the
    // 54-byte header alone needs at least eight calls.
    void ReadSome(void* buffer, std::uint32_t count, std::uint32_t& count_read) override {
        CPackFile::ReadSome(buffer, count < kPiece ? count : kPiece, count_read);
    }

    static constexpr std::uint32_t kPiece = 7;
};

TEST_F(PackFileTest, HeaderAndDirectoryAreReadAcrossShortReads) {
    PiecewisePackFile package;
    CDynString first;
    CDynString second;
    package.OpenPackage(package_.c_str(), first, second);
    ASSERT_EQ(package.GetError(), FILE_OK);
    EXPECT_STREQ(first.GetStr(), kPackWriterFirstText);
    ASSERT_EQ(package.GetMemberCount(), 3);
    EXPECT_EQ(package.FindMember("ZOOLOGIST1.D"), 2);
    EXPECT_EQ(package.GetMemberOffset(2), 54 + 3 * 24);

    // One byte short of a full header: the loop that gathers the pieces has to end with an error
    // when the file gives no more.
    PiecewisePackFile short_package;
    dir_.Write("short.lex", ReadAll(package_).substr(0, 53));
    short_package.OpenPackage((dir_ / "short.lex").c_str(), first, second);
    EXPECT_EQ(short_package.GetError(), FILE_READ_ERROR);
}

TEST_F(PackFileTest, MembersAreFoundUnderTheirUpperCaseNameCutTo12) {
    CPackFile package;
    CDynString first;
    CDynString second;
    package.OpenPackage(package_.c_str(), first, second);
    // The lookup drops the directory part and upper-cases the name, but does not cut it.
    // "alphabetic.txt" thus becomes a 14-character name that matches no entry, and the caller has
    // to ask for the 12-character form.
    const struct {
        const char* name;
        const char* bytes; // null: not found
    } cases[] = {
        {"alphabetic.t", "alpha at the end"},
        {"c:\\any\\dir\\Zoologist1.D", "zoo bytes"},
        {"MIDDLE.DAT", "middle\r\nlines\r\n"},
        {"alphabetic.txt", nullptr},
        {"middle", nullptr},
    };
    for (const auto& c : cases) {
        CPackMember member(c.name, &package, true, false, true);
        ASSERT_EQ(member.IsFound(), c.bytes != nullptr) << c.name;
        if (c.bytes != nullptr) {
            EXPECT_EQ(ReadMember(member), c.bytes) << c.name;
            EXPECT_EQ(member.GetError(), FILE_OK) << c.name;
        }
    }
    // A member made without a package is simply not found.
    CPackMember no_package("MIDDLE.DAT", nullptr, true, false, true);
    EXPECT_FALSE(no_package.IsFound());
}

TEST_F(PackFileTest, MemberReadsStopAtTheMembersEnd) {
    CPackFile package;
    CDynString first;
    CDynString second;
    package.OpenPackage(package_.c_str(), first, second);
    // Both members read through the same package file, so each has to keep a position of its own
    // and place the file before it reads.
    CPackMember zoo("ZOOLOGIST1.D", &package, true, false, true);
    CPackMember middle("MIDDLE.DAT", &package, true, false, true);

    char buffer[32] = {};
    std::uint32_t count = 0;
    // Positions count from the member's start: in "zoo bytes" position 4 is the "b", and three
    // bytes from there end at 7.
    zoo.Seek(4);
    zoo.ReadSome(buffer, 3, count);
    EXPECT_EQ(std::string(buffer, count), "byt");
    middle.ReadSome(buffer, 6, count);
    EXPECT_EQ(std::string(buffer, count), "middle") << "members of one package read in turn";
    // 32 bytes are asked for and two are left. A read that gets at least something is short but no
    // error, unlike the next one, which starts at the end and gets nothing.
    zoo.ReadSome(buffer, sizeof buffer, count);
    EXPECT_EQ(std::string(buffer, count), "es") << "cut at the member's end";
    EXPECT_EQ(zoo.Tell(), 9);
    EXPECT_EQ(zoo.GetError(), FILE_OK);
    zoo.ReadSome(buffer, 1, count);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(zoo.GetError(), FILE_READ_ERROR) << "a read at the end";

    // The error stays set until it is cleared, so it is taken here to let the next check see a
    // fresh one.
    zoo.ClearError();
    zoo.Seek(6);
    // Read differs from ReadSome in that it must deliver the full count. From position 6 it still
    // hands over the three bytes that are there, and then reports the shortage.
    zoo.Read(buffer, 10);
    EXPECT_EQ(std::string(buffer, 3), "tes");
    EXPECT_EQ(zoo.GetError(), FILE_READ_ERROR) << "Read of more than is left";

    zoo.ClearError();
    // The member's data starts at byte 126 of the package, so position -3 would fall on the
    // directory's last bytes.
    zoo.Seek(-3);
    zoo.ReadSome(buffer, 3, count);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(zoo.GetError(), FILE_READ_ERROR) << "no bytes from in front of the member";

    // Members can't be written or created, and each attempt leaves its own error code on the
    // member.
    middle.Write("x", 1);
    EXPECT_EQ(middle.GetError(), FILE_WRITE_ERROR);
    middle.ClearError();
    middle.Create();
    EXPECT_EQ(middle.GetError(), FILE_OPEN_ERROR);
    // A member reports itself closed and has no handle of its own, because the file belongs to the
    // package.
    EXPECT_TRUE(middle.IsClosed());
    EXPECT_FALSE(middle.CanClose());
    EXPECT_EQ(middle.GetHandle(), -1);
    EXPECT_EQ(package.GetError(), FILE_OK) << "the package keeps no error of its members";
}

// Members whose directory entries share an offset are the same bytes, up to
// the next larger offset.
TEST_F(PackFileTest, EntriesWithOneOffsetShareTheirBytes) {
    std::string bytes = ReadAll(package_);
    // Point MIDDLE.DAT (entry 1) at the data of ZOOLOGIST1.D (entry 2).
    bytes.replace(54 + 24 + 16, 4, bytes.substr(54 + 2 * 24 + 16, 4));
    dir_.Write("same.lex", bytes);
    CPackFile package;
    CDynString first;
    CDynString second;
    package.OpenPackage((dir_ / "same.lex").c_str(), first, second);
    ASSERT_EQ(package.GetError(), FILE_OK);
    CPackMember middle("MIDDLE.DAT", &package, true, false, true);
    // A member's length is taken from the next larger offset, not from the next entry. With
    // MIDDLE.DAT moved to 126, the next larger one is 150, so it covers 24 bytes: the 9 of the
    // first source and the 15 of the second.
    EXPECT_EQ(ReadMember(middle), "zoo bytesmiddle\r\nlines\r\n");
}

TEST_F(PackFileTest, WrongVersionsAreRefused) {
    const std::string bytes = ReadAll(package_);
    // The explicit length of 6 is needed for the last text, whose leading zero byte would
    // otherwise end the string at once. The list varies the letter case, the digits and the length
    // byte, each of which has to match.
    const std::string versions[] = {
        std::string("\x05v2.01", 6), std::string("\x05V2.02", 6), std::string("\x04V2.01", 6),
        std::string("\x06V2.01", 6), std::string("\x00V2.01", 6),
    };
    for (const std::string& version : versions) {
        std::string changed = bytes;
        changed.replace(46, 6, version);
        dir_.Write("version.lex", changed);
        // The failure message leaves out the first character, which is the unprintable length
        // byte.
        EXPECT_EQ(OpenError(dir_ / "version.lex"), FILE_OPEN_ERROR) << version.substr(1);
    }
    // A file that does not exist gives the same error code as a wrong version.
    EXPECT_EQ(OpenError(dir_ / "missing.lex"), FILE_OPEN_ERROR);
}

// Damaged packages are refused with an error state; none of them is read
// beyond its header, its directory or the file (the sanitizers watch).
TEST_F(PackFileTest, DamagedPackagesAreRefused) {
    const std::string good = ReadAll(package_);
    const std::uint32_t size = static_cast<std::uint32_t>(good.size());
    // Overwrites bytes in place, so the file keeps its size and the other offsets stay valid; each
    // case damages just one thing.
    auto with = [&good](std::size_t at, const std::string& bytes) {
        std::string changed = good;
        changed.replace(at, bytes.size(), bytes);
        return changed;
    };
    // Gives the four bytes lowest first, the order in which the directory stores offsets. The size
    // of 166 plus 1 is 0xA7, stored as A7 00 00 00.
    auto le32 = [](std::uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8),
                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    };
    // The offset cases mark the limit: in a file of 166 bytes an offset of 166 is accepted as a
    // member with no bytes, while 167 is refused. The cut directory has 102 bytes where three
    // entries need 126, and a member count of zero is refused as well.
    const struct {
        const char* what;
        std::string bytes;
        std::int32_t error;
    } cases[] = {
        {"empty file", "", FILE_READ_ERROR},
        {"short header", good.substr(0, 53), FILE_READ_ERROR},
        {"no members", with(52, std::string("\0\0", 2)), FILE_READ_ERROR},
        {"directory cut short", good.substr(0, 54 + 2 * 24), FILE_READ_ERROR},
        {"count past the file", with(52, "\xFF\xFF"), FILE_READ_ERROR},
        {"offset past the end", with(54 + 24 + 16, le32(size + 1)), FILE_READ_ERROR},
        {"negative offset", with(54 + 16, le32(0x80000000u)), FILE_READ_ERROR},
        {"offset at the end", with(54 + 24 + 16, le32(size)), FILE_OK},
    };
    for (const auto& c : cases) {
        dir_.Write("damaged.lex", c.bytes);
        // The same file name is written anew for each case, so the description is what tells the
        // cases apart in a failure.
        EXPECT_EQ(OpenError(dir_ / "damaged.lex"), c.error) << c.what;
    }
}

TEST_F(PackFileTest, OverlongCountedTextsAreCutToTheirFields) {
    std::string bytes = ReadAll(package_);
    // The three patched bytes are the length bytes of the first text, the second text and the name
    // in entry 2. A length of 255 would run far into the neighbouring fields.
    bytes[0] = '\xFF';
    bytes[36] = '\xFF';
    bytes[54 + 2 * 24] = '\xFF';
    dir_.Write("long.lex", bytes);
    CPackFile package;
    CDynString first;
    CDynString second;
    package.OpenPackage((dir_ / "long.lex").c_str(), first, second);
    ASSERT_EQ(package.GetError(), FILE_OK);
    // The first text's field runs from 0 to 35, one length byte and 35 characters. The second runs
    // from 36 to 45, which leaves 9 characters before the version at 46.
    EXPECT_EQ(first.GetLength(), 35u);
    EXPECT_EQ(second.GetLength(), 9u);
    EXPECT_EQ(package.FindMember("ZOOLOGIST1.D"), 2) << "the name is read from its field only";
}

TEST_F(PackFileTest, NoMemoryForTheDirectory) {
    CPackFile package;
    // The text starts with other content, so the check at the end shows that opening really
    // replaced it. It is set before the refusal is armed, so its own allocation can't use that up.
    CDynString first = "before";
    CDynString second;
    FailNextHeapAllocations(1);
    package.OpenPackage(package_.c_str(), first, second);
    // Takes back a refusal that was not used, so it can't hit a later allocation.
    FailNextHeapAllocations(0);
    EXPECT_EQ(package.GetError(), FILE_DIRECTORY_ERROR);
    EXPECT_EQ(package.GetMemberCount(), 0);
    EXPECT_STREQ(first.GetStr(), kPackWriterFirstText) << "the texts still come";
}

TEST_F(PackFileTest, AddPackFileRegistersGoodPackagesOnly) {
    // The result says whether something went wrong, not whether a package was added: a missing
    // file counts as success and registers nothing.
    EXPECT_TRUE(AddPackFile("MISSING.LEX")) << "a package not on disk is skipped";
    EXPECT_EQ(CPackFileRegistry().GetCount(), 0u);

    // The text is 13 bytes long, shorter than a header, so the package opens with an error and has
    // to stay out of the registry.
    dir_.Write("bad.lex", "not a package");
    EXPECT_FALSE(AddPackFile("BAD.LEX"));
    EXPECT_EQ(CPackFileRegistry().GetCount(), 0u);

    EXPECT_TRUE(AddPackFile("DATA.LEX")) << "resolved in the home area, found in any case";
    ASSERT_EQ(CPackFileRegistry().GetCount(), 1u);
    CPackFile* package = CPackFileRegistry().GetAt(0);
    // A registered package keeps its file open, since its members are read from it later.
    EXPECT_FALSE(package->IsClosed());
    EXPECT_EQ(package->GetError(), FILE_OK);
    CDynString first;
    CDynString second;
    GetPackFileTexts(first, second);
    EXPECT_STREQ(first.GetStr(), kPackWriterFirstText);
    EXPECT_STREQ(second.GetStr(), kPackWriterSecondText);
}

TEST_F(PackFileTest, AMissingLooseFileIsReadFromAPackageInItsDirectory) {
    TempDirectory other;
    other.Write("middle.dat", "the other middle");
    CPackWriter writer;
    writer.AddFile(AREA_AS_GIVEN, (other / "middle.dat").c_str());
    ASSERT_EQ(writer.Write(AREA_AS_GIVEN, (other / "other.lex").c_str()), PACK_WRITE_OK);
    // This package is registered first on purpose. Both packages list MIDDLE.DAT, so the checks
    // below can tell a choice by directory from a choice by registration order.
    ASSERT_TRUE(AddPackFile((other / "other.lex").c_str()));
    ASSERT_TRUE(AddPackFile("DATA.LEX"));

    // There is no such file on disk in the home directory, so the open falls back to the package
    // that lies in that directory.
    std::unique_ptr<CStream> member = OpenFile(AREA_HOME, "alphabetic.t");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(ReadMember(*member), "alpha at the end");
    // The mode is false for a member, which is read-only, and true for a disk file opened for
    // writing.
    EXPECT_FALSE(member->GetMode());
    EXPECT_EQ(OpenFileList()->GetNext(), nullptr) << "members are not in the open-file list";

    EXPECT_EQ(OpenFile(AREA_HOME, "alphabetic.txt"), nullptr) << "listed cut to 12";
    EXPECT_EQ(OpenFile(AREA_USER, "ALPHABETIC.T"), nullptr) << "no package in that directory";
    // Only the last separator is turned round, which gives a path with both kinds. The directory
    // still has to compare equal to the package's own.
    std::string mixed = dir_.Path();
    mixed[mixed.rfind('/')] = '\\';
    EXPECT_NE(OpenFile(AREA_AS_GIVEN, (mixed + "\\ALPHABETIC.T").c_str()), nullptr)
        << "either separator";
    // This function falls back to the registered packages in their order without comparing
    // directories, where OpenFile asks for a package in the directory of the wanted file.
    std::unique_ptr<CStream> packed = OpenReadWriteOrPacked(AREA_USER, "ALPHABETIC.T");
    ASSERT_NE(packed, nullptr) << "any directory will do";
    EXPECT_EQ(ReadMember(*packed), "alpha at the end");
    // The stream returned here lives until the end of the whole expression, long enough for
    // ReadMember to use it.
    EXPECT_EQ(ReadMember(*OpenReadWriteOrPacked(AREA_USER, "MIDDLE.DAT")), "the other middle")
        << "the first package that lists it";

    dir_.Write("middle.dat", "loose");
    EXPECT_EQ(ReadMember(*OpenFile(AREA_HOME, "MIDDLE.DAT")), "loose") << "the disk file wins";
    // With the loose file gone, the same call goes back to the package, so the choice is made anew
    // at each open.
    std::filesystem::remove(dir_ / "middle.dat");
    EXPECT_EQ(ReadMember(*OpenFile(AREA_HOME, "MIDDLE.DAT")), "middle\r\nlines\r\n")
        << "this directory's package, though the other one was registered first";
}

TEST_F(PackFileTest, OnlyTheHomeAreaAsksPackagesWhetherAFileExists) {
    ASSERT_TRUE(AddPackFile("DATA.LEX"));
    EXPECT_TRUE(FileExists(AREA_HOME, "ALPHABETIC.T"));
    // The existence check passes the name on as it is, so a name can be openable and still be
    // reported as missing.
    EXPECT_FALSE(FileExists(AREA_HOME, "alphabetic.t")) << "compared exactly";
    EXPECT_NE(OpenFile(AREA_HOME, "alphabetic.t"), nullptr) << "while opening upper-cases";
    EXPECT_FALSE(FileExists(AREA_DATA, "ALPHABETIC.T"));
    EXPECT_FALSE(FileExists(AREA_HOME, "OTHER.DAT"));

    // An error set on a registered package takes its members out of all three ways to reach them,
    // though the package stays registered.
    CPackFileRegistry().GetAt(0)->SetError(FILE_READ_ERROR);
    EXPECT_FALSE(FileExists(AREA_HOME, "ALPHABETIC.T")) << "a package in error is skipped";
    EXPECT_EQ(OpenFile(AREA_HOME, "ALPHABETIC.T"), nullptr);
    EXPECT_EQ(OpenReadWriteOrPacked(AREA_HOME, "ALPHABETIC.T"), nullptr);
}

TEST_F(PackFileTest, OpenReadWriteOrPackedOpensDiskFilesForWriting) {
    dir_.Write("loose.dat", "abc");
    std::unique_ptr<CStream> home = OpenReadWriteOrPacked(AREA_HOME, "LOOSE.DAT");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->GetMode());
    EXPECT_FALSE(home->IsShared()) << "not shared in the home area";
    // Opening for writing does not make a missing file: the result is null until the file is
    // written below.
    std::unique_ptr<CStream> data = OpenReadWriteOrPacked(AREA_AS_GIVEN, (dir_ / "b.dat").c_str());
    EXPECT_EQ(data, nullptr);
    dir_.Write("b.dat", "b");
    data = OpenReadWriteOrPacked(AREA_AS_GIVEN, (dir_ / "b.dat").c_str());
    ASSERT_NE(data, nullptr);
    // Outside the home area the same function opens the file shared.
    EXPECT_TRUE(data->IsShared());
}

} // namespace
