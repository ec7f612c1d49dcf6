/*
 * Checks how member names are formed and how the writer deals with bad sources, bad targets and
 * empty members. Adding a file merely notes it; the names and sources are judged in Write, which
 * returns a status and keeps the name of the source at fault. The fixture puts an old file at the
 * target path, so a test can see whether a refused write touched it.
 */
#include "core/pack_writer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/pack_file.h"
#include "core/pack_member.h"
#include "platform/tests/temp_directory.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The listed name is what follows the last slash, backslash or colon, upper-cased and cut to 12
// characters. A path that ends in a separator leaves an empty name, which Write refuses later.
TEST(PackMemberNameTest, ListedNames) {
    const struct {
        const char* name;
        const char* listed;
    } cases[] = {
        {"table.dat", "TABLE.DAT"},
        {"lvwin.mnu", "LVWIN.MNU"},
        {"abcdefghij.txt", "ABCDEFGHIJ.T"},
        {"/some/dir\\français.lst", "FRANÇAIS.LST"},
        {"c:noext", "NOEXT"},
        {"dir/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(PackMemberName(c.name).GetStr(), c.listed) << c.name;
    }
}

class PackWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("one.dat", "1");
        dir_.Write("sub/one.dat", "another 1");
        // These two names differ in their last letter alone. Cut to 12 characters both become
        // "LONG_NAME_1.", so they clash in one package.
        dir_.Write("long_name_1.txt", "a");
        dir_.Write("long_name_1.txx", "b");
        dir_.Write("empty.dat", "");
        dir_.Write("out.lex", "a good package");
    }

    PackWriteStatus Write(const std::vector<std::string>& files) {
        CPackWriter writer;
        for (const std::string& file : files) {
            // Adding succeeds even for a missing file or a repeated name.
            EXPECT_TRUE(writer.AddFile(AREA_AS_GIVEN, (dir_ / file).c_str()));
        }
        const PackWriteStatus status = writer.Write(AREA_AS_GIVEN, (dir_ / "out.lex").c_str());
        problem_ = writer.GetProblemName().GetStr();
        return status;
    }

    TempDirectory dir_;
    std::string problem_;
};

// Failures found before writing begins name the source and leave the old
// file alone.
TEST_F(PackWriterTest, RefusedMemberLists) {
    // For a clash the name reported is the one added later, not the one that sorts later:
    // "long_name_1.txt" is blamed because it comes after "long_name_1.txx" in the list.
    const struct {
        std::vector<std::string> files;
        PackWriteStatus status;
        std::string problem;
    } cases[] = {
        {{}, PACK_WRITE_NO_MEMBERS, ""},
        {{"one.dat", "sub/one.dat"}, PACK_WRITE_DUPLICATE_NAME, "sub/one.dat"},
        {{"long_name_1.txx", "one.dat", "long_name_1.txt"},
         PACK_WRITE_DUPLICATE_NAME,
         "long_name_1.txt"},
        {{"one.dat", "missing.dat"}, PACK_WRITE_SOURCE_ERROR, "missing.dat"},
        {{"one.dat", "sub"}, PACK_WRITE_SOURCE_ERROR, "sub"},
        {{"sub/"}, PACK_WRITE_BAD_NAME, "sub/"},
    };
    for (const auto& c : cases) {
        const std::string row = c.files.empty() ? "(none)" : c.files.back();
        EXPECT_EQ(Write(c.files), c.status) << row;
        // An empty list has no source to blame, so the problem name stays empty instead of being a
        // path.
        EXPECT_EQ(problem_, c.problem.empty() ? "" : dir_ / c.problem) << row;
        EXPECT_EQ(ReadAll(dir_ / "out.lex"), "a good package") << row;
    }
}

TEST_F(PackWriterTest, AFailedWriteLeavesNoPackage) {
    CPackWriter writer;
    writer.AddFile(AREA_AS_GIVEN, (dir_ / "one.dat").c_str());
    EXPECT_EQ(writer.Write(AREA_AS_GIVEN, (dir_ / "none/out.lex").c_str()),
              PACK_WRITE_OUTPUT_ERROR);
    // The problem name is kept for sources, so it is empty when the target can't be written.
    EXPECT_EQ(writer.GetProblemName().GetLength(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "none"));
}

TEST_F(PackWriterTest, ASuccessfulWriteReplacesThePackageWholeAndLeavesNoSideFile) {
    EXPECT_EQ(Write({"one.dat"}), PACK_WRITE_OK);
    EXPECT_NE(ReadAll(dir_ / "out.lex"), "a good package");
    // The ".part" name beside the target must be gone once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.lex.part"));
}

// An empty member added in front of another must not take that one's bytes.
TEST_F(PackWriterTest, EmptyMembersRoundTrip) {
    ASSERT_EQ(Write({"empty.dat", "one.dat"}), PACK_WRITE_OK);
    CPackFile package;
    CDynString first;
    CDynString second;
    package.OpenPackage((dir_ / "out.lex").c_str(), first, second);
    ASSERT_EQ(package.GetError(), FILE_OK);
    CPackMember empty("EMPTY.DAT", &package, true, false, true);
    ASSERT_TRUE(empty.IsFound());
    // The reader derives lengths from offsets. The data starts at 54 + 48 = 102 and the file ends
    // at 103, so an empty member that shared offset 102 would read as one byte long. Its offset
    // has to be the file's end for the length to be 0.
    EXPECT_EQ(empty.GetLength(), 0);
    CPackMember one("ONE.DAT", &package, true, false, true);
    char byte = 0;
    one.Read(&byte, 1);
    EXPECT_EQ(byte, '1');
    EXPECT_EQ(one.GetLength(), 1);
    // The exact size shows that no filler byte is stored for the empty member.
    EXPECT_EQ(ReadAll(dir_ / "out.lex").size(), 54u + 2 * 24 + 1);
}

} // namespace
