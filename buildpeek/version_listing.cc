/*
 * Collects the files of a directory that carry a version note. A regular file is taken on by its
 * ".so" name or by its execute bit and ELF header, and only then is its note read. The rows are
 * sorted last, because a directory is walked in no particular order.
 */
#include "buildpeek/version_listing.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/system_name.h"
#include "platform/version_note/version_note.h"

namespace buildpeek {
namespace {

namespace fs = std::filesystem;

// The length test rejects a file called just ".so".
bool IsSharedLibraryName(const std::string& name) {
    return name.size() > 3 && name.ends_with(".so");
}

// A file shorter than four bytes, or one that cannot be opened, fails the read and counts as no
// ELF file.
bool StartsAsElf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, 4) && std::memcmp(magic,
                                              "\x7f"
                                              "ELF",
                                              4) == 0;
}

// The permissions are tested first, so files without an execute bit are not opened here.
bool IsExecutableElf(const fs::directory_entry& entry) {
    constexpr auto kAnyExecute =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    std::error_code error;
    const fs::file_status status = entry.status(error);
    return !error && (status.permissions() & kAnyExecute) != fs::perms::none &&
           StartsAsElf(entry.path());
}

} // namespace

std::vector<VersionRow> ListVersions(const std::string& directory) {
    std::vector<VersionRow> rows;
    std::error_code error;
    // When the directory cannot be opened, the error code keeps the iterator from throwing and the
    // loop has nothing to visit.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
        std::error_code kind_error;
        if (!entry.is_regular_file(kind_error))
            continue;
        const std::string name = entry.path().filename().string();
        // Libraries pass by name alone, since they often have no execute bit.
        if (!IsSharedLibraryName(name) && !IsExecutableElf(entry))
            continue;
        const auto note = platform::ReadVersionNoteOfFile(entry.path().string());
        if (!note || note->FirstBlock() == nullptr)
            continue;
        rows.push_back({platform::EngineName(name),
                        note->FirstBlock()->Value("FileVersion").value_or(std::string())});
    }
    std::ranges::sort(rows, {}, &VersionRow::name);
    return rows;
}

} // namespace buildpeek
