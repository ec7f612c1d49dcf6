/*
 * Checks a store that keeps numbered sections of byte chunks in a pair of scratch files, one for
 * the index and one for the data. A section comes from NewSection, is filled by Append and is read
 * through Rewind, Read and Step; the helpers wrap that path for the longer cases. The other cases
 * cover refused requests, the privacy and lifetime of the scratch files, two processes at work at
 * once, and a scratch directory that does not exist. The temporary area has to be ready before a
 * store is constructed, because the constructor already creates both files.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/temp_file_name.h"
#include "documents/mdf_chunk_store.h"
#include "documents/mdf_status.h"
#include "documents/tests/mdf_test_support.h"

namespace fs = std::filesystem;

namespace {

// The chunks of a section from its first, each read whole.
std::vector<std::string> Chunks(CMdfChunkStore& store, std::int32_t section) {
    std::vector<std::string> chunks;
    if (!store.Rewind(section)) {
        return chunks;
    }
    while (store.Remaining(section) > 0) {
        // Read does not move the position, so Remaining still tells the size of the whole chunk
        // and Step has to do the moving.
        std::string chunk(store.Remaining(section), '\0');
        EXPECT_EQ(store.Read(section, chunk.data(), static_cast<std::uint32_t>(chunk.size())),
                  chunk.size());
        chunks.push_back(chunk);
        // A step of 0 bytes goes on to the next chunk although nothing of this one was stepped
        // over; false means there is none.
        if (!store.Step(section, 0)) {
            break;
        }
    }
    return chunks;
}

// The length has 16 bits: a string of more than 65535 bytes would be stored with its size modulo
// 65536, so callers keep their chunks short.
bool Append(CMdfChunkStore& store, std::int32_t section, const std::string& bytes) {
    return store.Append(section, static_cast<std::uint16_t>(bytes.size()), bytes.data());
}

using MdfChunkStoreTest = ScratchAreaTest;

TEST_F(MdfChunkStoreTest, SectionsGiveBackTheirChunksInOrderPastTheWindow) {
    CMdfChunkStore store;
    ASSERT_EQ(store.GetStatus(), 0);
    const std::int32_t first = store.NewSection();
    const std::int32_t second = store.NewSection();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    std::vector<std::string> expected[2];
    for (int i = 0; i < 150; ++i) {
        // Every third chunk goes to the second section, so 50 and 100 chunks interleave in the
        // same files. The section number also indexes `expected`, which is why the numbers 0 and 1
        // are checked first.
        const std::int32_t section = i % 3 == 0 ? second : first;
        // The zero to six dots vary the lengths, from 7 bytes for chunk 0 to 15 for chunk 104, so
        // an offset computed from a fixed size would show.
        const std::string chunk = "chunk " + std::to_string(i) + std::string(i % 7, '.');
        ASSERT_TRUE(Append(store, section, chunk)) << i;
        expected[section].push_back(chunk);
    }
    EXPECT_EQ(Chunks(store, first), expected[0]);
    EXPECT_EQ(Chunks(store, second), expected[1]);
    EXPECT_EQ(Chunks(store, first), expected[0]) << "a section reads again after a rewind";
    // Two windows cover 128 chunks, so the last 22 of the 150 need a third. At 512 bytes a window,
    // a record takes 8 bytes.
    EXPECT_EQ(fs::file_size(Text(store.GetIndexName())), 3u * 512u)
        << "three windows of 64 records written";
    EXPECT_EQ(store.GetStatus(), 0);
}

TEST_F(MdfChunkStoreTest, StepMovesWithinAChunkThenToTheNext) {
    CMdfChunkStore store;
    const std::int32_t section = store.NewSection();
    ASSERT_TRUE(Append(store, section, "0123456789"));
    ASSERT_TRUE(Append(store, section, "ab"));
    ASSERT_TRUE(store.Rewind(section));
    char buffer[8] = {};
    EXPECT_EQ(store.Read(section, buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_TRUE(store.Step(section, 4));
    EXPECT_EQ(store.Remaining(section), 6u);
    // Asking for more than is left gives only the rest of this chunk; a read does not run on into
    // "ab".
    EXPECT_EQ(store.Read(section, buffer, 8), 6u);
    EXPECT_EQ(std::string(buffer, 6), "456789");
    EXPECT_TRUE(store.Step(section, 6)) << "the end of a chunk moves to the next";
    EXPECT_EQ(store.Remaining(section), 2u);
    EXPECT_FALSE(store.Step(section, 4)) << "no chunk after the last";
    EXPECT_EQ(store.Remaining(section), 0u);
}

TEST_F(MdfChunkStoreTest, BadRequestsAreRefused) {
    CMdfChunkStore store;
    const std::int32_t section = store.NewSection();
    EXPECT_FALSE(store.Append(section, 0, "x"));
    EXPECT_FALSE(store.Append(section, 1, nullptr));
    EXPECT_FALSE(store.Append(5, 1, "x")) << "a section never handed out";
    // Number 0 is already taken above, so the loop starts at 1 and uses up the remaining numbers;
    // the next request gets -1.
    for (std::int32_t k = 1; k < CMdfChunkStore::kMostSections; ++k) {
        EXPECT_EQ(store.NewSection(), k);
    }
    EXPECT_EQ(store.NewSection(), -1);
    // Refused requests leave the status alone, so the store stays usable after them.
    EXPECT_EQ(store.GetStatus(), 0);
}

TEST_F(MdfChunkStoreTest, FilesArePrivateUniqueAndGoWithTheStore) {
    // Files of a likely name lie in the temporary area beforehand; they must be neither reused nor
    // removed with the stores.
    temp_.Write("SIDX0.$$$", "someone else's");
    temp_.Write("SIDX1.$$$", "someone else's");
    std::vector<std::string> names;
    std::string directory;
    {
        CMdfChunkStore one;
        CMdfChunkStore two;
        ASSERT_EQ(one.GetStatus(), 0);
        ASSERT_EQ(two.GetStatus(), 0);
        // The names are copied out because the stores end with this block, and the files are
        // looked for again after it.
        names = {Text(one.GetIndexName()), Text(one.GetDataName()), Text(two.GetIndexName()),
                 Text(two.GetDataName())};
        directory = Text(TempFileDirectory());
        // The names lead through the directory's descriptor to the
        // directory made in the temporary area.
        const fs::path made = fs::canonical(directory);
        EXPECT_EQ(made.parent_path(), fs::path(temp_.Path()));
        struct stat info {};
        ASSERT_EQ(::lstat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        for (const std::string& name : names) {
            EXPECT_EQ(fs::path(name).parent_path(), fs::path(directory)) << name;
            EXPECT_EQ(fs::path(name).filename().string().rfind("SIDX", 0), 0u) << name;
            EXPECT_TRUE(fs::exists(name)) << name;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                EXPECT_NE(names[i], names[j]);
            }
        }
    }
    for (const std::string& name : names) {
        EXPECT_FALSE(fs::exists(name)) << name;
    }
    EXPECT_TRUE(fs::exists(temp_ / "SIDX0.$$$"));
    EXPECT_TRUE(fs::exists(temp_ / "SIDX1.$$$"));
}

TEST_F(MdfChunkStoreTest, StoresOfTwoProcessesKeepTheirOwnFiles) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    CMdfChunkStore mine;
    const std::int32_t section = mine.NewSection();
    ASSERT_TRUE(Append(mine, section, "parent"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which runs no destructors, so its inherited copy of `mine`
    // cannot clean up the files the parent still uses.
    if (child == 0) {
        // The child's own store writes its chunk and reports its files.
        CMdfChunkStore theirs;
        const std::int32_t own = theirs.NewSection();
        const bool ok = Append(theirs, own, "child") && Chunks(theirs, own).size() == 1;
        const std::string names =
            Text(theirs.GetIndexName()) + "\n" + Text(theirs.GetDataName()) + "\n";
        ::write(pipe_ends[1], names.data(), names.size());
        ::close(pipe_ends[1]);
        ::_exit(ok ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    std::string names;
    char buffer[512];
    // The loop ends when read gives 0, which needs every write end closed, the parent's own
    // included. Reading before waitpid also keeps the child from blocking on a full pipe.
    for (ssize_t count; (count = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        names.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(names.find(Text(mine.GetIndexName())), std::string::npos);
    EXPECT_EQ(names.find(Text(mine.GetDataName())), std::string::npos);
    EXPECT_EQ(Chunks(mine, section), std::vector<std::string>{"parent"});
}

TEST_F(MdfChunkStoreTest, NoScratchDirectoryGivesTheCreationStatus) {
    ::setenv("TEMP", (temp_ / "missing").c_str(), 1);
    // The areas are set up again after TEMP changes and before the store is constructed, so that
    // the store meets the missing directory.
    InitFileAreas(home_.Path().c_str());
    CMdfChunkStore store;
    EXPECT_EQ(store.GetStatus(), MDF_ERRORCREATINGOUTPUTFILE);
    EXPECT_EQ(store.NewSection(), -1);
    EXPECT_FALSE(store.Append(0, 1, "x"));
    CDynString name;
    EXPECT_FALSE(MakeTempName("SIDX", name));
    EXPECT_EQ(name.GetLength(), 0u);
}

} // namespace
