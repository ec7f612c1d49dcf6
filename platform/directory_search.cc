/*
 * Lists the names in a directory that match a wildcard. Start reads the whole directory at once,
 * keeps the matching names sorted and hands out the first; Next then walks the stored list, so
 * later changes to the directory do not show. Both the pattern and the names are folded before
 * they are compared.
 */
#include "platform/directory_search.h"

#include <dirent.h>

#include <algorithm>

#include "platform/file_error.h"
#include "platform/path_lookup.h"
#include "platform/system_name.h"

namespace platform {

namespace {

// MatchesWildcard over a pattern and a name that are both folded already.
bool MatchesFolded(const std::string& pattern, const std::string& name) {
    // The general matching would demand a dot, and "*.*" has to match names without one as well.
    if (pattern == "*.*") {
        return true;
    }
    // Greedy matching that goes back to the last '*' on a mismatch.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string::npos;
    std::size_t star_name = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_name = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != std::string::npos) {
            // Lets the last '*' take one more character and tries again. With "*ab" and "aab" the
            // first try fails at the second 'a'; the '*' then takes the first 'a' and the rest
            // matches.
            p = star + 1;
            n = ++star_name;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

bool MatchesWildcard(const std::string& pattern, const std::string& name) {
    return MatchesFolded(FoldedName(pattern), FoldedName(name));
}

bool DirectorySearch::Start(const std::string& pattern, std::string& name) {
    Close();
    const std::size_t separator = pattern.find_last_of("\\/");
    std::string directory = ".";
    std::string wildcard = pattern;
    if (separator != std::string::npos) {
        directory = separator == 0 ? pattern.substr(0, 1) : pattern.substr(0, separator);
        wildcard = pattern.substr(separator + 1);
    }
    const std::string path = FindExistingPath(directory);
    DIR* dir = path.empty() ? nullptr : ::opendir(path.c_str());
    if (dir == nullptr) {
        SetLastFileError(path.empty() ? kFileErrorPathNotFound : kFileErrorAccessDenied);
        name.clear();
        return false;
    }
    const std::string folded_wildcard = FoldedName(wildcard);
    std::vector<std::pair<std::string, std::string>> keyed;
    while (const dirent* entry = ::readdir(dir)) {
        std::string engine_name = EngineName(entry->d_name);
        std::string folded_name = FoldedName(engine_name);
        if (MatchesFolded(folded_wildcard, folded_name)) {
            keyed.emplace_back(std::move(folded_name), std::move(engine_name));
        }
    }
    ::closedir(dir);
    // Sorts by folded name, then by the name itself, so that names equal but for case also have a
    // fixed order.
    std::sort(keyed.begin(), keyed.end());
    for (auto& entry : keyed) {
        names_.push_back(std::move(entry.second));
    }
    if (names_.empty()) {
        SetLastFileError(kFileErrorNotFound);
        name.clear();
        return false;
    }
    return Next(name);
}

// Running off the end keeps the names, so IsOpen stays true until Close or another Start.
bool DirectorySearch::Next(std::string& name) {
    if (next_ >= names_.size()) {
        name.clear();
        return false;
    }
    name = names_[next_++];
    return true;
}

void DirectorySearch::Close() {
    names_.clear();
    next_ = 0;
}

} // namespace platform
