/*
 * Builds small compound files in memory with compound_file_writer, looks up a stream of the root
 * by name and compares the status. The damage tests overwrite single header, table or directory
 * fields of a good file, so each case departs from it in one place. The last test takes the same
 * bytes through a real file, where failing to open or read has its own status.
 */
#include "platform/compound_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/tests/compound_file_writer.h"
#include "platform/tests/temp_directory.h"

namespace {

namespace cfw = compound_file_writer;
using platform::CompoundFileStatus;

CompoundFileStatus Find(const std::string& bytes, const std::string& name) {
    return platform::FindRootStreamInBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size(), name);
}

// Four children and the root make five directory entries. A sector holds four, so 1Table, entry 4,
// lies alone in the second directory sector, and finding it takes both the sector chain and every
// sibling link.
std::string WordFile() {
    return cfw::CompoundFile({{"CompObj", cfw::kStream},
                              {"ObjectPool", cfw::kStorage},
                              {"WordDocument", cfw::kStream},
                              {"1Table", cfw::kStream}});
}

// A match needs the whole name, without regard to case, and an entry that is a stream: the storage
// ObjectPool counts as not found.
TEST(CompoundFileTest, FindsOnlyStreamsOfTheRootByName) {
    const struct {
        const char* what;
        std::string bytes;
        const char* name;
        CompoundFileStatus expected;
    } cases[] = {
        {"stream present", WordFile(), "WordDocument", CompoundFileStatus::kStreamFound},
        {"case is not compared", WordFile(), "WORDDOCUMENT", CompoundFileStatus::kStreamFound},
        {"last of the chain", WordFile(), "1Table", CompoundFileStatus::kStreamFound},
        {"storage of that name", WordFile(), "ObjectPool", CompoundFileStatus::kStreamNotFound},
        {"name absent", WordFile(), "PerfectOffice_MAIN", CompoundFileStatus::kStreamNotFound},
        {"prefix of a name", WordFile(), "Word", CompoundFileStatus::kStreamNotFound},
        {"empty root", cfw::CompoundFile({}), "WordDocument", CompoundFileStatus::kStreamNotFound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Find(c.bytes, c.name), c.expected) << c.what;
    }
}

// Eleven children and the root fill twelve entries, which is three sectors; the name sought is the
// very last entry.
TEST(CompoundFileTest, DirectoryOverSeveralSectors) {
    std::vector<cfw::Child> children;
    for (int i = 0; i < 10; ++i) {
        children.push_back({"S" + std::to_string(i), cfw::kStream});
    }
    children.push_back({"PerfectOffice_MAIN", cfw::kStream});
    EXPECT_EQ(Find(cfw::CompoundFile(children), "PerfectOffice_MAIN"),
              CompoundFileStatus::kStreamFound);
}

TEST(CompoundFileTest, OtherFilesAreNoCompoundFiles) {
    std::string plain(2000, 'x');
    // 300 bytes keep the signature but end inside the 512-byte header.
    std::string short_one = WordFile().substr(0, 300);
    EXPECT_EQ(Find(plain, "WordDocument"), CompoundFileStatus::kNotCompoundFile);
    EXPECT_EQ(Find(short_one, "WordDocument"), CompoundFileStatus::kNotCompoundFile);
    EXPECT_EQ(Find("", "WordDocument"), CompoundFileStatus::kNotCompoundFile);
}

// Every case looks for 1Table, the last entry of the chain, so the search cannot succeed before it
// meets the damage. The looping cases also show that it ends.
TEST(CompoundFileTest, DamagedTablesAreCorruptAndStop) {
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"byte order", [](std::string& b) { cfw::PutWord(b, 28, 0xFEFF); }},
        {"sector size", [](std::string& b) { cfw::PutWord(b, 30, 7); }},
        {"directory chain loops",
         [](std::string& b) { cfw::PutLong(b, cfw::kTableOffset + 4, 1); }},
        {"directory sector past the end",
         [](std::string& b) { cfw::PutLong(b, cfw::kFirstDirectorySectorOffset, 1000); }},
        {"directory chain runs into a free sector",
         [](std::string& b) { cfw::PutLong(b, cfw::kTableOffset + 4, 0xFFFFFFFF); }},
        {"table sector past the end", [](std::string& b) { cfw::PutLong(b, 76, 500); }},
        {"more table sectors than the file holds", [](std::string& b) { cfw::PutLong(b, 44, 90); }},
        {"table sector listed as free", [](std::string& b) { cfw::PutLong(b, 44, 2); }},
        {"more extension sectors than the file holds",
         [](std::string& b) { cfw::PutLong(b, 72, 9); }},
        {"sibling links loop",
         [](std::string& b) { cfw::PutLong(b, cfw::kDirectoryOffset + cfw::kEntrySize + 72, 1); }},
        {"sibling past the directory",
         [](std::string& b) { cfw::PutLong(b, cfw::kDirectoryOffset + cfw::kEntrySize + 72, 77); }},
        {"sibling back to the root",
         [](std::string& b) { cfw::PutLong(b, cfw::kDirectoryOffset + cfw::kEntrySize + 72, 0); }},
        {"first entry is no root", [](std::string& b) { b[cfw::kDirectoryOffset + 66] = 1; }},
        {"cut inside the directory", [](std::string& b) { b.resize(cfw::kDirectoryOffset + 10); }},
        {"header only", [](std::string& b) { b.resize(cfw::kSectorSize); }},
    };
    for (const auto& c : cases) {
        std::string bytes = WordFile();
        c.damage(bytes);
        EXPECT_EQ(Find(bytes, "1Table"), CompoundFileStatus::kCorrupt) << c.what;
    }
}

TEST(CompoundFileTest, ReadsFromAFile) {
    const TempDirectory directory;
    directory.Write("report.doc", WordFile());
    EXPECT_EQ(platform::FindRootStream(directory / "report.doc", "WordDocument"),
              CompoundFileStatus::kStreamFound);
    EXPECT_EQ(platform::FindRootStream(directory / "missing.doc", "WordDocument"),
              CompoundFileStatus::kUnreadable);
    // A directory is a path that exists but has no bytes to read, so it counts as unreadable, not
    // as another kind of file.
    EXPECT_EQ(platform::FindRootStream(directory.Path(), "WordDocument"),
              CompoundFileStatus::kUnreadable);
}

} // namespace
