#include "platform/path_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/system_name.h"

namespace platform {

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string Join(const std::string& directory, const std::string& part) {
    if (directory.empty()) {
        return part;
    }
    return directory.back() == '/' ? directory + part : directory + '/' + part;
}

// The name with '\' turned into '/' and nothing else changed.
std::string RawSystemName(const std::string& name) {
    std::string raw = name;
    for (char& c : raw) {
        if (c == '\\') {
            c = '/';
        }
    }
    return raw;
}

std::vector<std::string> SplitParts(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : path) {
        if (c == '/') {
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

// A directory's entries, each in the system's form and in the engine's.
struct ListedName {
    std::string system;
    std::string engine;
};
using Listing = std::vector<ListedName>;

// A directory's listing as a scope keeps it, with the answers it gave.
struct KeptListing {
    Listing entries;
    std::unordered_map<std::string, std::string> matches;
};

struct KeptListings {
    int scopes = 0;
    std::unordered_map<std::string, KeptListing> by_directory;
    std::unordered_set<std::string> existing_directories;
};

thread_local KeptListings kept_listings;

// The entries of `directory` other than "." and "..", in the system's order;
// false when the directory cannot be read.
bool ReadListing(const std::string& directory, Listing& entries) {
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) {
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            entries.push_back({name, EngineName(name)});
        }
    }
    ::closedir(dir);
    return true;
}

// The entry of `entries` that equals `part` without regard to case,
// compared both in the engine's text and byte for byte; the smallest in byte
// order when several do; empty when none does.
std::string MatchIn(const Listing& entries, const std::string& part) {
    std::string best;
    for (const ListedName& entry : entries) {
        if ((SameNameIgnoringCase(entry.engine, part) ||
             SameNameIgnoringCase(entry.system, part)) &&
            (best.empty() || entry.system < best)) {
            best = entry.system;
        }
    }
    return best;
}

// The entry of `directory` that equals `part` (see MatchIn). While a
// ScopedDirectoryListings lives, each directory is read once and each
// answer kept; a directory that cannot be read is never kept.
std::string MatchEntry(const std::string& directory, const std::string& part) {
    if (kept_listings.scopes == 0) {
        Listing entries;
        return ReadListing(directory, entries) ? MatchIn(entries, part) : std::string();
    }
    auto found = kept_listings.by_directory.find(directory);
    if (found == kept_listings.by_directory.end()) {
        KeptListing listing;
        if (!ReadListing(directory, listing.entries)) {
            return {};
        }
        found = kept_listings.by_directory.emplace(directory, std::move(listing)).first;
    }
    KeptListing& listing = found->second;
    const auto answered = listing.matches.find(part);
    if (answered != listing.matches.end()) {
        return answered->second;
    }
    std::string match = MatchIn(listing.entries, part);
    listing.matches.emplace(part, match);
    return match;
}

// True when `directory` exists; while a scope lives, a directory once found
// is taken to stay.
bool DirectoryExists(const std::string& directory) {
    if (kept_listings.scopes == 0) {
        return Exists(directory);
    }
    if (kept_listings.existing_directories.count(directory) != 0) {
        return true;
    }
    if (!Exists(directory)) {
        return false;
    }
    kept_listings.existing_directories.insert(directory);
    return true;
}

// The system form of one part inside `directory`, or empty.
// `triedAsWritten`: the caller found that the part's converted form does not
// exist there, so it is not asked again.
std::string FindPart(const std::string& directory, const std::string& part,
                     bool triedAsWritten = false) {
    if (part == "." || part == "..") {
        return part;
    }
    const std::string converted = SystemName(part);
    if (!triedAsWritten && Exists(Join(directory, converted))) {
        return converted;
    }
    if (part != converted && Exists(Join(directory, part))) {
        return part;
    }
    return MatchEntry(directory, part);
}

// `missing`: the name's converted form, which does not exist.
std::string FindPartByPart(const std::string& raw, const std::string& missing) {
    // Most names that do not exist as written lie in a directory that does:
    // only their last part needs matching.
    const std::size_t slash = raw.find_last_of('/');
    if (slash != std::string::npos && slash + 1 < raw.size()) {
        const std::string directory = raw.substr(0, slash == 0 ? 1 : slash);
        const std::string converted = SystemName(directory);
        if (DirectoryExists(converted)) {
            const std::string part = raw.substr(slash + 1);
            const bool tried = Join(converted, SystemName(part)) == missing;
            const std::string found = FindPart(converted, part, tried);
            return found.empty() ? std::string() : Join(converted, found);
        }
    }
    std::string path = raw.front() == '/' ? "/" : "";
    for (const std::string& part : SplitParts(raw)) {
        const std::string found = FindPart(path, part);
        if (found.empty()) {
            return {};
        }
        path = Join(path, found);
    }
    return path;
}

} // namespace

ScopedDirectoryListings::ScopedDirectoryListings() {
    ++kept_listings.scopes;
}

ScopedDirectoryListings::~ScopedDirectoryListings() {
    if (--kept_listings.scopes == 0) {
        kept_listings.by_directory.clear();
        kept_listings.existing_directories.clear();
    }
}

std::string FindExistingPath(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    const std::string converted = SystemName(name);
    if (Exists(converted)) {
        return converted;
    }
    const std::string raw = RawSystemName(name);
    if (raw != converted && Exists(raw)) {
        return raw;
    }
    return FindPartByPart(raw, converted);
}

std::string PathForCreate(const std::string& name) {
    std::string existing = FindExistingPath(name);
    if (!existing.empty()) {
        return existing;
    }
    const std::string raw = RawSystemName(name);
    const std::size_t slash = raw.find_last_of('/');
    if (slash == std::string::npos) {
        return SystemName(name);
    }
    const std::string directory = raw.substr(0, slash == 0 ? 1 : slash);
    const std::string last = SystemName(raw.substr(slash + 1));
    std::string found = FindExistingPath(directory);
    return Join(found.empty() ? SystemName(directory) : found, last);
}

} // namespace platform
