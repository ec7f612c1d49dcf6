#include "platform/work_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/tests/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// The name of a work directory that a process made and left when it died
// (it ends without running a destructor, as a killed process would).
std::string LeftByAnEndedProcess(const std::string& parent, const std::string& prefix) {
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        platform::WorkDirectory work(parent, prefix);
        std::ofstream(work.Path() + "/partial.txt") << "half";
        fs::create_directories(work.Path() + "/inner/deeper");
        const std::string name = work.Path();
        ::write(channel[1], name.data(), name.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string name;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        name.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return name;
}

std::vector<std::string> Entries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WorkDirectoryTest, IsPrivateAndGoesWithEverythingInIt) {
    TempDirectory parent;
    parent.Write("outside.txt", "kept");
    std::string path;
    {
        const platform::WorkDirectory work(parent.Path(), ".out.txt.part-");
        ASSERT_TRUE(work.IsMade()) << work.Error();
        path = work.Path();
        EXPECT_EQ(fs::path(path).filename().string().size(),
                  std::string(".out.txt.part-").size() + 6);
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all);
        fs::create_directories(path + "/inner");
        std::ofstream(path + "/inner/file") << "x";
        fs::create_symlink(parent / "outside.txt", path + "/link");
        fs::create_directory_symlink(parent.Path(), path + "/inner/up");
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_EQ(Entries(parent.Path()), std::vector<std::string>{"outside.txt"});

    const platform::WorkDirectory missing(parent / "missing", "x-");
    EXPECT_FALSE(missing.IsMade());
    EXPECT_EQ(missing.Error(), ENOENT);
}

// Files go into the directory made, and out of it into a held place, by
// its descriptor: a link put in its name's place (the directory renamed
// away) is never followed, and a link made inside it is never moved out.
TEST(WorkDirectoryTest, ALinkInItsPlaceIsNeverFollowed) {
    TempDirectory parent;
    fs::create_directory(parent / "outside");
    parent.Write("out.txt", "old");
    ::chmod((parent / "out.txt").c_str(), 0640);
    std::string name;
    {
        const platform::WorkDirectory work(parent.Path(), ".out.txt.part-");
        ASSERT_TRUE(work.IsMade()) << work.Error();
        name = work.Path();
        const std::string moved = parent / "moved";
        fs::rename(work.Path(), moved);
        fs::create_directory_symlink(parent / "outside", work.Path());

        std::ofstream(work.HeldPath() + "/out.txt") << "new";
        fs::create_symlink(parent / "outside", work.HeldPath() + "/link");
        EXPECT_TRUE(fs::is_empty(parent / "outside"));
        EXPECT_TRUE(fs::exists(moved + "/out.txt"));

        const platform::HeldEntry target = platform::HoldEntry(parent / "out.txt");
        EXPECT_FALSE(work.PutInPlace("link", target));
        EXPECT_FALSE(work.PutInPlace("missing", target));
        ASSERT_TRUE(work.PutInPlace("out.txt", target));
        std::ifstream in(parent / "out.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
        EXPECT_EQ(fs::status(parent / "out.txt").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // The directory made is emptied; the link in its name's place stays, as
    // does what it leads to.
    EXPECT_TRUE(fs::is_empty(parent / "moved"));
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_TRUE(fs::is_empty(parent / "outside"));
}

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Only a regular file of one name goes into the place, and only a regular
// file or nothing is replaced; the moved file leaves the work directory and
// keeps no name but the target's.
TEST(WorkDirectoryTest, OnlyASoleRegularFileTakesTheTargetsPlace) {
    TempDirectory parent;
    parent.Write("outside/victim.txt", "outside");
    parent.Write("old.txt", "old");
    fs::create_directory(parent / "folder");
    fs::create_symlink(parent / "outside/victim.txt", parent / "link.txt");
    std::string held;
    {
        const platform::WorkDirectory work(parent.Path(), ".out.part-");
        ASSERT_TRUE(work.IsMade()) << work.Error();
        held = work.Path();
        const std::string in = work.HeldPath() + "/";
        fs::create_hard_link(parent / "outside/victim.txt", in + "linked.txt");
        EXPECT_FALSE(work.PutInPlace("linked.txt", platform::HoldEntry(parent / "new.txt")));
        EXPECT_FALSE(fs::exists(parent / "new.txt"));

        std::ofstream(in + "made.txt") << "made";
        for (const char* kept : {"folder", "link.txt"}) {
            EXPECT_FALSE(work.PutInPlace("made.txt", platform::HoldEntry(parent / kept))) << kept;
        }
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(parent / "folder")));
        EXPECT_TRUE(fs::is_symlink(parent / "link.txt"));

        ASSERT_TRUE(work.PutInPlace("made.txt", platform::HoldEntry(parent / "new.txt")));
        EXPECT_EQ(Contents(parent / "new.txt"), "made");
        std::ofstream(in + "made.txt") << "again";
        ASSERT_TRUE(work.PutInPlace("made.txt", platform::HoldEntry(parent / "old.txt")));
        EXPECT_EQ(Contents(parent / "old.txt"), "again");
        EXPECT_FALSE(fs::exists(in + "made.txt"));
        EXPECT_EQ(fs::hard_link_count(parent / "old.txt"), 1u);
    }
    std::vector<std::string> left = {"folder", "link.txt", "new.txt", "old.txt", "outside"};
    EXPECT_EQ(Entries(parent.Path()), left);
    EXPECT_FALSE(fs::exists(held));
    EXPECT_EQ(Contents(parent / "outside/victim.txt"), "outside");
    EXPECT_EQ(fs::hard_link_count(parent / "outside/victim.txt"), 1u);
}

// While the file is moved, another process of the user swaps a hard link
// to a file elsewhere in for the work file, again and again: the file
// elsewhere never takes the target's place, whatever the moment of the
// swap, and a move that met the swap fails.
TEST(WorkDirectoryTest, AHardLinkSwappedInDuringTheMoveNeverTakesThePlace) {
    TempDirectory parent;
    parent.Write("outside/victim.txt", "outside");
    parent.Write("out.txt", "old");
    const fs::path victim = parent / "outside/victim.txt";
    const platform::WorkDirectory work(parent.Path(), ".out.txt.part-");
    ASSERT_TRUE(work.IsMade()) << work.Error();
    const std::string in = work.HeldPath() + "/";
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&] {
        std::error_code error;
        while (!stop) {
            fs::rename(in + "out.txt", in + "aside", error);
            if (error) {
                continue;
            }
            fs::create_hard_link(victim, in + "out.txt", error);
            ++swaps;
            std::this_thread::yield();
            fs::remove(in + "out.txt", error);
            fs::rename(in + "aside", in + "out.txt", error);
        }
    });
    int moved = 0;
    for (int round = 0; round < 3000; ++round) {
        // Written under a name of its own, never through what the swapper
        // put under the work file's.
        std::ofstream(in + "fresh") << "new";
        fs::rename(in + "fresh", in + "out.txt");
        const platform::HeldEntry target = platform::HoldEntry(parent / "out.txt");
        moved += work.PutInPlace("out.txt", target) ? 1 : 0;
        struct stat status {};
        ASSERT_EQ(::lstat((parent / "out.txt").c_str(), &status), 0) << "round " << round;
        ASSERT_TRUE(S_ISREG(status.st_mode)) << "round " << round;
        ASSERT_FALSE(fs::equivalent(parent / "out.txt", victim)) << "round " << round;
    }
    stop = true;
    swapper.join();
    EXPECT_GT(swaps.load(), 0);
    EXPECT_GT(moved, 0);
    EXPECT_EQ(Contents(victim), "outside");
}

// The next run removes what an ended run left, and leaves a live run's
// directory, entries of other names and links alone.
TEST(WorkDirectoryTest, OnlyTheDirectoriesOfEndedRunsAreRemoved) {
    TempDirectory parent;
    const std::string ended = LeftByAnEndedProcess(parent.Path(), "lvtrans-");
    ASSERT_TRUE(fs::is_directory(ended));
    const platform::WorkDirectory live(parent.Path(), "lvtrans-");
    fs::create_directory(parent / "lvtrans-other");
    fs::create_directory(parent / "lvtrans-abcdefg");
    // The user's own directory that bears a work directory's name.
    fs::create_directory(parent / "lvtrans-backup");
    std::ofstream(parent / "lvtrans-backup/notes.txt") << "mine";
    fs::create_directory(parent / "elsewhere");
    fs::create_directory_symlink(parent / "elsewhere", parent / "lvtrans-linked");
    std::ofstream(parent / "elsewhere/kept.txt") << "kept";

    std::vector<std::string> seen;
    EXPECT_EQ(platform::RemoveEndedWorkDirectories(
                  parent.Path(), "lvtrans-",
                  [&seen](const std::string& directory) { seen.push_back(directory); }),
              1);
    EXPECT_EQ(seen, std::vector<std::string>{ended});
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::is_directory(live.Path()));
    std::vector<std::string> kept = {"elsewhere",      "lvtrans-abcdefg",
                                     "lvtrans-backup", "lvtrans-linked",
                                     "lvtrans-other",  fs::path(live.Path()).filename()};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Entries(parent.Path()), kept);
    EXPECT_TRUE(fs::exists(parent / "elsewhere/kept.txt"));
}

} // namespace
