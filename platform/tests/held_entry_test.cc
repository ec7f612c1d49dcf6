/*
 * Checks the two questions that decide whether a file may be taken as a held directory's own.
 * IsHeldDirectoryEntry judges the path text alone, while IsOnlyName compares an open file with the
 * name it was opened by. The second needs the file opened first and the name checked afterwards,
 * since the name can change in between.
 */
#include "platform/held_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// The form wanted is a number after /proc/self/fd/ and then a name that is not empty. The
// descriptor alone, a missing or non-numeric number, and the same text further inside a path all
// fail.
TEST(HeldEntryTest, OnlyAnEntryUnderADescriptorNameIsAHeldDirectorysEntry) {
    const struct {
        const char* path;
        bool entry;
    } cases[] = {
        {"/proc/self/fd/7/work.$$$", true}, {"/proc/self/fd/12/a/b", true},
        {"/proc/self/fd/7", false},         {"/proc/self/fd/7/", false},
        {"/proc/self/fd//x", false},        {"/proc/self/fd/x7/y", false},
        {"/tmp/proc/self/fd/7/y", false},   {"relative/name", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IsHeldDirectoryEntry(c.path), c.entry) << c.path;
    }
}

// A file is the directory's own only while the name opened is its one
// name: not a hard link to a file elsewhere, not once the name opened has
// gone (the file elsewhere then has one name again) or leads elsewhere.
TEST(HeldEntryTest, AFileIsTheOnlyNameOnlyWhileItHasNoOtherAndTheNameLeadsToIt) {
    TempDirectory dir;
    dir.Write("outside/victim", "abc");
    dir.Write("work/own", "");
    dir.Write("work/other", "");
    fs::create_hard_link(dir / "outside/victim", dir / "work/linked");
    fs::create_hard_link(dir / "outside/victim", dir / "work/gone");
    fs::create_hard_link(dir / "outside/victim", dir / "work/replaced");
    // O_PATH gives a descriptor that serves only as a starting point for openat and similar calls,
    // which is all that is needed here.
    const int work = ::open((dir / "work").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(work, 0);
    const struct {
        const char* name;
        // What happens to the name between the open and the check; empty means nothing.
        const char* afterOpen;
        bool only;
    } cases[] = {
        {"own", "", true},
        {"linked", "", false},
        {"gone", "remove", false},
        {"replaced", "replace", false},
    };
    for (const auto& c : cases) {
        const int file = ::openat(work, c.name, O_RDONLY | O_CLOEXEC);
        ASSERT_GE(file, 0) << c.name;
        if (std::string(c.afterOpen) == "remove") {
            fs::remove(dir / ("work/" + std::string(c.name)));
        } else if (std::string(c.afterOpen) == "replace") {
            // The rename puts another file under the name, so the name still exists but no longer
            // leads to the open file. It uses up work/other, so only one row can ask for it.
            fs::rename(dir / "work/other", dir / ("work/" + std::string(c.name)));
        }
        EXPECT_EQ(platform::IsOnlyName(file, work, c.name), c.only) << c.name;
        // The answer must be the same whether the name is given relative to a directory descriptor
        // or as a full path with AT_FDCWD.
        EXPECT_EQ(platform::IsOnlyName(file, AT_FDCWD, dir / ("work/" + std::string(c.name))),
                  c.only)
            << c.name;
        ::close(file);
    }
    ::close(work);
}

} // namespace
