#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/version_note/tests/elf_fixture.h"

// A directory of the suite's files made by a test: programs and libraries
// with version notes, and the files that must not be listed beside them.
namespace buildpeek::testing {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::vector<unsigned char>& bytes,
                      bool executable) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    ::chmod(path.c_str(), executable ? 0755 : 0644);
}

inline std::vector<unsigned char> ElfWithVersion(const std::string& version) {
    platform::testing::ElfFixture fixture;
    fixture.notes = platform::testing::VersionNoteBytes("040904E4", version);
    return platform::testing::BuildElf(fixture).bytes;
}

inline std::vector<unsigned char> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

class SuiteDirectory {
public:
    explicit SuiteDirectory(const std::string& name)
        : path_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~SuiteDirectory() { fs::remove_all(path_); }

    // Two programs and a library with notes; a shell script with an execute
    // bit, a program whose note was stripped, a damaged library, a
    // directory named like a library and a text file.
    void FillAsInstalled() {
        WriteFile(path_ / "lvtrans", ElfWithVersion("1.4.2"), true);
        WriteFile(path_ / "lexsrv", ElfWithVersion("1.4.0"), true);
        WriteFile(path_ / "libfltrtf32.so", ElfWithVersion("1.3.9"), false);
        WriteFile(path_ / "start.sh", Text("#!/bin/sh\necho hello\n"), true);
        platform::testing::ElfFixture stripped;
        stripped.section_name = ".note.gnu.build-id";
        WriteFile(path_ / "stripped", platform::testing::BuildElf(stripped).bytes, true);
        auto damaged = ElfWithVersion("9.9.9");
        damaged.resize(damaged.size() / 2);
        WriteFile(path_ / "libdamaged.so", damaged, false);
        fs::create_directories(path_ / "libdir.so");
        WriteFile(path_ / "readme.txt", Text("not a program"), false);
    }

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

} // namespace buildpeek::testing
