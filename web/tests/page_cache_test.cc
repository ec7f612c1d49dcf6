/*
 * Takes a CPageCache through its cycle in a temporary directory: reserve a name, write the page
 * into that file, then commit it as an entry or drop it. Results are checked three ways, through
 * the object's answers, its table in memory and the exact bytes of cache.tbl. Several objects over
 * one directory share that file, and all of them share one static entry count.
 */
#include "web/page_cache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "platform/tests/temp_directory.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PageCacheTest : public testing::Test {
protected:
    void SetUp() override {
        InitFileAreas(dir_.Path().c_str());
        // The count is static and outlives a test; without the reset, a test that lowers it to 3
        // would make later ones evict early.
        CPageCache::SetCacheCount(CPageCache::kDefaultCacheCount);
        cache_.SetDirectory(Directory().c_str());
        ASSERT_EQ(cache_.GetError(), 0);
    }

    std::string Directory() const { return dir_.Path() + "/tpagedir"; }
    std::string TablePath() const { return Directory() + "/cache.tbl"; }
    std::string Table() const { return ReadAll(TablePath()); }

    // Succeeds as well when the directory is already there.
    void SetUpDirectory() const { std::filesystem::create_directories(Directory()); }

    // Reserves a name, writes the page into it and commits it.
    std::string Translate(const char* address, int source, int target, const char* title) {
        // The checks here are EXPECT and not ASSERT because gtest's fatal checks need a function
        // that returns void.
        const std::string file = Text(cache_.ReserveName());
        EXPECT_FALSE(file.empty());
        // The temporary stream closes at the end of the statement, so the page is on disk before
        // the commit.
        std::ofstream(file) << "page " << address;
        cache_.CommitEntry(file.c_str(), source, target, address, title);
        EXPECT_EQ(cache_.GetError(), 0);
        return file;
    }

    TempDirectory dir_;
    CPageCache cache_;
};

TEST_F(PageCacheTest, FirstUseWritesAnEmptyTable) {
    SetUpDirectory();
    EXPECT_EQ(Text(cache_.Lookup("http://h/", 9, 10)), "");
    EXPECT_EQ(cache_.GetError(), 0);
    // A lookup alone creates the table: a marker line, the number of entries, a second marker and
    // the number of pending names, each ended by CR LF.
    EXPECT_EQ(Table(), "PVCache\r\n0\r\ncacheNames\r\n0\r\n");
}

TEST_F(PageCacheTest, ReservationAndCommitAreWrittenLineByLine) {
    SetUpDirectory();
    const std::string file = Text(cache_.ReserveName());
    ASSERT_EQ(cache_.GetState(), CPageCache::kReserved);
    EXPECT_TRUE(std::filesystem::exists(file)) << "the reserved name is claimed";
    // A pending name is the file's full path, counted and listed after the second marker.
    EXPECT_EQ(Table(), "PVCache\r\n0\r\ncacheNames\r\n1\r\n" + file + "\r\n");
    EXPECT_EQ(Text(cache_.Lookup("http://h/p.htm", 9, 10)), "")
        << "looking up while a name is reserved is allowed";
    EXPECT_EQ(cache_.GetError(), 0);

    // The title carries a line break on purpose. The table holds one value per line, so the break
    // is removed; kept, it would push every later value down a line.
    cache_.CommitEntry(file.c_str(), 9, 10, "http://h/p.htm", "Two\r\nlines");
    ASSERT_EQ(cache_.GetError(), 0);
    EXPECT_EQ(cache_.GetState(), CPageCache::kReady);
    const CacheEntry& entry = cache_.Table().entries.at(0);
    // The time comes from the entry itself, since the test cannot know it beforehand. The pending
    // count is back to 0: the commit moved the file from the second list to the first.
    EXPECT_EQ(Table(), "PVCache\r\n1\r\n9\r\n10\r\nhttp://h/p.htm\r\nTwolines\r\n" +
                           std::to_string(entry.time) + "\r\n" + file +
                           "\r\nfalse\r\ncacheNames\r\n0\r\n");
    EXPECT_EQ(Text(cache_.Lookup("http://h/p.htm", 9, 10)), file);
    // The order of the pair matters: a page stored for 9 to 10 is not found for 10 to 9.
    EXPECT_EQ(Text(cache_.Lookup("http://h/p.htm", 10, 9)), "");
}

TEST_F(PageCacheTest, CommitsBeyondTheCountEvictTheOldest) {
    SetUpDirectory();
    CPageCache::SetCacheCount(3);
    const std::string first = Translate("http://h/1", 9, 10, "1");
    Translate("http://h/2", 9, 10, "2");
    Translate("http://h/3", 9, 10, "3");
    // With room for three, the fourth commit pushes out the first entry and deletes its file.
    Translate("http://h/4", 9, 10, "4");
    EXPECT_FALSE(std::filesystem::exists(first));
    ASSERT_EQ(cache_.Table().entries.size(), 3u);
    EXPECT_EQ(Text(cache_.Lookup("http://h/1", 9, 10)), "");
    EXPECT_NE(Text(cache_.Lookup("http://h/4", 9, 10)), "");
    CPageCache::SetCacheCount(1);
    EXPECT_EQ(CPageCache::GetCacheCount(), 3);
    // 5,000 is cut down to 999.
    CPageCache::SetCacheCount(5000);
    EXPECT_EQ(CPageCache::GetCacheCount(), 999);
}

TEST_F(PageCacheTest, EveryCacheObjectKeepsTheSameCount) {
    SetUpDirectory();
    CPageCache::SetCacheCount(10);
    for (int n = 0; n < 10; ++n) {
        Translate(("http://h/" + std::to_string(n)).c_str(), 9, 10, "t");
    }
    // A second object that was never told the count. With ten entries present, a smaller count of
    // its own would show as evictions.
    CPageCache frame;
    frame.SetDirectory(Directory().c_str());
    EXPECT_NE(Text(frame.ReserveName()), "");
    EXPECT_EQ(frame.Table().entries.size(), 10u) << "a frame's cache evicts nothing here";
}

TEST_F(PageCacheTest, TheSameAddressAndPairIsReplacedInPlace) {
    SetUpDirectory();
    const std::string old_file = Translate("http://h/a", 9, 10, "old");
    Translate("http://h/b", 9, 10, "b");
    // The new file is reserved while the old one still holds its name, so the two differ and the
    // old one can be deleted at the commit.
    const std::string new_file = Translate("http://h/a", 9, 10, "new");
    EXPECT_FALSE(std::filesystem::exists(old_file));
    EXPECT_TRUE(std::filesystem::exists(new_file));
    const auto& entries = cache_.Table().entries;
    ASSERT_EQ(entries.size(), 2u);
    // The entry keeps its place at index 0 although it was committed last.
    EXPECT_EQ(Text(entries[0].title), "new");
    EXPECT_EQ(Text(entries[0].file), new_file);
}

TEST_F(PageCacheTest, OneAddressInTwoPairsListsBoth) {
    SetUpDirectory();
    Translate("http://h/a", 9, 10, "es");
    Translate("http://h/a", 9, 7, "de");
    Translate("http://h/b", 10, 9, "other");
    std::vector<std::int32_t> sources;
    std::vector<std::int32_t> targets;
    ASSERT_TRUE(cache_.ListPairs("http://h/a", sources, targets));
    // The two lists run in parallel: index 0 is the pair 9 to 10, index 1 the pair 9 to 7.
    EXPECT_EQ(sources, (std::vector<std::int32_t>{9, 9}));
    EXPECT_EQ(targets, (std::vector<std::int32_t>{10, 7}));
    EXPECT_FALSE(cache_.ListPairs("http://h/none", sources, targets));
    // A search without result also empties the lists, so nothing of the previous answer remains.
    EXPECT_TRUE(sources.empty());
}

TEST_F(PageCacheTest, DropReservationForgetsAndDeletesTheFile) {
    SetUpDirectory();
    const std::string file = Text(cache_.ReserveName());
    cache_.DropReservation(file.c_str());
    EXPECT_EQ(cache_.GetError(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Table(), "PVCache\r\n0\r\ncacheNames\r\n0\r\n");
}

TEST_F(PageCacheTest, AFullDirectoryFailsAndTheNextOperationStartsClean) {
    SetUpDirectory();
    // Creates an empty file under each of the 999 names, leaving none to reserve.
    for (int n = 1; n <= 999; ++n) {
        std::ofstream(Directory() + "/cche" + std::to_string(n) + ".htm");
    }
    EXPECT_EQ(Text(cache_.ReserveName()), "");
    EXPECT_EQ(cache_.GetError(), 1);
    // A failed reservation leaves the object ready and not reserved, so the next call can go on;
    // that call also clears the error.
    EXPECT_EQ(cache_.GetState(), CPageCache::kReady);
    EXPECT_EQ(Text(cache_.Lookup("http://h/", 9, 10)), "");
    EXPECT_EQ(cache_.GetError(), 0);
    EXPECT_EQ(Table(), "PVCache\r\n0\r\ncacheNames\r\n0\r\n");
}

TEST_F(PageCacheTest, ATableNamingOtherFilesDeletesNothingOutside) {
    SetUpDirectory();
    dir_.Write("victim", "keep");
    dir_.Write("tpagedir/cche5.htm.bak", "keep");
    const std::string inside = Directory() + "/";
    std::string entries;
    // Four names the cache must not take for its own: a path that climbs out, an absolute path
    // elsewhere, a name with something after .htm, and one without a number. Each entry's address
    // includes its file, so none replaces another.
    for (const std::string& file :
         {inside + "../victim", dir_ / "victim", inside + "cche5.htm.bak", inside + "cche.htm"}) {
        entries += "9\r\n10\r\nhttp://h/" + file + "\r\nt\r\n1\r\n" + file + "\r\nfalse\r\n";
    }
    // The long run of spaces makes the old file longer than the new table, so a rewrite that did
    // not shorten it would leave a visible rest.
    dir_.Write("tpagedir/cache.tbl", "PVCache\r\n4\r\n" + entries + "cacheNames\r\n1\r\n" + inside +
                                         "../victim\r\n" + std::string(500, ' '));
    CPageCache::SetCacheCount(3);
    // Four commits with room for three force the planted entries out, which is when their files
    // would be deleted.
    for (const char* address : {"http://h/1", "http://h/2", "http://h/3", "http://h/4"}) {
        Translate(address, 9, 10, "t");
    }
    EXPECT_EQ(ReadAll(dir_ / "victim"), "keep");
    EXPECT_EQ(ReadAll(Directory() + "/cche5.htm.bak"), "keep");
    EXPECT_EQ(cache_.Table().entries.size(), 3u);
    EXPECT_TRUE(cache_.Table().pending.empty());
    EXPECT_EQ(Table(), FormatCacheTable(cache_.Table())) << "no stale tail after the table";
}

TEST_F(PageCacheTest, StaleAndVanishedReservationsAreDroppedAtLoad) {
    SetUpDirectory();
    // Three objects are needed for three reservations, as each holds one at a time.
    CPageCache frames;
    frames.SetDirectory(Directory().c_str());
    const std::string stale = Text(frames.ReserveName());
    EXPECT_EQ(Text(frames.ReserveName()), "") << "a reserved cache reserves no second name";
    CPageCache other;
    other.SetDirectory(Directory().c_str());
    const std::string kept = Text(other.ReserveName());
    CPageCache gone;
    gone.SetDirectory(Directory().c_str());
    const std::string vanished = Text(gone.ReserveName());
    std::filesystem::remove(vanished);
    // 25 hours is past the age at which a reservation is given up; the one in `kept` is fresh and
    // must survive the same load.
    std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() -
                                                std::chrono::hours(25));
    EXPECT_EQ(Text(cache_.Lookup("http://h/", 9, 10)), "");
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(Table(), "PVCache\r\n0\r\ncacheNames\r\n1\r\n" + kept + "\r\n");
}

TEST_F(PageCacheTest, AForeignTableIsAnErrorAndLeftAsItIs) {
    SetUpDirectory();
    // The first line is not the cache's marker, so the file belongs to something else and must not
    // be overwritten.
    dir_.Write("tpagedir/cache.tbl", "Something else\r\n");
    EXPECT_EQ(Text(cache_.ReserveName()), "");
    EXPECT_EQ(cache_.GetError(), 1);
    EXPECT_EQ(Table(), "Something else\r\n");
    cache_.SetDirectory("");
    EXPECT_EQ(cache_.GetError(), 1);
}

TEST_F(PageCacheTest, TemporaryNamesAreClaimedInTheDirectory) {
    SetUpDirectory();
    const std::string first = Text(cache_.MakeTempName());
    // The first call has already created its file, which is why the second must come up with
    // another name.
    const std::string second = Text(cache_.MakeTempName());
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        EXPECT_TRUE(name.starts_with(Directory() + "/tmpx")) << name;
        EXPECT_TRUE(name.ends_with(".$$$")) << name;
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    }
}

} // namespace
