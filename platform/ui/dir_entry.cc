/*
 * Handles file names as text, and reads the file system only to test, measure or list what they
 * designate. The DirEntry methods that resolve or split a name work on its characters alone.
 * FileStat looks a name up once, in its constructor, and Dir builds its listing by running a
 * directory search and passing each name found through a FileStat to filter by kind.
 */
#include "platform/ui/dir_entry.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/directory_search.h"
#include "platform/file_system.h"
#include "platform/path_lookup.h"

namespace svl {
namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool IsAbsolute(const std::string& path) {
    return !path.empty() && IsSeparator(path.front());
}

// `path`, absolute, with "." and ".." resolved and '/' between its parts;
// ".." at the root stays at the root.
std::string Normalized(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    // Ends the part collected so far: ".." drops the part before it, while "." and the empty part
    // between two separators add nothing. "/a/./b\..\c" thus leaves "a" and "c", which become
    // "/a/c".
    auto take = [&parts, &part] {
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (char c : path) {
        if (IsSeparator(c)) {
            take();
        } else {
            part += c;
        }
    }
    // The last part has no separator after it, so it is taken here.
    take();
    std::string result;
    for (const std::string& name : parts) {
        result += '/';
        result += name;
    }
    return result.empty() ? "/" : result;
}

std::size_t LastSeparator(const std::string& path) {
    return path.find_last_of("/\\");
}

} // namespace

bool DirEntry::ToAbs(const DirEntry& base) {
    const std::string& own = path_.Bytes();
    if (IsAbsolute(own)) {
        path_ = String(Normalized(own));
        return true;
    }
    if (!IsAbsolute(base.path_.Bytes())) {
        return false;
    }
    path_ = String(Normalized(base.path_.Bytes() + "/" + own));
    return true;
}

bool DirEntry::ToAbs() {
    return ToAbs(CurrentDirectory());
}

bool DirEntry::Exists() const {
    return !path_.IsEmpty() && platform::PathExists(path_.Bytes());
}

String DirEntry::GetName() const {
    const std::string& path = path_.Bytes();
    // A name made of separators alone is the root; without this test the text after its last
    // separator would be empty.
    if (IsAbsolute(path) && path.find_first_not_of("/\\") == std::string::npos) {
        return String("/");
    }
    const std::size_t separator = LastSeparator(path);
    return separator == std::string::npos ? path_ : String(path.substr(separator + 1));
}

DirEntry DirEntry::GetPath() const {
    const std::string& path = path_.Bytes();
    const std::size_t separator = LastSeparator(path);
    if (separator == std::string::npos) {
        return DirEntry();
    }
    // For "/b.txt" the only separator is the root itself, so it is kept; cutting before it would
    // give an empty name. A name without a separator has an empty path.
    return DirEntry(String(separator == 0 ? std::string("/") : path.substr(0, separator)));
}

DirEntry DirEntry::CurrentDirectory() {
    return DirEntry(String(platform::CurrentDirectory()));
}

FileStat::FileStat(const DirEntry& entry) {
    // The lookup may find the entry under another spelling, so the calls below use the path it
    // returns and not the entry's own text. When nothing is found the kind stays kFsysKindNone,
    // which no mask matches.
    const std::string system = platform::FindExistingPath(entry.GetFull().Bytes());
    if (system.empty()) {
        return;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(system, error);
    if (error) {
        return;
    }
    switch (status.type()) {
    case std::filesystem::file_type::regular:
        kind_ = kFsysKindFile;
        size_ = std::filesystem::file_size(system, error);
        // The kind still says file when only its size cannot be read; the size is then 0.
        if (error) {
            size_ = 0;
        }
        break;
    case std::filesystem::file_type::directory:
        kind_ = kFsysKindDir;
        break;
    case std::filesystem::file_type::not_found:
        break;
    // Whatever exists but is neither a regular file nor a directory, such as a socket or a pipe,
    // counts as a device.
    default:
        kind_ = kFsysKindDev;
        break;
    }
}

Dir::Dir(const DirEntry& directory, const String& pattern, std::uint16_t kinds)
    : directory_(directory), pattern_(pattern), kinds_(kinds) {
    Update();
}

void Dir::SetDirectory(const DirEntry& directory) {
    // The copy is made before Update clears entries_, so one of this listing's own entries can be
    // given as the new directory.
    directory_ = directory;
    Update();
}

void Dir::Update() {
    entries_.clear();
    const std::string& directory = directory_.GetFull().Bytes();
    // Adds a separator only where one is missing, so the root gives "/name" and not "//name"; an
    // empty directory leaves the pattern without a prefix.
    const std::string prefix =
        directory.empty() || IsSeparator(directory.back()) ? directory : directory + "/";
    platform::DirectorySearch search;
    std::string name;
    for (bool more = search.Start(prefix + pattern_.Bytes(), name); more;
         more = search.Next(name)) {
        DirEntry entry(String(prefix + name));
        // An entry that has gone since the search named it has no kind bits, so it is left out
        // whatever the mask.
        if (FileStat(entry).IsKind(kinds_)) {
            entries_.push_back(std::move(entry));
        }
    }
}

} // namespace svl
